// What the health window writes and prints: the weight page, the notes
// report and the doctors' visits report of the person on view.

#include "programs/health/frmHealth.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/health/HealthRecords.h"
#include "programs/health/frmHealthMeal.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/reports/EntryPrintouts.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/basReports.h"
#include "shared/template/RecordSettings.h"

#include <QLineEdit>

namespace {

// Describes one column of the visits report. The heading and the field are kept apart because they
// can differ, as NAME does from PROFESSIONNAME.
struct VisitColumn {
    const char* heading;
    const char* field;
    double percent;
    int limit; // 0: the whole text
};

// The order here is the printing order. PrintVisitsReport treats the last entry specially and sets
// its footer at index 5, the NOTES column, so adding, removing or moving a column affects both.
constexpr VisitColumn kVisitColumns[] = {
    {"PROFESSION", "PROFESSION", 1, 36}, {"NAME", "PROFESSIONNAME", 15, 36},
    {"LOCATION", "LOCATION", 30, 36},    {"VISIT DATE", "VISITDATE", 40, 0},
    {"REASON", "REASON", 46, 0},         {"NOTES", "NOTES", 66, 155},
};

} // namespace

// The recalculation comes first because the page prints the stored VARIATION values; if it fails,
// no page is written.
void frmHealth::WriteWeightPage() {
    if (!RecalculateWeightVariation())
        return; // it said why
    std::vector<WeightReading> readings;
    try {
        // Val takes the number a text begins with, so "72.5 kg" reads as 72.5, and an empty text
        // reads as 0 instead of raising an error.
        dao::Recordset rows = HowToDb.OpenRecordset(WeightQuery, dao::dbOpenSnapshot, WeightParams);
        RefreshDbCache();
        for (; !rows.isEOF(); rows.MoveNext())
            readings.push_back({rows["DATE"].toString(), vb::Val(rows["VALUE"].toString()),
                                vb::Val(rows["VARIATION"].toString()), rows["NOTES"].toString()});
    } catch (const VbError& error) {
        ShowHealthFileError(error);
        return;
    }
    PublishMenuPage(WeightPageLines(readings));
}

void frmHealth::PrintHealthNotesReport() {
    // The person's notes as a journal entry without a date.
    PrintNoteEntry({windowTitle(), QString(), QString(),
                    txtNotes->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                    true});
}

// Lists the visits whose ID equals recordId, in date order, with PROFESSION deciding between
// visits on the same date.
void frmHealth::PrintVisitsReport(std::int64_t recordId, const QString& name) {
    ListReport report;
    report.openDatabase = OpenShared(HowToDBPath);
    report.sql = QStringLiteral("SELECT * FROM [HEALTHVISITS] WHERE [ID]=? ORDER BY ") +
                 DateOrderKey("VISITDATE") + QStringLiteral(",[PROFESSION]");
    report.params = {dao::Value(recordId)};
    report.title = ListTitle(QStringLiteral("DOCTORS VISITS for ") + name);
    report.fontSize = 8;
    report.orientation = 2;
    report.titleSize = 8;
    report.headingSize = 7;
    report.rowSize = 7;
    for (const VisitColumn& column : kVisitColumns)
        report.columns.push_back({QLatin1String(column.heading), column.percent});
    // Draws one visit. A limit above 0 cuts the text, so notes of 200 characters print their first
    // 155, while VISITDATE and REASON have limit 0 and stay whole. Only the last column, k = 5,
    // passes 1 to PrintAt; the others pass 0.
    report.printRow = [](const dao::Recordset& rs, const ListLayout& layout) {
        for (std::size_t k = 0; k < std::size(kVisitColumns); ++k) {
            const VisitColumn& column = kVisitColumns[k];
            QString text = rs[QLatin1String(column.field)].toString();
            if (column.limit > 0)
                text = text.left(column.limit);
            PrintAt(static_cast<short>(layout.x[k]), QStringLiteral("L"), text,
                    k + 1 == std::size(kVisitColumns) ? 1 : 0);
        }
        return true;
    };
    report.rowsPerPage = 20;
    report.countLabel = QStringLiteral("NUMBER OF RECORDS LISTED:  ");
    report.ruleOverCountLine = false; // the last visit's rule closes the table
    report.spaceBeforeClosingRule = 20;
    report.finishCountLine = [](const ListLayout& layout) {
        ReportBold(0);
        PrintAt(static_cast<short>(layout.x[5]), QStringLiteral("L"), HealthFooterText(), 1);
    };
    PrintListReport(report);
}

// The planner is built on the first click, and later clicks only bring the open one forward. The
// person is handed over at creation alone, so a change of person must reach an open planner
// through another showPerson call. As the window deletes itself on closing, the test relies on
// meal_ being null once it is gone.
void frmHealth::cmdMeal_Click() {
    if (!meal_) {
        meal_ = new frmHealthMeal(*this);
        meal_->setAttribute(Qt::WA_DeleteOnClose);
        meal_->showPerson(currentId(), txtName->text());
        CentreOnScreen(*meal_, *this);
    }
    meal_->show();
    meal_->raise();
}

// Null until cmdMeal_Click has made a planner, so callers have to check.
frmHealthMeal* frmHealth::mealPlanner() const {
    return meal_;
}
