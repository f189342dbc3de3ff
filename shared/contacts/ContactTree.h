#pragma once

// The contact tree: the visible contacts of CONTACTS.MDB as a list of tree
// nodes, in one of four arrangements. Built from the database alone, so the
// contacts window, the hub's tree and the benchmarks share it.

#include "platform/dao/Database.h"
#include "shared/template/RecordTree.h"

#include <vector>

enum class ContactTreeMode {
    AllByLetter = 1,      // every contact under the letter of its sort name
    BusinessByLetter = 2, // companies under their letter, with their contact persons
    PrivateByLetter = 3,  // private contacts under the letter of their sort name
    ByCategory = 4,       // every contact under its category
};

// The pictures of the tree's list: a private and a business contact.
inline constexpr int PrivateContactPicture = 1;
inline constexpr int BusinessContactPicture = 2;

// Whether the letter modes list the contacts whose name begins with no
// letter: the contacts program's tree reaches every contact, the hub's tree
// leaves them to the category view.
enum class LetterlessContacts { Listed, LeftOut };

// The nodes of the tree, hidden contacts left out. Letter modes always hold
// the 26 red headings "A" to "Z" (an accented initial under its base
// letter), then, when listed, the contacts whose name begins with no letter
// under "#"; a row whose text repeats the row before it (ignoring case) adds
// nothing. Contact nodes are black, magenta when an import added the
// contact; a business contact in mode 1 and a company in mode 2 list their
// contact persons below them in blue ("-   " and the person), and then carry
// no tag themselves. With pictures, nodes carry the private or business
// picture as each mode gives it. Values reach the database only as bound
// parameters.
std::vector<TreeNode> ContactTreeNodes(const dao::Database& contacts, ContactTreeMode mode,
                                       bool pictures = false,
                                       LetterlessContacts letterless = LetterlessContacts::Listed);
