#include "platform/forms/MessageBox.h"
#include "platform/services/QuitSignals.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/frmVelmoExpensesStart.h"
#include "shared/library/ProgramApplication.h"

int main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo Accounts"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // the launcher's own button ends the program
    frmVelmoExpensesStart start;
    QuitOnTerminationSignals([&start] { start.CmdAction_Click(); });
    try {
        if (!start.Form_Load())
            return 0;
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
