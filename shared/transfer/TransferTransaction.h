#pragma once

// The one way every transfer import writes: all of it in one transaction.

#include "shared/transfer/TransferRoutines.h"

#include "platform/dao/Database.h"

#include <functional>

using ImportBody = std::function<int(const dao::Database& db, int& currentRecord)>;

// Opens the database and runs the body inside one transaction of the
// engine. The body returns the number of records it added and keeps the
// number of the record it is storing in currentRecord. Any failure undoes
// every row and becomes the result's failure text, naming the record and the
// reason.
TransferResult RunImportTransaction(const QString& databasePath, const ImportBody& body);
