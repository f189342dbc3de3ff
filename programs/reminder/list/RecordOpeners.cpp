#include "programs/reminder/list/RecordOpeners.h"

std::function<void()> PrintAll;
