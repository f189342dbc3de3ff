// The Dates page's lines and the suite's birthday and anniversary events.

#include "programs/contacts/frmContacts.h"

void frmContacts::wireEventLines() {}
