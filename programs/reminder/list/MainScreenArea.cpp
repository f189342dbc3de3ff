/*
 * Paints the page colour with the background picture over it, and repaints when setBackground
 * brings a change.
 */
#include "programs/reminder/list/MainScreenArea.h"

#include <QPainter>

MainScreenArea::MainScreenArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainArea"));
}

void MainScreenArea::setBackground(const QPixmap& picture, const QColor& colour) {
    // The cache key compares pixmaps without reading their pixels; a picture loaded anew has
    // another key and is painted again.
    if (picture.cacheKey() == picture_.cacheKey() && colour == colour_)
        return;
    picture_ = picture;
    colour_ = colour;
    update();
}

void MainScreenArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    // Stretched to the window's outer size, as the page was painted.
    if (!picture_.isNull())
        painter.drawPixmap(QRect(QPoint(0, 0), window()->frameGeometry().size()), picture_);
}
