#pragma once

#include <QString>
#include <QStyle>

class QToolButton;
class QWidget;

// A command button as the suite's windows draw them: a standard picture
// above the caption, with its tip. The caller names, sizes and places it.
QToolButton* PictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap picture,
                           const QString& tip);
