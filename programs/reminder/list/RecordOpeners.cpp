/*
 * Defines the print hook with PrintAllReminders already in it at start-up.
 */
#include "programs/reminder/list/RecordOpeners.h"

#include "programs/reminder/list/PrintAllReminders.h"

std::function<void()> PrintAll = PrintAllReminders;
