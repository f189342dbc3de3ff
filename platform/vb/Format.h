#pragma once

#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"

#include <QString>

// VB's Format for numbers and dates: the patterns ("######0.00", "#,##0.00",
// "$#,##0.00;($#,##0.00)", "dd/mm/yyyy", "mmm d", "hh:mm AM/PM", "HH:MM:SS" ...)
// and the named formats ("Currency", "Percent", "General Number", "Fixed",
// "Standard", "General Date", "Short Date", "Long Date").
namespace vb {
QString Format(double number, const QString& pattern);
QString Format(Currency amount, const QString& pattern);
QString Format(VbDate date, const QString& pattern);
QString Format(VbDate date); // General Date
} // namespace vb
