#pragma once

// The health records as the program computes and writes them, apart from
// the windows: the weight difference, the date order of the lists and the
// two pages written as MENU.HTML (the weights and the week's meals).

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The "+/-" of a reading against the one before it: 0 when either is 0,
// else the difference rounded to two places.
double WeightVariation(double value, double previous);

// An ORDER BY key that sorts a date kept as text by the date it reads as,
// texts that are no date last.
QString DateOrderKey(const char* field);

// A table cell of text kept with CR LF line breaks: each line "&nbsp;" and
// the line escaped, then "</address> <address>"; lines followed by a break
// lose their leading blanks, the last keeps them. Empty text: empty cell.
QString MenuCellText(const QString& text);

// The product line at the foot of the pages and reports.
QString HealthFooterText();

struct WeightReading {
    QString date;
    double value = 0;
    double variation = 0;
    QString notes;
};

// The weight page's lines: the heading table and a row for each reading.
QStringList WeightPageLines(const std::vector<WeightReading>& readings);

// The meals of a week: [meal][day], meal 0 breakfast, 1 lunch, 2 dinner;
// day 0 Sunday to 6 Saturday; lines broken by CR LF.
using WeekMeals = std::array<std::array<QString, 7>, 3>;

// The meal planner's lines; without a plan only the opening and closing.
QStringList MealPageLines(const WeekMeals& meals, bool withPlan);

// "Sunday" for day 0 to "Saturday" for day 6.
QString DayName(int day);

// The meal fields of the general-health row: "BREAKFASTSUNDAY" ...
QString MealField(int meal, int day);

class VbError;

// A failure of the health records file: a message naming the file and the
// error.
void ShowHealthFileError(const VbError& error);

// Writes MENU.HTML whole and opens it; when it cannot be written, a message
// naming it and nothing opened. False then.
bool PublishMenuPage(const QStringList& lines);
