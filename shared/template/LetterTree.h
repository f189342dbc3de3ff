#pragma once

// The letter trees of the record programs: each record's name listed under
// the capital of its first character, "A" to "Z", any other under "#".

#include "platform/dao/Database.h"
#include "shared/template/RecordTree.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// The letter a name files under: its first character as a capital, an
// accented letter as its base letter ("Élise" under E); a character that is
// no letter A to Z (a digit, a blank) or an empty name files under none.
QChar TreeInitial(const QString& name);

// The heading, after "Z", of the records whose name files under no letter.
inline QString OtherInitialsHeading() {
    return QStringLiteral("#");
}

// A red bold heading node.
TreeNode TreeHeading(const QString& text, int picture = 0);

// How a record program lists its records in its tree.
struct TreeListing {
    QString table;
    // The name whose first character files a record under a letter.
    QString letterField;
    // The order of the records under a heading; ties go by ID.
    QStringList sortFields;
    // A record's node text: these fields joined by the separator, empty ones
    // left out.
    QStringList textFields;
    QString textSeparator = QStringLiteral(", ");
    QString categoryField = QStringLiteral("CATEGORY");
    QString idField = QStringLiteral("ID");
    // The letter arrangement shows all 26 headings, with records or not.
    bool allLetters = false;
    // The category arrangement lists records without a category under an
    // empty heading; otherwise they are in no heading.
    bool emptyCategory = false;
};

// The letter arrangement: a red bold heading per letter, then a black node
// per record filed under it, in the listing's order. Records whose name
// files under no letter (a digit, a blank, none) follow under a last "#"
// heading, so that every record can be reached from the tree.
std::vector<TreeNode> LetterTreeNodes(const dao::Database& db, const TreeListing& listing);

// The category arrangement: a heading per category (letter case ignored, in
// the database's text order), then its records in the listing's order.
std::vector<TreeNode> CategoryTreeNodes(const dao::Database& db, const TreeListing& listing);

// The records of a table under their letters, in the database's text order
// of the name (case ignored), a letter without records left out: a red bold
// heading, then a black node per record with its name as text and its ID as
// tag; names under no letter under "#" (as LetterTreeNodes).
std::vector<TreeNode> RecordLetterTree(const dao::Database& db, const QString& table,
                                       const QString& nameField,
                                       const QString& idField = QStringLiteral("ID"));
