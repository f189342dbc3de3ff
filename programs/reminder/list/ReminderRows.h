#pragma once

// The rows of the reminder list: for each kind of the view period a red
// section line, then one row per record in the order of the kind's query.

#include "platform/dao/Database.h"
#include "platform/vb/VbDate.h"

#include "programs/reminder/ReminderKind.h"

#include <QColor>
#include <QString>

#include <vector>

struct ReminderRow {
    QString date, detail, text; // the three columns
    QString tag;                // of the second column: the kind letter and the ID ("A17")
    QColor rowColour;           // the date column's, and the row's default
    QColor detailColour;        // invalid: the list's default
    QColor textColour;
    bool section = false;
};

// The kinds a reminder code lists, in order, and its caption; false for a
// code that is not a reminder list.
bool ReminderCodeKinds(const QString& upperCode, std::vector<ReminderKind>& kinds,
                       QString& caption);

// Appends the kind's block: its section line and its rows, read once, in order,
// from the query. Dates show in displayFormat; a row dated today is red.
void AppendReminderRows(const dao::Database& db, ReminderKind kind, const QString& sql,
                        const QString& displayFormat, VbDate today, std::vector<ReminderRow>& rows);
