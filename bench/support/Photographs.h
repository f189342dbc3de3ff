#pragma once

// Pictures with gradients, shapes and grain, so that they are decoded as a
// camera's photographs are, not as flat colour.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

// The nth photograph of a set, of the given size, saved as a JPEG; random
// draws the shapes and the grain of the whole set.
inline void SavePhotograph(const QString& path, QSize size, int n, QRandomGenerator& random) {
    const int width = size.width();
    const int height = size.height();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsv(n * 50, 120, 230));
    sky.setColorAt(1, QColor::fromHsv(n * 50 + 120, 200, 90));
    painter.fillRect(image.rect(), sky);
    for (int shape = 0; shape < 400; ++shape) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(width), random.bounded(height),
                            random.bounded(20, width / 10), random.bounded(20, width / 10));
    }
    painter.end();
    for (int y = 0; y < height; y += 3) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; x += 2)
            line[x] ^= random.bounded(0x20) * 0x010101;
    }
    image.save(path, "JPG", 90);
}
