#pragma once

#include <QString>
#include <QStringList>

// The names of the entries of the folder that begin with prefix (all of them
// for an empty one), hidden ones too, unsorted: the one way the suite looks
// through a folder for what earlier runs left there. Only the names are
// read, never the entries themselves, so a folder of many files costs
// little. Empty when the folder cannot be read.
QStringList NamesStartingWith(const QString& folder, const QString& prefix);
