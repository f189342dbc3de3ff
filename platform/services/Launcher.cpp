#include "platform/services/Launcher.h"

#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
class DesktopLauncher final : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override {
        const QString path = findProgram(program);
        if (path.isEmpty())
            return false;
        return QProcess::startDetached(path, arguments, programFolder());
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
} // namespace

template <> Launcher& Seam<Launcher>::defaultInstance() {
    static DesktopLauncher launcher;
    return launcher;
}

QString findProgram(const QString& program) {
    if (program.contains('/'))
        return QFileInfo(program).isExecutable() ? program : QString();
    // A read-only install keeps its executables beside the hub's own, not in
    // the program folder seeded from it.
    QStringList folders{programFolder()};
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    for (const QString& folder : folders) {
        const QFileInfo local(resolveFileIgnoringCase(folder + '/' + program));
        if (local.isFile() && local.isExecutable())
            return local.filePath();
    }
    return QStandardPaths::findExecutable(program);
}
