// The main window's ways into the contacts program's smaller windows.

#include "programs/contacts/frmCategories.h"
#include "programs/contacts/frmContacts.h"

void frmContacts::ShowCategoriesWindow() {
    frmCategories categories(this);
    categories.Form_Load();
    categories.exec();
}
