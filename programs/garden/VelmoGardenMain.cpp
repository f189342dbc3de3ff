/*
 * Sets up the garden program's application object, title, version and preview window, then passes
 * a frmGardenStart to RunRecordProgram and returns its result to the caller as its own.
 */
#include "programs/garden/frmGarden.h"
#include "programs/garden/frmGardenStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoGardenMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(GardenTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    frmGardenStart start;
    return RunRecordProgram(start);
}
