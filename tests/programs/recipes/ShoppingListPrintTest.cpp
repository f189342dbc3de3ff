// The recipes program's printout of the main database's shopping list: its
// own headings, the widths as printed, the program's date display.

#include "tests/programs/recipes/RecipesFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

#include "platform/forms/MessageBox.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {

struct Article {
    QString item;
    QString store;
    dao::Value total;
    bool pick;
};

class ShoppingPrint : public RecipesWindowFixture {
protected:
    ShoppingPrint() : clock_(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {
        ResetReportEngine();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The shopping list is read from the main database at DataPath, not from the recipe
        // database the base class made, so that file is created here too.
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        // The tests count and order rows, so the table must start empty.
        execute("DELETE FROM [SHOPPING]");
        // These tests do not run the start form, which is what fills DateDisplay in the program,
        // so it is given a value here.
        DateDisplay = QStringLiteral("dd/mm/yyyy");
    }
    // The script file is let go before the base class removes the folder that holds it.
    ~ShoppingPrint() override {
        ScriptFile.reset();
        QLocale::setDefault(QLocale::system());
    }
    void execute(const char* sql, const dao::Params& params = {}) {
        // Opened and closed for each statement, so the test holds no connection while the program
        // prints.
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        db.Execute(sql, params);
        db.Close();
    }
    void add(const std::vector<Article>& articles) {
        for (const Article& a : articles)
            execute("INSERT INTO [SHOPPING] ([ITEM],[STORE],[NUMBER],[LASTCOST],[AMOUNT],[TOTAL],"
                    "[PICK]) VALUES (?,?,2,1.5,3,?,?)",
                    {a.item, a.store, a.total, a.pick});
    }
    QString script() const {
        return ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4).join('\n');
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

TEST_F(ShoppingPrint, ListsMatchTheirGoldens) {
    frmRecipes& w = open();
    const QString longItem = QStringLiteral("Flour, strong white, stone ground, organic, 1.5 kg");
    const QString longStore = QStringLiteral("Smith & Sons Wholesale Market");
    // The cases build on each other and must stay in this order. The second removes Milk and
    // prints the rows left from the first, and the third unticks those same rows. Yes to the first
    // question prints by store and No by item; the blank list asks a second question.
    const struct {
        const char* golden;
        const char* before;
        std::vector<Article> articles;
        std::vector<int> answers;
    } cases[] = {
        {"by-store.txt",
         "DELETE FROM [SHOPPING]",
         {{"Bread", "Baker", 2.5, true},
          {longItem, "Corner", 4.0, true},
          {"Apples", longStore, {}, true},
          {"Milk", "Corner", 1.0, false},
          {"  ", "Corner", 9.0, true}},
         {vbYes}},
        {"by-item.txt", "DELETE FROM [SHOPPING] WHERE [ITEM]='Milk'", {}, {vbNo}},
        {"blank.txt", "UPDATE [SHOPPING] SET [PICK]=False", {}, {vbNo, vbYes}},
    };
    for (const auto& c : cases) {
        // The statement runs before the new rows go in; the other way round, the first case would
        // delete its own articles.
        execute(c.before);
        add(c.articles);
        // The answers are queued first because trigger() runs the whole printout, questions
        // included, before it returns.
        for (int answer : c.answers)
            dialogs_.answer(answer);
        w.mnuPrintShoppingList->trigger();
        expectGolden(script(), QStringLiteral("tests/programs/recipes/shopping/") + c.golden);
    }
    EXPECT_EQ(windows_.record.modalShows, 3);
    EXPECT_EQ(dialogs_.messages.back().prompt,
              "No Items are marked for Purchase!\r\nDo you wish to print a blank List?");
}

TEST_F(ShoppingPrint, TheFortySixthRowStartsANewPageAndEachPageIsFramedDownToItsLastLine) {
    frmRecipes& w = open();
    // The number is padded to two digits, Article 01 to Article 46, so that sorting by text gives
    // the same order as counting.
    for (int i = 1; i <= 46; ++i)
        add({{QStringLiteral("Article %1").arg(i, 2, 10, QChar(u'0')), "Corner", 1.25, true}});
    dialogs_.answer(vbNo);
    w.PrintRecipeShoppingList();
    const QString body = script();
    const qsizetype page = body.indexOf("NEWPAGE");
    ASSERT_GT(page, 0);
    // indexOf gives -1 for missing text, which would pass the check against page below, so the row
    // must first be shown to exist.
    EXPECT_GT(body.indexOf("\"Article 45\""), 0);
    EXPECT_LT(body.indexOf("\"Article 45\""), page);
    // Searching from the page break on finds the repeated headings and not those of the first
    // page.
    EXPECT_GT(body.indexOf("\"ITEM\"", page), page);
    EXPECT_GT(body.indexOf("\"Article 46\""), body.indexOf("\"ITEM\"", page));
    EXPECT_TRUE(body.contains("\"NUMBER OF RECORDS LISTED: 46\""));
    // Each page's left border ends on the rule under its last line.
    static const QRegularExpression rule(QStringLiteral("^LINE \\(0\\.5,([0-9.]+)\\)-STEP"));
    // A left border starts at x 0 and has no width, only a height, while the rules start at x 0.5.
    static const QRegularExpression leftBorder(
        QStringLiteral("^LINE \\(0,([0-9.]+)\\)-STEP\\(0,([0-9]+)\\)"));
    double lastRule = -1;
    int borders = 0;
    for (const QString& line : body.split('\n')) {
        // The script is read in print order, so when a border turns up, lastRule holds the rule
        // printed last before it. A border from 100 with height 900 ends at 1000, and that rule
        // must lie within 15 of it.
        if (const QRegularExpressionMatch m = rule.match(line); m.hasMatch())
            lastRule = m.captured(1).toDouble();
        if (const QRegularExpressionMatch m = leftBorder.match(line); m.hasMatch()) {
            ++borders;
            EXPECT_NEAR(m.captured(1).toDouble() + m.captured(2).toDouble(), lastRule, 15)
                << "page " << borders;
        }
    }
    // One border per page; the count also shows that the check inside the loop really ran.
    EXPECT_EQ(borders, 2);
}

TEST_F(ShoppingPrint, AnUnreadableDatabaseGivesItsMessageAndNoReport) {
    // The recipe window opens on its own intact database. Just the main database is replaced with
    // garbage, so the failure belongs to the printout.
    frmRecipes& w = open();
    QFile::remove(DataPath);
    QFile garbage(DataPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    w.PrintRecipeShoppingList();
    EXPECT_EQ(windows_.record.modalShows, 0);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(folder_.file("PRINT.TMP")));
}

} // namespace
