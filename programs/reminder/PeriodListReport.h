#pragma once

#include <QString>

// Previews the list of the shared period's appointments ("A"), bills ("B")
// or events ("E"): the query text of that kind as it stands, with its row
// count at the end. Any other code prints nothing; without rows it says
// "No Records to Preview".
void PrintPeriodList(const QString& code);
