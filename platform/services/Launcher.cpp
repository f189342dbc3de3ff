#include "platform/services/Launcher.h"

#include "platform/services/ProgramFolder.h"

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
    const QString local = resolveFileIgnoringCase(programFolder() + '/' + program);
    if (QFileInfo(local).isFile() && QFileInfo(local).isExecutable())
        return local;
    return QStandardPaths::findExecutable(program);
}
