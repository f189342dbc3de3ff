/*
 * Checks how money amounts are put into words and what a whole printed receipt looks like. The
 * wording cases call AmountInWords directly. The page test runs PrintReceipt with a set clock,
 * test printers and scripted preview windows, then compares the recorded PRINT.TMP with a stored
 * one.
 */
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/ReceiptPrintout.h"
#include "tests/programs/accounts/AccountsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

namespace {

// Expected texts from one dollar up begin with a space, while those below start straight with
// "Zero". Half cents round up, so 0.005 gives 01 cents and 2.675 gives 68, and text that is no
// number reads as zero.
TEST(AmountInWords, WritesDollarsInWordsAndCentsInFigures) {
    struct Case {
        const char* amount;
        const char* words;
    } cases[] = {
        {"0", "Zero dollars and No cents"},
        {"0.05", "Zero dollars and 05 cents"},
        {"1", " One dollar and No cents"},
        {"1.01", " One dollar and 01 cents"},
        {"2.5", " Two dollars and 50 cents"},
        {"13", " Thirteen dollars and No cents"},
        {"20", " Twenty dollars and No cents"},
        {"45.99", " Forty Five dollars and 99 cents"},
        {"100", " One Hundred dollars and No cents"},
        {"115", " One Hundred Fifteen dollars and No cents"},
        {"1000", " One Thousand dollars and No cents"},
        {"1001", " One Thousand One dollars and No cents"},
        {"12000", " Twelve Thousand dollars and No cents"},
        {"123456.78",
         " One Hundred Twenty Three Thousand Four Hundred Fifty Six dollars and 78 cents"},
        {"999999.99",
         " Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine dollars and 99 cents"},
        {"1000000", " One Million dollars and No cents"},
        {"1234567.89", " One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven "
                       "dollars and 89 cents"},
        {"2000001", " Two Million One dollars and No cents"},
        {"-12.5", " Minus Twelve dollars and 50 cents"},
        {"0.005", "Zero dollars and 01 cents"},
        {"2.675", " Two dollars and 68 cents"},
        {"lots", "Zero dollars and No cents"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountInWords(c.amount), c.words) << c.amount;
}

class ReceiptPage : public AccountsFixture {
protected:
    ReceiptPage() : clock_(QDateTime(QDate(2025, 4, 2), QTime(10, 0))) {
        ResetReportEngine();
        createDatabases();
        addRow(AccountsDBPath, "Setup", {{"TradingName", "O'Brien Plumbing"}});
    }
    // The body runs before the members and the base class are destroyed, so ScriptFile is let go
    // while folder_ still exists.
    ~ReceiptPage() override { ScriptFile.reset(); }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

TEST_F(ReceiptPage, PrintsThePayerTheSumInWordsAndTheReference) {
    // The last value is 60 letters, a space and 40 more, which leaves a single place to break a
    // long reference.
    PrintReceipt({"05/03/2025", "1042", "1234.5", "Jo Smith",
                  QString(60, QLatin1Char('a')) + " " + QString(40, QLatin1Char('b'))});
    // The first four recorded lines are dropped, so the stored file starts after them.
    expectGolden(ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4).join("\r\n") + "\r\n",
                 "tests/programs/accounts/fixtures/Receipt.TMP");
    EXPECT_EQ(windows_.record.windowsMade, 1);
}

} // namespace
