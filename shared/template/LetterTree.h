#pragma once

// The letter trees of the record programs: each record's name listed under
// the capital of its first character, "A" to "Z".

#include "platform/dao/Database.h"
#include "shared/template/RecordTree.h"

#include <QChar>

#include <vector>

// The letter a name files under: its first character as a capital; a
// character that is no letter A to Z (a digit, a blank) or an empty name
// files under none.
QChar TreeInitial(const QString& name);

// A red bold heading node.
RecordTreeNode TreeHeading(const QString& text, int picture = 0);

// The records of a table under their letters, in the database's text order
// of the name (case ignored), a letter without records left out: a red bold
// heading, then a black node per record with its name as text and its ID as
// tag. Names under no letter are not listed.
std::vector<RecordTreeNode> RecordLetterTree(const dao::Database& db, const QString& table,
                                             const QString& nameField,
                                             const QString& idField = QStringLiteral("ID"));
