/*
 * Starts the contacts program, reports a failed start in a message box and otherwise runs the
 * event loop until the program quits.
 */
#include "platform/services/QuitSignals.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"

#include "platform/forms/MessageBox.h"

int main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Contacts"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the main window ends the program
    InstallPreviewWindow();
    InstallEmailWindow();
    frmContactsStart start;
    // The main window is asked for when the signal arrives, not now: before it has opened the
    // pointer is null, and the start form is told to quit instead.
    QuitOnTerminationSignals([&start] {
        if (frmContacts* main = start.mainWindow())
            main->close(); // saves the contact shown and closes the database
        else
            start.requestQuit();
    });
    try {
        // A start that returns false is no error, so the exit code is 0; an exception gives 1.
        if (!start.Form_Load())
            return 0;
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
