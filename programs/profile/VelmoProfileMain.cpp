/*
 * Runs the profile program: the application object and the preview window are set up before the
 * start form is created, and RunRecordProgram's result becomes the return value.
 */
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoProfileMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ProfileTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmProfileStart start;
    return RunRecordProgram(start);
}
