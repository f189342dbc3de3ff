#pragma once

// The reminders of the period on view, as one report headed "REMINDERS":
// the sections the current category lists, from the main window's three
// period queries, previewed. A failing query ends it with its error.
void PrintAllReminders();
