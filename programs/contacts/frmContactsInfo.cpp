// The information panel, the contact summary and the start timer's settings.

#include "programs/contacts/frmContacts.h"

void frmContacts::wireInfoPanel() {}
