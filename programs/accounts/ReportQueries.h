#pragma once

// Small pieces the accounts reports share.

#include "platform/dao/Database.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"
#include "shared/library/Money.h"

#include <QString>

// The closing line beside "END REPORT" of the accounts reports.
inline const QString ClosingNotice = QStringLiteral("Printed by Velmo Accounts");

// " BETWEEN #from# AND #to#": both days count.
QString Between(VbDate from, VbDate to);

// The sum of the first column of the rows the query finds, added as
// Currency row by row so that no total drifts off the cent; empty values
// count as 0.
Currency CurrencySum(const dao::Database& db, const QString& sql, const dao::Params& params = {});

// A field's number or Yes/No as the reports read them: an empty field is 0
// or No (its amount: AmountOf).
double NumberOf(const dao::Value& value);
bool IsYes(const dao::Value& value);

// The first day of the fiscal year to date that holds the day, by the
// setup's FiscalMonth.
VbDate FiscalYearToDateStart(VbDate day);
