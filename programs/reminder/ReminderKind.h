#pragma once

#include <QString>

// The three kinds of reminder the hub keeps, and what differs between them
// in their lists and their editor: one row of a table a kind.
enum class ReminderKind { Appointments, Bills, Events };

struct ReminderKindTraits {
    ReminderKind kind;
    const char* letter;        // "A", "B", "E", as the lists and series name the kind
    const char* table;         // the rows' table
    const char* textField;     // the field of the reminder's own text
    const char* title;         // the window's heading
    const char* textCaption;   // the text box's caption
    const char* amountCaption; // the caption beside the amount, or the tick box in its place
    const char* scheduleFrame; // the repeat schedule's frame; empty for a kind that never repeats
    const char* searchField;   // the field the search box looks in; empty for none
    bool repeats() const { return *scheduleFrame != '\0'; }
};

const ReminderKindTraits& traitsOf(ReminderKind kind);
// The kind a letter names ("B", "e" ...); an appointment for any other.
ReminderKind reminderKindOf(const QString& letter);
