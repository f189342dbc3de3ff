/*
 * Prints an occasion's summary: a line for each name, the totals and the comparison with the
 * budget. The amounts are read in full before the report starts, so a failed read leaves a message
 * and no half-printed page. The drawing calls share one report state (position, font and colour),
 * so their order is the layout. PrintAt's last argument is 1 on the call that ends a line and 0 on
 * those before it.
 */
#include "programs/gifts/basGiftsReports.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/gifts/GiftsAmounts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <cmath>
#include <optional>

namespace {

constexpr long Red = 0x0000FF; // VB colours: &HBBGGRR
constexpr long Blue = 0xFF0000;
constexpr long Black = 0;

const QString Left = QStringLiteral("L");
const QString Right = QStringLiteral("R");

// In the default rounding mode a half goes to the even number: 2500.5 becomes 2500. The result
// must fit a short, at most 32767.
short whole(double twips) {
    return static_cast<short>(std::nearbyint(twips));
}

// The amounts of the occasion; nothing, after the message, when the gifts
// database cannot be read.
std::optional<OccasionAmounts> readAmounts(const QString& occasion, double budget) {
    try {
        // The try covers the sums as well as the opening, so a failing query ends in the same
        // message.
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath, false, true);
        OccasionAmounts amounts = SumOccasion(db, occasion, budget);
        db.Close();
        return amounts;
    } catch (const VbError& e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("Velmo Gifts"));
        return std::nullopt;
    }
}

class SummarySheet {
public:
    SummarySheet(double width, bool birthday) : width_(width), birthday_(birthday) {}

    // With a width of 11000 the left rule starts at 100 with a step of 5300, and the right one at
    // 5500 with a step of 5200, which leaves a space between the columns.
    void leftRule() const { DrawLineStep(100, short(GetCurrentY()), whole(width_ / 2 - 200), 0); }
    void rightRule() const {
        // A birthday has no right column; testing it here lets rules() be called for both kinds of
        // sheet.
        if (!birthday_)
            DrawLineStep(whole(width_ / 2), short(GetCurrentY()), whole(width_ / 2 - 300), 0);
    }
    void rules() const {
        leftRule();
        rightRule();
    }
    static void gap() { SetCurrentY(GetCurrentY() + 25); }
    static void emptyLine() { PrintAt(150, Left, QString(), 1); }

private:
    double width_;
    bool birthday_;
};

} // namespace

void PrintGiftsSummary(const QString& occasion, double budget) {
    if (!CheckPrinter())
        return;
    // Read after the printer check, so without a printer the database is not opened.
    const std::optional<OccasionAmounts> read = readAmounts(occasion, budget);
    if (!read)
        return;
    const OccasionAmounts& amounts = *read;
    const bool birthday = IsBirthday(occasion);
    StartReport(QStringLiteral("Arial"), 10, 1, 1);
    ReportRecording recording;
    const double width = std::nearbyint(GetScaleWidth() - 100);
    const SummarySheet page(width, birthday);
    SetFontSize(10);
    SetFontBold(true);
    PrintAt(whole(width / 2), QStringLiteral("C"), occasion + QStringLiteral(" Summary"), 1);
    page.emptyLine();
    page.rules();
    SetForeColor(Red);
    // For a birthday this is the last text on the line and must end it; otherwise the line stays
    // open for the right column. The later lines with two columns make the same choice.
    PrintAt(2500, Left, QStringLiteral("GIFTS"), birthday ? 1 : 0);
    if (!birthday)
        PrintAt(7000, Left, QStringLiteral("STOCKING STUFFERS"), 1);
    SetForeColor(Black);
    page.rules();
    PrintAt(150, Left, QStringLiteral("NAME"), 0);
    PrintAt(4200, Left, QStringLiteral("AMOUNT"), birthday ? 1 : 0);
    if (!birthday) {
        PrintAt(5750, Left, QStringLiteral("NAME"), 0);
        PrintAt(10000, Left, QStringLiteral("AMOUNT"), 1);
    }
    page.rules();
    ReportBold(0);
    // Both columns line by line, so a long list breaks them together.
    for (const NameAmounts& row : amounts.names) {
        PrintAt(150, Left, row.name, 0);
        // SummaryAmount gives two decimals even for zero, so amounts set with Right line up on the
        // point.
        PrintAt(4900, Right, SummaryAmount(row.gifts), birthday ? 1 : 0);
        if (!birthday) {
            PrintAt(5750, Left, row.name, 0);
            PrintAt(10600, Right, SummaryAmount(row.stockings), 1);
        }
        page.gap();
    }
    page.gap();
    page.rules();
    SetFontBold(true);
    PrintAt(150, Left, QStringLiteral("TOTAL"), 0);
    PrintAt(4900, Right, SummaryAmount(amounts.gifts), birthday ? 1 : 0);
    if (!birthday) {
        PrintAt(5750, Left, QStringLiteral("TOTAL"), 0);
        PrintAt(10600, Right, SummaryAmount(amounts.stockings), 1);
    }
    page.gap();
    page.rules();
    page.emptyLine();
    // From here on only the left column is used, so the right rule is no longer drawn.
    page.leftRule();
    // One column leaves one more empty line before the grand total.
    if (birthday)
        page.emptyLine();
    page.gap();
    PrintAt(150, Left, QStringLiteral("GRAND TOTAL"), 0);
    // For a birthday the stockings are zero, so this repeats the gifts total.
    PrintAt(4900, Right, SummaryAmount(amounts.total()), 1);
    page.leftRule();
    page.emptyLine();
    page.leftRule();
    SetForeColor(Blue);
    page.gap();
    PrintAt(2500, Left, QStringLiteral("SUMMARY"), 1);
    SetForeColor(Black);
    page.leftRule();
    PrintAt(150, Left, QStringLiteral("BUDGET"), 0);
    PrintAt(4900, Right, SummaryAmount(amounts.budget), 1);
    page.leftRule();
    PrintAt(150, Left, QStringLiteral("EXPENDITURE"), 0);
    PrintAt(4900, Right, SummaryAmount(amounts.total()), 1);
    page.leftRule();
    page.gap();
    PrintAt(150, Left, QStringLiteral("VARIATION"), 0);
    const BudgetVerdict verdict = amounts.verdict();
    // The colour stays in force until it is changed, so it covers the verdict alone and goes back
    // to black before the amount.
    SetForeColor(verdict == BudgetVerdict::Under  ? Blue
                 : verdict == BudgetVerdict::Over ? Red
                                                  : Black);
    PrintAt(2000, Left, VerdictText(verdict), 0);
    SetForeColor(Black);
    // Budget minus expenditure, negative when overspent: a budget of 100 with 120.50 spent prints
    // -20.50 beside a red verdict.
    PrintAt(4900, Right, SummaryAmount(amounts.variation()), 1);
    page.gap();
    page.leftRule();
    EndReport();
}
