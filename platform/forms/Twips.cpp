/*
 * Converts between twips and screen pixels, and between VB colour numbers and QColor. Sizes scale
 * by the logical DPI of the primary screen, asked for on each call, so a changed DPI takes effect
 * at the next conversion. The placing functions go through twipsRect, and screenBoxOf reads a
 * widget's place back the other way.
 */
#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 96 DPI is assumed, which makes a pixel 15 twips.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
} // namespace

int twipsToPixels(double twips) {
    // Rounds to the nearest pixel: at 96 DPI 720 twips give 48 and 8 twips (0.53) give 1.
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

double pixelsToTwips(int pixels) {
    return pixels * 1440.0 / logicalDpi();
}

QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void placeInTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

ScreenBox screenBoxOf(const QWidget* widget) {
    const QRect g = widget->geometry();
    // isHidden asks about the widget itself, so a child of a window not yet shown still counts as
    // visible.
    return {pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()),
            pixelsToTwips(g.height()), !widget->isHidden()};
}

int roundToTwip(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void setComputedSize(double& size, double value) {
    if (value >= 0)
        size = value;
}

void placeAtBox(QWidget* widget, const ScreenBox& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

void placeAtBoxes(std::initializer_list<std::pair<QWidget*, const ScreenBox*>> boxes) {
    for (const auto& [widget, box] : boxes)
        placeAtBox(widget, *box);
}

void placeScreenBox(QWidget* widget, const ScreenBox& box) {
    placeAtBox(widget, box);
    widget->setVisible(box.visible);
}

QColor colorFromVb(long value) {
    // Red is the low byte: 255 is pure red and 16711680 pure blue. Bits above the third byte are
    // dropped.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

long vbFromColor(const QColor& color) {
    return static_cast<long>(color.red()) | (static_cast<long>(color.green()) << 8) |
           (static_cast<long>(color.blue()) << 16);
}
