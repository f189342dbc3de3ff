#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoBooksMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Books"));
    QApplication::setApplicationVersion(QStringLiteral("2005.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the books window ends the program
    InstallPreviewWindow();
    frmCatalogueStart start(QStringLiteral("K"));
    return RunRecordProgram(start);
}
