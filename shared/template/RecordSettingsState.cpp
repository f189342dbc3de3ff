#include "shared/template/RecordSettings.h"

// Apart from the loader, so that a program keeping these values itself links
// without a second copy.
QString DateDisplay;
QString DefaultColour = QStringLiteral("16777215");
QString EditColour = QStringLiteral("65535");
