#pragma once

// The printed month calendar (the "fridge copy"): the month's grid with a
// mark on every day that holds a reminder, the month's picture, the lists of
// the month's appointments, events and bills and of the open to-do items,
// and on request the twelve months of the current year. It is recorded
// through the report engine and shown in the print preview; with no printer
// installed nothing happens.
void PrintMonthCalendar(int month, int year, bool yearCalendar, bool appointments, bool bills,
                        bool events, bool toDo);

// The twelve small months of the current year, from the report's current
// position on, into the report being recorded.
void DrawCalendarGrid();
