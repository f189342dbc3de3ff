#include "programs/vehicle/VehicleState.h"

QString DateDisplay;
QString DefaultColour = QStringLiteral("16777215");
QString EditColour = QStringLiteral("65535");
bool AccountsFeatureOn = true;
