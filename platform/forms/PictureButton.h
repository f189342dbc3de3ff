#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

class QLabel;
class QToolButton;
class QWidget;

// A command button as the suite's windows draw them: a standard picture
// above the caption, with its tip. The caller names, sizes and places it.
QToolButton* PictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap picture,
                           const QString& tip);

// The standard picture of the widget's style. The style decodes each of its
// pictures from several image files, so the pictures of the application's
// style are decoded once and kept as long as that style.
QIcon StandardPicture(const QWidget& widget, QStyle::StandardPixmap picture);

// A standard picture as a label of the given square size in pixels, such
// as the icon of a window's information panel. The caller places it.
QLabel* StandardPictureLabel(QWidget* parent, QStyle::StandardPixmap picture, int pixels);
