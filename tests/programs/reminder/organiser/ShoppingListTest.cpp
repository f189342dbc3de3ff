// The shopping list window over a small SHOPPING table: the footer's ticked
// total, Clear, the store drop-down, the search box, and the printout.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridFooter.h"
#include "shared/dialogs/frmShoppingList.h"
#include "tests/support/GridRows.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// One row to insert. The texts are plain pointers that the struct does not own, so they must live
// until addArticle returns. A total left as {} is an empty value, not 0.
struct Article {
    const char* item;
    const char* store;
    dao::Value total;
    bool pick;
    int id = 0; // 0: the next automatic ID
};

class ShoppingList : public HubReportTest {
public:
    // The table is emptied so that a test counts just the rows it adds itself. NumberFormat is a
    // global that one test sets to three decimals, so it gets its usual value here and again in
    // the destructor.
    ShoppingList() {
        create(SuiteFile::Main);
        add(SuiteFile::Main, "DELETE FROM [SHOPPING]");
        NumberFormat = QStringLiteral("######0.00");
    }
    ~ShoppingList() override { NumberFormat = QStringLiteral("######0.00"); }

    // Number 2, last cost 1.5 and amount 3 are fixed, so rows differ by item, store, total and
    // tick. With id 0 the ID column is left out of the statement and the database numbers the row;
    // any other id is written as given.
    void addArticle(const Article& a) {
        if (a.id)
            add(SuiteFile::Main,
                "INSERT INTO [SHOPPING] ([ID],[ITEM],[STORE],[NUMBER],[LASTCOST],[AMOUNT],"
                "[TOTAL],[PICK]) VALUES (?,?,?,2,1.5,3,?,?)",
                {a.id, a.item, a.store, a.total, a.pick});
        else
            add(SuiteFile::Main,
                "INSERT INTO [SHOPPING] ([ITEM],[STORE],[NUMBER],[LASTCOST],[AMOUNT],[TOTAL],"
                "[PICK]) VALUES (?,?,2,1.5,3,?,?)",
                {a.item, a.store, a.total, a.pick});
    }
    void addArticles(const std::vector<Article>& articles) {
        for (const Article& a : articles)
            addArticle(a);
    }
    // n ticked articles "Article 01" ... in store "Corner".
    void addTicked(int n) {
        // Two digits keep the order of the texts equal to the order of the numbers: "Article 09"
        // comes before "Article 10". The buffer behind qPrintable lives until the end of this
        // statement, which covers the whole call.
        for (int i = 1; i <= n; ++i)
            addArticle({qPrintable(QStringLiteral("Article %1").arg(i, 2, 10, QChar(u'0'))),
                        "Corner", 1.25, true});
    }

protected:
    static QString footer(frmShoppingList& w, int column) {
        return w.grdShoppingList->footer()->text(column);
    }
    // Reads the ticks from the database, not from the grid, in ID order and as the texts "True" or
    // "False".
    QStringList picks() const {
        QStringList values;
        dao::Database db = open(SuiteFile::Main);
        for (dao::Recordset rs = db.OpenRecordset("SELECT [PICK] FROM [SHOPPING] ORDER BY [ID]",
                                                  dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            values << rs["PICK"].toString();
        return values;
    }
    static QModelIndex cell(frmShoppingList& w, int row, int column) {
        return w.grdShoppingList->view()->model()->index(row, column);
    }
};

TEST_F(ShoppingList, TheFooterSumsTheTickedTotals) {
    // An empty total adds nothing: Bread without one and Eggs at 4.0 give "4.00". In the last case
    // 2.5 + 10.0 gives "12.50", though Tea's ID is far from the others.
    struct Case {
        const char* name;
        std::vector<Article> articles;
        const char* footer;
    } cases[] = {
        {"none ticked", {{"Bread", "", 2.5, false}, {"Milk", "", 1.0, false}}, "0.00"},
        {"ticked and unticked", {{"Bread", "", 2.5, true}, {"Milk", "", 7.0, false}}, "2.50"},
        {"ticked with an empty total", {{"Bread", "", {}, true}, {"Eggs", "", 4.0, true}}, "4.00"},
        {"an ID above 10000 counts too",
         {{"Bread", "", 2.5, true}, {"Tea", "", 10.0, true, 10001}},
         "12.50"},
    };
    // The cases share one database, so the table is emptied for each, and a new window is built to
    // read the new rows.
    for (const Case& c : cases) {
        add(SuiteFile::Main, "DELETE FROM [SHOPPING]");
        addArticles(c.articles);
        frmShoppingList w;
        EXPECT_EQ(footer(w, frmShoppingList::ColAmount), "Total:") << c.name;
        EXPECT_EQ(footer(w, frmShoppingList::ColTotal), c.footer) << c.name;
    }
}

// AMT and TOTAL take the amount format; LAST shows its cost as stored.
TEST_F(ShoppingList, AmountCellsTakeTheNumberFormatAndTheFooterTwoDecimals) {
    // Set before the window is built. With three decimals the two formats can be told apart: 2.5
    // reads "2.500" in its cell and "2.50" in the footer.
    NumberFormat = QStringLiteral("######0.000");
    addArticles({{"Bread", "Baker", 2.5, true}});
    frmShoppingList w;
    EXPECT_EQ(w.grdShoppingList->cellText(0, frmShoppingList::ColTotal), "2.500");
    EXPECT_EQ(w.grdShoppingList->cellText(0, frmShoppingList::ColAmount), "3.000");
    EXPECT_EQ(w.grdShoppingList->cellText(0, frmShoppingList::ColLast), "1.5");
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "2.50");
    EXPECT_EQ(w.grdShoppingList->view()->model()->data(cell(w, 0, frmShoppingList::ColLast),
                                                       Qt::ForegroundRole),
              QVariant(QColor(Qt::blue)));
}

TEST_F(ShoppingList, ATickSavedByUpdateChangesTheFooter) {
    addArticles({{"Bread", "", 2.5, false}, {"Milk", "", 1.25, true}});
    frmShoppingList w;
    w.show();
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "1.25");
    w.grdShoppingList->view()->setCurrentIndex(cell(w, 0, frmShoppingList::ColItem));
    // The tick goes in through the model, as a click on the box would do it, and stays a pending
    // edit of the current row.
    ASSERT_TRUE(w.grdShoppingList->view()->model()->setData(cell(w, 0, frmShoppingList::ColBuy),
                                                            Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "1.25"); // waits for the row's write
    w.cmdUpdate->click();
    // Once the row is written, Bread joins Milk: 1.25 + 2.5 = 3.75.
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "3.75");
}

TEST_F(ShoppingList, ANewRowWithEmptyNumberCellsIsSaved) {
    addArticles({{"Bread", "Baker", 2.5, false}});
    frmShoppingList w;
    w.show();
    QAbstractItemModel& model = *w.grdShoppingList->view()->model();
    // The model's last row is the blank one for new entries. With one article stored the model has
    // two rows, so this is row 1.
    const int newRow = model.rowCount() - 1;
    w.grdShoppingList->view()->setCurrentIndex(cell(w, newRow, frmShoppingList::ColItem));
    // LAST and TOTAL are passed through with the Tab key: their editors
    // hand back an empty text.
    const std::pair<int, const char*> typed[] = {
        {frmShoppingList::ColItem, "Milk"},    {frmShoppingList::ColStore, "Corner"},
        {frmShoppingList::ColNumber, "2"},     {frmShoppingList::ColLast, ""},
        {frmShoppingList::ColAmount, "0.945"}, {frmShoppingList::ColTotal, ""},
    };
    for (const auto& [column, text] : typed)
        ASSERT_TRUE(model.setData(cell(w, newRow, column), QString::fromLatin1(text)));
    w.cmdUpdate->click();
    // No message may appear: the empty texts in the number columns must not be refused as bad
    // numbers.
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    dao::Database db = open(SuiteFile::Main);
    dao::Recordset rs =
        db.OpenRecordset("SELECT * FROM [SHOPPING] WHERE [ITEM]='Milk'", dao::dbOpenSnapshot);
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs["STORE"].toString(), "Corner");
    EXPECT_EQ(rs["NUMBER"].toLong(), 2);
    // The half cent goes up. Rounding half to even would turn 0.945 into 0.94.
    EXPECT_DOUBLE_EQ(rs["AMOUNT"].toDouble(), 0.95); // an amount is kept to the cent
    // Cells passed through are no edit: their fields keep the default, 0.
    EXPECT_EQ(rs["LASTCOST"].toDouble(), 0);
    EXPECT_EQ(rs["TOTAL"].toDouble(), 0);
    // Neither Bread nor Milk is ticked, so the sum stays at zero.
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "0.00");
}

// Rows typed one after another, with a command between them: each cell
// lands in its own column of its own row.
TEST_F(ShoppingList, RowsTypedAroundACommandKeepEveryCell) {
    // Each command runs right after a row has been typed and not yet saved by Update. Print brings
    // two answers because nothing is ticked: No to sorting by store, then Yes to the blank list.
    const struct {
        const char* name;
        std::function<void(frmShoppingList&)> command;
        std::vector<int> answers;
    } commands[] = {
        {"Print", [](frmShoppingList& w) { w.cmdPrint->click(); }, {vbNo, vbYes}},
        {"Update", [](frmShoppingList& w) { w.cmdUpdate->click(); }, {}},
        {"Clear", [](frmShoppingList& w) { w.cmdClear->click(); }, {}},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        add(SuiteFile::Main, "DELETE FROM [SHOPPING]");
        addArticles({{"Bread", "Baker", 2.5, false}});
        for (int answer : c.answers)
            dialogs.answer(answer);
        frmShoppingList w;
        w.show();
        DataGrid& grid = *w.grdShoppingList;
        // Types through the cell editors with key presses instead of setting the model, so focus
        // and the current cell take part as they do for a user. The Tab after the item moves on to
        // STORE, where the second text is typed. The row count is read again at each call, since a
        // saved row pushes the blank one down.
        const auto typeRow = [&](const char* item, const char* store) {
            grid.view()->setFocus();
            grid.view()->setCurrentIndex(cell(w, grid.rowCount() - 1, frmShoppingList::ColItem));
            QWidget* editor = TypeIntoCell(grid, QLatin1String(item));
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Tab);
            editor = TypeIntoCell(grid, QLatin1String(store));
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Tab);
        };
        typeRow("Milk", "Corner");
        c.command(w);
        typeRow("Tea", "Kiosk");
        w.cmdUpdate->click();
        QStringList rows;
        dao::Database db = open(SuiteFile::Main);
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT [ITEM],[STORE] FROM [SHOPPING] ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            rows << rs["ITEM"].toString() + "/" + rs["STORE"].toString();
        // Read from the file in ID order, so a lost row, a doubled row or a store that slipped
        // into another row changes this text.
        EXPECT_EQ(rows.join(',').toStdString(), "Bread/Baker,Milk/Corner,Tea/Kiosk");
    }
}

TEST_F(ShoppingList, ClearKeepsTheEditedRowAndUnticksEveryRow) {
    addArticles({{"Bread", "", 2.5, true}, {"Milk", "", 1.0, true}, {"Tea", "", 3.0, true, 20000}});
    frmShoppingList w;
    w.show();
    w.grdShoppingList->view()->setCurrentIndex(cell(w, 0, frmShoppingList::ColItem));
    // The new name is still an unsaved edit when Clear is clicked, and Clear must not throw it
    // away. The ticks are then checked both in the file and in the grid, so neither a stale screen
    // nor a missed write can pass. The row with ID 20000 must be unticked like the others.
    ASSERT_TRUE(w.grdShoppingList->view()->model()->setData(cell(w, 0, frmShoppingList::ColItem),
                                                            "Brown bread"));
    w.cmdClear->click();
    EXPECT_EQ(picks(), QStringList({"False", "False", "False"}));
    EXPECT_EQ(w.grdShoppingList->cellText(0, frmShoppingList::ColItem), "Brown bread");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(w.grdShoppingList->view()->model()->data(cell(w, row, frmShoppingList::ColBuy),
                                                           Qt::CheckStateRole),
                  Qt::Unchecked)
            << row;
    EXPECT_EQ(footer(w, frmShoppingList::ColTotal), "0.00");

    add(SuiteFile::Main, "DELETE FROM [SHOPPING]");
    frmShoppingList empty; // clearing an empty table
    empty.cmdClear->click();
    EXPECT_EQ(footer(empty, frmShoppingList::ColTotal), "0.00");
}

TEST_F(ShoppingList, TheStoreDropDownListsEachStoreOnceAndFollowsANewOne) {
    addArticles({{"Bread", "Baker", 1, false},
                 {"Milk", "Corner", 1, false},
                 {"Rolls", "Baker", 1, false},
                 {"Salt", "", 1, false}});
    frmShoppingList w;
    w.show();
    // Fetches the column's list anew at each call, since the list is expected to change after the
    // update.
    const auto stores = [&] {
        QStringList texts;
        for (const DropDownItem& item :
             w.grdShoppingList->columns()[frmShoppingList::ColStore].dropDown)
            texts << item.text;
        return texts;
    };
    // Baker has two articles but appears once, and Salt's empty store adds no entry.
    EXPECT_EQ(stores(), QStringList({"Baker", "Corner"}));
    // Row 3 is Salt, the article without a store.
    w.grdShoppingList->view()->setCurrentIndex(cell(w, 3, frmShoppingList::ColStore));
    ASSERT_TRUE(w.grdShoppingList->view()->model()->setData(cell(w, 3, frmShoppingList::ColStore),
                                                            QStringLiteral("Apothecary")));
    w.cmdUpdate->click();
    // The new store stands first, so the list is sorted again and not just extended at its end.
    EXPECT_EQ(stores(), QStringList({"Apothecary", "Baker", "Corner"}));
}

TEST_F(ShoppingList, EnterFindsTheNextRowHoldingTheTextInAnyCase) {
    addArticles({{"Apples", "Market", 1, false},
                 {"Bread", "Baker", 1, false},
                 {"Crab apples", "Market", 1, false},
                 {"Dates", "baker's", 1, false}});
    frmShoppingList w;
    w.show();
    // Sets the text directly, presses Enter and returns the row that is then current. Each search
    // starts from where the last one stopped, so the order of the calls below matters.
    const auto enter = [&](const char* text) {
        w.txtSearch->setText(QLatin1String(text));
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        return w.grdShoppingList->currentRow();
    };
    EXPECT_EQ(enter("APPLE"), 2); // after the first row, which is current
    EXPECT_EQ(enter("apple"), 0); // round to the top
    // Without a match the current row stays where it was, here row 0.
    EXPECT_EQ(enter("nothing"), 0);
    // The second option searches the stores instead of the items. From row 0, "BAKER" finds row 1,
    // and the next search goes on to "baker's" in row 3.
    w.optSearch[1]->setChecked(true);
    EXPECT_EQ(enter("BAKER"), 1);
    EXPECT_EQ(enter("baker"), 3);

    w.txtSearch->clear();
    // Typed key by key, because the apostrophe is replaced on typing; the setText used above would
    // not show this.
    QTest::keyClicks(w.txtSearch, "baker's");
    EXPECT_EQ(w.txtSearch->text(), "baker`s");
}

// ---- the printout ----

struct PrintCase {
    // Serves as the name of the golden script and of the generated test, so it may hold letters,
    // digits and underscores and must be unique.
    const char* name;
    // Gets the running test as its argument, because the rows have to go into that test's own
    // database.
    std::function<void(ShoppingList&)> fill;
    std::vector<int> answers; // by store?, then blank list?
    std::vector<QString> expectedLines;
};

// A text of n characters, words of four letters between blanks.
QString shoppingWords(int n) {
    // A blank falls on every fifth place while the letters run on with i: "abcd fghi klmn". The
    // breaks are therefore known, and a cut text shows where it was cut.
    QString text;
    for (int i = 0; text.size() < n; ++i)
        text += (i % 5 == 4 ? QLatin1Char(' ') : QChar(u'a' + i % 26));
    return text.left(n);
}

std::vector<PrintCase> printCases() {
    // The answers follow the order of the questions. Cases with ticked rows need just the first;
    // the blank list is offered when nothing is ticked, so those cases bring a second. In
    // ShoppingLongList the page breaks after article 45, and article 46 takes the same height,
    // 578.0625, as the first row of a first page.
    return {
        {"ShoppingByStore",
         [](ShoppingList& t) {
             // The item is 80 characters long, "Long " and 75 more, and the script must hold its
             // first 37 as one text. The count of 4 leaves out the unticked Milk but takes in the
             // ticked row whose item is blank. The bytes are static because Article keeps just a
             // pointer.
             static const QByteArray longItem = QString("Long " + shoppingWords(75)).toLatin1();
             t.addArticles({
                 {"Bread", "Baker", 2.5, true},
                 {longItem.constData(), "Corner", 4.0, true},
                 {"Apples", "Market", {}, true},
                 {"Milk", "Corner", 1.0, false},
                 {"  ", "Corner", 9.0, true},
             });
         },
         {vbYes},
         {"\"NUMBER OF RECORDS LISTED: 4\"",
          "\"" + QString("Long " + shoppingWords(75)).left(37) + "\""}},
        {"ShoppingBlankList",
         [](ShoppingList& t) {
             // Apples is inserted last but expected on the first line, so the blank list is sorted
             // by item. Its rows print although neither is ticked.
             t.addArticles({{"Bread", "Baker", 2.5, false}, {"Apples", "Market", 1.0, false}});
         },
         {vbNo, vbYes},
         {"LPRINT 122,578.0625, \"Apples\"\nLPRINT 5018,578.0625, \"Market\"\nLINE",
          "\"NUMBER OF RECORDS LISTED: 2\""}},
        {"ShoppingEmptyTable",
         [](ShoppingList&) {},
         {vbNo, vbYes},
         {"\"NUMBER OF RECORDS LISTED: 0\""}},
        {"ShoppingLongList",
         [](ShoppingList& t) { t.addTicked(50); },
         {vbNo},
         {"\"Article 45\"", "NEWPAGE", "LPRINT 122,578.0625, \"Article 46\""}},
        {"ShoppingBreakAmongBlankLines", // the new page has eleven blank lines
         [](ShoppingList& t) { t.addTicked(40); },
         {vbNo},
         {"FONTBOLD = FALSE\nLINE (0.5,577.5625)-STEP(12240,0),0,\nLINE (0.5,866.84375)",
          "LINE (0.5,3954.65625)-STEP(12240,0),0,\nLINE (0.5,3975.15625)-STEP(12240,0),0,\n"
          "FONTBOLD = TRUE\nLPRINT 122,3975.656, \"NUMBER OF RECORDS LISTED: 40\""}},
    };
}

// Joins the shopping fixture to a parameter, so each PrintCase runs as a test of its own on a
// freshly emptied table.
class ShoppingGolden : public ShoppingList, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(ShoppingGolden, MatchesTheGoldenScript) {
    const PrintCase& c = GetParam();
    // The order counts: the rows must be stored before the window is built, and the answers queued
    // before the click that asks for them.
    c.fill(*this);
    for (int answer : c.answers)
        dialogs.answer(answer);
    frmShoppingList w;
    w.cmdPrint->click();
    EXPECT_EQ(windows.record.modalShows, 1);
    // Questions are the messages allowed here. An error text, which would not end in a question
    // mark, fails the case and is printed.
    for (const auto& message : dialogs.messages)
        EXPECT_TRUE(message.prompt.endsWith("?")) << message.prompt.toStdString();
    const QStringList body = scriptBody();
    // Joined into one text, so that GoogleTest reports a mismatch as a difference by lines.
    EXPECT_EQ(body.join(QLatin1Char('\n')).toStdString(),
              golden(QLatin1String(c.name)).join(QLatin1Char('\n')).toStdString());
    // Searched in the joined text and not line by line, because some expected entries span several
    // script lines.
    for (const QString& line : c.expectedLines)
        EXPECT_TRUE(body.join('\n').contains(line)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Printouts, ShoppingGolden, ::testing::ValuesIn(printCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoppingList, NothingMarkedAndNoBlankListPrintsNothing) {
    addArticles({{"Bread", "Baker", 2.5, false}});
    // No to sorting by store, then No to the blank list. Both prompts are compared in full and in
    // order, so a further message would fail the test too.
    dialogs.answer(vbNo).answer(vbNo);
    frmShoppingList w;
    w.PrintShoppingList();
    EXPECT_EQ(windows.record.modalShows, 0);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>(
                  {"Do you want to print preview the list by Store and Item Alphabetically?",
                   "No Items are marked for Purchase!\r\nDo you wish to print a blank List?"}));
}

TEST_F(ShoppingList, AnUnreadableDatabaseGivesItsMessageAndNoReport) {
    // Built while the file is still readable, so the message counted below comes from printing and
    // not from opening the window.
    frmShoppingList w;
    QFile::remove(DataPath);
    QFile garbage(DataPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The database is replaced by 4096 bytes of "x": the file exists and has a size, but it is no
    // database.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    w.PrintShoppingList();
    EXPECT_EQ(windows.record.modalShows, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The failed printout must not leave its work file behind.
    EXPECT_FALSE(QFile::exists(folder_.file("PRINT.TMP")));

    frmShoppingList unreadable; // says why its grid stays empty, and stays usable
    // The second message is this window's own; the first came from the printout above.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(unreadable.grdShoppingList->rowCount(), 0);
    // Clear must get through without a readable table, and the footer must still show a sum.
    unreadable.cmdClear->click();
    EXPECT_EQ(footer(unreadable, frmShoppingList::ColTotal), "0.00");
}

} // namespace
