// The score grid: its columns, a round's variation and golfer written before
// the row is saved, the averages in the footers, the course list, the layout
// file and the fonts.

#include "programs/golf/frmGolf.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/golf/GolfReport.h"
#include "programs/golf/GolfScores.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/FieldRules.h"
#include "shared/template/GridLayout.h"
#include "shared/template/RecordSettings.h"

#include <QLineEdit>

namespace {

// The order must match the list in scoreColumns, since these names index both that list and the
// grid's columns for footers and the drop-down.
enum Column { Course, Date, Par, Score, Variation, Handicap, Partners, Notes, IdNum };

std::vector<DataGridColumn> scoreColumns() {
    const auto column = [](const char* field, int width) {
        DataGridColumn c;
        c.field = QLatin1String(field);
        c.caption = c.field;
        c.widthTwips = width;
        return c;
    };
    // Field names double as captions. IDNUM has width 0 and is hidden: it stays in the row so that
    // each round carries its golfer's number.
    std::vector<DataGridColumn> columns = {
        column("COURSE", 2000),   column("DATE", 1500),     column("PAR", 500),
        column("SCORE", 780),     column("VARIATION", 660), column("HANDICAP", 660),
        column("PARTNERS", 3000), column("NOTES", 6500),    column("IDNUM", 0),
    };
    columns[Course].dropDownTyping = true;            // any course may be typed
    columns[Course].backColor = colorFromVb(65535);   // yellow
    columns[Notes].backColor = colorFromVb(12648447); // pale yellow
    columns[Date].numberFormat = DateDisplay;
    columns[Date].dateBox = true;
    columns[Variation].locked = true; // the program's to write
    columns[IdNum].visible = false;
    return columns;
}

QString layoutFile() {
    return programFile(QStringLiteral("GolfScore.grd"));
}

} // namespace

// Wires the grid to dtaGolf. BeforeUpdate completes a row while its values are still pending;
// AfterUpdate and AfterDelete recalculate the averages, so a saved or deleted round shows in the
// footers at once.
void frmGolf::buildScoreGrid() {
    grdSport->setDataSource(dtaGolf);
    DesignGridLayout();
    grdSport->setAllowAddNew(true);
    grdSport->setAllowDelete(true);
    grdSport->setAllowUpdate(true);
    grdSport->setApostrophesTypedAsBackQuotes(true);
    grdSport->setColumnFootersVisible(true);
    grdSport->setCaption(QString());
    connect(grdSport, &DataGrid::BeforeUpdate, this, &frmGolf::grdSport_BeforeUpdate);
    connect(grdSport, &DataGrid::AfterUpdate, this, &frmGolf::RecalculateScores);
    connect(grdSport, &DataGrid::AfterDelete, this, &frmGolf::RecalculateScores);
}

// Fills in what the user can't type before the row is written. The flag parameter is left
// untouched, so this handler never refuses a row.
void frmGolf::grdSport_BeforeUpdate(bool&) {
    DataControl& rounds = *dtaGolf;
    BackQuotePendingTexts(rounds);
    const auto text = [&rounds](const char* field) {
        return rounds.rowValue(rounds.fieldIndex(QLatin1String(field))).toString();
    };
    // VARIATION is locked in the grid, so its value comes from here, worked out from the row's PAR
    // and SCORE as text.
    rounds.setPendingValue(rounds.fieldIndex(QStringLiteral("VARIATION")),
                           TypedVariation(text("PAR"), text("SCORE")));
    // Ties the round to the golfer shown; a newly typed row has no other source for this number in
    // the grid.
    rounds.setPendingValue(rounds.fieldIndex(QStringLiteral("IDNUM")), currentId());
}

// With dtaGolf closed there is nothing to write and the answer is true. False means that the grid
// refused the row, and callers then stop before saving or printing further.
bool frmGolf::saveRound() {
    return !dtaGolf->isOpen() || grdSport->Update();
}

// Recalculates the current golfer's rounds and turns the result into footer texts. With the
// database closed, or after an error, the default footers are still written, so the averages of
// the golfer shown before don't linger.
void frmGolf::RecalculateScores() {
    ScoreFooters footers;
    try {
        if (SportsDb.isOpen())
            footers = AverageFooters(RecalculateRounds(SportsDb, currentId()));
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GolfTitle));
    }
    grdSport->setFooterText(Course, footers.course);
    grdSport->setFooterText(Par, footers.par);
    grdSport->setFooterText(Score, footers.score);
    grdSport->setFooterText(Variation, footers.variation);
}

// Offers the courses of all golfers, as the query has no golfer filter. Empty names are skipped,
// and a closed database or failed refresh sets an empty list.
void frmGolf::FillCourseList() {
    dtaCourses->setRecordSource(
        QStringLiteral("SELECT DISTINCT([COURSE]) FROM [GOLF] ORDER BY [COURSE]"));
    QStringList courses;
    if (SportsDb.isOpen() && dtaCourses->Refresh()) {
        dao::Recordset& rows = dtaCourses->Recordset();
        for (; !rows.isEOF(); rows.MoveNext())
            if (const QString course = rows[0].toString(); !course.isEmpty())
                courses << course;
    }
    grdSport->setDropDownList(Course, courses);
}

void frmGolf::DesignGridLayout() {
    std::vector<DataGridColumn> columns = scoreColumns();
    // Setting new columns would drop the course list filled earlier, so it is carried over. The
    // size check keeps the index valid while the grid has no columns yet.
    if (grdSport->columns().size() == columns.size()) // the course list stays
        columns[Course].dropDown = grdSport->columns()[Course].dropDown;
    grdSport->setColumns(std::move(columns));
    // Cells and headings both go back to the grid's own font and text colour, undoing choices made
    // through the font dialogs.
    const QFont font = grdSport->font();
    grdSport->setGridFont(font);
    grdSport->setHeadFont(font);
    const QColor text = grdSport->palette().color(QPalette::Text);
    grdSport->setForeColor(text);
    grdSport->setHeadForeColor(text);
}

void frmGolf::LoadGridLayout() {
    LoadSaveGridLayout(*grdSport, layoutFile(), true);
}

void frmGolf::cmdLayout_Click() {
    LoadSaveGridLayout(*grdSport, layoutFile(), false);
}

void frmGolf::cmdGridFont_Click() {
    CommonDialog dialog;
    ChooseGridFont(dialog, *grdSport, false, FontColour::Chosen);
}

void frmGolf::cmdHeadFont_Click() {
    CommonDialog dialog;
    ChooseGridFont(dialog, *grdSport, true, FontColour::Chosen);
}

// The leading :: picks the free function; without it the name would find this method, which takes
// no arguments. That function gets the database path, not the grid, so the round has to be written
// first.
void frmGolf::PrintGolfScores() {
    // A round typed and not yet written is printed too; a refusal keeps it.
    if (!saveRound())
        return;
    ::PrintGolfScores(SportsDBPath, currentId(), txtName->text());
}
