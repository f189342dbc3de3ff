#pragma once

// The category codes of the hub and the table of its category switch: what
// each category name that a toolbar, menu or window passes turns into.

#include "platform/dao/Value.h"

#include <QString>

#include <map>
#include <vector>

// The print entries the switch governs.
enum class PrintEntry {
    Appointments,
    Bills,
    Books,
    XmasList,
    EmergencyPhoneList,
    Events,
    Files,
    HowTo,
    Inventory,
    Journal,
    Movies,
    Music,
    Notes,
    Passwords,
    Phone,
    ToDo,
};
inline constexpr int PrintEntryCount = 16;

// What the switch does to the View Period menu.
enum class PeriodMenuState { Kept, On, Off };

// What the switch does besides setting the code.
enum class SwitchAction {
    None,
    Calculator,    // the calculator window
    Calendar,      // the calendar window
    LaunchProgram, // the accounts or gifts program, with the hand-off record
    Shopping,      // the shopping list window
    FillList,      // the list is filled inside the switch
    OpenJournal,   // the journal file is opened into the shared handle
};

struct CategoryRow {
    QString name;
    QString code; // empty: the code is kept
    std::vector<PrintEntry> prints;
    PeriodMenuState period = PeriodMenuState::Kept;
    SwitchAction action = SwitchAction::None;
    bool needsLogin = false; // the password store and the journal
};

// The row of a category name, compared exactly; nullptr for a name the
// switch does not know ("Personal", "ALL", "").
const CategoryRow* FindCategoryRow(const QString& name);

// "All" narrowed by the switches of the three reminder kinds: one kind gives
// its name, two give "AB", "AE" or "BE", all three or none leave "All".
QString NarrowAllCategory(bool appointments, bool bills, bool events);

// A module's list query with the values it binds.
struct ListQuery {
    QString sql;
    dao::Params params;
};

// The list query of a module code ("I", "K" ... "L"); the password and
// journal queries take the user name as a bound value and show the password
// column masked. An empty query for a code without one.
ListQuery ModuleListQuery(const QString& code, const QString& userName);

// The list queries the switch has set so far, by code; the list fill runs
// them against the code's database file.
extern std::map<QString, ListQuery> ModuleListSQL;
