#include "shared/library/ModuleHelp.h"

void ShowModuleHelp() {}

QString ModuleDescription(int /*module*/) {
    return {};
}
