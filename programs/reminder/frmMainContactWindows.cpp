// The contacts' printing windows, as the hub's print menu opens them.

#include "programs/reminder/frmMain.h"
#include "shared/contacts/frmLabels.h"
#include "shared/contacts/frmPrintAddressBook.h"

void frmMain::ShowLabels() {
    frmLabels labels(true, frmLabels::Opener::Hub, this);
    labels.Form_Load();
    labels.exec();
}

void frmMain::ShowPrintAddressBook() {
    frmPrintAddressBook book(this);
    book.Form_Load();
    book.exec();
}
