#include "platform/services/QuitSignals.h"
#include "programs/stickynote/frmSticky.h"
#include "shared/library/ProgramApplication.h"

int VelmoStickyNote2006Main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Sticky Note"));
    QApplication::setApplicationVersion(QStringLiteral("2006.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the note ends the program
    frmSticky note;
    QuitOnTerminationSignals([&note] { note.close(); }); // saves the note
    if (!note.Form_Load())
        return 0; // another copy runs
    note.show();
    return QApplication::exec();
}
