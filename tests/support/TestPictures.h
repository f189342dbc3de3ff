#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

// A picture file of one colour at the path (its folder made as needed), in
// the format its extension names. Returns the path.
inline QString SaveTestPicture(const QString& path, QSize size, QColor colour = Qt::darkCyan) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}
