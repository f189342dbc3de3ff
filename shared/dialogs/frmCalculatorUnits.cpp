/*
 * Converts an amount between two units by finding the pair in a table of formulas, and supplies
 * the unit names a source list and a target list can offer. The names and the formulas stand in
 * two separate tables that have to agree: a target offered in TargetLists needs a matching row in
 * Conversions, or ConvertAmount answers 0 for it. ConversionUnits and ConversionTargets read the
 * first table, ConvertAmount reads the second. Both tables are constant and the unit list is built
 * once on first use, so the functions can be called in any order.
 */
#include "shared/dialogs/frmCalculatorUnits.h"

#include <cmath>

namespace {

// Marks a row whose result is passed on as computed. It has to stay negative, because 0 is a real
// setting that rounds to whole numbers.
constexpr int Unrounded = -1;

// One row of the conversion table: the formula runs left to right in double
// precision as written, then the result is rounded to `decimals` places.
// A null target matches any target.
struct Conversion {
    // Unit names in this table are in capitals, because ConvertAmount compares them with
    // upper-cased input; a row written in mixed case would never match.
    const char* from;
    // Null stands for a source with a single formula, so the target's name is not looked at. A
    // null row also hides later rows with the same source, since the first match wins.
    const char* to;
    // The parameter is a double, so whole-number constants divide without truncation: 100 in the
    // CELSIUS row gives 100 * 9 / 5 + 32 = 212. Regrouping a formula can change the last digits of
    // an unrounded result.
    double (*formula)(double);
    // Either Unrounded or the number of places for roundTo: 100 centimetres are 39.3700... inches,
    // and 2 places make that 39.37.
    int decimals;
};

// clang-format off
const Conversion Conversions[] = {
    {"CELSIUS",     nullptr,       [](double x) { return x * 9 / 5 + 32; },              Unrounded},
    {"CENTIMETRES", "FEET",        [](double x) { return x / 30.48; },                   2},
    {"CENTIMETRES", "INCHES",      [](double x) { return x / 2.54; },                    2},
    {"CENTIMETRES", "METRES",      [](double x) { return x / 100; },                     Unrounded},
    {"CENTIMETRES", "MILES",       [](double x) { return x / 30.48 / 5280; },            Unrounded},
    {"CENTIMETRES", "MILLIMETRES", [](double x) { return x * 10; },                      Unrounded},
    {"CENTIMETRES", "YARDS",       [](double x) { return x / 91.5; },                    3},
    {"FARENHEIGHT", nullptr,       [](double x) { return (x - 32) * 5 / 9; },            0},
    {"FEET",        "CENTIMETRES", [](double x) { return x * 30.48; },                   Unrounded},
    {"FEET",        "INCHES",      [](double x) { return x * 12; },                      Unrounded},
    {"FEET",        "METRES",      [](double x) { return x * 0.3048; },                  Unrounded},
    {"FEET",        "MILES",       [](double x) { return x / 5280; },                    4},
    {"FEET",        "MILLIMETRES", [](double x) { return x * 30.48 * 10; },              Unrounded},
    {"FEET",        "YARDS",       [](double x) { return x / 3; },                       Unrounded},
    {"GALLONS",     "PINTS",       [](double x) { return x * 8; },                       Unrounded},
    {"GALLONS",     "QUARTS",      [](double x) { return x * 4; },                       Unrounded},
    {"INCHES",      "CENTIMETRES", [](double x) { return x * 2.54; },                    Unrounded},
    {"INCHES",      "FEET",        [](double x) { return x / 12; },                      2},
    {"INCHES",      "METRES",      [](double x) { return x * 2.54 / 100; },              2},
    {"INCHES",      "MILES",       [](double x) { return x / 63360; },                   3},
    {"INCHES",      "MILLIMETRES", [](double x) { return x * 2.54 * 10; },               2},
    {"INCHES",      "YARDS",       [](double x) { return x / 36; },                      2},
    {"KILOGRAMS",   "OUNCES",      [](double x) { return x * 2.2046 * 16; },             Unrounded},
    {"KILOGRAMS",   "POUNDS",      [](double x) { return x * 2.2046; },                  Unrounded},
    {"KILOGRAMS",   "STONES",      [](double x) { return x * 2.2046 / 14; },             3},
    {"KILOMETRES",  "CENTIMETRES", [](double x) { return x * 1000 * 100; },              Unrounded},
    {"KILOMETRES",  "FEET",        [](double x) { return x * 0.6214 * 1760 * 3; },       Unrounded},
    {"KILOMETRES",  "INCHES",      [](double x) { return x * 0.6214 * 1760 * 3 * 12; },  Unrounded},
    {"KILOMETRES",  "METRES",      [](double x) { return x * 1000; },                    Unrounded},
    {"KILOMETRES",  "MILES",       [](double x) { return x * 0.6214; },                  Unrounded},
    {"KILOMETRES",  "MILLIMETRES", [](double x) { return x * 1000 * 1000; },             Unrounded},
    {"KILOMETRES",  "YARDS",       [](double x) { return x * 0.6214 * 1760; },           Unrounded},
    {"METRES",      "CENTIMETRES", [](double x) { return x * 100; },                     Unrounded},
    {"METRES",      "FEET",        [](double x) { return x / 0.3048; },                  Unrounded},
    {"METRES",      "INCHES",      [](double x) { return x * 100 / 2.54; },              Unrounded},
    {"METRES",      "KILOMETRES",  [](double x) { return x / 1000; },                    Unrounded},
    {"METRES",      "MILES",       [](double x) { return x / 1600; },                    Unrounded},
    {"METRES",      "MILLIMETRES", [](double x) { return x * 1000; },                    Unrounded},
    {"METRES",      "YARDS",       [](double x) { return x / 0.9144; },                  Unrounded},
    {"MILES",       "CENTIMETRES", [](double x) { return x * 1600 * 100; },              0},
    {"MILES",       "FEET",        [](double x) { return x * 5280; },                    Unrounded},
    {"MILES",       "INCHES",      [](double x) { return x * 5280 * 12; },               Unrounded},
    {"MILES",       "KILOMETRES",  [](double x) { return x * 1.6; },                     Unrounded},
    {"MILES",       "METRES",      [](double x) { return x * 1600; },                    Unrounded},
    {"MILES",       "MILLIMETRES", [](double x) { return x * 1600 * 1000; },             0},
    {"MILES",       "YARDS",       [](double x) { return x * 1760; },                    2},
    {"MILLIMETRES", "CENTIMETRES", [](double x) { return x / 10; },                      Unrounded},
    {"MILLIMETRES", "FEET",        [](double x) { return x / 25.4 / 12; },               Unrounded},
    {"MILLIMETRES", "INCHES",      [](double x) { return x / 25.4; },                    Unrounded},
    {"MILLIMETRES", "METRES",      [](double x) { return x / 1000; },                    Unrounded},
    {"MILLIMETRES", "MILES",       [](double x) { return x / 1000 / 1600; },             Unrounded},
    {"MILLIMETRES", "YARDS",       [](double x) { return x / 91.5 / 10; },               Unrounded},
    {"OUNCES",      "KILOGRAMS",   [](double x) { return x / 16 / 2.2; },                3},
    {"OUNCES",      "POUNDS",      [](double x) { return x / 16; },                      Unrounded},
    {"OUNCES",      "STONES",      [](double x) { return x / 16 / 14; },                 3},
    {"PINTS",       "GALLONS",     [](double x) { return x / 8; },                       Unrounded},
    {"PINTS",       "QUARTS",      [](double x) { return x / 2; },                       Unrounded},
    {"POUNDS",      "KILOGRAMS",   [](double x) { return x / 2.2; },                     2},
    {"POUNDS",      "OUNCES",      [](double x) { return x * 16; },                      Unrounded},
    {"POUNDS",      "STONES",      [](double x) { return x / 14; },                      2},
    {"QUARTS",      "GALLONS",     [](double x) { return x / 4; },                       Unrounded},
    {"QUARTS",      "PINTS",       [](double x) { return x * 2; },                       Unrounded},
    {"STONES",      "KILOGRAMS",   [](double x) { return x * 14 / 2.2; },                2},
    {"STONES",      "OUNCES",      [](double x) { return x * 14 * 16; },                 Unrounded},
    {"STONES",      "POUNDS",      [](double x) { return x * 14; },                      Unrounded},
    {"YARDS",       "CENTIMETRES", [](double x) { return x * 91.5; },                    Unrounded},
    {"YARDS",       "FEET",        [](double x) { return x * 3; },                       Unrounded},
    {"YARDS",       "INCHES",      [](double x) { return x * 36; },                      Unrounded},
    {"YARDS",       "METRES",      [](double x) { return x * 0.9144; },                  Unrounded},
    {"YARDS",       "MILES",       [](double x) { return x / 1760; },                    3},
    {"YARDS",       "MILLIMETRES", [](double x) { return x * 91.5 * 10; },               Unrounded},
};
// clang-format on

struct Targets {
    // Written as the source list shows it, in mixed case; apart from case it must be spelled as in
    // Conversions.
    const char* source;
    // Split at each comma exactly as it stands, so a space after a comma would become part of the
    // next name and ConvertAmount would not find it.
    const char* targets; // comma-separated, sorted
};

// The order of the rows is the order of the source list. Conversions holds some pairs that are not
// offered here, such as centimetres to miles; those still convert when ConvertAmount is asked for
// them directly.
const Targets TargetLists[] = {
    {"Celsius", "Farenheight"},
    {"Centimetres", "Feet,Inches,Metres,Millimetres,Yards"},
    {"Farenheight", "Celsius"},
    {"Feet", "Centimetres,Inches,Metres,Miles,Millimetres,Yards"},
    {"Gallons", "Pints,Quarts"},
    {"Inches", "Centimetres,Feet,Metres,Millimetres,Yards"},
    {"Kilograms", "Ounces,Pounds,Stones"},
    {"Kilometres", "Centimetres,Feet,Metres,Miles,Millimetres,Yards"},
    {"Metres", "Centimetres,Feet,Kilometres,Miles,Millimetres,Yards"},
    {"Miles", "Centimetres,Feet,Kilometres,Metres,Millimetres,Yards"},
    {"Millimetres", "Centimetres,Feet,Metres,Miles,Yards"},
    {"Ounces", "Kilograms,Pounds,Stones"},
    {"Pints", "Gallons,Quarts"},
    {"Pounds", "Kilograms,Ounces,Stones"},
    {"Quarts", "Gallons,Pints"},
    {"Stones", "Kilograms,Ounces,Pounds"},
    {"Yards", "Centimetres,Feet,Metres,Miles,Millimetres"},
};

// Half-way values go to the even neighbour, as the suite rounds elsewhere.
double roundTo(double value, int decimals) {
    // Moves the wanted places in front of the decimal point: 2 places give a scale of 100, 0
    // places give 1 and so plain whole numbers.
    const double scale = std::pow(10.0, decimals);
    // The even neighbour comes from nearbyint under the default floating-point rounding mode: with
    // 0 places 2.5 becomes 2 and 3.5 becomes 4. std::round would give 3 for the first.
    return std::nearbyint(value * scale) / scale;
}

} // namespace

const QStringList& ConversionUnits() {
    // The lambda runs on the first call only. Later calls return the same list, which lives until
    // the program ends, so a caller may keep the reference.
    static const QStringList units = [] {
        QStringList list;
        for (const Targets& row : TargetLists)
            list << QLatin1String(row.source);
        return list;
    }();
    return units;
}

// Finds the source's row without regard to case and cuts its text into names: "gallons" gives
// Pints and Quarts, in the order they are written in the table.
QStringList ConversionTargets(const QString& source) {
    for (const Targets& row : TargetLists)
        if (source.compare(QLatin1String(row.source), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.targets).split(QLatin1Char(','));
    return {};
}

// Walks the table from the top and uses the first row that fits both names. Asking for a unit in
// itself, such as feet to feet, finds no row and gives 0, not the amount.
double ConvertAmount(const QString& source, const QString& target, double amount) {
    // Both names are raised to capitals once, before the loop, so that each row needs only an
    // exact comparison.
    const QString from = source.toUpper();
    const QString to = target.toUpper();
    for (const Conversion& row : Conversions) {
        // The null test comes before the comparison of the target, so a row without a target is
        // accepted on its source alone.
        if (from != QLatin1String(row.from) || (row.to && to != QLatin1String(row.to)))
            continue;
        const double result = row.formula(amount);
        // Unrounded is tested first, because roundTo would take the -1 as a number of places and
        // round to tens.
        return row.decimals == Unrounded ? result : roundTo(result, row.decimals);
    }
    // The same value as a true result of zero, so a caller can't tell an unknown pair from an
    // amount that converts to 0.
    return 0;
}
