#pragma once

#include <QString>

// What the file dialog's mode (its caption) selects: the file filter, the
// picture folder the browse starts in when there is no current file, and
// the picture folder Transfer copies into (empty: the program folder, or no
// transfer).
struct DataPathModeInfo {
    QString filter;
    QString browseFolder;
    QString transferFolder;
    bool operator==(const DataPathModeInfo&) const = default;
};

DataPathModeInfo dataPathModeInfo(const QString& mode);
