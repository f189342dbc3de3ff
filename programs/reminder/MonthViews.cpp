// The day view's month grids of the current month's bills and events.

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "programs/reminder/DaySchedule.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmDayView.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

#include <QTableWidget>

#include <map>
#include <set>

namespace {

VbDate firstOfThisMonth() {
    const VbDate today = vb::Date();
    return vb::DateSerial(vb::Year(today), vb::Month(today), 1);
}

int daysInMonth(VbDate first) {
    return vb::Day(
        vb::DateAdd(QStringLiteral("d"), -1, vb::DateAdd(QStringLiteral("m"), 1, first)));
}

// The grid takes the highlight colour as its background; at full strength
// every cell would look selected, so a pale tint of it carries black text.
QColor paleTint(const QColor& colour) {
    auto mix = [](int part) { return (part + 4 * 255) / 5; };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setItem(row, column, new QTableWidgetItem(text));
}

// Column 0 1200 twips wide, the others as wide as the formula gives.
void setColumnWidths(QTableWidget* grid, int columns, int extraTwips) {
    grid->setColumnWidth(0, twipsToPixels(1200));
    const int gridTwips = static_cast<int>(pixelsToTwips(grid->width()));
    const int width = std::max((gridTwips - 1600) / 3 + extraTwips, 600);
    for (int column = 1; column < columns; ++column)
        grid->setColumnWidth(column, twipsToPixels(width));
}

} // namespace

// Opens the grid on the current month: caption, panel, day rows, and the
// shared period set to this month.
void frmDayView::startMonthGrid(const QString& captionStart) {
    SSDay1->hide();
    VSFlexGrid1->clear();
    VSFlexGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: %1; color: black; }")
                                   .arg(paleTint(palette().color(QPalette::Highlight)).name()));
    setWindowTitle(captionStart + vb::Format(vb::Date(), QStringLiteral("mmmm yyyy")));
    panMonth->move(0, panMonth->y());
    panMonth->show();
    const VbDate first = firstOfThisMonth();
    const int days = daysInMonth(first);
    VSFlexGrid1->setRowCount(days + 1);
    VSFlexGrid1->setColumnCount(1);
    for (int day = 1; day <= days; ++day)
        setCell(VSFlexGrid1, day, 0,
                vb::Format(vb::DateAdd(QStringLiteral("d"), day - 1, first), DateDisplayFormat));
    SetPeriodThisMonth();
    MonthShown = true;
}

// Every bill of a day shows: the day's bills fill columns 1, 2, 3 ... in the
// order of their names, and there are as many columns as the busiest day
// has bills.
void frmDayView::ShowBillsMonth() {
    startMonthGrid(QStringLiteral("Month View - Bills for the Month of "));
    const VbDate first = firstOfThisMonth();
    const int days = daysInMonth(first);
    std::map<int, QStringList> billsByDay;
    int columns = 0;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        for (int day = 1; day <= days; ++day) {
            const VbDate date = vb::DateAdd(QStringLiteral("d"), day - 1, first);
            dao::Recordset rs = db.OpenRecordset(
                QStringLiteral("select [BILL],[AMOUNT] from BILLS where [DATE] =") + JetDate(date) +
                    QStringLiteral(" ORDER BY [BILL];"),
                dao::dbOpenSnapshot);
            QStringList& bills = billsByDay[day];
            for (; !rs.isEOF(); rs.MoveNext()) {
                const dao::Value amount = rs[QStringLiteral("AMOUNT")];
                bills << rs[QStringLiteral("BILL")].toString() + QStringLiteral(" [") +
                             (amount.isNull()
                                  ? QString()
                                  : vb::Format(amount.toDouble(), QStringLiteral("######0.00"))) +
                             QStringLiteral("]");
            }
            columns = std::max(columns, static_cast<int>(bills.size()));
        }
    } catch (const std::exception&) {
        // The grid shows what was read.
    }
    VSFlexGrid1->setColumnCount(columns + 1);
    for (const auto& [day, bills] : billsByDay)
        for (int k = 0; k < bills.size(); ++k)
            setCell(VSFlexGrid1, day, k + 1, bills[k]);
    setColumnWidths(VSFlexGrid1, columns + 1, 300);
    VSFlexGrid1->resizeRowsToContents();
    VSFlexGrid1->scrollToTop();
}

// One column per subject of the month's events (EventsSQL: the month's own
// and the earlier yearly ones); several events of one subject on one day
// share the cell, one line each.
void frmDayView::ShowEventsMonth() {
    startMonthGrid(QStringLiteral("Month View - Events for the Month of "));
    const int month = vb::Month(vb::Date());
    std::set<QString> subjects;
    std::map<std::pair<int, QString>, QStringList> cells; // (day, subject)
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs = db.OpenRecordset(EventsSQL, dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QString subject = rs[QStringLiteral("SUBJECT")].toString().trimmed().toUpper();
            subjects.insert(subject);
            const VbDate date = rs[QStringLiteral("DATE")].toDate();
            if (vb::Month(date) == month)
                cells[{vb::Day(date), subject}] << rs[QStringLiteral("EVENT")].toString().trimmed();
        }
    } catch (const std::exception&) {
        // The grid shows what was read.
    }
    const std::vector<QString> headings(subjects.begin(), subjects.end());
    VSFlexGrid1->setColumnCount(static_cast<int>(headings.size()) + 1);
    for (int j = 0; j < static_cast<int>(headings.size()); ++j) {
        setCell(VSFlexGrid1, 0, j + 1, headings[j]);
        for (int day = 1; day < VSFlexGrid1->rowCount(); ++day) {
            const auto found = cells.find({day, headings[j]});
            if (found != cells.end())
                setCell(VSFlexGrid1, day, j + 1, found->second.join(QLatin1Char('\n')));
        }
    }
    setColumnWidths(VSFlexGrid1, VSFlexGrid1->columnCount(), 0);
    VSFlexGrid1->resizeRowsToContents();
    VSFlexGrid1->scrollToTop();
}
