#pragma once

// The accounts reports the report window runs, each drawn through the
// report engine and ending in its preview. From and To are date texts, both
// days included.

#include <QString>
#include <QStringList>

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

// The documents of the account in the period, each with its payments and a
// running balance, closed by the account's totals: the bills of an expense
// account, the finalised invoices of "Sales" and the two sales accounts.
// With allAccounts every entry of the account list, each on its own pages;
// else the one account, or "No Records".
void PrintGeneralLedger(const QString& account, const QString& from, const QString& to,
                        bool allAccounts, const QStringList& accountList);

// The profit and loss statement of the period and of the fiscal year to
// date: sales of the paid invoices, the taxes received, other income,
// purchases, the expense accounts and the taxes paid. Trading counts an
// expense account's bills by the day they were paid instead of their date.
// The title is not printed.
void PrintProfitAndLoss(const QString& from, const QString& to, bool trading, const QString& title);
