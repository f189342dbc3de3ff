#pragma once

// The developer's look into a database file of the suite:
//   schema FILE              every table, field and index
//   rows FILE TABLE          the rows of one table
//   sql FILE STATEMENT       one Jet SQL statement; a query prints its rows
//   sync FILE                the suite's synchronisation of the file of that name
// Rows print one a line, fields separated by "|", Null as nothing. Every
// command takes "--key PASSWORD" for a protected file. A failure prints the
// error's number and description on err and gives a non-zero result.

#include <QStringList>
#include <QTextStream>

int runDbTool(const QStringList& arguments, QTextStream& out, QTextStream& err);
