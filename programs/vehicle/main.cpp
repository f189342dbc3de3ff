/*
 * Starts the vehicle program and runs its event loop. The start form loads settings and opens the
 * main window; if it declines, the program ends with 0, and an exception is shown and ends it with
 * 1.
 */
#include "platform/forms/MessageBox.h"
#include "platform/services/QuitSignals.h"
#include "programs/vehicle/frmVehicle.h"
#include "programs/vehicle/frmVehicleStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"

int main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Vehicle"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmVehicleStart start;
    // Set up before Form_Load, so a signal during the start finds no main window yet and goes to
    // requestQuit.
    QuitOnTerminationSignals([&start] {
        if (frmVehicle* main = start.mainWindow())
            main->close(); // writes the vehicle shown and closes the database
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
