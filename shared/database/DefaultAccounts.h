#pragma once

// The default chart of accounts of the accounts database: 45 accounts, so
// that bills, income and the reports have accounts to book to from the
// first use. The hub adds it at every start and the accounts program when
// its expenses window loads; whichever comes first fills the chart.

#include "platform/dao/Database.h"

#include <QString>

// Fills the Accounts table of the accounts database at path with the chart
// when, and only when, the table holds no row. The test and the additions
// are one transaction: the chart is never left half there, and two programs
// starting together never add it twice. Engine errors reach the caller.
void AddDefaultAccounts(const QString& accountsPath);
void AddDefaultAccounts(const dao::Database& accounts);

// Adds one account unless a row with the same three texts (letter case
// aside) is already there.
void AddAccountIfMissing(const dao::Database& accounts, const QString& idNum, const QString& name,
                         const QString& type);
