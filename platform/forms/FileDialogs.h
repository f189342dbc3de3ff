#pragma once

#include "platform/vb/Seam.h"

#include <QString>

#include <optional>

// What an open-file dialog starts with. The filter is in the common dialog's
// form, "Description(*.a;*.b)|*.a;*.b"; an empty filter lists every file.
// A file name with a wildcard ("*.*") only sets the pattern.
struct OpenFileRequest {
    QString title;
    QString folder;
    QString fileName;
    QString filter;
    bool operator==(const OpenFileRequest&) const = default;
};

// The open-file dialog: the real dialog in the program, a scripted double in tests.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path; std::nullopt when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
};

using FileDialogSeam = Seam<FileDialogService>;

// The filter in Qt's form: "Description (*.a *.b)", each pattern also in
// upper case, so files named by another system's conventions are listed too.
QString qtFileFilter(const QString& filter);
