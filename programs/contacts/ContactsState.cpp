#include "programs/contacts/ContactsState.h"

QString DateDisplay;
QString BirthdayFormat;
QString DefaultColour = QStringLiteral("16777215");
QString EditColour = QStringLiteral("65535");
bool AutoEmail = false;
bool HoverCardActive = false;
double HoverCardContactID = 0;
