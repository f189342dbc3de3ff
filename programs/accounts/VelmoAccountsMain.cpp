/*
 * Starts the accounts program by setting up the application object, installing the invoicing,
 * preview and e-mail parts and running the start window.
 */
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/InvoiceHooks.h"
#include "programs/accounts/frmVelmoExpensesStart.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoAccountsMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Accounts"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // the launcher's own button ends the program
    InstallInvoicing();
    InstallPreviewWindow();
    InstallEmailWindow(); // the printed invoice fills in its addresses
    // Made after the application object, which Qt requires before any widget, and after the
    // installs above.
    frmVelmoExpensesStart start;
    return RunRecordProgram(start, [&start] { start.CmdAction_Click(); });
}
