/*
 * Drives the table editing window against a real database file made in a temporary program folder.
 * The fixture keeps its own connection to that file while the window is given just the path. A
 * test can therefore read through db what the grid has written, and add rows the window has not
 * yet seen. Message boxes are answered from a script and recorded for checking. A test calls
 * open() before anything else, because column() reads through the window that open() creates.
 */
#include "shared/dialogs/frmAdminEdit.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "tests/support/Doubles.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An accounts file with the chart of accounts (three rows) and two more tables.
class AdminEditTest : public ::testing::Test {
protected:
    AdminEditTest() {
        path = folder.file("ACCOUNTS.MDB");
        db = dao::DBEngine::CreateDatabase(path);
        addTable("Accounts", {{"IDnum", 10}, {"Name", 50}, {"Type", 50}});
        addTable("Setup", {{"TradingName", 255}});
        addTable("Expenses", {{"Item", 50}});
        // The rows go in out of IDnum order (200, 100, 300), so the grid's first row is 200 until
        // a heading is clicked, and an ascending sort has something to change.
        for (const auto& [id, name, type] : {std::tuple{"200", "Bank fees", "Expense"},
                                             {"100", "Sales", "Income"},
                                             {"300", "Advertising", "Expense"}})
            db.Execute("INSERT INTO [Accounts] ([IDnum], [Name], [Type]) VALUES (?, ?, ?)",
                       {id, name, type});
    }
    ~AdminEditTest() override {
        // The window has to go before the connection is closed. Members are destroyed after this
        // body has run, so without the reset the window would still be open on the file during
        // Close.
        window.reset();
        db.Close();
    }
    void addTable(const QString& name, std::initializer_list<std::pair<const char*, int>> fields) {
        dao::TableDef table = db.CreateTableDef(name);
        // As in DAO, the definition collects its fields first and becomes a table of the database
        // once it is appended to TableDefs.
        for (const auto& [field, size] : fields)
            table.Fields().Append(table.CreateField(field, dao::dbText, size));
        db.TableDefs().Append(table);
    }
    frmAdminEdit& open() {
        window = std::make_unique<frmAdminEdit>(path);
        window->show();
        return *window;
    }
    QStringList column(int index) {
        QStringList texts;
        // fetchTo is asked for a row before its text is read, and the loop ends at the first row
        // the grid cannot supply. The list's size is therefore also the grid's row count, and an
        // empty table gives an empty list.
        for (int row = 0; window->grdEdit->fetchTo(row); ++row)
            texts << window->grdEdit->cellText(row, index);
        return texts;
    }
    int accountCount() {
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Accounts]", dao::dbOpenSnapshot);
        // A DAO recordset counts the records visited so far, so RecordCount is read after
        // MoveLast. MoveLast fails on an empty set, hence the test for EOF.
        if (!rs.isEOF())
            rs.MoveLast();
        return rs.RecordCount();
    }

    TempProgramFolder folder;
    QString path;
    dao::Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmAdminEdit> window;
};

TEST_F(AdminEditTest, OpensOnTheChartOfAccountsAlone) {
    frmAdminEdit& w = open();
    EXPECT_EQ(w.windowTitle(), "Database Edit Utility");
    ASSERT_EQ(w.cboTables->count(), 1);
    EXPECT_EQ(w.cboTables->currentText(), "Accounts");
    const auto& columns = w.grdEdit->columns();
    ASSERT_GE(columns.size(), 3u);
    EXPECT_EQ(w.grdEdit->view()->model()->headerData(0, Qt::Horizontal).toString(), "ID #");
    QTableView* view = w.grdEdit->view();
    EXPECT_EQ(view->columnWidth(0), twipsToPixels(1000));
    EXPECT_EQ(view->columnWidth(2), twipsToPixels(3000));
    // The middle column takes what the two fixed ones leave, less 600 twips. A grid 9000 twips
    // wide would give it 9000 - 1000 - 3000 - 600 = 4400.
    EXPECT_EQ(view->columnWidth(1),
              twipsToPixels(int(pixelsToTwips(w.grdEdit->width())) - 1000 - 3000 - 600));
    EXPECT_EQ(column(1).size(), 3);
}

TEST_F(AdminEditTest, DoubleClickOnThePictureListsEveryTableButTheEnginesOwn) {
    frmAdminEdit& w = open();
    QTest::mouseDClick(w.Image1, Qt::LeftButton);
    EXPECT_TRUE(w.SSPanel2->text().startsWith("It is NOT recommended changing any data"));
    // The whole warning is readable: no line runs past the strip or the window's edge.
    QApplication::processEvents();
    const QRect shown = w.SSPanel2->contentsRect();
    // Measures the height the wrapped text needs at the strip's present width, so a longer warning
    // or a narrower strip fails the check below.
    const QRect needed =
        w.SSPanel2->fontMetrics().boundingRect(shown, Qt::TextWordWrap, w.SSPanel2->text());
    EXPECT_LE(needed.height(), shown.height());
    EXPECT_LE(w.SSPanel2->mapTo(&w, shown.topRight()).x(), w.width());
    EXPECT_LT(w.SSPanel2->geometry().right(), w.panInfo1->width());
    QStringList listed;
    for (int i = 0; i < w.cboTables->count(); ++i)
        listed << w.cboTables->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Accounts", "Expenses", "Setup"}));
    QStringList sorted = listed;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, sorted);
    for (const QString& name : listed)
        EXPECT_FALSE(name.startsWith("sqlite_", Qt::CaseInsensitive));
    EXPECT_EQ(w.cboTables->currentIndex(), 0);
    EXPECT_EQ(w.ChosenTable, listed[0]);
}

TEST_F(AdminEditTest, HeadingClicksSortAscendingDescendingAscending) {
    frmAdminEdit& w = open();
    QHeaderView* header = w.grdEdit->view()->horizontalHeader();
    // The direction alternates from click to click across the whole grid, not per column: the
    // first click on column 0 sorts ascending, the next on column 1 descending, the third on
    // column 2 ascending. Mouse events go to the header's viewport, five pixels inside the
    // section.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(column(0), (QStringList{"100", "200", "300"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(column(1), (QStringList{"Sales", "Bank fees", "Advertising"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(column(2), (QStringList{"Expense", "Expense", "Income"}));
    EXPECT_EQ(w.grdEdit->view()->model()->headerData(0, Qt::Horizontal).toString(), "ID #");
}

TEST_F(AdminEditTest, NoToTheDeleteQuestionKeepsTheRow) {
    frmAdminEdit& w = open();
    dialogs.answer(vbNo);
    // Deletion works on the current row, so a cell is made current first. The refusal leaves it
    // current, which is why the second attempt needs no new choice.
    w.grdEdit->view()->setCurrentIndex(w.grdEdit->view()->model()->index(0, 1));
    EXPECT_FALSE(w.grdEdit->deleteCurrentRow());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs.messages[0].title, "Question?");
    // vbDefaultButton2 makes No the default, so a stray Enter keeps the record.
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbCritical | vbDefaultButton2);
    EXPECT_EQ(accountCount(), 3);
    dialogs.answer(vbYes);
    EXPECT_TRUE(w.grdEdit->deleteCurrentRow());
    EXPECT_EQ(accountCount(), 2);
}

TEST_F(AdminEditTest, AnEditPersistsAndRefreshSeesAnotherWriter) {
    frmAdminEdit& w = open();
    QTableView* view = w.grdEdit->view();
    const QModelIndex cell = view->model()->index(0, 1);
    view->setCurrentIndex(cell);
    ASSERT_TRUE(view->model()->setData(cell, "Travel"));
    view->setCurrentIndex(view->model()->index(1, 1)); // leaving the row writes it
    dao::Recordset rs =
        db.OpenRecordset("SELECT [Name] FROM [Accounts] WHERE [IDnum]='200'", dao::dbOpenSnapshot);
    EXPECT_EQ(rs[0].toString(), "Travel");

    db.Execute(
        "INSERT INTO [Accounts] ([IDnum], [Name], [Type]) VALUES ('400', 'Rent', 'Expense')");
    // The row added through the other connection stays out of the grid until Refresh reads the
    // table again.
    EXPECT_EQ(column(0).size(), 3);
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(column(0).size(), 4);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AdminEditTest, SelectionOptionsSetTheGridsRowSelection) {
    frmAdminEdit& w = open();
    QTest::mouseClick(w.optSelect[1], Qt::LeftButton);
    EXPECT_EQ(w.grdEdit->view()->selectionMode(), QAbstractItemView::MultiSelection);
    QTest::mouseClick(w.optSelect[2], Qt::LeftButton);
    EXPECT_EQ(w.grdEdit->view()->selectionMode(), QAbstractItemView::ContiguousSelection);
    // Option 0 comes last because single selection has to be restored after another mode was set.
    QTest::mouseClick(w.optSelect[0], Qt::LeftButton);
    EXPECT_EQ(w.grdEdit->view()->selectionMode(), QAbstractItemView::SingleSelection);
}

} // namespace
