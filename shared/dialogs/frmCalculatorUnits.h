#pragma once

#include <QString>
#include <QStringList>

// The calculator's unit converter: seventeen units of temperature, length,
// volume and weight with the suite's fixed factors. Unit names match
// whatever their case; "Farenheight" is spelled so everywhere.

// The units in the order the source list shows them.
const QStringList& ConversionUnits();

// The targets offered for a source unit, sorted; empty for an unknown unit.
QStringList ConversionTargets(const QString& source);

// The amount converted from the source to the target unit, rounded as the
// pair's row says. Celsius and Farenheight convert to each other whatever
// the target; a pair outside the table gives 0.
double ConvertAmount(const QString& source, const QString& target, double amount);
