/*
 * Runs the music program: the code "U" makes the shared start form open the music window, and the
 * value from RunRecordProgram is returned to the caller as the result.
 */
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoMusicMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Music"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the music window ends the program
    InstallPreviewWindow();
    frmCatalogueStart start(QStringLiteral("U"));
    return RunRecordProgram(start);
}
