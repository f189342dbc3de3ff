#pragma once

#include <QString>

// Puts a name in proper case with the usual exceptions of surnames: the
// first "Mc", "O'" and "O`" and the first hyphen are followed by a capital,
// and the first "Jp" becomes "JP". The exceptions are left out in the assets
// program (category "I"). Rewrites the caller's text and returns it.
QString ProperCaseName(QString& name);

// The text in the case names are kept in: upper case when UseUpperCaseNames
// is on, else proper case by ProperCaseName.
QString InNameCase(const QString& text);

// A key for comparing names regardless of blanks, commas and case.
// Rewrites the caller's text and returns it.
QString MakeSortKey(QString& name);
