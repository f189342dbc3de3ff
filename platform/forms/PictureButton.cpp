#include "platform/forms/PictureButton.h"

#include <QToolButton>

QToolButton* PictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap picture,
                           const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(tip);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}
