#pragma once

// Table definitions to and from the SQLite schema. A file describes itself:
// field types are declared types (TEXT(50), SMALLINT, CURRENCY, DATETIME,
// YESNO, MEMO ...), Required is NOT NULL, the default is DEFAULT, the size
// and zero-length rules are named CHECK constraints, and what SQLite cannot
// say (the default and validation texts as given) rides in a comment.

#include "platform/dao/TableDef.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace dao {

class Connection;

QString createTableSql(const TableDef& table);
QStringList createIndexSql(const QString& table, const NamedList<Index>& indexes);
// The indexes' names inside SQLite, unique in the file; an external index
// keeps the name it was made with.
QString physicalIndexName(const QString& table, const QString& index);
QString physicalIndexName(const QString& table, const Index& index);

// Reads every user table of the file, in the order they were made.
std::vector<TableDef> readTableDefs(Connection& connection);
// One table, or nullopt when the file has no table of that name.
std::optional<TableDef> readTableDef(Connection& connection, const QString& name);

} // namespace dao
