#pragma once

// The program-wide values of the vehicle program: loaded by its start form
// and kept for the whole run.

#include "shared/template/RecordSettings.h"

#include <QString>

// The program's title, which message boxes without a title of their own show.
inline constexpr const char* VehicleTitle = "Velmo Vehicle";
// The executable's name, under which the suite finds the running program.
inline constexpr const char* VehicleProgram = "VelmoVehicle";
// The product's major version, shown in capitals over the default picture.
inline constexpr const char* VehicleMajorVersion = "2005";

extern bool AccountsFeatureOn; // service expenses are posted to ACCOUNTS.MDB
