/*
 * Defines the accounts switch, which is on when the program starts.
 */
#include "programs/vehicle/VehicleState.h"

bool AccountsFeatureOn = true;
