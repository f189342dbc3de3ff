#pragma once

// The module switches of section "Features": the user chooses in the setup
// window which modules the main window offers.

#include <QString>

#include <array>

enum class Feature {
    Passwords,
    Backup,
    Notes,
    HowTo,
    ToDo,
    Contacts,
    Books,
    Movies,
    Music,
    Inventory,
    Profile,
    Health,
    Garden,
    Calendar,
    Journal,
    Shopping,
    Recipes,
    Golf,
    Gifts,
    Email,
    Appointments,
    Bills,
    Events,
    Vehicle,
    Accounts,
};
inline constexpr int FeatureCount = 25;

// The key of a switch, as the settings file names it.
QString FeatureKey(Feature feature);

// A value is on when the number at its start is 1: "1", " 1" and "1.0" are
// on; "0", "", "2" and "True" are off.
bool FeatureValueOn(const QString& value);

// The switches as last read; all False until the first read.
extern std::array<bool, FeatureCount> FeatureOn;
inline bool IsFeatureOn(Feature feature) {
    return FeatureOn[static_cast<int>(feature)];
}

// Reads every switch; a missing key or file counts as on. Writes nothing.
void ReadFeatures();
