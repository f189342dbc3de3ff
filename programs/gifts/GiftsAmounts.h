#pragma once

// What the gifts of an occasion add up to: each name's gift and stocking
// amounts, the totals and the verdict against the budget. Costs are Double in
// the file; they are added here as Currency, so the totals and the verdict
// are exact to the cent.

#include "platform/dao/Database.h"
#include "platform/vb/Currency.h"

#include <QString>

#include <vector>

// An occasion whose text holds "birth" in any case has no stocking fillers.
bool IsBirthday(const QString& occasion);

// The sum of Cost over the rows of table ("Gift" or "Stocking") with the
// name and occasion texts, purchased or not, compared without regard to case.
Currency ItemsTotal(const dao::Database& db, const QString& table, const QString& name,
                    const QString& occasion);

enum class BudgetVerdict { Under, On, Over };

struct NameAmounts {
    QString name;
    Currency gifts;
    Currency stockings;
};

struct OccasionAmounts {
    // The occasion's names in the order they were entered: a blank name is
    // left out, a name standing twice (case ignored) counts once.
    std::vector<NameAmounts> names;
    Currency gifts;     // G
    Currency stockings; // S; nothing for a birthday
    Currency budget;    // B

    Currency total() const { return gifts + stockings; }
    Currency variation() const { return budget - total(); }
    BudgetVerdict verdict() const;
};

// The amounts of the occasion against its budget.
OccasionAmounts SumOccasion(const dao::Database& db, const QString& occasion, double budget);

// "(UNDER BUDGET)", "(ON BUDGET)" or "(OVER BUDGET)".
QString VerdictText(BudgetVerdict verdict);

// "######0.00": the summary's and the printout's amounts.
QString SummaryAmount(Currency amount);
// "$#######.00": the grids' footers ("$.50" below a dollar).
QString FooterAmount(Currency amount);
