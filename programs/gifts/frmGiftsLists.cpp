// The occasions and the names under them, and what follows them: the gift
// and stocking-filler lists with their totals, the tabs, new rows, deletes,
// Save and the search.

#include "programs/gifts/frmGifts.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/gifts/GiftsAmounts.h"
#include "shared/database/basDatabase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordFinder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>

namespace {

// The table name goes in through arg(), since SQL can't bind a table as a parameter. The two ?
// take the name first and the occasion second, so each caller has to list its parameters in that
// order.
constexpr const char* kItemsQuery = "SELECT * FROM [%1] WHERE [Name]=? AND [OCCASION]=?";

} // namespace

void frmGifts::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString back = ReadSetting(QStringLiteral("GiftsBackColour"), QString());
    // An empty setting means that no colour was chosen, and the window keeps the palette it has.
    if (!back.isEmpty())
        SetAreaBackColour(this, QPalette::Window, colorFromVb(back.toLong()));
    // GetColours copies the window's palette colour to the pages, so it has to run after the
    // stored colour is set.
    GetColours();
    try {
        GiftsDb = dao::DBEngine::OpenDatabase(GiftsDBPath);
    } catch (const VbError& e) {
        ShowDatabaseError(e, QStringLiteral("Form_Load"));
    }
    // Each control gets the open database before its first record source is set and refreshed
    // below.
    for (DataControl* control :
         {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData, dtaListName, dtaCards})
        control->setDatabase(GiftsDb);
    txtComments->LoadFile(CommentsFile());
    // Fills the names, gifts, stocking fillers and totals too, since landing on an occasion leads
    // on to dtaOccasionData_Reposition.
    LoadOccasionList();
    mnuSetup->setEnabled(cmdUpdate->isEnabled());
    LoadNameDropDown();
    dtaCards->Refresh();
    FillLists();
    ShowInfo(GiftsPage);
    QApplication::restoreOverrideCursor();
}

void frmGifts::wire() {
    connect(dtaOccasionData, &DataControl::Reposition, this, &frmGifts::dtaOccasionData_Reposition);
    connect(dtaNameData, &DataControl::Reposition, this, &frmGifts::dtaNameData_Reposition);
    // The tab bar counts from 0 and the page constants from 1, so index 0 is page 1. The same + 1
    // stands wherever the current tab is compared with a page.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    connect(cmdNewOccasion, &QPushButton::clicked, this, &frmGifts::cmdNewOccasion_Click);
    connect(cmdDeleteOccasion, &QPushButton::clicked, this, &frmGifts::cmdDeleteOccasion_Click);
    connect(cmdNewName, &QPushButton::clicked, this, &frmGifts::cmdNewName_Click);
    connect(cmdDeleteName, &QPushButton::clicked, this, &frmGifts::cmdDeleteName_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmGifts::cmdUpdate_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmGifts::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmGifts::cmdPrevious_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGifts::cmdPrint_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmGifts::cmdColor_Click);
    connect(cmdWeb, &QPushButton::clicked, this, &frmGifts::cmdWeb_Click);
    connectCommandButtons(cmdInfo, cmdCalendar, cmdCalculator);
    connect(cmdImport, &QPushButton::clicked, this, &frmGifts::cmdImport_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmGifts::cmdNew_Click);
    connect(cmdLabels, &QPushButton::clicked, this, &frmGifts::cmdLabels_Click);
    connect(cmdEnvelope, &QPushButton::clicked, this, &frmGifts::cmdEnvelope_Click);
    // The stored text of a row about to be written, so a rename can take
    // the rows of the old text along once the row is written.
    connect(dtaOccasionData, &DataControl::Validate, this, [this](ValidateEvent& event) {
        // Cleared at each validation, so a text kept for an earlier write is never taken for the
        // old text of this row. It stays empty for a new row, which has nothing to rename.
        oldOccasion_.reset();
        if (event.save && !dtaOccasionData->isAdding() && dtaOccasionData->hasCurrentRow())
            oldOccasion_ = dtaOccasionData->Recordset()[QStringLiteral("OCCASION")].toString();
    });
    connect(dtaNameData, &DataControl::Validate, this, [this](ValidateEvent& event) {
        // A name begun with New Name belongs to the occasion on view, as
        // one begun in the names grid does.
        if (event.save && dtaNameData->isAdding())
            dtaNameData->setPendingValue(dtaNameData->fieldIndex(QStringLiteral("OCCASION")),
                                         dao::Value(occasion()));
        oldName_.reset();
        if (event.save && !dtaNameData->isAdding() && dtaNameData->hasCurrentRow())
            oldName_ = dtaNameData->Recordset()[QStringLiteral("Name")].toString();
    });
    // Runs after the write, when the recordset holds the new text and oldOccasion_ still holds the
    // one it replaced.
    connect(dtaOccasionData, &DataControl::rowWritten, this,
            [this](dao::Bookmark, bool added) { occasionWritten(added); });
    connect(dtaNameData, &DataControl::rowWritten, this,
            [this](dao::Bookmark, bool added) { nameWritten(added); });
}

void frmGifts::wireGrids() {
    // A name row belongs to the occasion on view.
    connect(grdNames, &DataGrid::BeforeUpdate, this, [this](bool& cancel) {
        // Names are found through their occasion, so without one on view the write is cancelled
        // instead of storing a name that no occasion would list.
        if (occasion().isEmpty()) {
            cancel = true;
            return;
        }
        grdNames->setCellValue(2, occasion());
    });
    // The numbers are the kinds OccasionCostTotals takes: 1 for gifts and 2 for stocking fillers.
    const std::pair<DataGrid*, int> itemGrids[] = {{grdGifts, 1}, {grdStockings, 2}};
    for (const auto& [grid, kind] : itemGrids) {
        // A plain copy, because a lambda can't capture a structured binding before C++20. The same
        // goes for totals below.
        DataGrid* items = grid;
        connect(items, &DataGrid::BeforeUpdate, this, [this, items](bool& cancel) {
            // With no name on view a row would belong to no one.
            if (name().isEmpty()) {
                cancel = true;
                return;
            }
            stampItem(*items);
        });
        const int totals = kind;
        DataControl* source = items->dataSource();
        // The total is summed from the database and not from the grid, so it is worked out again
        // once a row has been written or deleted, not while it is being typed.
        connect(source, &DataControl::rowWritten, this,
                [this, totals](dao::Bookmark, bool) { OccasionCostTotals(totals); });
        connect(source, &DataControl::rowDeleted, this,
                [this, totals](dao::Bookmark) { OccasionCostTotals(totals); });
    }
}

// Fills in the columns that tie an item to its owner, just before the row is written. The item
// lists select on name and occasion, so a row without them would be missing after the next
// refresh. The column numbers depend on the order of the grid's columns. A label that holds no
// number gives the ID 0.
void frmGifts::stampItem(DataGrid& grid) {
    grid.setCellValue(0, dao::Value(std::int64_t(lblNameID->text().trimmed().toLongLong())));
    grid.setCellValue(5, occasion());
    grid.setCellValue(6, name());
}

// Brings everything under the occasion into line with it: first the names, then the items of the
// name on view, then the page. It also runs when there is no occasion at all, and the ID is then 0
// if its label is empty.
void frmGifts::dtaOccasionData_Reposition() {
    CurrentRecordID = lblIDNum->text().trimmed().toInt();
    // Set before ShowInfo, which decides by this flag whether the stocking page may appear.
    IsBirthdayOccasion = IsBirthday(occasion());
    LoadOccasionNames();
    LoadNameGifts();
    if (!IsBirthdayOccasion)
        LoadNameStockings();
    ShowInfo(TabStrip1->currentIndex() + 1);
}

// Both item lists depend on the name as well as the occasion, so they are read again at each move.
// The summary is redrawn only while its tab is open, as ShowInfo draws it when the tab is chosen.
void frmGifts::dtaNameData_Reposition() {
    LoadNameGifts();
    LoadNameStockings();
    if (TabStrip1->currentIndex() + 1 == SummaryPage)
        DrawBudgetSummary();
}

void frmGifts::LoadOccasionList() {
    dtaOccasionData->setRecordSource(
        QStringLiteral("SELECT * FROM [OCCASION] ORDER BY [OCCASION]"));
    dtaOccasionData->Refresh();
    // With no occasion to land on, the handler is called directly, so that the names, items and
    // totals of the previous occasion don't stay on view.
    if (!dtaOccasionData->hasCurrentRow())
        dtaOccasionData_Reposition();
}

// The occasion is bound as a value and not joined into the SQL, so a text with an apostrophe, such
// as Mum's birthday, can't break the query.
void frmGifts::LoadOccasionNames() {
    dtaNameData->setRecordSource(
        QStringLiteral("SELECT * FROM [NAME] WHERE [OCCASION]=? ORDER BY [ID]"),
        {dao::Value(occasion())});
    dtaNameData->Refresh();
    // An occasion without names still has to refresh the item lists and their totals, so the name
    // handler is called directly.
    if (!dtaNameData->hasCurrentRow())
        dtaNameData_Reposition();
}

void frmGifts::LoadNameGifts() {
    dtaGift->setRecordSource(QString::fromLatin1(kItemsQuery).arg(QStringLiteral("GIFT")),
                             {dao::Value(name()), dao::Value(occasion())});
    dtaGift->Refresh();
    // The footer is worked out along with the list, so the total belongs to the same name and
    // occasion as the rows above it.
    OccasionCostTotals(1);
}

void frmGifts::LoadNameStockings() {
    dtaStockingData->setRecordSource(
        QString::fromLatin1(kItemsQuery).arg(QStringLiteral("STOCKING")),
        {dao::Value(name()), dao::Value(occasion())});
    dtaStockingData->Refresh();
    OccasionCostTotals(2);
}

// DISTINCT because one name can stand under several occasions but should be offered once. Blank
// names are left out.
void frmGifts::LoadNameDropDown() {
    dtaListName->setRecordSource(
        QStringLiteral("SELECT DISTINCT [Name] FROM [NAME] WHERE [Name]<>'' ORDER BY [Name]"));
    dtaListName->Refresh();
}

// Puts the total of the name on view into the footer of one grid. Kind 1 means gifts and any other
// value means stocking fillers.
void frmGifts::OccasionCostTotals(int kind) {
    DataGrid* grid = kind == 1 ? grdGifts : grdStockings;
    const QString table = kind == 1 ? QStringLiteral("Gift") : QStringLiteral("Stocking");
    try {
        const Currency total = ItemsTotal(GiftsDb, table, name(), occasion());
        grid->setFooterText(1, QStringLiteral("TOTAL"));
        grid->setFooterText(2, FooterAmount(total));
    } catch (const VbError&) {
        grid->setFooterText(2, QString()); // never another name's or occasion's total
    }
}

// Hides all pages and then shows the chosen one, so two pages can't overlap whatever was open
// before. The argument is a page number counted from 1, not a tab index.
void frmGifts::ShowInfo(int tab) {
    for (QWidget* page : {static_cast<QWidget*>(picInfo), static_cast<QWidget*>(picReview),
                          static_cast<QWidget*>(picStocking), static_cast<QWidget*>(picGifts),
                          static_cast<QWidget*>(picSummary), static_cast<QWidget*>(picCards)})
        page->hide();
    QWidget* const occasionControls[] = {cmdDeleteName,     cmdDeleteOccasion, cmdNewName,
                                         cmdNewOccasion,    grdOccasion,       grdNames,
                                         dtaOccasionDataBar};
    // The cards don't belong to an occasion, so the occasion and name controls make way on that
    // page and come back on the others.
    for (QWidget* control : occasionControls)
        control->setVisible(tab != CardsPage);
    switch (tab) {
    case GiftsPage:
        picGifts->show();
        break;
    case StockingPage:
        // A birthday has no stocking fillers, so this tab then stays blank.
        if (!IsBirthdayOccasion)
            picStocking->show();
        break;
    case OtherPage:
        picReview->show();
        break;
    case SummaryPage:
        // Drawn afresh at each visit, so it takes in amounts changed on the other tabs.
        DrawBudgetSummary();
        picSummary->show();
        break;
    case CardsPage: {
        picCards->show();
        // The upper bound is excluded, so n runs from 1 to 8 and the last picture is
        // DefaultScreen8.jpg.
        const int n = QRandomGenerator::global()->bounded(1, 9);
        picInfo->setPixmap(QPixmap::fromImage(ReadPicture(
            resolveFileIgnoringCase(programFile(QStringLiteral("DefaultScreen%1.jpg").arg(n))))));
        picInfo->show();
        break;
    }
    // A tab bar without a current tab has index -1, which arrives here as 0 and shows no page.
    default:
        break;
    }
}

void frmGifts::cmdNewOccasion_Click() {
    // Only begins a row. It is written later, by Save or by closing the window.
    dtaOccasionData->AddNew();
    txtOccasion->setFocus();
}

void frmGifts::cmdNewName_Click() {
    // The new name takes the occasion on view when it is written, so it can't be begun without
    // one.
    if (occasion().isEmpty())
        return;
    dtaNameData->AddNew();
    txtNames->setFocus();
}

void frmGifts::cmdDeleteOccasion_Click() {
    if (!dtaOccasionData->hasCurrentRow())
        return;
    // The second button, No, is the default, so pressing Enter by habit doesn't delete anything.
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Question?"));
    if (answer != vbYes)
        return;
    // Read from the stored row and not from the text box, so a text typed but not yet saved can't
    // decide which names and items are deleted.
    const QString text = dtaOccasionData->Recordset()[QStringLiteral("OCCASION")].toString();
    const dao::Value id = dtaOccasionData->Recordset()[QStringLiteral("ID")];
    std::vector<std::pair<QString, dao::Params>> statements;
    // Another occasion of the same text still shows the names and their items.
    if (countRows(QStringLiteral("SELECT COUNT(*) FROM [OCCASION] WHERE [OCCASION]=? AND [ID]<>?"),
                  {dao::Value(text), id}) == 0)
        for (const char* table : {"GIFT", "STOCKING", "NAME"})
            statements.push_back({QStringLiteral("DELETE FROM [%1] WHERE [OCCASION]=?").arg(table),
                                  {dao::Value(text)}});
    // The occasion itself goes by its ID, so another one with the same text is kept. It joins the
    // same transaction as its names and items, and either all of them go or none.
    statements.push_back({QStringLiteral("DELETE FROM [OCCASION] WHERE [ID]=?"), {id}});
    if (runInTransaction(statements)) {
        LoadOccasionList();
        LoadNameDropDown();
    }
}

void frmGifts::cmdDeleteName_Click() {
    if (!dtaNameData->hasCurrentRow())
        return;
    // Moves to the row before the deleted one. If there is none, as after deleting the first name,
    // it goes to the first remaining row. A delete that didn't happen moves nothing.
    if (dtaNameData->Delete() && !dtaNameData->MovePrevious())
        dtaNameData->MoveFirst();
    // The last name is gone, and reloading clears its items and totals from view.
    if (!dtaNameData->hasCurrentRow())
        LoadOccasionNames();
}

void frmGifts::cmdUpdate_Click() {
    // The cards page saves only the cards and leaves the occasion lists untouched.
    if (TabStrip1->currentIndex() + 1 == CardsPage) {
        grdCards->Update();
        dtaCards->UpdateRecord();
        return;
    }
    // A refused write keeps its row and typing on view, with its message.
    for (DataGrid* grid : {grdOccasion, grdNames, grdGifts, grdStockings})
        if (!grid->Update())
            return;
    // Written from the occasion down to its items. A control with neither a current nor a new row
    // has nothing to write and is passed over.
    for (DataControl* control : {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData})
        if (control->hasCurrentRow() || control->isAdding())
            if (!control->Update())
                return;
    // Reached only when every write succeeded, because reloading would throw away typing that was
    // refused. It also puts a renamed occasion in its place in the sort order.
    LoadOccasionList();
    LoadNameDropDown();
}

void frmGifts::occasionWritten(bool added) {
    // Takes the old text and empties the member in one step, so it serves for a single write.
    const std::optional<QString> old = std::exchange(oldOccasion_, std::nullopt);
    const QString now = dtaOccasionData->Recordset()[QStringLiteral("OCCASION")].toString();
    // A change of letter case alone, such as xmas to Xmas, doesn't count as a rename, and the rows
    // under it are left as they are.
    if (added || !old || old->compare(now, Qt::CaseInsensitive) == 0)
        return;
    // Rows another occasion of the old text shows stay with it.
    if (countRows(QStringLiteral("SELECT COUNT(*) FROM [OCCASION] WHERE [OCCASION]=?"),
                  {dao::Value(*old)}) > 0)
        return;
    std::vector<std::pair<QString, dao::Params>> statements;
    for (const char* table : {"NAME", "GIFT", "STOCKING"})
        statements.push_back(
            {QStringLiteral("UPDATE [%1] SET [OCCASION]=? WHERE [OCCASION]=?").arg(table),
             {dao::Value(now), dao::Value(*old)}});
    // The names and both kinds of item move in one transaction, so a failure can't leave items
    // under a text their name no longer has.
    runInTransaction(statements);
}

void frmGifts::nameWritten(bool added) {
    const std::optional<QString> old = std::exchange(oldName_, std::nullopt);
    const QString now = dtaNameData->Recordset()[QStringLiteral("Name")].toString();
    // Done before the early returns, because a new name or a change of case alters the drop-down
    // list too.
    LoadNameDropDown();
    if (added || !old || old->compare(now, Qt::CaseInsensitive) == 0)
        return;
    // Limits the rename to this occasion, so the same name under another occasion keeps its items.
    const dao::Value where(occasion());
    // If a second row of the old name remains under this occasion, the items stay with it.
    if (countRows(QStringLiteral("SELECT COUNT(*) FROM [NAME] WHERE [Name]=? AND [OCCASION]=?"),
                  {dao::Value(*old), where}) > 0)
        return;
    std::vector<std::pair<QString, dao::Params>> statements;
    for (const char* table : {"GIFT", "STOCKING"})
        statements.push_back(
            {QStringLiteral("UPDATE [%1] SET [Name]=? WHERE [Name]=? AND [OCCASION]=?").arg(table),
             {dao::Value(now), dao::Value(*old), where}});
    runInTransaction(statements);
}

// Runs the statements in order as a unit and returns whether they were committed. A database error
// undoes them all and is shown to the user, so callers need only skip their follow-up work on
// false.
bool frmGifts::runInTransaction(const std::vector<std::pair<QString, dao::Params>>& statements) {
    try {
        // Outside the inner try, so a transaction that failed to begin isn't rolled back.
        GiftsDb.BeginTrans();
        try {
            for (const auto& [sql, params] : statements)
                GiftsDb.Execute(sql, params);
            GiftsDb.CommitTrans();
        } catch (...) {
            // Undone for every kind of exception, then thrown on. The outer handler turns only a
            // VbError into a message, and anything else goes to the caller.
            GiftsDb.Rollback();
            throw;
        }
        return true;
    } catch (const VbError& e) {
        MsgBox(e.description(), vbCritical, QLatin1String(GiftsTitle));
        return false;
    }
}

// Expects a query with the count in its first column, and takes a result without rows as 0.
int frmGifts::countRows(const QString& sql, const dao::Params& params) const {
    dao::Recordset rows = GiftsDb.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    return rows.isEOF() ? 0 : static_cast<int>(rows[0].toLong());
}

// The cards page and the occasion pages share one search box and one pair of buttons. The open tab
// decides which list they search.
RecordFinder& frmGifts::finder() {
    return TabStrip1->currentIndex() + 1 == CardsPage ? *cardFinder_ : *occasionFinder_;
}

void frmGifts::txtSearch_KeyUp(int key) {
    // An empty result means that the key has no bearing on the buttons, which then keep their
    // state.
    if (const std::optional<bool> enable = finder().keyReleased(key, txtSearch->text())) {
        cmdPrevious->setEnabled(*enable);
        cmdNext->setEnabled(*enable);
    }
}

void frmGifts::cmdNext_Click() {
    // The text is handed over at each click, because the tab may have changed since it was typed
    // and the other finder wouldn't have it.
    finder().setText(txtSearch->text());
    finder().findNext();
}

void frmGifts::cmdPrevious_Click() {
    finder().setText(txtSearch->text());
    finder().findPrevious();
}
