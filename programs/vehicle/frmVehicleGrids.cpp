// The service-expense and log-book grids: their columns, the vehicle and the
// total filled in before a row is written, and each saved service posted to
// the accounts as one bill.

#include "programs/vehicle/frmVehicle.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Transaction.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/Money.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/FieldRules.h"

#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace {

// One column of a grid as designed. The field and caption are raw pointers that nothing here owns,
// so the text behind them has to live until setUpColumns returns. The width is in twips and counts
// only for a visible column.
struct ColumnDesign {
    const char* field;
    const char* caption; // nullptr: hidden
    int width;
    bool money = false;
    bool checkBox = false;
};

// The fields that are checked and summed for a service row, in the order they are checked.
// TOTALCOST stays out because it is the result of the sum; a field added here enters both the
// check and the total.
constexpr const char* AmountFields[] = {"PARTSCOST", "LABOURCOST", "GST", "PST"};

// Captions, widths and formats over the grid's design columns, which hold
// the fields in this order.
void setUpColumns(DataGrid& grid, std::initializer_list<ColumnDesign> designs) {
    // The grid's own column list is edited in place and matched by position, not by field name.
    // The grid therefore needs at least as many columns as there are designs, since the index is
    // not checked.
    std::vector<DataGridColumn>& columns = grid.columns();
    std::size_t i = 0;
    for (const ColumnDesign& d : designs) {
        DataGridColumn& c = columns[i++];
        c.field = QLatin1String(d.field);
        c.visible = d.caption != nullptr;
        // A hidden column gets its field and its visibility and nothing more. It still has to be
        // listed, because leaving it out would shift every later design onto the wrong column.
        if (!c.visible)
            continue;
        c.caption = QLatin1String(d.caption);
        c.widthTwips = d.width;
        c.checkBox = d.checkBox;
        c.money = d.money;
        if (d.money) {
            c.numberFormat = QStringLiteral("#####0.00");
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        if (c.field == QLatin1String("DATE"))
            c.numberFormat = DateDisplay;
    }
    // New rows in the last line; a row goes after the question.
    grid.setAllowAddNew(true);
    grid.setAllowDelete(true);
    grid.setRowHeightTwips(269);
    QPalette rows = grid.view()->palette();
    const QColor back = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    // Base and alternate rows get the same colour, so the rows show no stripes even where the view
    // alternates them.
    rows.setColor(QPalette::Base, back);
    rows.setColor(QPalette::AlternateBase, back);
    grid.view()->setPalette(rows);
    QFont heads = grid.view()->horizontalHeader()->font();
    heads.setBold(true);
    grid.view()->horizontalHeader()->setFont(heads);
    // Comes last, when every column has its final settings, so that they are put into effect in
    // one go.
    grid.applyColumns();
}

// Blank, or a number as a money box takes it ("1,234.50", "-$12.5").
bool isAmountText(const QString& text) {
    // The grouped form needs full groups of three, so "1,234.50" passes while "12,34" fails:
    // neither branch can get past its comma. The pattern alone would also accept "$" or ".", as
    // its digits are optional, which is why a digit is asked for separately below.
    static const QRegularExpression amount(
        QStringLiteral(R"(^\s*[-+]?\$?\s*(\d{1,3}(,\d{3})+|\d*)(\.\d*)?\s*$)"));
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || (amount.match(trimmed).hasMatch() &&
                                 trimmed.contains(QRegularExpression(QStringLiteral("\\d"))));
}

// A reading of the log row about to be written was just changed, both are
// numbers, and the finish lies below the start: most likely a slip of the
// keyboard.
bool finishBelowStart(const DataControl& log) {
    // The columns are looked up by name because pending values are keyed by field index. Without a
    // pending START or FINISH the answer is no, so editing only the NOTES of an old trip does not
    // raise the question again.
    const int start = log.fieldIndex(QStringLiteral("START"));
    const int finish = log.fieldIndex(QStringLiteral("FINISH"));
    if (!log.pendingValues().contains(start) && !log.pendingValues().contains(finish))
        return false;
    // The readings come from the row as it will be written, so a newly typed FINISH is compared
    // with the START already stored. With START 45000 and FINISH 44100 the result is true; equal
    // readings give false. IsNumeric is tested first because CDbl fails on text that is no number.
    const QString startText = log.rowValue(start).toString();
    const QString finishText = log.rowValue(finish).toString();
    return vb::IsNumeric(startText) && vb::IsNumeric(finishText) &&
           vb::CDbl(finishText) < vb::CDbl(startText);
}

// Shared by both grids. Any answer but Yes counts as no, and the caller turns the result round
// into the grid's cancel flag.
bool confirmRowDelete() {
    return MsgBox(QStringLiteral("Do you want to Delete this Record ?"), vbYesNo | vbQuestion,
                  QLatin1String(VehicleTitle)) == vbYes;
}

} // namespace

// Both grids have a check before the write, but only the service grid has a step after it, since
// trips are not posted to the accounts.
void frmVehicle::wireGrids() {
    connect(grdExpenses, &DataGrid::BeforeUpdate, this, &frmVehicle::grdExpenses_BeforeUpdate);
    connect(grdLog, &DataGrid::BeforeUpdate, this, &frmVehicle::grdLog_BeforeUpdate);
    connect(grdExpenses, &DataGrid::AfterUpdate, this, &frmVehicle::grdExpenses_AfterUpdate);
    for (DataGrid* grid : {grdExpenses, grdLog}) {
        grid->setApostrophesTypedAsBackQuotes(true);
        connect(grid, &DataGrid::BeforeDelete, this,
                [](bool& cancel) { cancel = !confirmRowDelete(); });
    }
}

void frmVehicle::grdExpenses_InitColumnProps() {
    // No readable accounts file, or no tax names in it, leaves the captions empty.
    const QByteArray first = GetSetupValue(QStringLiteral("TAXNAME1")).toUtf8();
    const QByteArray second = GetSetupValue(QStringLiteral("TAXNAME2")).toUtf8();
    setUpColumns(*grdExpenses, {{"ID", nullptr, 0},
                                {"USERNAME", nullptr, 0},
                                {"DATE", "DATE", 1500},
                                {"GARAGENAME", "GARAGE/REPAIRER", 1900},
                                {"EXPENSEREASON", "REASON", 2100},
                                {"PARTSCOST", "PARTS COST", 1300, true},
                                {"LABOURCOST", "LABOUR COST", 1400, true},
                                {"GST", first.constData(), 1400, true},
                                {"PST", second.constData(), 1400, true},
                                {"TOTALCOST", "TOTAL COST", 1400, true},
                                {"NOTES", "NOTES", 2500},
                                {"BILLID", nullptr, 0}});
}

void frmVehicle::grdLog_InitColumnProps() {
    setUpColumns(*grdLog, {{"ID", nullptr, 0},
                           {"USERNAME", nullptr, 0},
                           {"DATE", "DATE", 1500},
                           {"START", "START", 1000},
                           {"FINISH", "FINISH", 1000},
                           {"PERSONAL", "PERSONAL", 1200, false, true},
                           {"BUSINESS", "BUSINESS", 1200, false, true},
                           {"REASON", "REASON", 1800},
                           {"NOTES", "NOTES", 1800}});
}

// Runs before a service row is written. It goes through the amounts one by one, puts numbers in
// place of typed text, and sets TOTALCOST from them, so whatever stood in the total is replaced.
// For parts "1,200.50", labour "300", a first tax of "150.05" and a blank second tax, the total is
// 1650.55 and the blank is stored as 0.
void frmVehicle::grdExpenses_BeforeUpdate(bool& cancel) {
    DataControl& data = *dtaExpenses;
    Currency total;
    for (const char* name : AmountFields) {
        const int field = data.fieldIndex(QLatin1String(name));
        const dao::Value value = data.rowValue(field);
        if (value.isNull()) {
            data.setPendingValue(field, 0.0); // a blank amount is 0
            continue;
        }
        // An amount that is not text is already a number, either stored earlier or converted by an
        // attempt that was cancelled at a later field, and is added as it stands.
        if (value.kind() != dao::Value::Kind::Text) {
            total += value.toCurrency();
            continue;
        }
        // The first bad amount stops the write and is named by its column caption, which for the
        // taxes is the name from the settings. Fields before it may already hold their converted
        // numbers; the next attempt takes those through the branch above.
        if (!isAmountText(value.toString())) {
            const int column = grdExpenses->columnIndex(QLatin1String(name));
            MsgBox(QStringLiteral("%1 must be a number: \"%2\"")
                       .arg(grdExpenses->columns()[std::size_t(column)].caption, value.toString()),
                   vbExclamation, QLatin1String(VehicleTitle));
            cancel = true;
            return;
        }
        // Rounding comes before both the store and the sum, so the total agrees to the cent with
        // the amounts shown: "12.504" is stored and added as 12.50.
        const Currency amount = RoundToCents(ParseMoney(value.toString()));
        data.setPendingValue(field, amount.toDouble());
        total += amount;
    }
    data.setPendingValue(data.fieldIndex(QStringLiteral("TOTALCOST")), total.toDouble());
    // Ties the row to the vehicle on view. The grid's query selects by this ID, so a row without
    // it would not come back with its vehicle.
    data.setPendingValue(data.fieldIndex(QStringLiteral("ID")), currentId());
    BackQuotePendingTexts(data);
}

void frmVehicle::grdLog_BeforeUpdate(bool& cancel) {
    // The question is asked only for a suspicious pair of readings, and Yes lets the row through
    // unchanged. Any other answer cancels the write before ID is set.
    if (finishBelowStart(*dtaLog) &&
        MsgBox(QStringLiteral("The FINISH reading is lower than the START reading.\n\n"
                              "Save this trip as typed?"),
               vbYesNo | vbExclamation, QLatin1String(VehicleTitle)) != vbYes) {
        cancel = true;
        return;
    }
    dtaLog->setPendingValue(dtaLog->fieldIndex(QStringLiteral("ID")), currentId());
    BackQuotePendingTexts(*dtaLog);
}

// Runs once the row is in the vehicle database, so a failure here can no longer undo the service.
// That is why the error is reported and not passed on. Nothing is posted while the accounts
// feature is off.
void frmVehicle::grdExpenses_AfterUpdate() {
    if (!AccountsFeatureOn)
        return;
    // The written row is the current one, its BILLID assigned.
    const dao::Recordset& rs = dtaExpenses->Recordset();
    // A null amount, as a row not written through this grid may hold, counts as zero.
    const auto amount = [&rs](const char* name) {
        const dao::Value v = rs[QLatin1String(name)];
        return v.isNull() ? Currency() : v.toCurrency();
    };
    try {
        // Parts and labour go over as one net amount, with the two taxes and the total beside it.
        // Parts 1200.50 and labour 300 are posted as 1500.50.
        PostVehicleExpense(static_cast<long>(rs["BILLID"].toLong()), rs["DATE"].toString(),
                           rs["GARAGENAME"].toString(), QStringLiteral("Expense"),
                           QStringLiteral("Motor Vehicle"),
                           amount("PARTSCOST") + amount("LABOURCOST"), amount("GST"), amount("PST"),
                           amount("TOTALCOST"), rs["EXPENSEREASON"].toString());
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The service is saved; it reaches the accounts file %1 when it is "
                              "next saved.\n\n%2")
                   .arg(QDir::toNativeSeparators(AccountsDBPath), error.description()),
               vbExclamation, QLatin1String(VehicleTitle));
    }
}

// Adds or updates the one bill that belongs to a service. The bill's VEHICLEID holds the service's
// BILLID, passed as billLink, not the number of the vehicle. Saving the same service again finds
// that bill and overwrites it, so no second one appears. Throws VbError when the date is missing
// or unreadable.
void PostVehicleExpense(long billLink, const QString& dateText, const QString& vendor,
                        const QString& accountType, const QString& account, Currency amount,
                        Currency firstTax, Currency secondTax, Currency total,
                        const QString& memo) {
    // A bill without its date would fall out of every period of the accounts:
    // it is not posted, and a bill posted before keeps the date it has.
    const std::optional<VbDate> date = vb::ParseDate(dateText.trimmed());
    // Tested before the accounts database is opened, so a refused date touches nothing there.
    if (!date)
        throw VbError(
            vberr::TypeMismatch,
            dateText.trimmed().isEmpty()
                ? QStringLiteral("The service has no DATE.")
                : QStringLiteral("The service's DATE \"%1\" is not a date.").arg(dateText));
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // The search and the write share one transaction, so the choice between adding and editing
    // holds until the bill is written.
    dao::InOneTransaction([&] {
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [Bill] WHERE [VEHICLEID]=?"),
                             dao::dbOpenDynaset, {dao::Value(static_cast<std::int64_t>(billLink))});
        if (rs.isEOF())
            rs.AddNew();
        else
            rs.Edit();
        rs.setValue("VEHICLEID", static_cast<std::int64_t>(billLink));
        // Only the day is stored; a time typed with the date is dropped.
        rs.setValue("DATE", date->datePart());
        rs.setValue("VENDOR", vendor);
        rs.setValue("ACCOUNTTYPE", accountType);
        rs.setValue("AP-ACCOUNT", account);
        rs.setValue("AMOUNT", amount);
        rs.setValue("GST", firstTax);
        rs.setValue("OTHERTAX", secondTax);
        rs.setValue("TOTALAMOUNT", total);
        rs.setValue("MEMO", memo);
        rs.Update();
    });
    db.Close();
}
