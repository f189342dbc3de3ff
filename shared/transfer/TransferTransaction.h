#pragma once

// The two ways a transfer import writes: all of it or nothing, or as rows
// saved one by one, which stay when a later row fails.

#include "shared/transfer/TransferRoutines.h"

#include "platform/dao/Database.h"

#include <functional>

using ImportBody = std::function<int(const dao::Database& db, int& currentRecord)>;

// Opens the database and runs the body inside one transaction of its own
// connection. The body returns the number of records it added and keeps the
// number of the record it is storing in currentRecord. Any failure undoes
// every row and becomes the result's failure text, naming the record and the
// engine's own reason.
TransferResult RunImportTransaction(const QString& databasePath, const ImportBody& body);

// How far a row-by-row import has come: the number of the record it is
// storing, and the records it has added.
struct ImportTally {
    int currentRecord = 0;
    int added = 0;
};
using RowImportBody = std::function<void(const dao::Database& db, ImportTally& tally)>;

// As RunImportTransaction, but the rows stored before a failure stay: the
// import stops at the failing record, and the result counts the rows kept
// and names the record and the reason.
TransferResult RunRowByRowImport(const QString& databasePath, const RowImportBody& body);
