/*
 * Sets up the application and hands the gifts start form to RunRecordProgram, whose result it
 * returns.
 */
#include "programs/gifts/frmGifts.h"
#include "programs/gifts/frmGiftsStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoGiftsMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(GiftsTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    // Has to come after app, since Qt allows no widget before its application object.
    frmGiftsStart start;
    return RunRecordProgram(start);
}
