#include "programs/contacts/ContactsState.h"

QString BirthdayFormat;
bool AutoEmail = false;
bool HoverCardActive = false;
double HoverCardContactID = 0;
