#include "programs/reminder/setup/UserQueries.h"

bool ContactExists() {
    return false;
}
