#include "shared/library/basVelmo.h"

QString SettingsFilePath;
