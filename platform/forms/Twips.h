#pragma once

#include <QColor>
#include <QRect>

#include <initializer_list>
#include <utility>

class QWidget;

// VB measures windows in twips: 1440 to the logical inch, 15 to a pixel at 96 DPI.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
// A window's design gives each control's place in twips.
QRect twipsRect(double left, double top, double width, double height);
void placeInTwips(QWidget* widget, double left, double top, double width, double height);

// A control's place in twips and whether it shows: what a window's layout
// routine works on apart from the widgets.
struct ScreenBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};
// A whole twip, a half going to the even neighbour.
int roundToTwip(double value);
// A size a layout pass computed; one below zero keeps the previous size.
void setComputedSize(double& size, double value);
// The widget's present place, measured in its parent.
ScreenBox screenBoxOf(const QWidget* widget);
// Puts the widget at the box's place, shown or hidden as it was.
void placeAtBox(QWidget* widget, const ScreenBox& box);
// Each widget at its box.
void placeAtBoxes(std::initializer_list<std::pair<QWidget*, const ScreenBox*>> boxes);
// Puts the widget at the box's place and shows or hides it as the box says.
void placeScreenBox(QWidget* widget, const ScreenBox& box);

// VB colour values are &H00BBGGRR; settings hold them as decimal text.
QColor colorFromVb(long value);
long vbFromColor(const QColor& color);
