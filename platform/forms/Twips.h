#pragma once

#include <QColor>
#include <QRect>

class QWidget;

// VB measures windows in twips: 1440 to the logical inch, 15 to a pixel at 96 DPI.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
// A window's design gives each control's place in twips.
QRect twipsRect(double left, double top, double width, double height);
void placeInTwips(QWidget* widget, double left, double top, double width, double height);

// VB colour values are &H00BBGGRR; settings hold them as decimal text.
QColor colorFromVb(long value);
long vbFromColor(const QColor& color);
