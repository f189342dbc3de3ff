#include "shared/reports/ListReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/basReports.h"

namespace {

int listTwips(double value) {
    return vb::CLng(value);
}

// The state of one list while it is laid out.
class ListRun {
public:
    ListRun(const ListReport& report, const dao::Recordset& rows) : r_(report), rows_(rows) {}

    void record(int total) {
        start();
        headingBlock();
        int onPage = 0;
        int read = 0;
        for (; !rows_.isEOF(); rows_.MoveNext()) {
            if (onPage >= r_.rowsPerPage || pastBottom()) {
                columnLines();
                StartNewPage();
                onPage = 0;
                headingBlock();
            }
            if (r_.printRow(rows_, layout_))
                ruleUnderRow();
            ++onPage;
            ++read;
        }
        if (r_.afterRows) {
            r_.afterRows(layout_);
            last_ = listTwips(GetCurrentY());
        }
        countLine(r_.countRowsRead ? read : total);
        EndReport();
    }

    void recordBlank(int pages) {
        start();
        for (int page = 1; page <= pages; ++page) {
            headingBlock();
            for (int row = 0; row < r_.rowsPerPage; ++row) {
                PrintAt(static_cast<short>(layout_.x.back()), QStringLiteral("L"), QString(), 1);
                ruleUnderRow();
            }
            columnLines();
            if (page < pages)
                StartNewPage();
        }
        DrawRule();
        SetCurrentY(GetCurrentY() + 0.5f);
        CheckPageFooter();
        EndReport();
    }

private:
    void start() {
        StartReport(QStringLiteral("Arial"), r_.fontSize, 1, r_.orientation);
        layout_.sw = listTwips(GetScaleWidth());
        for (const ListColumn& column : r_.columns)
            layout_.x.push_back(layout_.at(column.percent));
        if (r_.coverPage)
            r_.coverPage(layout_);
    }

    bool pastBottom() const {
        if (r_.rowLines) {
            // The engine starts a page of its own once the line after the
            // row's last would not fit: the row and that line must.
            const float height = (r_.rowLines(rows_) + 1) * GetTextHeight(QStringLiteral("A")) + 40;
            return GetCurrentY() + height > GetScaleHeight();
        }
        return r_.heightTest && GetCurrentY() >= 0.9f * GetScaleHeight();
    }

    void headingBlock() {
        ReportFontSize(r_.titleSize);
        ReportBold(1);
        PrintAt(static_cast<short>(listTwips(layout_.sw / 2.0)), QStringLiteral("C"), r_.title, 1);
        SetCurrentY(GetCurrentY() + 20);
        DrawRule();
        top_ = listTwips(GetCurrentY());
        SetCurrentY(GetCurrentY() + 20);
        if (r_.headingSize != 0)
            ReportFontSize(r_.headingSize);
        for (std::size_t k = 0; k < r_.columns.size(); ++k)
            PrintAt(static_cast<short>(layout_.x[k]), r_.columns[k].alignment,
                    r_.columns[k].heading, k + 1 == r_.columns.size() ? 1 : 0);
        if (r_.rowSize != 0)
            ReportFontSize(r_.rowSize);
        ReportBold(0);
        DrawRule();
        // A page whose rows all print nothing keeps its lines to the headings.
        last_ = listTwips(GetCurrentY());
        SetCurrentY(GetCurrentY() + 0.5f);
    }

    void ruleUnderRow() {
        SetCurrentY(GetCurrentY() + 20);
        last_ = listTwips(GetCurrentY());
        DrawRule();
        SetCurrentY(GetCurrentY() + 20);
    }

    // The lines run from the rule under the title to the last row's rule.
    void columnLines() {
        std::vector<int> xs;
        if (r_.columnLines) {
            xs = r_.columnLines(layout_);
        } else {
            xs = {0, layout_.sw - 10};
            for (std::size_t k = 1; k < layout_.x.size(); ++k)
                xs.push_back(layout_.x[k] - 70);
        }
        for (int x : xs)
            DrawLine(x, top_, QStringLiteral("STEP"), 0, last_ - top_, QStringLiteral("0"));
    }

    // The last page's column lines are drawn before the page footer can
    // start another page, so they stay with the rows they divide.
    void countLine(int count) {
        if (r_.ruleOverCountLine)
            DrawRule();
        SetCurrentY(GetCurrentY() + 0.5f);
        const float y = GetCurrentY();
        columnLines();
        SetCurrentY(y);
        CheckPageFooter();
        ReportBold(1);
        const int x = r_.countX >= 0 ? r_.countX : layout_.x.empty() ? 0 : layout_.x[0];
        PrintAt(static_cast<short>(x), QStringLiteral("L"), r_.countLabel + QString::number(count),
                r_.finishCountLine ? 0 : 1);
        if (r_.finishCountLine)
            r_.finishCountLine(layout_);
        if (!r_.pageNumberLast)
            return;
        SetCurrentY(GetCurrentY() + r_.spaceBeforeClosingRule);
        DrawRule();
        PrintPageNumber();
    }

    const ListReport& r_;
    dao::Recordset rows_;
    ListLayout layout_;
    int top_ = 0;
    int last_ = 0;
};

} // namespace

int ListLayout::at(double percent) const {
    return listTwips(percent / 100.0 * sw);
}

QString ListTitle(const QString& name) {
    return name + QStringLiteral(" as at ") + vb::Format(vb::Date(), QStringLiteral("dd/MM/yyyy"));
}

std::function<dao::Database()> OpenShared(const QString& path) {
    return [path] { return dao::DBEngine::OpenDatabase(path); };
}

bool RunReportBuild(const std::function<void()>& build) {
    try {
        ReportRecording recording;
        build();
        RestoreNormalPointer();
        return true;
    } catch (const VbError& error) {
        RestoreNormalPointer();
        MsgBox(error.description(), vbCritical);
    } catch (const std::exception& error) {
        RestoreNormalPointer();
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
    }
    return false;
}

void PrintListReport(const ListReport& report) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const dao::Database db = report.openDatabase();
        dao::Recordset rows = db.OpenRecordset(report.sql, dao::dbOpenSnapshot, report.params);
        RefreshDbCache();
        if (rows.isEOF()) {
            RestoreNormalPointer();
            MsgBox(report.noRowsMessage, vbOKOnly);
            return;
        }
        int total = 0;
        if (!report.countRowsRead) {
            rows.MoveLast();
            total = rows.RecordCount();
            rows.MoveFirst();
        }
        if (report.beforeReport)
            report.beforeReport();
        ListRun(report, rows).record(total);
    });
}

void PrintBlankListPages(const ListReport& report, int pages) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] { ListRun(report, dao::Recordset()).recordBlank(pages); });
}

void PrintPageNumber() {
    SetForeColor(0);
    ReportBold(1);
    PrintAt(50, QStringLiteral("L"), QStringLiteral("PAGE:") + QString::number(GetPageCount()), 1);
    ReportBold(0);
}

void CheckPageFooter() {
    const float y = GetCurrentY();
    const float h = GetTextHeight(QStringLiteral("A"));
    if (y <= GetScaleHeight() - 5 * h)
        return;
    ReportBold(1);
    DrawRule();
    SetCurrentY(GetCurrentY() + 0.5f);
    SetForeColor(0);
    PrintAt(5, QStringLiteral("L"),
            QStringLiteral("PAGE: ") + QString::number(GetPageCount()) +
                QStringLiteral("      Dated:  ") + vb::Format(vb::Date(), ShortDateFormat),
            1);
    ReportBold(0);
    StartNewPage();
}
