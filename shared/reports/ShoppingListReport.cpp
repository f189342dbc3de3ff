/*
 * Queries the picked shopping items, or all items for a blank list, and records them as a ruled
 * report with spare lines and a total. PrintShoppingListReport settles the questions and the
 * recordset, then a single ShoppingListRun prints from the first header to EndReport. The run
 * keeps two heights for the page in hand: top_, where the column lines start, and y_, where the
 * last line began. The vertical lines are drawn only when a page is finished, so both must still
 * belong to that page at that moment.
 */
#include "shared/reports/ShoppingListReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QFontMetrics>

#include <array>

namespace {

constexpr int kShoppingRowsPerPage = 45;
// One more than this number must fit on a fresh page above nine tenths of its height, because
// record starts the count again at each page break and would otherwise never finish.
constexpr int kShoppingBlankLines = 10;

// Column positions as fractions of the page width: at a width of 10000 the second column stands at
// 4100. The first two are left edges; the other four are right edges, where the text ends.
const std::array<double, 6> kShoppingTabs = {0.01, 0.41, 0.70, 0.78, 0.86, 0.96};

// Null or blank gives an empty cell, while a stored zero is still formatted as a number.
QString shoppingAmount(const dao::Value& value) {
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    return vb::Format(value.toDouble(), NumberFormat);
}

// One run of the report, from the header of the first page to the totals.
class ShoppingListRun {
public:
    // The recordset and printout are held by reference and must outlive the run.
    ShoppingListRun(dao::Recordset& rows, bool blankList, const ShoppingListPrintout& printout)
        : rows_(rows), blank_(blankList), printout_(printout) {}

    // Meant for one call per object, since total_ is never reset. The recordset must stand on its
    // first row, because the loop starts from wherever it is.
    void record(int count) {
        StartReport(QStringLiteral("Arial"), 12, 1, 1);
        width_ = vb::CLng(GetScaleWidth());
        height_ = GetScaleHeight();
        for (std::size_t k = 0; k < kShoppingTabs.size(); ++k)
            tab_[k] = vb::CLng(kShoppingTabs[k] * width_);
        pageHeader();
        short lines = 0;
        for (; !rows_.isEOF(); rows_.MoveNext()) {
            // Tested before the row is printed: the 46th row goes to a new page, or an earlier one
            // if y has reached nine tenths of the height.
            if (lines > kShoppingRowsPerPage - 1 || GetCurrentY() >= 0.9f * height_) {
                newPage();
                lines = 0;
            }
            y_ = GetCurrentY();
            // A row with a blank ITEM prints nothing but still counts as a line and is still part
            // of the record count.
            if (!rows_["ITEM"].toString().trimmed().isEmpty())
                printRow();
            ++lines;
        }
        for (int line = 1; line <= kShoppingBlankLines; ++line) {
            if (GetCurrentY() >= 0.9f * height_) {
                newPage();
                // If the fourth blank line breaks the page, three stay on the old one; the fourth
                // prints on the new page, then the count runs from 1 to 10 again, which makes
                // eleven there.
                line = 0; // the new page gets all ten and the one that broke
            }
            y_ = GetCurrentY();
            PrintAt(tabAt(3), QStringLiteral("R"), QString(), 1);
            ruleBelow();
        }
        totalsLine(count);
    }

private:
    short tabAt(std::size_t k) const { return static_cast<short>(tab_[k]); }

    void pageHeader() {
        ReportFontSize(12);
        ReportBold(1);
        PrintAt(static_cast<short>(vb::CLng(width_ / 2.0)), QStringLiteral("C"), title(), 1);
        SetCurrentY(GetCurrentY() + 20);
        DrawRule();
        // Taken right at the rule, before the gap, so that the column lines touch it.
        top_ = GetCurrentY();
        SetCurrentY(GetCurrentY() + 20);
        // A headings list that is too short gives empty headings, as value() returns an empty
        // string past the end. Only the last column ends the line.
        for (std::size_t k = 0; k < tab_.size(); ++k)
            PrintAt(tabAt(k), k < 2 ? QStringLiteral("L") : QStringLiteral("R"),
                    printout_.headings.value(int(k)), k + 1 == tab_.size() ? 1 : 0);
        ReportBold(0);
        DrawRule();
        SetCurrentY(GetCurrentY() + 0.5f);
    }

    QString title() const {
        return QStringLiteral("SHOPPING LIST as at ") +
               vb::Format(vb::Date(), printout_.dateFormat);
    }

    void newPage() {
        // Has to come before StartNewPage: it draws on the page being left, and pageHeader then
        // overwrites top_.
        columnLines();
        StartNewPage();
        pageHeader();
    }

    // A text cut to `keep` characters when it is wider than `limit` twips.
    QString fitted(const QString& text, double limit, int keep) const {
        const double width =
            printout_.measureFont
                ? pixelsToTwips(QFontMetrics(*printout_.measureFont).horizontalAdvance(text))
                : GetTextWidth(text);
        // The cut is by characters, not to the limit: a text that is too wide but has no more than
        // `keep` characters stays whole.
        return width > limit ? text.left(keep) : text;
    }

    void printRow() {
        PrintAt(tabAt(0), QStringLiteral("L"), fitted(rows_["ITEM"].toString(), 5000, 37), 0);
        PrintAt(tabAt(1), QStringLiteral("L"), fitted(rows_["STORE"].toString(), 2645, 18), 0);
        // A blank list shows only item and store; the fifth cell ends the line, and nothing is
        // added to total_.
        if (blank_) {
            PrintAt(tabAt(2), QStringLiteral("R"), QString(), 0);
            PrintAt(tabAt(3), QStringLiteral("R"), QString(), 0);
            PrintAt(tabAt(4), QStringLiteral("R"), QString(), 1);
        } else {
            PrintAt(tabAt(2), QStringLiteral("R"), rows_["NUMBER"].toString(), 0);
            SetForeColor(0xFF0000);
            PrintAt(tabAt(3), QStringLiteral("R"), shoppingAmount(rows_["LASTCOST"]), 0);
            // Back to 0 before the next cell, or the amounts after it would print in the LASTCOST
            // colour.
            SetForeColor(0);
            PrintAt(tabAt(4), QStringLiteral("R"), shoppingAmount(rows_["AMOUNT"]), 0);
            PrintAt(tabAt(5), QStringLiteral("R"), shoppingAmount(rows_["TOTAL"]), 1);
            const dao::Value total = rows_["TOTAL"];
            total_ += total.isNull() ? 0 : total.toDouble();
        }
        ruleBelow();
    }

    void ruleBelow() {
        SetCurrentY(GetCurrentY() + 20);
        DrawRule();
        SetCurrentY(GetCurrentY() + 20);
    }

    void totalsLine(int count) {
        DrawRule();
        SetCurrentY(GetCurrentY() + 0.5f);
        CheckPageFooter();
        ReportBold(1);
        // Moves y_ to the totals line so that columnLines, called below, reaches down to it on the
        // last page.
        y_ = GetCurrentY() - 10;
        PrintAt(tabAt(0), QStringLiteral("L"),
                QStringLiteral("NUMBER OF RECORDS LISTED: ") + QString::number(count), 0);
        PrintAt(static_cast<short>(tab_[2] + 50), QStringLiteral("R"), QStringLiteral("TOTAL"), 0);
        // A total of zero prints as nothing, which also leaves it empty on a blank list.
        PrintAt(tabAt(5), QStringLiteral("R"),
                total_ > 0 ? vb::Format(total_, NumberFormat) : QString(), 1);
        DrawRule();
        PrintPageNumber();
        // Must come before EndReport, while the last page can still be drawn on.
        columnLines();
        EndReport();
    }

    // The borders and the lines between the columns, from the rule under
    // the title as far down again as the last line begun stands on the
    // page: the title's line is as high as a row, so they end on the rule
    // under that line, and the two short ones just above it, clear of the
    // totals' texts.
    void columnLines() {
        const int y = vb::CLng(y_);
        const std::array<std::pair<int, int>, 8> lines = {{
            {0, y},
            {width_ - 10, y},
            {tab_[1] - 100, y - 300},
            {tab_[2] - 600, y - 300},
            {tab_[3] - 800, y},
            {tab_[4] - 800, y},
            {tab_[5] - 1000, y},
            {width_ - 250, y},
        }};
        // The height is relative to top_: with top_ at 700 and y at 9000 the full lines end at
        // 9700 and the two short ones at 9400.
        for (const auto& [x, h] : lines)
            DrawLine(x, top_, QStringLiteral("STEP"), 0, h, QStringLiteral("0"));
    }

    dao::Recordset& rows_;
    bool blank_;
    const ShoppingListPrintout& printout_;
    int width_ = 0;
    float height_ = 0;
    std::array<int, 6> tab_{};
    float top_ = 0;
    float y_ = 0;
    double total_ = 0;
};

} // namespace

void PrintShoppingListReport(const ShoppingListPrintout& printout) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const dao::Database db = dao::DBEngine::OpenDatabase(printout.databasePath);
        const bool byStore =
            MsgBox(QStringLiteral(
                       "Do you want to print preview the list by Store and Item Alphabetically?"),
                   vbYesNo + vbQuestion) == vbYes;
        dao::Recordset rows =
            db.OpenRecordset(QStringLiteral("Select * from [SHOPPING] WHERE [PICK]=True") +
                                 (byStore ? QStringLiteral(" ORDER by [Store],[ITEM]")
                                          : QStringLiteral(" ORDER by [ITEM]")),
                             dao::dbOpenSnapshot);
        RefreshDbCache();
        bool blankList = false;
        if (rows.isEOF()) {
            // Answering no leaves the build before a page is started. The blank list takes every
            // item, picked or not, in item order, whatever was answered about stores.
            if (MsgBox(QStringLiteral("No Items are marked for Purchase!\r\nDo you wish to print "
                                      "a blank List?"),
                       vbYesNo + vbQuestion) != vbYes)
                return;
            rows = db.OpenRecordset(QStringLiteral("Select * from [SHOPPING] ORDER by [ITEM]"),
                                    dao::dbOpenSnapshot);
            RefreshDbCache();
            blankList = true;
        }
        int count = 0;
        // A DAO snapshot knows its full RecordCount only after MoveLast, and MoveFirst puts it
        // back for the run. MoveLast fails on an empty recordset, hence the test; an empty table
        // still prints a header and the ten blank lines, with a count of 0.
        if (!rows.isEOF()) {
            rows.MoveLast();
            count = rows.RecordCount();
            rows.MoveFirst();
        }
        ShoppingListRun(rows, blankList, printout).record(count);
    });
}
