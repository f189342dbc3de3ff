#pragma once

// The nodes of the main window's category tree, built from one table of a
// module database. The tree is flat: group headers followed by the nodes of
// their records; a record node and each of its detail lines carry the kind
// letter followed by the record's ID, headers carry no tag.

#include "shared/template/RecordTree.h"

#include <QString>

#include <vector>

// VB colour values (&HBBGGRR) of the tree's nodes.
inline constexpr long kTreeRed = 0x0000FF;
inline constexpr long kTreeBlue = 0xFF0000;
inline constexpr long kTreeBlack = 0;

// The tree's font size: 9.75, the contact lists 11.75.
inline constexpr double kTreeFontSize = 9.75;
inline constexpr double kContactListFontSize = 11.75;

struct RecordTreeFill {
    std::vector<TreeNode> nodes;
    double fontSize = kTreeFontSize;
};

// The grouping is chosen in this order: the table PASSWORDS gives the
// logged-in user's password list (passwords masked); the categories T, D, C
// and X their contact lists (tagged "T"); mode 2 category groups (subject
// groups for "Y"); mode 3 groups by the values of field; any other mode the
// index by initial digit and letter of field. Rules that depend on the
// module read CurrentCategory. The database is opened once; a file or query
// that fails adds no nodes, and the fill keeps the nodes built before it.
RecordTreeFill BuildRecordTree(short mode, const QString& path, const QString& table,
                               const QString& field, const QString& kind);

// The ID after a tag's kind letter; 0 for an empty or unreadable tag.
int TagRecordID(const QString& tag);

// The contacts tree (mode 1 all by letter, 2 business by company letter, 3
// private by letter, 4 by category), as the contacts program builds it, in
// the hub's dress: contacts and contact persons tagged "P" and the ID, blue
// (magenta for an import), every node bold. A file that cannot be read
// gives the letter headers alone.
std::vector<TreeNode> ContactsTreeNodes(const QString& path, short mode);
