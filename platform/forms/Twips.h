#pragma once

#include <QColor>

// VB measures windows in twips: 1440 to the logical inch, 15 to a pixel at 96 DPI.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// VB colour values are &H00BBGGRR; settings hold them as decimal text.
QColor colorFromVb(long value);
long vbFromColor(const QColor& color);
