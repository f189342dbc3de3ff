#pragma once

// The search box of the record windows: finds the records of a data control
// whose field (or any of its fields) holds a typed text, first, next and
// previous.

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataControl;

// A text field as the searches compare it: upper case, a back-quote read as
// an apostrophe (some windows store a typed apostrophe as a back-quote,
// others as typed). Compared with ContainedText.
QString SearchableField(const QString& field);
// The condition that a field holds a text, ignoring letter case, taking
// "*", "?", "[", "%" and "_" as themselves and an apostrophe and a
// back-quote as the same, with its one parameter (ContainedText) bound.
QString ContainsTextCondition(const QString& field);
// The typed text as the condition looks for it: upper case, back-quotes
// read as apostrophes, so that a typed apostrophe finds a name stored as
// typed and one stored with a back-quote alike.
dao::Value ContainedText(const QString& typed);

class RecordFinder {
public:
    // Contains: the field holds the text anywhere; BeginsWith: the field
    // starts with it; Pattern: the field holds the text as the engine's LIKE
    // reads it, "*", "?", "#" and "[...]" keeping their meaning.
    enum class Match { Contains, BeginsWith, Pattern };

    // field: the column searched, e.g. "FULLNAME".
    RecordFinder(DataControl& control, QString field);
    // fields: the columns searched, a record matching when any holds the text.
    RecordFinder(DataControl& control, QStringList fields);
    RecordFinder(DataControl& control, QString field, Match match);

    // Moves to the first record whose field holds the text, ignoring letter
    // case. But for Pattern the text is matched as it stands ("*", "?", "%"
    // are ordinary characters), an apostrophe and a back-quote alike. The
    // text is kept for Next and Previous; an empty text matches every record
    // whose field is not Null. False when nothing matched, or the pattern
    // cannot be read (a "[" without its "]"): the record shown stays.
    bool findFirst(const QString& text);
    bool findNext();
    bool findPrevious();

    // A key released in the search box that holds boxText: Right finds the
    // next record holding the text, Left the previous; any other key, when
    // the box is not empty, the first. Gives whether the find buttons are to
    // be enabled (the text is not blank); nothing when they stay as they are.
    std::optional<bool> keyReleased(int key, const QString& boxText);

    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    bool find(dao::FindFrom from);
    bool findPattern(dao::FindFrom from);

    DataControl& control_;
    QStringList fields_;
    Match match_ = Match::Contains;
    QString text_;
};
