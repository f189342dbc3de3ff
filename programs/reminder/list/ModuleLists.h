#pragma once

// What each module category of the record list shows: the caption, the code
// it keeps, the tree built first and the file its list query reads.

#include "shared/database/SuiteDatabases.h"

#include <QString>

// Which global takes the code: RecordKind (its first letter) or
// CurrentCategory (in upper case).
enum class KindTarget { None, RecordKind, Category };
enum class TreeKind { None, Records, Contacts };

struct ModuleList {
    const char* code;
    const char* caption;
    KindTarget kind;
    TreeKind tree;
    int mode;
    SuiteFile file;
    const char* table;
    const char* field;
    const char* treeCode;
    bool bound;     // the grid's data control takes the list query
    bool gridShown; // the grid shows at once
    bool needsFile; // nothing is bound without the file
    bool protectedFile;
};

// The list of an upper-case code; nullptr for a code no module list serves.
const ModuleList* FindModuleList(const QString& code);
