// Directions, envelope, postal copy, e-mail, the menus and the colours.

#include "programs/contacts/frmContacts.h"

void frmContacts::wireDirectionsAndMenus() {}
