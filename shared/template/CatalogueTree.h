#pragma once

// The record tree of the catalogue-like record programs (recipes, assets,
// books, movies, music): the records of one table listed by the first
// character of a field, by category, or under each value of a field.

#include "platform/dao/Database.h"
#include "shared/template/RecordTree.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The heading colour of the value groups (mode 3).
inline constexpr long TreeValueHeadingColour = 0xFF0000; // blue

// Runs the query and hands each row to visit; a query that fails, or a row
// that cannot be read, ends the rows without a word. refresh: the engine's
// read cache is refreshed once the rows are open.
void ForEachTreeRow(const dao::Database& db, const QString& sql, const dao::Params& params,
                    const std::function<void(dao::Recordset&)>& visit, bool refresh = true);

// A field of the current row; a field that cannot be read gives Null.
dao::Value TreeFieldValue(const dao::Recordset& rs, const QString& name);
// The same as text; a field that cannot be read gives "".
QString TreeFieldText(const dao::Recordset& rs, const QString& name);

// The group of the first character of a value in the tree by initial:
// 0 to 9 the digits (when digits count), 10 to 35 the letters A to Z in
// either case, an accented letter with its base letter; -1 for an empty
// value or any other first character.
int InitialGroup(const QString& value, bool digits);
// The group after "Z" of the values under no initial.
inline constexpr int OtherInitialGroup = 36;
// The heading of an initial group: "0" ... "9", "A" ... "Z", "#".
QString InitialGroupText(int group);

// Distinct texts in the engine's text order, those that differ only in
// letter case together: one list per group, in order.
QList<QStringList> TextsGroupedIgnoringCase(QStringList texts);

// The nodes of the tree of table in db, for the program with that category
// code:
// - mode 2: a red heading per non-empty category, then its records by field;
// - mode 3: a blue heading per non-empty value of field, then its records
//   (by TITLE for the recipes program "R", else by field); the books,
//   recipes and music programs ("K", "R", "U") show the records' titles;
// - any other mode: a red heading per digit (none for the table INVENTORY)
//   and letter that a value of field begins with, then those records by field;
//   the records under no initial follow under "#".
// Record nodes are black, proper-cased, tagged with the record's ID and show
// picture 2; headings are bold, untagged, shown as stored, with picture 1.
// No value of the table enters a statement. A query that fails adds
// nothing of its own.
std::vector<TreeNode> CatalogueTreeNodes(const dao::Database& db, short mode, const QString& table,
                                         const QString& field, const QString& code);

// Records as the tree lists them, by column: each record's node (its text
// as read, tagged with its ID: a whole number kept as such) and the text of
// its group.
struct TreeRecords {
    std::vector<TreeNode> nodes;
    std::vector<QString> groups;

    // Room for count records and the headings of their groups (up to one in
    // sixteen records), which then take their places among the records
    // without the nodes moving to larger room.
    void reserve(std::size_t count);
    void add(const dao::Value& id, QString text, QString group = {});
};

// The nodes of mode 2 (each record's group being its CATEGORY), or of the
// tree by initial for any mode but 2 and 3, from records the caller has
// read in the order of their text as the engine orders texts: the nodes
// CatalogueTreeNodes gives for the same rows, with no read of the table.
// The records' nodes are arranged in place and become the tree's.
std::vector<TreeNode> CatalogueTreeNodesOf(TreeRecords records, short mode, const QString& table);

// Replaces the tree's nodes by the nodes of the database at path for the
// running program (CurrentCategory), with one open of the file. A file that
// cannot be opened leaves the tree empty.
void FillCatalogueTree(FlatTreeView& tree, short mode, const QString& path, const QString& table,
                       const QString& field, const QList<QIcon>& pictures = {});
