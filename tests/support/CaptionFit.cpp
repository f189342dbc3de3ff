/*
 * Walks a window's child widgets, measures each label's and button's caption in the control's own
 * font, and gives back one line of text for each that is too large. Labels and buttons are
 * measured by separate helpers, which return the needed and available pixels on a misfit and
 * nothing otherwise. No widget is changed.
 */
#include "tests/support/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

// The caption as drawn: a single "&" marks the access key and is not shown.
QString shownCaption(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the marker and then copying whatever follows also turns a doubled "&&" into one
        // "&": "Save && &Close" becomes "Save & Close". An "&" at the very end has nothing to mark
        // and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString controlName(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// Both numbers are pixels along one direction: widths when the caption is too wide, heights when
// it is too tall.
struct Fit {
    int needed = 0;
    int available = 0;
};

// How much room the caption needs in the direction where it is short, or
// nothing when it fits.
std::optional<Fit> labelMisfit(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap().isNull() || Qt::mightBeRichText(text) ||
        label.textFormat() == Qt::RichText)
        return std::nullopt;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    // Wrapped text adapts to the width, so only the height it needs at the present width can be
    // short.
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            return Fit{needed, label.height()};
        return std::nullopt;
    }
    const QFontMetrics metrics(label.font());
    const int width = widestLine(metrics, text);
    if (label.minimumSizeHint().width() < width)
        return std::nullopt; // cut or scrolled by design
    if (width > room.width())
        return Fit{width, room.width()};
    // A line may lose a pixel or two of its leading, never its letters.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    // The first line counts without leading, each further one with full line spacing. With ascent
    // 12, descent 3 and spacing 17, two lines need 15 + 17 = 32 pixels; a room of 30 still passes,
    // 29 is reported.
    const int height = metrics.ascent() + metrics.descent() + (lines - 1) * metrics.lineSpacing();
    if (height > room.height() + 2)
        return Fit{height, room.height()};
    return std::nullopt;
}

std::optional<Fit> buttonMisfit(const QAbstractButton& button) {
    const QString text = shownCaption(button.text());
    if (text.isEmpty())
        return std::nullopt;
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    // Buttons that are not tool buttons count as having their text beside the icon, so an icon on
    // them adds to the width.
    const Qt::ToolButtonStyle toolStyle =
        tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
    // Without an icon, an icon-only tool button is still measured by its text.
    if (toolStyle == Qt::ToolButtonIconOnly && !button.icon().isNull())
        return std::nullopt;
    const QStyle& style = *button.style();
    const QFontMetrics metrics(button.font());
    // Only width is checked for buttons. A plain button with a 60 pixel caption and a 16 pixel
    // icon needs 60 + 16 + 4 + 4 = 84.
    int needed = widestLine(metrics, text);
    // A picture beside the caption takes its width; one above it, none.
    if (!button.icon().isNull() && toolStyle == Qt::ToolButtonTextBesideIcon)
        needed += button.iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(&button))
        needed += style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                  style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    else if (qobject_cast<const QRadioButton*>(&button))
        needed += style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                  style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    else
        needed += 4; // the frame on either side
    if (needed > button.width())
        return Fit{needed, button.width()};
    return std::nullopt;
}

} // namespace

QStringList CaptionsThatDoNotFit(const QWidget& window) {
    QStringList problems;
    auto report = [&](const QWidget& control, const QString& caption, const Fit& fit) {
        problems << QStringLiteral("%1.%2: '%3' needs %4 px, has %5")
                        .arg(controlName(window), controlName(control), caption)
                        .arg(fit.needed)
                        .arg(fit.available);
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // The search also reaches dialogs parented to this window; their controls belong to
        // another window and are left out. Visibility is judged relative to the window, so it need
        // not be on screen itself.
        if (!control->isVisibleTo(&window) || control->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (const auto fit = labelMisfit(*label))
                report(*label, label->text(), *fit);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (const auto fit = buttonMisfit(*button))
                report(*button, button->text(), *fit);
        }
    }
    return problems;
}
