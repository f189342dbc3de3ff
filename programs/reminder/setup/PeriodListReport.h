#pragma once

#include <QString>

// Previews the shared period's appointments ("A"), bills ("B") or events
// ("E") as a boxed table, in the order of the period query of that kind;
// bills end with their total. Any other code, or a period without rows:
// "No Records to Preview". The preview offers no E-Mail.
void PrintPeriodList(const QString& code);
