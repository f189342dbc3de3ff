/*
 * Prints gift summaries from a scratch database and checks the script they leave in PRINT.TMP, the
 * preview shown and the messages raised. The fixture resets the report engine and creates the
 * database before each test, and the test then adds its rows and calls PrintGiftsSummary.
 */
#include "programs/gifts/basGiftsReports.h"

#include "platform/forms/MessageBox.h"
#include "tests/programs/gifts/GiftsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

#include <QFile>

namespace {

class GiftsReport : public GiftsFixture {
protected:
    GiftsReport() {
        ResetReportEngine();
        createDatabase();
    }
    // Runs before the base fixture is torn down, so the script file is let go first.
    ~GiftsReport() override { ScriptFile.reset(); }
    // Leaves out the first four lines of the script, so the goldens hold only what follows them.
    QString script() const {
        return ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4).join('\n');
    }
    // The items carry the ID of the name row just added. A stocking amount of 0 adds no filler row
    // at all, rather than one that costs nothing.
    void addPerson(const QString& occasion, const QString& name, double gift, double stocking) {
        const int id = addName(occasion, name);
        addItem("GIFT", id, occasion, name, "Gift", gift);
        if (stocking > 0)
            addItem("STOCKING", id, occasion, name, "Filler", stocking);
    }

    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

// The amounts sit near the edges: Spree costs 30 + 0.01 against a budget of 30, one cent over, and
// Jo's gift equals the budget of 4.95 while a filler of 25 is also stored. Long needs its 70 names
// to fill a second page, and Empty has no rows.
TEST_F(GiftsReport, SummariesMatchTheirGoldens) {
    addPerson("Xmas", "Ann", 20.95, 12.95);
    addPerson("Xmas", "Bo's", 34.95, 0);
    addPerson("Jo's BIRTHDAY", "Jo", 4.95, 25);
    addPerson("Spree", "Cy", 30, 0.01);
    for (int i = 1; i <= 70; ++i)
        addPerson("Long", QStringLiteral("Person %1").arg(i), i, 1);
    const struct {
        const char* occasion;
        double budget;
        const char* golden;
    } cases[] = {
        {"Xmas", 100, "two-columns.txt"}, {"Jo's BIRTHDAY", 4.95, "birthday.txt"},
        {"Empty", 0, "no-names.txt"},     {"Spree", 30, "over-budget.txt"},
        {"Long", 3000, "two-pages.txt"},
    };
    for (const auto& c : cases) {
        PrintGiftsSummary(c.occasion, c.budget);
        expectGolden(script(), QStringLiteral("tests/programs/gifts/summary/") + c.golden);
    }
    // One modal preview for each of the five summaries.
    EXPECT_EQ(windows_.record.modalShows, 5);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A gift whose cost was left empty prints and adds nothing.
TEST_F(GiftsReport, AnEmptyCostAddsNothing) {
    const int ann = addName("Xmas", "Ann");
    addItem("GIFT", ann, "Xmas", "Ann", "Book", 1);
    addRow("GIFT", {{"ID", ann}, {"Gift", "Unpriced"}, {"OCCASION", "Xmas"}, {"Name", "Ann"}});
    // Only the book counts, so 21 - 1 leaves 20.00 under budget.
    PrintGiftsSummary("Xmas", 21);
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_TRUE(script().contains("20.00")) << script().toStdString();
    EXPECT_TRUE(script().contains("(UNDER BUDGET)"));
}

TEST_F(GiftsReport, AnUnreadableDatabaseGivesItsMessageAndNoReport) {
    QFile::remove(GiftsDBPath);
    QFile file(GiftsDBPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    // Closing writes the text out before the report tries to open the file.
    file.close();
    PrintGiftsSummary("Xmas", 10);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].flags & vbCritical, vbCritical);
    // The failure has to come before the script is begun, or a partial PRINT.TMP would be left
    // behind.
    EXPECT_FALSE(QFile::exists(folder_.file("PRINT.TMP")));
    EXPECT_EQ(windows_.record.modalShows, 0);
}

} // namespace
