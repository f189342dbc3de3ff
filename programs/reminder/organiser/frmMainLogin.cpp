// The main window's log-in before the password store and the journal.

#include "programs/reminder/frmMain.h"

#include "programs/reminder/organiser/frmPasswordAdmin.h"

void frmMain::ShowLogin() {
    frmPasswordAdmin login(this);
    login.exec();
}
