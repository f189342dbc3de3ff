#pragma once

// What the recipe window writes into a recipe's texts and offers in its lists.

#include <QStringList>

class QTextDocument;

// Writes every double quote of the document out as the word "inch", each in
// the format of the quote it replaces; every other character and format
// stays as it was.
void WriteOutInches(QTextDocument& document);

// The pre-heat list's 13 temperatures, 200° F to 500° F in steps of 25.
QStringList PreHeatTemperatures();
// The cook-time list's 27 times, "5 mins" to "4 hrs 45 mins".
QStringList CookTimes();
