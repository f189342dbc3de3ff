#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/QuitSignals.h"
#include "programs/reminder/Startup.h"
#include "programs/reminder/frmMain.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/PlayScript.h"

int VelmoReminderProMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoReminderPro"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setApplicationDisplayName(QLatin1String(ProductName));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
    InstallPreviewWindow();
    StopReplayAtFailure = true;
    InstallEmailWindow();
    Startup startup;
    QuitOnTerminationSignals([&startup] {
        if (frmMain* main = startup.mainWindow())
            main->close(); // as the program's own Quit: databases closed, lock files removed
        else
            startup.requestQuit();
    });
    try {
        if (!startup.Form_Load())
            return startup.quitRequested() ? 1 : 0;
    } catch (const std::exception& error) {
        // A start step that could not be carried out ends the program, naming why.
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
