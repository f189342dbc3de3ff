/*
 * Reads the module switches from the settings file into FeatureOn, which IsFeatureOn then answers
 * from. Changes to the file show after the next ReadFeatures.
 */
#include "programs/reminder/Features.h"

#include "platform/vb/Conversion.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

std::array<bool, FeatureCount> FeatureOn{};

namespace {
// Indexed by the value of Feature, so the order must match the enum exactly; a new module needs
// its key at the same position and a higher FeatureCount.
constexpr const char* kKeys[FeatureCount] = {
    "Passwords", "Backup",   "Notes",     "HowTo",    "ToDo",   "Contacts", "Books",
    "Movies",    "Music",    "Inventory", "Profile",  "Health", "Garden",   "Calendar",
    "Journal",   "Shopping", "Recipes",   "Golf",     "Gifts",  "Email",    "Appointments",
    "Bills",     "Events",   "Vehicle",   "Accounts",
};
} // namespace

QString FeatureKey(Feature feature) {
    return QLatin1String(kKeys[static_cast<int>(feature)]);
}

bool FeatureValueOn(const QString& value) {
    return vb::Val(value) == 1.0;
}

void ReadFeatures() {
    for (int i = 0; i < FeatureCount; ++i)
        FeatureOn[i] = FeatureValueOn(ReadIniValue(SettingsFilePath, QStringLiteral("Features"),
                                                   QLatin1String(kKeys[i]), QStringLiteral("1")));
}
