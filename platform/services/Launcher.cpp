#include "platform/services/Launcher.h"

#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// How long an opener has to say that it could not open what it was given.
// The desktop's openers answer at once; one that is still running has
// started the handler and waits for it.
constexpr int kOpenerAnswerMs = 5000;

bool runAndTakeExitStatus(const QString& path, const QStringList& arguments) {
    auto* opener = new QProcess;
    opener->setProgram(path);
    opener->setArguments(arguments);
    opener->setWorkingDirectory(programFolder());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (!opener->waitForFinished(kOpenerAnswerMs)) {
        // Left to run on; it removes itself when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
}

class DesktopLauncher final : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override {
        const QString path = findProgram(program);
        if (path.isEmpty())
            return false;
        return QProcess::startDetached(path, arguments, programFolder());
    }
    bool openUrl(const QUrl& url) override {
        // Without xdg-open, Qt's own search for a browser is all there is.
        if (findProgram(QStringLiteral("xdg-open")).isEmpty())
            return QDesktopServices::openUrl(url);
        return runOpener(
            QStringLiteral("xdg-open"),
            {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    }
    bool runOpener(const QString& program, const QStringList& arguments) override {
        const QString path = findProgram(program);
        return !path.isEmpty() && runAndTakeExitStatus(path, arguments);
    }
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
    if (QCoreApplication::instance() && QCoreApplication::applicationDirPath() != folders.first())
        folders << QCoreApplication::applicationDirPath();
    for (const QString& folder : folders) {
        const QFileInfo local(resolveFileIgnoringCase(folder + '/' + program));
        if (local.isFile() && local.isExecutable())
            return local.filePath();
    }
    return QStandardPaths::findExecutable(program);
}
