#include "platform/services/LibraryOnDemand.h"

LibraryOnDemand::LibraryOnDemand(const char* name, int version)
    : library_(QString::fromLatin1(name), version) {
    complete_ = library_.load();
}
