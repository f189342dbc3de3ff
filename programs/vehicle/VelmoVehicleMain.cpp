/*
 * Sets up the application object and its names, then runs the vehicle program from its start form.
 */
#include "programs/vehicle/frmVehicleStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoVehicleMain(int argc, char* argv[]) {
    // Comes first because Qt needs the application object before any window is made.
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Vehicle"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmVehicleStart start;
    return RunRecordProgram(start);
}
