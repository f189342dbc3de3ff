// The boxes' focus colours, typing rules and double-clicks.

#include "programs/contacts/frmContacts.h"

void frmContacts::wireFieldRules() {}
