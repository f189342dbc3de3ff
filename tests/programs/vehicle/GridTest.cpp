/*
 * Types into the expense and log grids of the vehicle window as a user would, then reads the
 * database files back to check what was stored. The fixture makes an accounts database for its
 * tests, and the helpers open a file anew to turn its rows into text maps that compare directly. A
 * test adds a vehicle, opens the window on page 3 (expenses) or page 4 (log), types a row and
 * compares the stored services, trips or bills. Answers to message boxes have to be set before the
 * step that raises the question, because that step does not return until it is answered. Tests
 * that open several windows in a loop close the database and drop the window at the end of a pass.
 */
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "tests/programs/vehicle/VehicleFixture.h"
#include "tests/support/GridRows.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

#include <map>

namespace {

using Cells = GridCells;

class VehicleGrids : public VehicleFixture {
protected:
    // Failures here are recorded with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    VehicleGrids() {
        AccountsDBPath = folder_.file("ACCOUNTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts), AccountsDBPath));
        AccountsFeatureOn = true;
    }
    // Two tests turn the switch off; putting it back here keeps that setting from reaching the
    // test that runs next.
    ~VehicleGrids() override { AccountsFeatureOn = true; }

    // The result tells whether the row was written: the tests expect false for a refused amount
    // and for a trip the user declines to save.
    bool typeRow(DataGrid& grid, int row, const Cells& cells) {
        return TypeGridRow(grid, row, cells);
    }
    // The column is looked up by field name, so tests do not depend on column order. The index
    // belongs to the model's present state, so ask for it again after rows were added or removed.
    QModelIndex cell(DataGrid& grid, int row, const char* field) {
        return grid.view()->model()->index(row, grid.columnIndex(field));
    }
    // The fields of the table's rows in their stored order.
    std::vector<Cells> rows(const QString& path, const QString& sql, const QStringList& fields) {
        // The file is opened apart from the window, so a test sees what was really written and not
        // what the grid still holds in memory.
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
        std::vector<Cells> found;
        for (; !rs.isEOF(); rs.MoveNext()) {
            Cells row;
            // Values are compared as text: an amount reads as "150.5" and a tick as "True" or
            // "False".
            for (const QString& f : fields)
                row[f] = rs[f].toString();
            found.push_back(row);
        }
        db.Close();
        return found;
    }
    // Ordering by BILLID puts the service posted last at the end, and the amounts test relies on
    // this when it takes back(). Services that share a BILLID have no defined order among
    // themselves.
    std::vector<Cells> services(const QStringList& fields) {
        return rows(HowToDBPath, "SELECT * FROM [VehicleServiceData] ORDER BY [BILLID]", fields);
    }
    // A bill's VEHICLEID holds the BILLID of its service, not the ID of the vehicle, as the first
    // test shows. Bills therefore come in the same order as the services they belong to.
    std::vector<Cells> bills(const QStringList& fields) {
        return rows(AccountsDBPath, "SELECT * FROM [Bill] ORDER BY [VEHICLEID]", fields);
    }
    frmVehicle& openOnPage(int tab) {
        frmVehicle& w = open();
        w.TabStrip1->setCurrentIndex(tab);
        return w;
    }
};

// Paid and ChequeNumber are left out on purpose: the first test changes them in the middle, and
// one expected row then serves before and after the payment.
const QStringList billFields = {"VEHICLEID", "Date", "Vendor",   "AccountType", "AP-Account",
                                "Amount",    "GST",  "OtherTax", "TotalAmount", "Memo"};

// Traces one service through both files. The total is 100 + 50.5 + 15.05 + 0 = 165.55, with the
// empty PST stored as 0. The bill's Amount is the part before tax, 100 + 50.5 = 150.5, its Memo is
// the EXPENSEREASON, and the apostrophe arrives as a back-quote in both files.
TEST_F(VehicleGrids, AServiceIsStoredWithItsTotalAndPostedAsOneBill) {
    const int van = add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    ASSERT_TRUE(typeRow(g, 0,
                        {{"DATE", "25/12/2003"},
                         {"GARAGENAME", "Joe's Garage"},
                         {"EXPENSEREASON", "Brakes"},
                         {"PARTSCOST", "100"},
                         {"LABOURCOST", "50.5"},
                         {"GST", "15.05"},
                         {"PST", ""}}));
    const std::vector<Cells> stored =
        services({"ID", "GARAGENAME", "PARTSCOST", "PST", "TOTALCOST", "BILLID"});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("ID"), QString::number(van));
    EXPECT_EQ(stored[0].at("GARAGENAME"), "Joe`s Garage");
    EXPECT_EQ(stored[0].at("PST"), "0");
    EXPECT_EQ(stored[0].at("TOTALCOST"), "165.55");
    const QString link = stored[0].at("BILLID");
    // The link is the key between the two files: the bill expected below must carry this same
    // number as its VEHICLEID.
    EXPECT_NE(link, "0");
    const std::vector<Cells> expected = {{{"VEHICLEID", link},
                                          {"Date", "25/12/2003"},
                                          {"Vendor", "Joe`s Garage"},
                                          {"AccountType", "Expense"},
                                          {"AP-Account", "Motor Vehicle"},
                                          {"Amount", "150.5"},
                                          {"GST", "15.05"},
                                          {"OtherTax", "0"},
                                          {"TotalAmount", "165.55"},
                                          {"Memo", "Brakes"}}};
    EXPECT_EQ(bills(billFields), expected);

    // The accounts pay the bill; a change of notes rewrites that bill only.
    dao::Database accounts = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // These two values exist only in the accounts. If saving the service replaced the bill with a
    // new one they would be lost, and the check of Paid and ChequeNumber below would fail.
    accounts.Execute("UPDATE [Bill] SET [Paid]=True, [ChequeNumber]=77");
    accounts.Close();
    ASSERT_TRUE(typeRow(g, 0, {{"NOTES", "new pads"}}));
    // NOTES has no counterpart among the bill's fields, so the bill must read exactly as before,
    // and the comparison also shows that no second bill was added.
    EXPECT_EQ(bills(billFields), expected);
    EXPECT_EQ(bills({"Paid", "ChequeNumber"}),
              (std::vector<Cells>{{{"Paid", "True"}, {"ChequeNumber", "77"}}}));
    EXPECT_TRUE(prompts().isEmpty());
}

// A service typed in the grid is written when its row or its page is left,
// or on Save, and a new empty row follows each time.
TEST_F(VehicleGrids, AServiceRowIsWrittenWhenItsRowOrPageIsLeft) {
    add("Ford", "Transit");
    AccountsFeatureOn = false; // rows without a date, never posted
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    // The field matters for two of the ways: Enter and Tab leave the row only from its last cell,
    // so those start in NOTES.
    const struct {
        const char* way;
        const char* field;
        std::function<void(QWidget* cell)> leave;
    } ways[] = {
        {"Down", "GARAGENAME", [](QWidget* cell) { QTest::keyClick(cell, Qt::Key_Down); }},
        {"Enter on the last cell", "NOTES",
         [](QWidget* cell) { QTest::keyClick(cell, Qt::Key_Return); }},
        {"Tab past the last cell", "NOTES",
         [](QWidget* cell) { QTest::keyClick(cell, Qt::Key_Tab); }},
        {"another tab page", "GARAGENAME",
         [&w](QWidget*) {
             // Leaving the page is what writes the row; coming back to page 3 puts the grid on
             // view again for the next way.
             w.TabStrip1->setCurrentIndex(0);
             w.TabStrip1->setCurrentIndex(3);
         }},
        {"Save", "GARAGENAME", [&w](QWidget*) { w.cmdUpdate->click(); }},
    };
    int typed = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The last row is the empty one for new entries. With 1 row in the grid, line is 0, and
        // after the write there must be line + 2 = 2 rows: the stored one and a new empty one.
        const int line = g.rowCount() - 1;
        g.view()->setCurrentIndex(cell(g, line, way.field));
        // The running number makes the text unique, so a count of 1 below rules out both a lost
        // row and one written twice.
        const QString text = QStringLiteral("Typed %1").arg(++typed);
        QWidget* editor = TypeIntoCell(g, text);
        ASSERT_NE(editor, nullptr);
        way.leave(editor);
        // Lets events queued by leaving the cell run before the file is read.
        QCoreApplication::processEvents();
        int found = 0;
        for (const Cells& row : services({"GARAGENAME", "NOTES"}))
            found += row.at(way.field) == text ? 1 : 0;
        EXPECT_EQ(found, 1);
        EXPECT_EQ(g.rowCount(), line + 2);
    }
    EXPECT_TRUE(prompts().isEmpty());
}

// An apostrophe typed into a cell of either grid is a back-quote at once.
TEST_F(VehicleGrids, AnApostropheTypedIntoACellIsABackQuoteAtTheKeystroke) {
    add("Ford", "Transit");
    // Page 3 holds the expense grid and page 4 the log grid, so the pair picks both the grid and a
    // text column in it.
    for (const auto& [tab, field] : {std::pair{3, "GARAGENAME"}, std::pair{4, "REASON"}}) {
        SCOPED_TRACE(field);
        frmVehicle& w = openOnPage(tab);
        DataGrid& g = tab == 3 ? *w.grdExpenses : *w.grdLog;
        g.view()->setFocus();
        g.view()->setCurrentIndex(cell(g, 0, field));
        QWidget* editor = TypeIntoCell(g, "Joe's");
        ASSERT_NE(editor, nullptr);
        // Reading the text as a Qt property spares the test from knowing the class of the editor.
        EXPECT_EQ(editor->property("text").toString(), "Joe`s");
        // Drops the half-typed row, as this test is about the keystroke and not about saving.
        g.CancelUpdate();
        // The database is closed first, while window_ still points to its owner; the next pass
        // then opens a window of its own.
        window_->VehicleDb.Close();
        window_.reset();
    }
}

// Grouping commas and a leading dollar sign are accepted, an empty cell counts as 0, and half a
// cent goes up: 1234.565 becomes 1234.57 and 0.005 becomes 0.01. Text with a number at its start,
// such as "12 kg", is refused as a whole and not read as 12.
TEST_F(VehicleGrids, AmountsAreReadAsTypedAndANonNumberIsRefusedWithTheRowKept) {
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"1,234.50", "1234.5"},         {"$12.25", "12.25"}, {"", "0"},
        {"1234.565", "1234.57"},        {"$0.005", "0.01"},  {"-50", "-50"},
        {"99999999.99", "99999999.99"}, {"abc", nullptr},    {"12 kg", nullptr},
    };
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages add up over the cases, so they are cleared for the count of one below to mean
        // this case.
        dialogs_.messages.clear();
        const int row = g.rowCount() - 1;
        const bool saved =
            typeRow(g, row, {{"DATE", "1/2/2003"}, {"GARAGENAME", "Bob"}, {"PARTSCOST", c.typed}});
        EXPECT_EQ(saved, c.stored != nullptr);
        if (c.stored) {
            EXPECT_EQ(services({"PARTSCOST"}).back().at("PARTSCOST"), c.stored);
            EXPECT_TRUE(prompts().isEmpty());
            continue;
        }
        ASSERT_EQ(prompts().size(), 1);
        // The message names the column by its caption, with a space, and not by the field name
        // PARTSCOST.
        EXPECT_TRUE(prompts()[0].contains("PARTS COST"));
        EXPECT_TRUE(w.dtaExpenses->isAdding()); // the row and its typing stay
        EXPECT_EQ(g.cellText(row, g.columnIndex("PARTSCOST")), c.typed);
        // Correcting the one amount is enough to save the row, since its other cells were kept. It
        // also ends the pending row, so that the next case starts on an empty one.
        ASSERT_TRUE(typeRow(g, row, {{"PARTSCOST", "1"}}));
    }
}

// The total has to agree with the amounts as stored: 100 + 80.01 + 18.00 + 2.50 = 200.51. The
// amounts as typed would add up to 200.505, which is no whole number of cents.
TEST_F(VehicleGrids, TheTotalOfAmountsTypedWithFractionsOfACentIsWholeCents) {
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    ASSERT_TRUE(typeRow(*w.grdExpenses, 0,
                        {{"GARAGENAME", "Bob"},
                         {"PARTSCOST", "100"},
                         {"LABOURCOST", "80.005"},
                         {"GST", "18.00"},
                         {"PST", "2.5"}}));
    const std::vector<Cells> stored = services({"LABOURCOST", "TOTALCOST"});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("LABOURCOST"), "80.01");
    EXPECT_EQ(stored[0].at("TOTALCOST"), "200.51");
}

TEST_F(VehicleGrids, TheRowTakesTheVehicleOnViewAndTheSwitchKeepsTheAccountsOut) {
    // A second vehicle is needed here, or the row could take the right ID without following the
    // vehicle on view.
    add("Audi", "A4");
    const int van = add("Ford", "Transit");
    AccountsFeatureOn = false;
    frmVehicle& w = open();
    ASSERT_TRUE(w.dtaVehicleData->FindFirst("ID=?", {dao::Value(van)}));
    w.TabStrip1->setCurrentIndex(3);
    // The typed ID is expected to be overruled: the stored row must carry the ID of the vehicle
    // found above.
    ASSERT_TRUE(typeRow(*w.grdExpenses, 0, {{"ID", "3"}, {"PARTSCOST", "10"}}));
    EXPECT_EQ(services({"ID"}), (std::vector<Cells>{{{"ID", QString::number(van)}}}));
    EXPECT_TRUE(bills({"VEHICLEID"}).empty());
}

TEST_F(VehicleGrids, AMissingOrLockedAccountsFileIsNamedAndTheServiceIsPostedAtItsNextSave) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "missing");
        // Both passes share one fixture, so what the first left behind is removed before the
        // vehicle is added again.
        run("DELETE FROM [VehicleServiceData]");
        run("DELETE FROM [MotorVehicle]");
        add("Ford", "Transit");
        // Declared outside the branch so that the exclusive open lasts across the save; Close()
        // below ends it.
        dao::Database holder;
        if (locked)
            holder = dao::DBEngine::OpenDatabase(AccountsDBPath, true);
        else
            QFile::rename(AccountsDBPath, AccountsDBPath + ".away");
        dialogs_.messages.clear();
        frmVehicle& w = openOnPage(3);
        ASSERT_TRUE(typeRow(*w.grdExpenses, 0, {{"DATE", "25/12/2003"}, {"PARTSCOST", "10"}}));
        // The service itself must be kept even though its bill could not be written, and the user
        // gets one message naming the accounts file.
        EXPECT_EQ(services({"TOTALCOST"}).size(), 1u);
        ASSERT_EQ(prompts().size(), 1);
        EXPECT_TRUE(prompts()[0].contains("ACCOUNTS.MDB")) << prompts()[0].toStdString();
        EXPECT_EQ(QFile::exists(AccountsDBPath), locked); // never made here
        if (locked)
            holder.Close();
        else
            QFile::rename(AccountsDBPath + ".away", AccountsDBPath);
        // Saving the service once more posts it with its present amount. One bill of 20 shows that
        // the failed attempt at 10 left nothing behind.
        ASSERT_TRUE(typeRow(*w.grdExpenses, 0, {{"PARTSCOST", "20"}}));
        EXPECT_EQ(bills({"TotalAmount"}), (std::vector<Cells>{{{"TotalAmount", "20"}}}));
        run("DELETE FROM [VehicleServiceData]");
        dao::Database accounts = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // Bills are cleared too, or the next pass would find two where it expects one.
        accounts.Execute("DELETE FROM [Bill]");
        accounts.Close();
        window_->VehicleDb.Close();
        window_.reset();
    }
}

// A service whose DATE is no date is kept, but it posts no bill and a bill
// posted before keeps its date; the message says why.
TEST_F(VehicleGrids, AServiceWhoseDateIsNoDateIsNotPostedAndSaysWhy) {
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    ASSERT_TRUE(typeRow(g, 0, {{"DATE", "soon"}, {"PARTSCOST", "10"}}));
    EXPECT_EQ(services({"DATE"}), (std::vector<Cells>{{{"DATE", "soon"}}}));
    EXPECT_TRUE(bills({"Date"}).empty());
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts()[0].contains("The service's DATE \"soon\" is not a date."))
        << prompts()[0].toStdString();

    ASSERT_TRUE(typeRow(g, 0, {{"DATE", "25/12/2003"}}));
    // Used again in the loop below: there PARTSCOST changes to 20 along with a bad date, so a bill
    // still showing 10 and the old date proves that it was left untouched.
    const std::vector<Cells> posted = {{{"Date", "25/12/2003"}, {"TotalAmount", "10"}}};
    EXPECT_EQ(bills({"Date", "TotalAmount"}), posted);
    // The first has the shape of a date, but February has no day 31; the second is an empty cell.
    // Either must give one message.
    for (const char* date : {"31/02/2003", ""}) {
        SCOPED_TRACE(date);
        dialogs_.messages.clear();
        ASSERT_TRUE(typeRow(g, 0, {{"DATE", date}, {"PARTSCOST", "20"}}));
        EXPECT_EQ(bills({"Date", "TotalAmount"}), posted);
        EXPECT_EQ(prompts().size(), 1);
    }
    // Messages are cleared in each pass, so this one comes from the last pass, the empty date.
    EXPECT_TRUE(prompts()[0].contains("The service has no DATE.")) << prompts()[0].toStdString();
}

TEST_F(VehicleGrids, TheTaxCaptionsComeFromTheAccountsSetup) {
    // The case without a file has to stay last, because it deletes the accounts database that the
    // cases before it write to.
    const struct {
        const char* name;
        const char* first;
        const char* second;
        bool file;
        QString shownFirst, shownSecond;
    } cases[] = {
        {"named", "VAT", "LEVY", true, "VAT", "LEVY"},
        {"no names", "", "", true, "", ""},
        {"no file", "", "", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) {
            dao::Database accounts = dao::DBEngine::OpenDatabase(AccountsDBPath);
            // The old setup row goes first, so that the names inserted next are the only ones to
            // be found.
            accounts.Execute("DELETE FROM [Setup]");
            accounts.Execute("INSERT INTO [Setup] ([TAXNAME1], [TAXNAME2]) VALUES (?, ?)",
                             {dao::Value(c.first), dao::Value(c.second)});
            accounts.Close();
        } else {
            QFile::remove(AccountsDBPath);
        }
        frmVehicle& w = open();
        const auto caption = [&w](const char* field) {
            return w.grdExpenses->columns()[std::size_t(w.grdExpenses->columnIndex(field))].caption;
        };
        EXPECT_EQ(caption("GST"), c.shownFirst);
        EXPECT_EQ(caption("PST"), c.shownSecond);
        EXPECT_FALSE(w.grdExpenses->view()->isColumnHidden(w.grdExpenses->columnIndex("DATE")));
        // These fields are still columns of the grid, so columnIndex finds them and tests can type
        // into them; they are just not shown.
        for (const char* hidden : {"ID", "USERNAME", "BILLID"})
            EXPECT_TRUE(w.grdExpenses->view()->isColumnHidden(w.grdExpenses->columnIndex(hidden)));
        window_->VehicleDb.Close();
        window_.reset();
    }
}

// Both log rows start out equal, so no field value could tell them apart. Only an edit bound to
// the row's position can change the second and leave the first empty.
TEST_F(VehicleGrids, LogRowsKeepBothTicksAndTheirTextsAndAreEditedByPosition) {
    const int van = add("Ford", "Transit");
    addDetail("VehicleLogData", van);
    addDetail("VehicleLogData", van);
    frmVehicle& w = openOnPage(4);
    DataGrid& g = *w.grdLog;
    // Two stored rows and the empty one for a new entry.
    ASSERT_EQ(g.rowCount(), 3);
    // The second of two equal rows changes alone; a finish below the start
    // is kept as typed once the user says so.
    dialogs_.answer(vbYes);
    ASSERT_TRUE(
        typeRow(g, 1, {{"REASON", "Client's office"}, {"START", "900"}, {"FINISH", "850"}}));
    g.view()->setCurrentIndex(cell(g, 1, "PERSONAL"));
    // A tick has no text to type, so it is set through the model with the check state role. The
    // texts were already saved by typeRow; the ticks are a further edit, which Update() writes.
    g.view()->model()->setData(cell(g, 1, "PERSONAL"), Qt::Checked, Qt::CheckStateRole);
    g.view()->model()->setData(cell(g, 1, "BUSINESS"), Qt::Checked, Qt::CheckStateRole);
    ASSERT_TRUE(w.dtaLog->Update());
    const QStringList fields = {"ID", "START", "FINISH", "PERSONAL", "BUSINESS", "REASON"};
    const QString id = QString::number(van);
    EXPECT_EQ(rows(HowToDBPath, "SELECT * FROM [VehicleLogData]", fields),
              (std::vector<Cells>{{{"ID", id},
                                   {"START", ""},
                                   {"FINISH", ""},
                                   {"PERSONAL", "False"},
                                   {"BUSINESS", "False"},
                                   {"REASON", ""}},
                                  {{"ID", id},
                                   {"START", "900"},
                                   {"FINISH", "850"},
                                   {"PERSONAL", "True"},
                                   {"BUSINESS", "True"},
                                   {"REASON", "Client`s office"}}}));
}

// The readings are compared as numbers, not as text: as text "1200" would come before "900" and
// raise a false question, while "999.5" would follow "1000" and raise none. Equal readings pass,
// grouping commas are read, and a start that is empty or no number is not compared.
TEST_F(VehicleGrids, AFinishBelowTheStartIsQuestioned) {
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(4);
    DataGrid& g = *w.grdLog;
    const struct {
        const char* start;
        const char* finish;
        bool asked;
    } cases[] = {{"1000", "999.5", true},    {"1000", "1000", false}, {"900", "1200", false},
                 {"12,400", "12,345", true}, {"abc", "5", false},     {"", "5", false}};
    // Counts the stored trips and is also the row to type into. A declined trip leaves it
    // unchanged, so the next case types over the same row: the six cases use rows 0, 0, 1, 2, 2
    // and 3.
    int stored = 0;
    for (const auto& c : cases) {
        dialogs_.messages.clear();
        dialogs_.answer(vbNo);
        const bool written = typeRow(g, stored, {{"START", c.start}, {"FINISH", c.finish}});
        ASSERT_EQ(dialogs_.messages.size(), c.asked ? 1u : 0u) << c.start << " " << c.finish;
        if (c.asked) {
            EXPECT_EQ(dialogs_.messages[0].prompt,
                      "The FINISH reading is lower than the START reading.\n\n"
                      "Save this trip as typed?");
            EXPECT_FALSE(written); // the next case retypes the row
        } else {
            dialogs_.messages.clear();
            EXPECT_TRUE(written);
            ++stored;
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM [VehicleLogData]"), stored) << c.finish;
    }
}

// Deleting a service does not reach into the accounts: its bill is still there afterwards.
TEST_F(VehicleGrids, ARowGoesOnlyAfterYesAndItsBillStays) {
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    ASSERT_TRUE(typeRow(g, 0, {{"DATE", "1/2/2003"}, {"PARTSCOST", "10"}}));
    g.view()->setCurrentIndex(cell(g, 0, "PARTSCOST"));
    // The current cell is set once, before the loop, so the pass answered with Yes also relies on
    // No having left the row where it was.
    for (const int answer : {vbNo, vbYes}) {
        dialogs_.answer(answer);
        EXPECT_EQ(g.deleteCurrentRow(), answer == vbYes);
    }
    EXPECT_EQ(prompts(), QStringList(2, "Do you want to Delete this Record ?"));
    EXPECT_TRUE(services({"ID"}).empty());
    EXPECT_EQ(bills({"TotalAmount"}).size(), 1u);
}

// Services chosen together go after one question.
TEST_F(VehicleGrids, ServicesChosenTogetherGoAfterOneQuestion) {
    add("Ford", "Transit");
    frmVehicle& w = openOnPage(3);
    DataGrid& g = *w.grdExpenses;
    // The costs 1, 2 and 3 mark the rows, so the cost that remains tells which row was spared.
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(
            typeRow(g, row, {{"DATE", "1/2/2003"}, {"PARTSCOST", QString::number(row + 1)}}));
    ChooseRowRange(g, 0, 1);
    dialogs_.answer(vbYes);
    // The key goes to the view, so this follows the user's path to the deletion and not a direct
    // call of deleteCurrentRow().
    QTest::keyClick(g.view(), Qt::Key_Delete);
    EXPECT_EQ(prompts(), QStringList{"Do you want to Delete this Record ?"});
    const std::vector<Cells> left = services({"PARTSCOST"});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].at("PARTSCOST"), "3");
}

} // namespace
