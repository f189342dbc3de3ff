/*
 * Builds the health program's printable pages and the small values they and the records need.
 * WeightPageLines and MealPageLines put together lists of HTML lines from the same head, cell and
 * end helpers, and PublishMenuPage writes such a list to MENU.HTML and shows it. The day and meal
 * names serve both as page text and as parts of the database field names, so changing one changes
 * the other.
 */
#include "programs/health/HealthRecords.h"

#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/health/frmHealth.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"

#include <QDir>

#include <QRegularExpression>

#include <cmath>

namespace {

// Day 0 is Sunday. MealField joins these words to the meal names, so they must keep matching the
// table's fields.
constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kMeals[] = {"Breakfast", "Lunch", "Dinner"};

const QString kTableStart = QStringLiteral(
    "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
    "bordercolor='#111111' width=100% id='AutoNumber3'>");

// The lines before the table: the page's title over the table's start.
QStringList pageHead(const QString& title) {
    return {QStringLiteral("<p>"),
            QStringLiteral("</table>"),
            QStringLiteral("</table>"),
            QStringLiteral("<address>"),
            QStringLiteral("&nbsp;</address>"),
            QStringLiteral("<address>"),
            QStringLiteral("<font face='Arial'><b>") + title +
                QStringLiteral("</b></font></address>"),
            kTableStart,
            QStringLiteral("<tr>")};
}

// A heading cell of the table's first row.
QStringList headingCell(const char* width, const QString& heading, bool first) {
    // Only the first heading is wrapped in a span. The heading goes in as it stands, which suits
    // the fixed words passed by the page builders.
    const QString text =
        first ? QStringLiteral("<span style='font-style: normal; font-weight: 700'><font "
                               "face='Arial'>") +
                    heading + QStringLiteral("</font></span></address>")
              : QStringLiteral("<b><font face='Arial'>") + heading +
                    QStringLiteral("</font></b></address>");
    return {QStringLiteral("<td width='%1' align='center'>").arg(QLatin1String(width)),
            QStringLiteral("<address>"), text, QStringLiteral("</td>")};
}

// The text is taken as finished markup, so callers escape it first with htmlText or MenuCellText.
// It is appended after arg has run; a %1 typed in a note is therefore not mistaken for a
// placeholder.
QString cell(const char* width, const char* align, const QString& text) {
    return QStringLiteral("<td width='%1' align='%2'><font face='Arial'>")
               .arg(QLatin1String(width), QLatin1String(align)) +
           text + QStringLiteral("</font></td>");
}

QStringList pageEnd() {
    return {QStringLiteral("</address>"),
            QStringLiteral("</address>"),
            QStringLiteral("<address>"),
            QStringLiteral("<address></b>"),
            QStringLiteral("<span style='font-style: normal'><font size='1' face='Arial' "
                           "height='9'>") +
                htmlText(HealthFooterText()) + QStringLiteral("</font></span></address>"),
            QStringLiteral("</address>"),
            QStringLiteral("<p>")};
}

QString twoPlaces(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

// The change from the previous reading, to two decimals. A 0 on either side counts as no reading
// and gives 0, so the first weight doesn't appear as a huge gain.
double WeightVariation(double value, double previous) {
    if (value == 0 || previous == 0)
        return 0;
    // Under the default rounding mode halves go to the even digit: 180.125 after 180 gives 12.5,
    // then 12, and so 0.12.
    const double rounded = std::nearbyint((value - previous) * 100) / 100;
    // A drop of 0.004 becomes -0.4 and rounds to negative zero, which compares equal to 0 and is
    // replaced here.
    return rounded == 0 ? 0 : rounded; // never -0
}

// Gives two sort terms for an ORDER BY: first whether the date is null, then the date, so undated
// rows stay together instead of mixing with dated ones. The field name goes between the brackets
// unchanged.
QString DateOrderKey(const char* field) {
    return QStringLiteral("JETDATE([%1]) IS NULL, JETDATE([%1])").arg(QLatin1String(field));
}

// Turns stored text into cell markup, one address block for each line. "Soup\r\nBread" gives Soup
// and Bread, each after a non-breaking space and followed by a closing and an opening address tag.
// Empty text gives an empty string, and a line break at the very end adds no further block.
QString MenuCellText(const QString& text) {
    const QString pair = QStringLiteral("\r\n");
    QString cellText;
    qsizetype p = 0;
    while (p < text.size()) {
        const qsizetype end = text.indexOf(pair, p);
        QString line = text.mid(p, end < 0 ? -1 : end - p);
        // Leading spaces are dropped only from lines that end in a line break; the last line keeps
        // its own. A line of nothing but spaces becomes empty yet still takes up a block.
        if (end >= 0) {
            const qsizetype first = line.indexOf(QRegularExpression(QStringLiteral("[^ ]")));
            line = first < 0 ? QString() : line.mid(first);
        }
        cellText +=
            QStringLiteral("&nbsp;") + htmlText(line) + QStringLiteral("</address> <address>");
        // Steps over both characters of the line break; without one, p reaches the end and the
        // loop stops.
        p = end < 0 ? text.size() : end + 2;
    }
    return cellText;
}

QString HealthFooterText() {
    return QStringLiteral("Velmo Health - Meal Planner, Weight and Pictures");
}

// Rows follow the order of the readings given, and no readings leaves a table with headings only.
// Dates and notes are escaped on the way in; the numbers need no escaping.
QStringList WeightPageLines(const std::vector<WeightReading>& readings) {
    QStringList lines = pageHead(QStringLiteral("WEIGHT RECORDS"));
    lines << headingCell("15%", QStringLiteral("Date"), true)
          << headingCell("9%", QStringLiteral("Value"), false)
          << headingCell("7%", QStringLiteral("+/-"), false)
          << QStringLiteral("<td width='69%' align='center'><b><font "
                            "face='Arial'>Notes</font></b></td>")
          << QStringLiteral("</tr>");
    for (const WeightReading& r : readings)
        lines << QStringLiteral("<tr>") << cell("15%", "center", htmlText(r.date))
              << cell("9%", "center", QStringLiteral("&nbsp;") + twoPlaces(r.value))
              << cell("7%", "center", QStringLiteral("&nbsp;") + twoPlaces(r.variation))
              << cell("69%", "left", QStringLiteral("&nbsp;") + MenuCellText(r.notes))
              << QStringLiteral("</tr>");
    lines << QStringLiteral("</table>") << pageEnd();
    return lines;
}

// Without a plan the meals aren't read, and the page is just a short start and the common end with
// its footer.
QStringList MealPageLines(const WeekMeals& meals, bool withPlan) {
    if (!withPlan)
        return QStringList{QStringLiteral("<p>"), QStringLiteral("</table>")} << pageEnd();
    QStringList lines = pageHead(QStringLiteral("MEAL PLANNER"));
    lines << headingCell("15%", QStringLiteral("Day"), true)
          << headingCell("10%", QStringLiteral("Meal"), false)
          << QStringLiteral("<td width='70%' align='center'><b><font "
                            "face='Arial'>Food</font></b></td>")
          << QStringLiteral("</tr>");
    // Writes 21 rows, three for each day, with the day's name only beside breakfast. The array is
    // indexed by meal first and day second, the reverse of the loops.
    for (int day = 0; day < 7; ++day)
        for (int meal = 0; meal < 3; ++meal)
            lines << QStringLiteral("<tr>")
                  << cell("13%", "center", meal == 0 ? DayName(day) : QString())
                  << cell("12%", "left", QStringLiteral("&nbsp;") + QLatin1String(kMeals[meal]))
                  << cell("75%", "left",
                          QStringLiteral("&nbsp;") +
                              MenuCellText(meals[std::size_t(meal)][std::size_t(day)]))
                  << QStringLiteral("</tr>");
    lines << QStringLiteral("</table>") << pageEnd();
    return lines;
}

// Meal 1 and day 2 give LUNCHTUESDAY. Neither index is checked, so meal must be 0 to 2 and day 0
// to 6.
QString MealField(int meal, int day) {
    return (QLatin1String(kMeals[meal]) + QLatin1String(kDays[day])).toUpper();
}

void ShowHealthFileError(const VbError& error) {
    MsgBox(QStringLiteral("The health records file could not be read:\r\n") +
               QDir::toNativeSeparators(HowToDBPath) + QStringLiteral("\r\n\r\n") +
               error.description(),
           vbExclamation, QLatin1String(HealthTitle));
}

// The writing is passed as a callable, so WriteAndShowHtmlPage runs it and its answer is returned
// unchanged.
bool PublishMenuPage(const QStringList& lines) {
    return WriteAndShowHtmlPage([&] { return writeHtmlPage(QStringLiteral("MENU.HTML"), lines); },
                                QLatin1String(HealthTitle));
}

QString DayName(int day) {
    return QLatin1String(kDays[day]);
}
