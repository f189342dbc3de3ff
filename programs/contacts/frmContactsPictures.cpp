// The contact's picture and album.

#include "programs/contacts/frmContacts.h"

void frmContacts::wirePictures() {}
