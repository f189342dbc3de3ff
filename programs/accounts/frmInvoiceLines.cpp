// The invoice window's lines and totals: the line grid with its two taxes,
// the line computation, the totals panel and the amount owing.

#include "programs/accounts/frmInvoice.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/InvoiceRecords.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/Money.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

// The grid's columns by position, as the line computation names them.
enum LineColumn {
    // These numbers are indexes into the column list that setUpGrid builds, so a column added,
    // dropped or moved there needs the same change here. Positions 11 to 13 and 15 are grid
    // columns too, but nothing here refers to them by position.
    ColCode = 0,
    ColDescription = 1,
    ColSerial = 2,
    ColQuantity = 3,
    ColPrice = 4,
    ColFirstTax = 5,
    ColSecondTax = 6,
    ColRate = 7,
    ColAmount = 8,
    ColAccountNumber = 9,
    ColInvoiceNumber = 10,
    ColSecondRate = 14,
    ColRecordNumber = 16,
    ColFirstTick = 17,
    ColSecondTick = 18,
};

// The number in a cell: a typed text's leading number, else the value's;
// an empty cell is 0.
double numberIn(const dao::Value& value) {
    if (value.isNull())
        return 0;
    // A typed text such as "3 pcs" counts as 3, because Val reads the digits it starts with and
    // stops at the first character that fits no number.
    return value.kind() == dao::Value::Kind::Text ? vb::Val(value.toString()) : value.toDouble();
}

// A unit price typed into the line keeps the four decimals of a Currency,
// since only the line's amount is rounded; a stored one is read as it
// stands.
Currency unitIn(const dao::Value& value) {
    if (value.isNull())
        return {};
    return value.kind() == dao::Value::Kind::Text ? ParseMoney(value.toString())
                                                  : value.toCurrency();
}

// A tax per unit typed into the line is kept to the cent.
Currency moneyIn(const dao::Value& value) {
    return RoundToCents(unitIn(value));
}

// An empty tick field, as on a line just begun, counts as not ticked.
bool tickIn(const dao::Value& value) {
    return !value.isNull() && value.toBool();
}

} // namespace

Currency frmInvoice::money(const QLineEdit* box) const {
    return RoundToCents(ParseMoney(box->text()));
}

void frmInvoice::setUpGrid() {
    const QString first = firstTaxName_;
    const QString second = secondTaxName_;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto column = [](const char* field, const QString& caption, int width,
                           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                           const char* format = "") {
        DataGridColumn c;
        c.field = QLatin1String(field);
        c.caption = caption;
        c.widthTwips = width;
        c.alignment = align;
        c.numberFormat = QLatin1String(format);
        // A width of 0 hides a column yet keeps it in the list, so the line code can still find
        // its field by position. The account number, the second tax's rate and the record number
        // are reached this way.
        c.visible = width > 0;
        return c;
    };
    std::vector<DataGridColumn> columns{
        column("ProductCode", QStringLiteral("CODE"), 1400),
        column("ProductName", QStringLiteral("DESCRIPTION"), 2350),
        column("SerialNum", QStringLiteral("SERIAL #"), 950),
        column("Quantity", QStringLiteral("QTY"), 460),
        column("ExTaxPrice", QStringLiteral("EX TAX"), 850, right, "Currency"),
        column("ItemGST", first, 650, right, "Currency"),
        column("ItemProvTax", second, 650, right, "Currency"),
        column("Rate", QStringLiteral("RATE"), 750, right, "######.###0"),
        column("Amount", QStringLiteral("AMT"), 750, right, "Currency"),
        column("AccountNumber", QStringLiteral("Account Number"), 0),
        column("InvoiceNumber", QStringLiteral("InvoiceNumber"), 0),
        column("CostOfGoods", QStringLiteral("CostOfGoods"), 0),
        column("Date", QStringLiteral("Date"), 0),
        column("GSTRate", QStringLiteral("TAX %"), 0),
        column("ProvTaxRate", QStringLiteral("Other Tax Rate"), 0),
        column("Quote", QStringLiteral("Quote"), 0),
        column("RecordNumber", QStringLiteral("RecordNumber"), 0),
        column("GST", first, 500),
        column("PST", second, 500),
    };
    // The flags are set on the local list by LineColumn position, so they must come before
    // setColumns hands the list to the grid.
    columns[ColPrice].unitPrice = true;
    columns[ColFirstTick].checkBox = true;
    columns[ColSecondTick].checkBox = true;
    INVOICEGRID->setColumns(columns);
    INVOICEGRID->setRowHeightTwips(210);
    INVOICEGRID->setAllowDelete(false);
}

void frmInvoice::wireGrid() {
    INVOICEGRID->setDataSource(INVOICETRANSACTIONS);
    connect(INVOICEGRID, &DataGrid::BeforeColUpdate, this,
            [this](int column, const dao::Value& before, bool&) {
                // Kept for computeLine, which runs after the cell has changed and needs the
                // earlier value to undo an edit that overflows.
                cellBefore_ = before;
                // This only tells the user that a customer is needed. The cancel flag is left
                // alone, so the edit goes on.
                if ((column == ColCode || column == ColDescription) &&
                    TXT_AccountNumber->text().isEmpty())
                    MsgBox(CustomerNeededText(), vbOKOnly, QLatin1String(AccountsTitle));
            });
    // An edit passes through these signals in turn: computeLine after a cell changes,
    // fillLineBeforeWrite just before the line is written, and the totals after it. Totals wait
    // for the write because SumInvoiceLines is given only the invoice number, not the values still
    // pending in the grid.
    connect(INVOICEGRID, &DataGrid::AfterColUpdate, this, &frmInvoice::computeLine);
    connect(INVOICEGRID, &DataGrid::BeforeUpdate, this, &frmInvoice::fillLineBeforeWrite);
    connect(INVOICEGRID, &DataGrid::AfterUpdate, this, [this] {
        allowNewLines();
        TotalInvoice();
    });
    connect(INVOICEGRID, &DataGrid::AfterDelete, this, [this] {
        allowNewLines();
        TotalInvoice();
    });
    connect(INVOICEGRID, &DataGrid::RowColChange, this, &frmInvoice::allowNewLines);
    // The grid has written the line by then, the cell being typed included.
    connect(INVOICEGRID, &DataGrid::LostFocus, this, &frmInvoice::TotalInvoice);
    // Mouse events over the cells of a table view arrive at its viewport, so a filter on the view
    // itself would not see them.
    INVOICEGRID->view()->viewport()->installEventFilter(this);
}

// A line's field by name: its position in the line's row.
static int lineField(DataControl& lines, const char* name) {
    const dao::Recordset& rs = lines.Recordset();
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    // Callers use the position without testing for -1, so each column they ask for must name a
    // field that the line query returns.
    return -1;
}

// The value the line will be written with: the cell's edit, else the stored one.
static dao::Value lineValue(DataControl& lines, int field) {
    // Pending edits come first, so a calculation sees what was just typed and not what is still
    // stored.
    const auto& pending = lines.pendingValues();
    if (const auto edited = pending.find(field); edited != pending.end())
        return edited->second;
    // A new line has no stored row to fall back on, so a field not yet filled in gives an empty
    // value, which the readers above turn into 0 or not ticked.
    if (lines.isAdding() || !lines.hasCurrentRow())
        return {};
    return lines.Recordset().Fields(field).Value();
}

void frmInvoice::computeLine(int column) {
    try {
        workOutLine(column);
    } catch (const VbError& e) {
        // A value that makes the line's amount more than an amount can hold
        // is taken back: no line is written whose amount does not follow
        // from its quantity and price. Any other fault is the window's to tell.
        if (e.number() != vberr::Overflow)
            throw;
        DataControl& lines = *INVOICETRANSACTIONS;
        const int changed = lineField(
            lines, INVOICEGRID->columns()[std::size_t(column)].field.toLatin1().constData());
        // Only the cell just edited goes back. If a quantity of 2 was changed to one that
        // overflows, 2 becomes the pending value again.
        lines.setPendingValue(changed, cellBefore_);
        MsgBox(QStringLiteral("That makes the line's amount too large. The cell keeps its earlier "
                              "value."),
               vbExclamation, QLatin1String(AccountsTitle));
        // The second pass brings the taxes, rate and amount back in step with the restored cell.
        // It runs outside the try block, so an overflow here goes on to the caller.
        workOutLine(column);
    }
}

// Reads the line through lineValue and puts its results back as pending values, so nothing is
// stored until the grid writes the line. An overflow leaves as an exception for computeLine to
// handle.
void frmInvoice::workOutLine(int column) {
    DataControl& lines = *INVOICETRANSACTIONS;
    const std::vector<DataGridColumn>& columns = INVOICEGRID->columns();
    const auto field = [&](int c) {
        return lineField(lines, columns[std::size_t(c)].field.toLatin1().constData());
    };
    const auto value = [&](int c) { return lineValue(lines, field(c)); };
    // Relies on code, description and serial number being columns 0 to 2. They play no part in the
    // figures, so the only work is the change of apostrophes: O'Ring becomes O`Ring.
    if (column <= ColSerial) {
        const QString typed = value(column).toString();
        if (typed.contains(QLatin1Char('\'')))
            lines.setPendingValue(field(column),
                                  QString(typed).replace(QLatin1Char('\''), QLatin1Char('`')));
        return;
    }
    // The second tax's rate is stored with the line whenever its price is edited, and left empty
    // while that tax is not in use. Editing another cell leaves the stored rate as it was.
    if (column == ColPrice)
        lines.setPendingValue(field(ColSecondRate),
                              taxes_.secondInUse ? dao::Value(taxes_.secondRate) : dao::Value());
    // Clearing a tick clears its tax.
    if (column == ColFirstTick && !tickIn(value(ColFirstTick)))
        lines.setPendingValue(field(ColFirstTax), 0.0);
    // The tax must be zeroed before ComputeLine is called, since the tick and the tax are both
    // read back from the pending values there.
    if (column == ColSecondTick && !tickIn(value(ColSecondTick)))
        lines.setPendingValue(field(ColSecondTax), 0.0);
    // Every input is read before any result is set, so an overflow in here leaves the earlier rate
    // and amount untouched.
    const LineFigures figures = ComputeLine(
        {numberIn(value(ColQuantity)), unitIn(value(ColPrice)), tickIn(value(ColFirstTick)),
         tickIn(value(ColSecondTick)), moneyIn(value(ColFirstTax)), moneyIn(value(ColSecondTax))},
        taxes_);
    // The price goes back as the Currency it was read as, so the line stores the very price its
    // amount was worked out from, not the typed text.
    lines.setPendingValue(field(ColPrice), unitIn(value(ColPrice)));
    lines.setPendingValue(field(ColFirstTax), figures.firstTax.toDouble());
    lines.setPendingValue(field(ColSecondTax), figures.secondTax.toDouble());
    lines.setPendingValue(field(ColRate),
                          figures.rate ? dao::Value(figures.rate->toDouble()) : dao::Value());
    lines.setPendingValue(field(ColAmount), figures.amount);
}

void frmInvoice::fillLineBeforeWrite(bool&) {
    DataControl& lines = *INVOICETRANSACTIONS;
    const std::vector<DataGridColumn>& columns = INVOICEGRID->columns();
    const auto field = [&](int c) {
        return lineField(lines, columns[std::size_t(c)].field.toLatin1().constData());
    };
    // The line takes its account and invoice number from the window. GetInvoiceTransactions
    // selects by invoice number, so a line without it would not come back with its document.
    lines.setPendingValue(field(ColAccountNumber), TXT_AccountNumber->text());
    lines.setPendingValue(field(ColInvoiceNumber), double(number()));
    // A quantity that is empty or 0 leaves the line with no rate, whatever workOutLine put there.
    if (numberIn(lineValue(lines, field(ColQuantity))) == 0)
        lines.setPendingValue(field(ColRate), dao::Value());
    // Lines are numbered by their place in the grid, counted from 1: the row at index 2 is stored
    // as 3. The line query sorts by this number, which keeps the order on screen.
    lines.setPendingValue(field(ColRecordNumber), std::int64_t{INVOICEGRID->currentRow() + 1});
}

bool frmInvoice::saveLine() {
    // With no lines open there is nothing to write, which counts as success. Otherwise the result
    // is the grid's own answer on whether the write went through.
    return !INVOICETRANSACTIONS->isOpen() || INVOICEGRID->Update();
}

// Rows count from 0, so the test asks for row 18, the nineteenth line. Once that row exists, or
// while the grid may not be edited or the lines are closed, no new line is offered.
void frmInvoice::allowNewLines() {
    // An invoice holds at most 19 lines.
    const bool allow = INVOICEGRID->allowUpdate() && INVOICETRANSACTIONS->isOpen() &&
                       !INVOICEGRID->fetchTo(MostLines - 1);
    if (allow != INVOICEGRID->allowAddNew())
        INVOICEGRID->setAllowAddNew(allow);
}

void frmInvoice::GetInvoiceTransactions() {
    INVOICETRANSACTIONS->setRecordSource(
        QStringLiteral("select * from [tblInvoiceTransactions] WHERE [InvoiceNumber] = ? ORDER BY "
                       "[RecordNumber]"),
        {dao::Value(double(number()))});
    INVOICETRANSACTIONS->Refresh();
    RefreshDbCache();
    // Must follow Refresh, so that the limit is judged on the lines of the document now shown and
    // not on those of the one before.
    allowNewLines();
}

// A finalised document keeps the totals it has, and a record without a number has no lines to sum.
// The totalling_ flag turns away a call that arrives during another, as when a message box below
// takes the focus from the grid.
void frmInvoice::TotalInvoice() {
    if (totalling_ || TXT_InvoiceNumber->text().trimmed().isEmpty() || shownFinalised_)
        return;
    // The flag is put back on every way out, the early return after a failed sum included.
    const QScopedValueRollback<bool> guard(totalling_, true);
    InvoiceLineSums sums;
    try {
        sums = SumInvoiceLines(number());
    } catch (const VbError&) {
        return; // the totals stay as they were
    }
    if (taxes_.firstInUse)
        txtItemGST->setText(MoneyText(sums.firstTax));
    txtItemTax->setText(taxes_.secondInUse ? MoneyText(sums.secondTax) : QStringLiteral("0"));
    const auto irregular = [](QLineEdit* box, QCheckBox* tick, const char* tax) {
        // Asks only when a box holds an amount and its tick is off. Yes sets the tick; No leaves
        // the amount in the box, so the question comes again at the next total.
        if (ParseMoney(box->text()) == Currency() || tick->isChecked())
            return;
        if (MsgBox(QStringLiteral("There is an amount for %1 but the box is not checked!\r\n"
                                  "Do you want to include this amount?")
                       .arg(QLatin1String(tax)),
                   vbYesNo, QStringLiteral("Irregular Entry")) == vbYes)
            tick->setChecked(true);
    };
    irregular(txtGST, chkGST, "GST");
    irregular(txtTax, chkTax, "Tax");
    // Read after both questions, so that a tick just set by a Yes counts in the total.
    const InvoiceExtras extras{money(txtGST),       chkGST->isChecked(), money(txtTax),
                               chkTax->isChecked(), money(txtPrePaid),   money(txtLabourAmount)};
    txtGrandTotal->setText(MoneyText(InvoiceTotal(sums.amounts, extras, taxes_)));
    ClearToFinalise();
    FormatCurrencyValues();
}

void frmInvoice::FormatCurrencyValues() {
    for (QLineEdit* box : {txtTax, txtGST, txtPrePaid, txtItemTax, txtOwing, txtGrandTotal,
                           txtItemGST, txtLabourAmount}) {
        // The box being typed in keeps its caret; a text that is no amount
        // shows the amount the total counted for it.
        if (box->hasFocus())
            continue;
        // A text already in this form is left alone, because setText would also clear the box's
        // undo history and its modified mark.
        const QString shown = CentsText(box->text());
        if (box->text() != shown)
            box->setText(shown);
    }
}

void frmInvoice::CalcOwing() {
    Currency owing;
    runSteps({[&] { owing = InvoiceOwing(TXT_InvoiceNumber->text()); }});
    // An amount below zero is not shown as such: an owing of -20.00 appears as 0.
    txtOwing->setText(owing > Currency() ? MoneyText(owing) : QStringLiteral("0"));
}

void frmInvoice::setOtherTax(QCheckBox* tick, QLineEdit* box, double ratePercent) {
    // The tax is worked on the labour amount alone: 200.00 at 5 percent gives 10.00. Unticking
    // sets the box to 0, so TotalInvoice finds no unticked amount to ask about.
    box->setText(tick->isChecked() ? MoneyText(TaxOf(money(txtLabourAmount), ratePercent))
                                   : QStringLiteral("0"));
    TotalInvoice();
}

void frmInvoice::chkGST_MouseUp() {
    setOtherTax(chkGST, txtGST, taxes_.firstRate);
}

void frmInvoice::chkTax_MouseUp() {
    setOtherTax(chkTax, txtTax, taxes_.secondRate);
}

void frmInvoice::chkService_MouseUp() {
    // Only the account name changes with this tick. No total is worked out again.
    lblAccount->setText(chkService->isChecked() ? QStringLiteral("Sales - Service and Repairs")
                                                : QStringLiteral("Sales"));
}
