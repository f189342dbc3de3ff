/*
 * Sets the application's name and version and keeps Qt from quitting with the last closed window,
 * before RunRecordProgram takes the start object and supplies the exit code.
 */
#include "programs/golf/frmGolf.h"
#include "programs/golf/frmGolfStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoGolfMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(GolfTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmGolfStart start;
    return RunRecordProgram(start);
}
