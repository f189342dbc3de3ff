#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <optional>

// Why a whole file could not be written. The old file is as it was.
struct FileWriteFailure {
    QString path;
    QString reason; // the system's own words
    bool diskFull = false;

    // "Not enough space on disk to save <path>." for a full disk (or quota);
    // otherwise `refused` with %1 the path and %2 the reason.
    QString
    message(const QString& refused = QStringLiteral("The file %1 cannot be written: %2")) const;
};

// The one way the suite replaces a whole file. The bytes go to a new file
// beside it and take its place only once they are all written and flushed
// without error, so a full disk, a size limit or a refused write leaves the
// old file byte for byte. QSaveFile alone is not enough: its commit() puts a
// short file in place when the flush inside its close fails.
class WholeFileWriter {
public:
    // The new file gets `permissions` when given, else those of the file it
    // replaces (a new file those of the user's mask).
    explicit WholeFileWriter(const QString& path,
                             std::optional<QFileDevice::Permissions> permissions = std::nullopt);

    // Adds the bytes; false once anything has failed.
    bool write(QByteArrayView bytes);
    // Puts the new file in place; false, with the old file kept, when
    // anything failed here or before.
    bool commit();

    const std::optional<FileWriteFailure>& failure() const { return failure_; }

private:
    QSaveFile file_;
    std::optional<FileWriteFailure> failure_;
};

// Writes all the bytes to an open file (a file written as it goes), a write
// cut short tried again for the rest: nothing when written, else why not. A
// buffered file may still refuse what it holds: FlushFile before closing.
std::optional<FileWriteFailure> WriteAllBytes(QFileDevice& file, QByteArrayView bytes);

// Pushes what a buffered file still holds to the system: nothing when done,
// else why not (Qt alone says "Unknown error" here).
std::optional<FileWriteFailure> FlushFile(QFileDevice& file);

// The file at path becomes `bytes` as WholeFileWriter writes it: nothing
// when it did, else why not.
std::optional<FileWriteFailure>
WriteWholeFile(const QString& path, QByteArrayView bytes,
               std::optional<QFileDevice::Permissions> permissions = std::nullopt);
