/*
 * Runs the wallpaper changer as a single copy. The instance is claimed before the window is built,
 * so a second copy ends without creating one. Close requests from outside and termination signals
 * both go through the window's own close, the same path as when the user closes it.
 */
#include "platform/services/QuitSignals.h"
#include "platform/services/SuiteInstance.h"
#include "programs/wallpaper/frmWallpaper.h"
#include "shared/library/ProgramApplication.h"

#include "platform/forms/MessageBox.h"

int VelmoWallpaperChangerMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Wallpaper Changer"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    SuiteInstance instance(QStringLiteral("VelmoWallpaperChanger"));
    switch (instance.claim()) {
    case SuiteInstance::Claim::Claimed:
        break;
    case SuiteInstance::Claim::AnotherCopyRuns:
        return 0; // the running copy stays; this one ends without a word
    case SuiteInstance::Claim::Refused:
        MsgBox(instance.refusal(), vbCritical);
        return 1;
    }
    frmWallpaper window;
    // The hub asks the suite's programs to close; closing saves the list.
    QObject::connect(&instance, &SuiteInstance::requestReceived, &window,
                     [&window](const QString& request) {
                         if (request == QLatin1String("close"))
                             window.close();
                     });
    QuitOnTerminationSignals([&window] { window.close(); });
    // Called after the close handlers are connected and before the window shows, so it first
    // appears with its contents loaded.
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
