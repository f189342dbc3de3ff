#pragma once

// The developer's look into a database file of the suite:
//   schema FILE              every table, field and index
//   rows FILE TABLE          the rows of one table
//   sql FILE STATEMENT       one Jet SQL statement; a query prints its rows
//   sync FILE [--yes|--no]   the suite's synchronisation of the file of that name
// Rows print one a line, fields separated by "|", Null as nothing. Every
// command takes "--key PASSWORD" for a protected file. A failure prints the
// error's number and description on err and gives a non-zero result.
// The synchronisation needs no window system: every message it would show
// is printed on err, a Yes/No question is answered by --yes or --no (and
// refused without either), and a file in use is never waited for.

#include <QStringList>
#include <QTextStream>

int runDbTool(const QStringList& arguments, QTextStream& out, QTextStream& err);
