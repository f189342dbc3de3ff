// The print-all list of reminders against golden scripts, plus the lines
// that show what each case is about.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "programs/reminder/basQueries.h"
#include "programs/reminder/list/PrintAllReminders.h"

#include "shared/dialogs/frmPreview.h"
#include "shared/reports/PreviewWindow.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

// Each case adds its rows first and prints afterwards, because the report reads the database file
// and the query texts at the moment it runs. The three queries are globals, so a case can replace
// one after SetUp, as the failing-query case does with BillsSQL.
class PrintAllReport : public HubReportTest {
protected:
    void SetUp() override {
        create(SuiteFile::Main);
        DataPath = SuitePaths[SuiteFile::Main];
        DateDisplayFormat = QStringLiteral("dd/mm/yyyy");
        AppointmentsSQL = "SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPTIME]";
        BillsSQL = "SELECT * FROM [BILLS] ORDER BY [DATE]";
        EventsSQL = "SELECT * FROM [EVENTS] ORDER BY [DATE]";
    }
    void appointment(int day, const QString& text) {
        add(SuiteFile::Main,
            "INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)",
            {VbDate::fromDate(QDate(2005, 3, day)), "9:00 AM", text});
    }
    // The amount is a dao::Value so that cases can pass a Currency, a plain integer or an empty
    // value through the same insert.
    void bill(int day, const QString& name, const dao::Value& amount) {
        add(SuiteFile::Main, "INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?)",
            {VbDate::fromDate(QDate(2005, 3, day)), name, amount});
    }
    void event(int day, const QString& subject, const QString& text) {
        add(SuiteFile::Main, "INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
            {VbDate::fromDate(QDate(2005, 3, day)), subject, text});
    }
    // Prints for the code and compares with the golden script of the name.
    QStringList print(const QString& code, const QString& golden) {
        CurrentCategory = code;
        // The count is taken before printing because one case calls this helper twice; each call
        // must add exactly one modal preview.
        const int shown = windows.record.modalShows;
        PrintAllReminders();
        EXPECT_EQ(windows.record.modalShows, shown + 1);
        const QStringList body = scriptBody();
        // The parameter hides the fixture's method of the same name, hence this->golden. A
        // mismatch is recorded without stopping, so the caller still gets the body for its own
        // checks.
        EXPECT_EQ(body.join('\n').toStdString(), this->golden(golden).join('\n').toStdString());
        return body;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one. The match is a
    // case-sensitive substring, so "0.00" would also be found in "10.00", though not in "12.50".
    static int count(const QStringList& body, const QString& text) {
        int n = 0;
        for (const QString& line : body)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
};

TEST_F(PrintAllReport, AnEmptyPeriodPrintsTheTitleAlone) {
    const QStringList body = print("All", "PrintAllEmpty");
    EXPECT_EQ(count(body, "REMINDERS"), 1);
    EXPECT_EQ(count(body, "BILLS"), 0);
    EXPECT_EQ(count(body, "Copyright"), 0);
}

TEST_F(PrintAllReport, BillsOnlyWithAnEmptyAmount) {
    bill(9, "gas", Currency::fromDouble(12.5));
    // An empty amount has to print as 0.00, which the last check of this case looks for on exactly
    // one line.
    bill(10, "water", dao::Value());
    const QStringList body = print("All", "PrintAllBills");
    EXPECT_EQ(count(body, "APPOINTMENTS"), 0);
    EXPECT_EQ(count(body, "EVENTS"), 0);
    EXPECT_EQ(count(body, "12.50"), 1);
    EXPECT_EQ(count(body, "0.00"), 1);
}

TEST_F(PrintAllReport, ThirtyEightAppointmentsBreakThePage) {
    // Days wrap after the 28th: i = 27 gives day 28 and i = 28 gives day 1 again, so visit 29
    // shares its date and time with visit 01. The numbers are padded to two digits.
    for (int i = 0; i < 38; ++i)
        appointment(1 + i % 28, QString("visit %1").arg(i + 1, 2, 10, QChar('0')));
    const QStringList body = print("A", "PrintAll38");
    EXPECT_EQ(count(body, "REMINDERS"), 2);
    EXPECT_EQ(count(body, "APPOINTMENTS"), 2);
    EXPECT_EQ(count(body, "Copyright"), 1);
}

TEST_F(PrintAllReport, LongAndEmptyTextsAndTheSectionOrder) {
    QString words;
    // Each pass adds five characters, so the loop ends after 40 passes at exactly 200.
    while (words.size() < 200)
        words += "word ";
    appointment(1, words.left(200));
    appointment(2, "");
    event(3, "BIRTHDAY", "john");
    bill(4, "gas", 3);
    const QStringList body = print("BE", "PrintAllBillsThenEvents");
    // Searching a string list by regular expression matches whole entries, so the pattern needs .*
    // on both sides to find a heading inside a line.
    EXPECT_LT(body.indexOf(QRegularExpression(".*BILLS.*")),
              body.indexOf(QRegularExpression(".*EVENTS.*")));
    EXPECT_EQ(count(body, "APPOINTMENTS"), 0);
    // The same rows printed under "All" now include the long and the empty appointment, which "BE"
    // left out; the golden script checks how they are laid out.
    print("All", "PrintAllWrapped");
}

TEST_F(PrintAllReport, AFailingQueryEndsTheReportWithItsError) {
    BillsSQL = "SELECT * FROM [NOSUCHTABLE]";
    CurrentCategory = "B";
    // Called directly rather than through print(), which expects a preview to be shown.
    PrintAllReminders();
    EXPECT_EQ(windows.record.modalShows, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains("NOSUCHTABLE"))
        << dialogs.messages[0].prompt.toStdString();
}

// The real preview window, grabbed and closed once it shows.
class GrabbedPreviews final : public PreviewWindowFactory {
public:
    std::unique_ptr<PreviewWindow> create() override {
        auto window = std::make_unique<frmPreview>();
        // A zero timer fires once the event loop runs, which is while the report is showing the
        // window. The window is also the timer's context, so the callback is dropped if the window
        // is destroyed first. The picture must be taken before the close.
        QTimer::singleShot(0, window.get(), [this, w = window.get()] {
            grabbed = w->grab();
            w->close();
        });
        return window;
    }
    QPixmap grabbed;

private:
    // Held as a member, the override lasts as long as this object, so a case must create the
    // object before it prints.
    PreviewWindowSeam::Override override_{*this};
};

TEST_F(PrintAllReport, ThePreviewShowsTheReport) {
    appointment(1, "dentist");
    bill(4, "gas", 3);
    event(3, "BIRTHDAY", "john");
    GrabbedPreviews previews;
    CurrentCategory = "All";
    PrintAllReminders();
    ASSERT_FALSE(previews.grabbed.isNull());
    // The picture is written to disk when the variable names a folder; unset or empty, the case
    // ends after checking that something was grabbed.
    if (const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS"); !shots.isEmpty())
        previews.grabbed.save(shots + "/print-all-preview.png");
}

} // namespace
