/*
 * Makes the application object before any window, then names the program, installs the preview
 * window and hands the start form to RunRecordProgram, whose result is the exit code.
 */
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoHealthMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(HealthTitle));
    // Form_Load shows only the part before the first dot, here "1".
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmHealthStart start;
    return RunRecordProgram(start);
}
