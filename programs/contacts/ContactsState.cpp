#include "programs/contacts/ContactsState.h"

#include "shared/template/FieldRules.h"

QString DateDisplay;
QString BirthdayFormat;
QString DefaultColour = QStringLiteral("16777215");
QString EditColour = QStringLiteral("65535");
bool AutoEmail = false;
bool HoverCardActive = false;
double HoverCardContactID = 0;

long ColourValue(const QString& decimalText, long fallback) {
    return ColourSettingValue(decimalText, fallback);
}
