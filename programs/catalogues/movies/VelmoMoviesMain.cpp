/*
 * Runs the movies program: the code "V" makes the shared start form open the movies window. The
 * application object is created first because Qt widgets cannot exist without it.
 */
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoMoviesMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Movies"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the movies window ends the program
    InstallPreviewWindow();
    frmCatalogueStart start(QStringLiteral("V"));
    return RunRecordProgram(start);
}
