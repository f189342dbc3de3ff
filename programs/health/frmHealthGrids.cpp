// The visits, injections and weight grids of the person on view: their
// columns, the person written into each row, the visits' lists and heading
// sort, and the weight differences.

#include "programs/health/frmHealth.h"

#include "platform/dao/Transaction.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/health/HealthRecords.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCursor>
#include <QTableView>

namespace {

// The reasons every visit list offers, in this order.
constexpr const char* kFixedReasons[] = {
    "Check Up",
    "New Glasses/Lenses",
    "Vaccination - Influenza",
    "New Dentures",
    "Diptheria",
    "Whooping Cough",
    "Tetanus",
    "Polio - IPV",
    "Polio - OPV",
    "Measles",
    "Mumps",
    "Rubella",
    "Hepatitis B",
};

// The ID goes in as a parameter; SortData appends its ORDER BY to this text.
constexpr const char* kVisitsQuery = "SELECT * FROM [HEALTHVISITS] WHERE [ID]=?";

// The width is in twips, 1440 to the inch, so a column given no width is one inch wide.
struct ColumnDesign {
    const char* field;
    const char* caption; // nullptr: hidden
    int width = 1440;
    bool date = false;
};

// The order of the designs becomes the column numbers, which the code below uses as plain indexes:
// in the visits grid 0 is the hidden ID and 4 is VISITDATE. A column put in between shifts those
// after it, and the indexes in buildGrids, LayoutHealthGrids and FillList must follow.
DataGrid* makeGrid(const char* name, QWidget* page, DataControl* source,
                   std::initializer_list<ColumnDesign> designs) {
    auto* grid = new DataGrid(page);
    grid->setObjectName(QLatin1String(name));
    std::vector<DataGridColumn> columns;
    for (const ColumnDesign& d : designs) {
        DataGridColumn column;
        column.field = QLatin1String(d.field);
        // A hidden column still belongs to the grid, so stampPerson can find ID by its field name.
        column.visible = d.caption != nullptr;
        column.caption = d.caption ? QLatin1String(d.caption) : column.field;
        column.widthTwips = d.width;
        column.dateBox = d.date;
        columns.push_back(column);
    }
    grid->setColumns(std::move(columns));
    grid->setAllowAddNew(true);
    grid->setAllowDelete(true);
    grid->setDataSource(source);
    return grid;
}

// Column widths are kept in twips while the widget's width is in pixels; a fraction of a twip is
// dropped.
int twipsWide(const DataGrid& grid) {
    return static_cast<int>(pixelsToTwips(grid.width()));
}

// Reads the first column of the query into a list, in the query's order. An error is not caught
// here but goes up to FillList.
QStringList distinctValues(const dao::Database& db, const QString& sql) {
    QStringList values;
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        values << rs[0].toString(); // a missing value as an empty text
    return values;
}

} // namespace

void frmHealth::buildGrids() {
    grdVisits = makeGrid("grdVisits", picVisits, dtaVisits,
                         {{"ID", nullptr},
                          {"PROFESSION", "PROFESSION", 1700},
                          {"PROFESSIONNAME", "NAME eg Dr Smith", 2200},
                          {"LOCATION", "LOCATION", 1900},
                          {"VISITDATE", "Visit Date", 1400, true},
                          {"REASON", "REASON", 3500},
                          {"NOTES", "NOTES", 4000}});
    grdInjections = makeGrid("grdInjections", picInjections, dtaInjections,
                             {{"ID", nullptr},
                              {"INNOCULATION", "INNOCULATION"},
                              {"LOCATION", "LOCATION"},
                              {"VISITDATE", "LAST VISIT DATE", 1700, true},
                              {"NEXTVISITDATE", "NEXT VISIT DATE", 1700, true}});
    grdWeight = makeGrid("grdWeight", picWeight, dtaWeight,
                         {{"ID", nullptr},
                          {"USERNAME", nullptr},
                          {"DATE", "DATE", 1400, true},
                          {"VALUE", "VALUE", 800},
                          {"VARIATION", "+/-", 900},
                          {"NOTES", "NOTES"}});
    // The "+/-" is worked out, never typed.
    grdWeight->columns()[4].locked = true;
    // A new visit or weight is most often today's.
    grdVisits->columns()[4].dateBoxStartsToday = true;
    grdWeight->columns()[2].dateBoxStartsToday = true;
    grdVisits->columns()[2].dropDownWidthTwips = 3000;
    // The profession, doctor and reason lists are suggestions: a value not yet in the list can be
    // typed.
    for (const int column : {1, 2, 5})
        grdVisits->columns()[std::size_t(column)].dropDownTyping = true;
    // Comes last, because it ends by applying the columns and so takes in the lock, date box and
    // drop-down settings made above.
    LayoutHealthGrids();
}

void frmHealth::wireGrids() {
    for (DataGrid* grid : {grdVisits, grdInjections, grdWeight})
        connect(grid, &DataGrid::BeforeUpdate, this, [this, grid](bool& cancel) {
            // With no person on view a row would belong to no one.
            if (currentId() == 0) {
                cancel = true;
                return;
            }
            // The row gets its owner at the last moment before it is written, from the person on
            // view.
            stampPerson(*grid);
        });
    // Connected after the handler above, so for a weight row the person has been checked first and
    // a cancel set there is already visible through the shared reference.
    connect(grdWeight, &DataGrid::BeforeUpdate, this, &frmHealth::grdWeight_BeforeUpdate);
    connect(grdVisits, &DataGrid::HeadClick, this, &frmHealth::grdVisits_HeadClick);
    // The grids' typed rows are written for the person they were typed for,
    // before another is shown; a refused row keeps the person on view.
    connect(dtaHealth, &DataControl::Validate, this, [this](ValidateEvent& event) {
        // A move already cancelled by an earlier handler writes nothing.
        if (!event.cancel && !saveGrids())
            event.cancel = true;
    });
    connect(dtaHealth, &DataControl::Reposition, this, [this] {
        for (DataGrid* grid : {grdVisits, grdInjections, grdWeight})
            grid->setAllowAddNew(currentId() != 0);
    });
}

bool frmHealth::saveGrids() {
    return UpdateGrids({grdVisits, grdInjections, grdWeight});
}

// Puts the ID among the row's pending values, so it is stored together with what was typed. Weight
// rows get no USERNAME here; the weight query finds them by ID.
void frmHealth::stampPerson(DataGrid& grid) {
    DataControl& rows = *grid.dataSource();
    rows.setPendingValue(grid.columnIndex(QStringLiteral("ID")), currentId());
}

// Checks the typed VALUE and swaps its text for a number before the row is written: " 72.5 " is
// trimmed and stored as 72.5, while "abc" brings the message and cancels the update.
void frmHealth::grdWeight_BeforeUpdate(bool& cancel) {
    const int column = grdWeight->columnIndex(QStringLiteral("VALUE"));
    const auto& pending = dtaWeight->pendingValues();
    const auto typed = pending.find(column);
    // Nothing is left to check when the row is already refused, when VALUE was not changed, or
    // when the pending value is not text.
    if (cancel || typed == pending.end() || typed->second.kind() != dao::Value::Kind::Text)
        return;
    const QString text = typed->second.toString().trimmed();
    if (!vb::IsNumeric(text)) {
        MsgBox(QStringLiteral("VALUE must be a number: \"%1\"").arg(text), vbExclamation,
               QLatin1String(HealthTitle));
        cancel = true;
        return;
    }
    dtaWeight->setPendingValue(column, vb::Val(text));
}

// Shares out the width the fixed columns leave over, then sets the display formats and applies the
// columns. It runs again after each new layout, as the widths depend on the grids' current size.
void frmHealth::LayoutHealthGrids() {
    auto& injections = grdInjections->columns();
    // The two date columns and 750 twips are set aside and the rest is halved: a grid of 9000 with
    // dates of 1700 each leaves 4850, so INNOCULATION and LOCATION get 2425 each. A narrow grid
    // gives a negative half, which becomes 0 below.
    const int half =
        (twipsWide(*grdInjections) - 750 - injections[3].widthTwips - injections[4].widthTwips) / 2;
    injections[1].widthTwips = std::max(0, half);
    injections[2].widthTwips = injections[1].widthTwips;
    auto& visits = grdVisits->columns();
    auto& weights = grdWeight->columns();
    for (DataGridColumn* date : {&injections[3], &injections[4], &visits[4], &weights[2]})
        date->numberFormat = DateDisplay;
    // Affects the display only: 72.5 is shown as 72.50 and stays stored as it was.
    weights[3].numberFormat = weights[4].numberFormat = QStringLiteral("#####0.00");
    // NOTES takes what is left: in a grid of 9000 with columns of 1400, 800 and 900 that is 5150
    // twips.
    weights[5].widthTwips = std::max(0, twipsWide(*grdWeight) - 750 - weights[2].widthTwips -
                                            weights[3].widthTwips - weights[4].widthTwips);
    grdVisits->setRowHeightTwips(295);
    grdWeight->setRowHeightTwips(285);
    for (DataGrid* grid : {grdVisits, grdInjections, grdWeight})
        grid->applyColumns();
}

void frmHealth::FillList() {
    QStringList professions;
    QStringList doctors;
    QStringList reasons;
    for (const char* reason : kFixedReasons)
        reasons << QLatin1String(reason);
    // A file the load could not open gives the fixed reasons only; the load
    // said why.
    try {
        if (HowToDb.isOpen()) {
            professions =
                distinctValues(HowToDb, QStringLiteral("select Distinct(Profession) from "
                                                       "[HealthVisits] ORDER BY [Profession];"));
            doctors = distinctValues(HowToDb,
                                     QStringLiteral("select Distinct(ProfessionName) from "
                                                    "[HealthVisits] ORDER BY [ProfessionName];"));
            // A missing reason passes no <> test in SQL, so it adds no empty entry here, whereas a
            // missing profession or doctor comes through as an empty text.
            reasons << distinctValues(
                HowToDb, QStringLiteral(
                             "select Distinct(Reason) from [HealthVisits] WHERE [Reason]<>'Check "
                             "Up' AND [Reason]<>'New Glasses/Lenses' AND [Reason]<>'Vaccination - "
                             "Influenza' AND [Reason]<>'New Dentures' ORDER BY [Reason];"));
        }
    } catch (const VbError& error) {
        ShowHealthFileError(error);
    }
    // Set outside the try, so after a failed query the lists still hold what was read before it,
    // along with the fixed reasons.
    grdVisits->setDropDownList(1, professions);
    grdVisits->setDropDownList(2, doctors);
    grdVisits->setDropDownList(5, reasons);
}

void frmHealth::grdVisits_HeadClick(int column) {
    const auto& columns = grdVisits->columns();
    // The number indexes the column vector below, so one outside it is dropped here.
    if (column < 0 || column >= int(columns.size()))
        return;
    // Column 1 gives "[PROFESSION]". The name comes from the grid's own column design, so it is a
    // field of the query.
    VisitsSortText = QLatin1Char('[') + columns[std::size_t(column)].field + QLatin1Char(']');
    SortData();
    VisitsSortText.clear();
}

// VisitsSortText must be set before the call, because it is appended as it stands after ORDER BY.
// The order chosen lasts until the next change of person, when openDetailQueries sets the usual
// one again.
void frmHealth::SortData() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const QString sorted =
        QLatin1String(kVisitsQuery) + QStringLiteral(" ORDER BY ") + VisitsSortText;
    const dao::Params byId = {dao::Value(currentId())};
    try {
        // Tried first, so a failure leaves the rows on view as they are.
        HowToDb.OpenRecordset(sorted, dao::dbOpenSnapshot, byId).Close();
    } catch (const VbError& error) {
        // Override cursors stack in Qt, so each way out restores once; here it comes before the
        // message, which then shows the normal pointer.
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("Error:") + QString::number(error.number()) + QLatin1Char(' ') +
                   error.description(),
               vbOKOnly, QLatin1String(HealthTitle));
        return;
    }
    dtaVisits->setRecordSource(sorted, byId);
    dtaVisits->Refresh();
    QApplication::restoreOverrideCursor();
}

// Walks the person's weights in date order and compares each value with the one before it.
// Readings of 80, 78.5, 0 and 79 give 0 for the first, the 1.5 step for the second, and 0 for the
// last two, since a zero on either side gives no difference.
bool frmHealth::RecalculateWeightVariation() {
    if (!HowToDb.isOpen())
        return false;
    // Typed weights count: they are written first.
    if (!grdWeight->Update())
        return false;
    try {
        dao::InOneTransaction([this] {
            // The same query and parameters as the grid's, so the rows come in date order, on
            // which the differences depend. A dynaset is needed because rows are edited in the
            // loop.
            dao::Recordset rows =
                HowToDb.OpenRecordset(WeightQuery, dao::dbOpenDynaset, WeightParams);
            RefreshDbCache();
            double previous = 0;
            for (; !rows.isEOF(); rows.MoveNext()) {
                // A missing VALUE reads as empty text and so counts as 0.
                const double value = vb::Val(rows["VALUE"].toString());
                const double variation = WeightVariation(value, previous);
                // Taken over before the unchanged row is skipped; otherwise the next row would be
                // compared with an older reading.
                previous = value;
                const dao::Value stored = rows["VARIATION"];
                // A missing difference is not taken as equal to 0: such a row is written even when
                // the result is 0.
                if (!stored.isNull() && stored.toDouble() == variation)
                    continue;
                rows.Edit();
                rows.setValue("VARIATION", variation);
                rows.Update();
            }
        });
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(HealthTitle));
        return false;
    }
    if (dtaHealthInfoData->isOpen())
        dtaHealthInfoData->Refresh();
    // The rows were changed through a recordset of their own, so the grid's control must read them
    // again to show the new differences.
    dtaWeight->Refresh();
    return true;
}
