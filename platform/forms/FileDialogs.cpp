/*
 * Runs Qt's file dialog behind a replaceable service and translates the common dialog's filter
 * string for it. A request sets the filter, start folder and preset name in turn, and comes back
 * as one path or as nullopt.
 */
#include "platform/forms/FileDialogs.h"

#include "platform/forms/DialogOwner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

class QtFileDialogs final : public FileDialogService {
public:
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        QFileDialog dialog(DialogOwner(), request.title);
        // AnyFile also accepts a typed name that does not exist, so the returned path may lead to
        // no file.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const QString filter = qtFileFilter(request.filter);
        if (!filter.isEmpty())
            dialog.setNameFilter(filter);
        const QFileInfo preset(request.fileName);
        // A given folder wins; the preset name's own folder is used only if it exists.
        if (!request.folder.isEmpty())
            dialog.setDirectory(request.folder);
        else if (!request.fileName.isEmpty() && preset.dir().exists())
            dialog.setDirectory(preset.absolutePath());
        if (!request.fileName.isEmpty() && !request.fileName.contains('*'))
            dialog.selectFile(preset.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }
};

} // namespace

template <> FileDialogService& FileDialogSeam::defaultInstance() {
    static QtFileDialogs dialogs;
    return dialogs;
}

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts are read in pairs, and a last description without patterns is ignored. "Text
    // (*.txt)|*.txt" becomes "Text (*.txt *.TXT)", while "*.*" is listed once because upper case
    // does not change it.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.truncate(description.indexOf('(') < 0 ? description.size()
                                                          : description.indexOf('('));
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << pattern;
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
        }
        filters << description.trimmed() + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    return filters.join(QStringLiteral(";;"));
}
