#pragma once

// What the status bar's search box looks for in each category: the fields
// whose text it matches and the letter that leads the found record's tree
// tag.

#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

// Which match the box's search or its find buttons go to.
enum class SearchStep { First, Next, Previous };

struct SearchCategory {
    QString code;
    QString table;
    QStringList fields; // matched upper-cased against "*" + text + "*"
    QString tagLetter;  // the found record's tree tag is this letter and its ID
};

// The category of a code, exactly as stored; nullptr for one the box does not
// search through the data control (the reminder views among them).
const SearchCategory* FindSearchCategory(const QString& code);

// The reminder views, whose list rows the box searches instead.
bool IsReminderListView(const QString& code);

// "*" + the box's text upper-cased + "*", apostrophes stored as back-quotes.
QString SearchPattern(const QString& boxText);

// "UCASE([F1]) LIKE ? OR UCASE([F2]) LIKE ?" and the pattern for each "?".
// The pattern is a bound value, so the typed text never becomes SQL.
QString SearchCriteria(const SearchCategory& category);
dao::Params SearchParams(const SearchCategory& category, const QString& boxText);
