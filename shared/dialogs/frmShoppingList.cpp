/*
 * Shows the SHOPPING table in an editable grid and keeps the sum of the ticked rows in its footer.
 * The data control stands between table and grid: when it reports a row written or deleted,
 * FillShoppingVariables reads the sum anew and TotalShopping shows the stored result, so the two
 * run in that order. The sum and the clearing work on the table and not on the grid, which is why
 * the buttons write the row being edited first.
 */
#include "shared/dialogs/frmShoppingList.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/ShoppingListReport.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include <limits>

const QString frmShoppingList::ListQuery =
    QStringLiteral("SELECT [ID],[ITEM],[STORE],[NUMBER],[LASTCOST],[AMOUNT],[TOTAL],[PICK] FROM "
                   "[SHOPPING] ORDER BY [ITEM]");
// A Null STORE fails the comparison as well, so it does not appear in the drop-down; DISTINCT
// lists each store once.
const QString frmShoppingList::StoreQuery =
    QStringLiteral("Select DISTINCT([STORE]) from [SHOPPING] WHERE [STORE]<>'' ORDER BY [STORE];");

namespace {

const QString kShoppingTip = QStringLiteral(" Shopping List ");
constexpr int kShoppingPanelTwips = 600;
// VB colours hold blue in the high byte and red in the low one, so this is blue only after
// colorFromVb; read as RGB it would be red.
constexpr long kLastCostBlue = 0xFF0000;

// A typed apostrophe becomes a back-quote; pasted text is left alone.
class ShoppingSearchKeys : public QObject {
public:
    using QObject::QObject;
    // May stay unset; Enter then passes on to the box.
    std::function<void()> onEnter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The cast is unchecked, so this filter may only be installed on a QLineEdit.
        auto* box = static_cast<QLineEdit*>(watched);
        if (key->text() == QLatin1String("'")) {
            // Goes in at the cursor and replaces a selection, as typing would; returning true
            // keeps the apostrophe itself out.
            box->insert(QStringLiteral("`"));
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            // Swallowed, because the dialog would otherwise take Enter as a press on one of its
            // buttons.
            return true;
        }
        return false;
    }
};

DataGridColumn shoppingColumn(const char* field, const char* caption, int width) {
    DataGridColumn column;
    column.field = QLatin1String(field);
    column.caption = QLatin1String(caption);
    column.widthTwips = width;
    return column;
}

// The ten columns in the order of the table's fields; the IDs and the
// user's name stay hidden.
std::vector<DataGridColumn> shoppingColumns() {
    // The Column numbers index this vector, here and throughout the window, so an entry added or
    // moved needs the same change in the enum.
    std::vector<DataGridColumn> columns = {
        shoppingColumn("ID", "ID", 0),        shoppingColumn("IDNUM", "IDNUM", 0),
        shoppingColumn("ITEM", "ITEM", 2900), shoppingColumn("STORE", "STORE", 1800),
        shoppingColumn("NUMBER", "NO.", 555), shoppingColumn("LASTCOST", "LAST", 720),
        shoppingColumn("AMOUNT", "AMT", 764), shoppingColumn("TOTAL", "TOTAL", 834),
        shoppingColumn("PICK", "BUY", 599),   shoppingColumn("UsersName", "UsersName", 0),
    };
    for (int hidden :
         {frmShoppingList::ColID, frmShoppingList::ColIDNum, frmShoppingList::ColUsersName})
        columns[std::size_t(hidden)].visible = false;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int number : {frmShoppingList::ColNumber, frmShoppingList::ColLast,
                       frmShoppingList::ColAmount, frmShoppingList::ColTotal})
        columns[std::size_t(number)].alignment = right;
    // Every cost is typed to the cent; only AMT and TOTAL show the amount format.
    for (int amount :
         {frmShoppingList::ColLast, frmShoppingList::ColAmount, frmShoppingList::ColTotal})
        columns[std::size_t(amount)].money = true;
    for (int formatted : {frmShoppingList::ColAmount, frmShoppingList::ColTotal})
        columns[std::size_t(formatted)].numberFormat = NumberFormat;
    columns[frmShoppingList::ColLast].foreColor = colorFromVb(kLastCostBlue);
    columns[frmShoppingList::ColStore].dropDownTyping = true;
    columns[frmShoppingList::ColBuy].checkBox = true;
    columns[frmShoppingList::ColBuy].alignment = Qt::AlignCenter;
    return columns;
}

// The fixed size matters to placeButtons, which works out the positions from the buttons' widths
// and heights.
QPushButton* shoppingButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(kShoppingTip);
    button->setFixedSize(twipsToPixels(900), twipsToPixels(450));
    return button;
}

} // namespace

frmShoppingList::frmShoppingList(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Shopping List"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    dtaShoppingList = new DataControl(this);
    grdShoppingList = new DataGrid(this);
    grdShoppingList->setObjectName(QStringLiteral("grdShoppingList"));
    grdShoppingList->setColumns(shoppingColumns());
    grdShoppingList->setAllowAddNew(true);
    grdShoppingList->setAllowDelete(true);
    grdShoppingList->setColumnFootersVisible(true);

    panInfo = new QWidget(this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    txtSearch = new QLineEdit(panInfo);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    txtSearch->setFixedWidth(twipsToPixels(3000));
    optSearch[0] = new QRadioButton(QStringLiteral("Item"), panInfo);
    optSearch[1] = new QRadioButton(QStringLiteral("Store"), panInfo);
    optSearch[0]->setChecked(true);
    cmdPrint = shoppingButton(panInfo, "cmdPrint", QStyle::SP_FileDialogDetailedView);
    cmdClear = shoppingButton(panInfo, "cmdClear", QStyle::SP_DialogResetButton);
    cmdUpdate = shoppingButton(panInfo, "cmdUpdate", QStyle::SP_DialogSaveButton);
    // The layout holds only the search box and its two options, kept to the left by the stretch.
    // The three buttons stay out of it and are moved by placeButtons.
    auto* row = new QHBoxLayout(panInfo);
    row->setContentsMargins(twipsToPixels(60), 0, 0, 0);
    row->addWidget(txtSearch);
    row->addWidget(optSearch[0]);
    row->addWidget(optSearch[1]);
    row->addStretch(1);

    // The filter is a child of the box, so it lives exactly as long as it is needed.
    auto* keys = new ShoppingSearchKeys(txtSearch);
    keys->onEnter = [this] { SearchNextRow(); };
    txtSearch->installEventFilter(keys);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmShoppingList::cmdUpdate_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmShoppingList::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmShoppingList::cmdPrint_Click);
    // Every row the grid writes or deletes changes what the footer sums.
    const auto refresh = [this] {
        FillShoppingVariables();
        TotalShopping();
    };
    connect(dtaShoppingList, &DataControl::rowWritten, this, refresh);
    connect(dtaShoppingList, &DataControl::rowDeleted, this, refresh);

    // Path and query must be set before Refresh can load anything. If the load fails, the data
    // control's caption serves as the message and the window still opens.
    dtaShoppingList->setDatabaseName(DataPath);
    dtaShoppingList->setRecordSource(ListQuery);
    if (!dtaShoppingList->Refresh()) // an empty grid would hide why
        MsgBox(dtaShoppingList->Caption(), vbExclamation);
    grdShoppingList->setDataSource(dtaShoppingList);
    // Called directly for the first sum, as the handler above waits for a row to be written or
    // deleted.
    FillShoppingVariables();
    TotalShopping();
}

void frmShoppingList::FillShoppingVariables() {
    dao::Database db = dtaShoppingList->Database();
    if (!db.isOpen())
        return; // the load has said why the table could not be read
    try {
        // The database does the sum, so an edit not yet written is not counted. With 2.50 and 4.00
        // ticked and 3.00 not, the result is 6.50.
        dao::Recordset sum = db.OpenRecordset(
            QStringLiteral("SELECT Sum([TOTAL]) AS [TICKED] FROM [SHOPPING] WHERE [PICK]=True"),
            dao::dbOpenSnapshot);
        const dao::Value ticked = sum["TICKED"]; // Null when no row is ticked
        tickedTotal_ = ticked.isNull() ? 0 : ticked.toDouble();
    } catch (const VbError&) {
        // A failed query shows as 0 rather than leaving the previous sum standing.
        tickedTotal_ = 0;
    }
    // Set again on each call, even after a failed sum, so that a store typed into a new row is
    // offered once the row is written.
    grdShoppingList->setDropDownSource(ColStore, db, StoreQuery, QStringLiteral("STORE"),
                                       QStringLiteral("STORE"));
}

double frmShoppingList::TotalShopping() {
    grdShoppingList->setFooterText(ColAmount, QStringLiteral("Total:"));
    // The format gives two decimals and no thousands separator: 0 shows as 0.00 and 1234.5 as
    // 1234.50.
    grdShoppingList->setFooterText(ColTotal,
                                   vb::Format(tickedTotal_, QStringLiteral("######0.00")));
    return tickedTotal_;
}

void frmShoppingList::ClearShoppingChecks() {
    dao::Database db = dtaShoppingList->Database();
    if (!db.isOpen())
        return;
    try {
        // Goes to the table directly and touches only rows that are ticked. The grid does not
        // follow by itself, hence the Refresh below; the footer is left to the caller.
        db.Execute(QStringLiteral("UPDATE [SHOPPING] SET [PICK]=False WHERE [PICK]<>False"));
    } catch (const VbError&) {
        // A refused write leaves every tick as it was; the grid shows them.
    }
    dtaShoppingList->Refresh();
}

// The footer is redone whether or not Update had a row to write.
void frmShoppingList::SaveShoppingRow() {
    dtaShoppingList->Update();
    FillShoppingVariables();
    TotalShopping();
}

void frmShoppingList::cmdUpdate_Click() {
    SaveShoppingRow();
}

void frmShoppingList::cmdClear_Click() {
    dtaShoppingList->Update(); // the row being edited is kept, then unticked
    ClearShoppingChecks();
    // Read only after the unticking, so the footer falls to 0.00 when the write went through and
    // keeps the true sum when it was refused.
    FillShoppingVariables();
    TotalShopping();
}

void frmShoppingList::cmdPrint_Click() {
    // The report is given the database path and not the grid's rows, so an edit still open in the
    // grid must be written first.
    SaveShoppingRow();
    PrintShoppingList();
}

void frmShoppingList::PrintShoppingList() {
    // The empty braces are the headings, filled by the loop with the captions from ITEM to TOTAL;
    // BUY and the hidden columns are left out.
    ShoppingListPrintout printout{DataPath, {}, grdShoppingList->font(), DateFormat};
    for (int column = ColItem; column <= ColTotal; ++column)
        printout.headings << grdShoppingList->columns()[std::size_t(column)].caption;
    PrintShoppingListReport(printout);
}

void frmShoppingList::SearchNextRow() {
    const QString text = txtSearch->text();
    if (text.isEmpty())
        return;
    const int column = optSearch[1]->isChecked() ? ColStore : ColItem;
    DataGrid& grid = *grdShoppingList;
    grid.fetchTo(std::numeric_limits<int>::max() - 1); // every row read once
    // The blank row for a new article counts in rowCount but has nothing to search.
    const int rows = grid.rowCount() - (grid.allowAddNew() ? 1 : 0);
    // With no current row the start is -1, so the first step looks at row 0.
    const int start = std::max(grid.currentRow(), -1);
    for (int step = 1; step <= rows; ++step) {
        // With 5 rows and row 3 current the order is 4, 0, 1, 2, 3: the current row comes last, so
        // a single match is found again. With no rows the loop does not run and the remainder
        // never divides by zero.
        const int row = (start + step) % rows;
        if (grid.cellText(row, column).contains(text, Qt::CaseInsensitive)) {
            grid.view()->setCurrentIndex(grid.view()->model()->index(row, column));
            return;
        }
    }
}

// Works from the right edge inwards: Update, then Clear, then Print, each placed from its
// neighbour. The buttons are centred on the panel's height, so the panel is sized first.
void frmShoppingList::placeButtons() {
    const int gap = twipsToPixels(20);
    panInfo->setGeometry(0, height() - twipsToPixels(kShoppingPanelTwips), width(),
                         twipsToPixels(kShoppingPanelTwips));
    const int top = (panInfo->height() - cmdUpdate->height()) / 2;
    cmdUpdate->move(panInfo->width() - gap - cmdUpdate->width(), top);
    cmdClear->move(cmdUpdate->x() - gap - cmdClear->width(), top);
    cmdPrint->move(cmdClear->x() - gap - cmdPrint->width(), top);
}

// The grid fills the window above the panel; ITEM takes the width the
// other columns leave.
void frmShoppingList::ArrangeShoppingGrid() {
    grdShoppingList->setGeometry(0, 0, width(), height() - panInfo->height());
    std::vector<DataGridColumn>& columns = grdShoppingList->columns();
    int others = 0;
    for (int column = ColStore; column <= ColBuy; ++column)
        others += columns[std::size_t(column)].widthTwips;
    // The visible columns after ITEM add up to 5272 twips. A grid 9000 wide leaves 9000 - 600 -
    // 5272 = 3128 for ITEM; one 6000 wide would leave 128, so the minimum of 1000 applies.
    columns[ColItem].widthTwips =
        std::max(1000, int(pixelsToTwips(grdShoppingList->width())) - 600 - others);
    // columns() gives access to the grid's own list, so a width changed there has to be followed
    // by this call.
    grdShoppingList->applyColumns();
}

void frmShoppingList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The panel comes first, because the grid's height is what the panel leaves.
    placeButtons();
    ArrangeShoppingGrid();
}

void frmShoppingList::closeEvent(QCloseEvent* event) {
    // The data control decides: when closeRequest returns false, the window stays open.
    if (dtaShoppingList->closeRequest())
        event->accept();
    else
        event->ignore();
}
