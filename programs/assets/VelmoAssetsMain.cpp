/*
 * Names the application, installs the preview window before the start form exists, and passes that
 * form to the shared record program runner, whose result it returns.
 */
#include "programs/assets/frmAssetStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoAssetsMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Assets"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the inventory window ends the program
    InstallPreviewWindow();
    frmAssetStart start;
    return RunRecordProgram(start);
}
