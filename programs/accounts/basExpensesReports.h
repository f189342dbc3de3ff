#pragma once

// The accounts reports the report window runs, each drawn through the
// report engine and ending in its preview. From and To are date texts, both
// days included.

#include <QString>

// kind non-zero: the paid bills of each expense account; 0: all income. Each
// row shows the period's sum and the sum since the fiscal year's start. The
// caption is not printed.
void PrintIncomeExpenseReport(short kind, const QString& from, const QString& to,
                              const QString& caption);

// The first day of the fiscal year that holds the date, as "01-07-2024",
// by the setup's FiscalMonth; "" for a month other than July or January.
// With no month set the user is asked to enter it in the setup window first.
QString GetFiscalYearStart(const QString& dateText);

// Each payroll deduction name of the period's income rows with the date and
// amount of every row that carries it, slot by slot, its total and the grand
// total. The caption is not printed.
void PrintDeductionsReport(const QString& from, const QString& to, const QString& caption);
