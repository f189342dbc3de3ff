/*
 * Starts the health program and turns the start form's outcome into the exit code: 0 when
 * Form_Load declines, 1 after an exception, else the event loop's result.
 */
#include "platform/forms/MessageBox.h"
#include "platform/services/QuitSignals.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"

int main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(HealthTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmHealthStart start;
    // Installed before Form_Load, so a signal during the start finds no main window and asks the
    // start form to quit.
    QuitOnTerminationSignals([&start] {
        if (frmHealth* main = start.mainWindow())
            main->close(); // saves the person shown
        else
            start.requestQuit();
    });
    try {
        if (!start.Form_Load())
            return 0;
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
