/*
 * Builds buttons and labels that show the style's standard pictures. Both take their picture
 * through one lookup, which keeps decoded icons in an object attached to the application's style.
 */
#include "platform/forms/PictureButton.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QToolButton>

namespace {

// The pictures a style has decoded, going with the style.
class DecodedPictures : public QObject {
public:
    // As a child of the style the store is deleted with it, so icons of a replaced style are not
    // shown under the next.
    explicit DecodedPictures(QStyle* style) : QObject(style) { setObjectName(name()); }
    static QString name() { return QStringLiteral("decodedStandardPictures"); }
    QHash<int, QIcon> pictures;
};

} // namespace

QIcon StandardPicture(const QWidget& widget, QStyle::StandardPixmap picture) {
    QStyle* style = widget.style();
    // Under a style sheet a control may be given pictures of its own.
    if (style != QApplication::style() || !qApp->styleSheet().isEmpty())
        return style->standardIcon(picture);
    // The store is found by object name and cast without a check, so no other direct child of the
    // style may carry that name.
    auto* decoded = static_cast<DecodedPictures*>(
        style->findChild<QObject*>(DecodedPictures::name(), Qt::FindDirectChildrenOnly));
    if (!decoded)
        decoded = new DecodedPictures(style);
    auto found = decoded->pictures.constFind(picture);
    if (found == decoded->pictures.constEnd())
        found = decoded->pictures.insert(picture, style->standardIcon(picture));
    return *found;
}

QToolButton* PictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap picture,
                           const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(tip);
    button->setIcon(StandardPicture(*parent, picture));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QLabel* StandardPictureLabel(QWidget* parent, QStyle::StandardPixmap picture, int pixels) {
    auto* label = new QLabel(parent);
    // The pixmap may come out smaller than asked, so the label's size is set on its own.
    label->setPixmap(StandardPicture(*parent, picture).pixmap(pixels, pixels));
    label->resize(pixels, pixels);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}
