#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// One byte changed on every page of the database file from the third, its
// header whole, as a failing disk leaves it: the count of free bytes a page
// keeps in its own header, which reading the rows never looks at, so the file
// opens and reads as before, and only the engine's check finds the pages
// damaged. False when it cannot be written.
inline bool DamageEveryPageFromTheThird(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    const int stored = uchar(header[16]) << 8 | uchar(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    constexpr int freeBytesCount = 7; // in the header of every page but the first
    for (qint64 page = 2; page * pageSize < file.size(); ++page) {
        file.seek(page * pageSize + freeBytesCount);
        const char count = file.read(1).at(0);
        file.seek(page * pageSize + freeBytesCount);
        file.write(QByteArray(1, char(count + 1)));
    }
    return true;
}
