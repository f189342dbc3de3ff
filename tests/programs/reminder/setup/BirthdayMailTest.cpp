/*
 * Runs the birthday greeting pass and the Outlook import prompt with a launcher that records
 * program starts and message boxes that take scripted answers. A birthday test adds Events rows
 * and then calls runOn, which moves the clock, rebuilds the period queries and hands the events
 * query to the sender. Results are read from two places: the recorded command lines and the
 * LASTEMAILDATE stamp in the rows. Stamps last from one pass to the next within a test, so the
 * order of the runOn calls matters.
 */
#include "programs/reminder/setup/BirthdayMail.h"

#include "programs/reminder/basQueries.h"
#include "tests/programs/reminder/HubFixture.h"

namespace {

// Birthdays at a fixed day of 2005; the events query of "This Week" on view.
class BirthdayMailTest : public HubFixture {
protected:
    BirthdayMailTest() : HubFixture(QDate(2005, 2, 27)) { db_ = createMainDatabase(); }
    ~BirthdayMailTest() override { db_.Close(); }

    void addBirthday(const QString& name, QDate born, bool email, const QString& address,
                     const QString& subject = "BIRTHDAY", const QString& stamp = {}) {
        // The whole birth date is stored, year included, so the pass itself must bring it into the
        // current year: 03/03/1970 is greeted as 03/03/2005. Without a stamp argument the row
        // counts as not yet greeted.
        db_.Execute("INSERT INTO [Events] ([DATE], [SUBJECT], [EVENT], [EMAIL], [EMAILADDRESS], "
                    "[LASTEMAILDATE]) VALUES (?, ?, ?, ?, ?, ?)",
                    {VbDate::fromDate(born), subject, name, email, address, stamp});
    }
    // Looks the row up by its EVENT text and reads the first match, so a test must give its rows
    // distinct names and ask only for names it added.
    QString stamp(const QString& name) {
        dao::Recordset rs = db_.OpenRecordset(
            "SELECT [LASTEMAILDATE] FROM [Events] WHERE [EVENT]=?", dao::dbOpenSnapshot, {name});
        return rs[0].toString();
    }
    // A pass on the given day, the next week's events on view.
    void runOn(QDate day) {
        // The clock gives the date that is stamped, while the period texts bound the query. Both
        // must be set before BuildPeriodQueries, or the pass would work on the previous day's
        // week. For 27/02/2005 the period ends on 06/03/2005.
        clock_.set(QDateTime(day, QTime(9, 0)));
        PeriodStart = ShortDateText(VbDate::fromDate(day));
        PeriodEnd = ShortDateText(VbDate::fromDate(day.addDays(7)));
        BuildPeriodQueries();
        SendBirthdayEmails(EventsSQL, "Sam");
    }
    QStringList greetedAddresses() const {
        QStringList addresses;
        // The address is the last argument of the mail command, after "--to"; the plain text test
        // below pins that order.
        for (const StartedProgram& p : launcher.started)
            addresses << p.arguments.last();
        return addresses;
    }

    dao::Database db_;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;
};

// The stamp limits greetings to one a day, not one a birthday: 27 and 28 February each start the
// mail program once for 3 March. On 4 March the period runs to 11 March and no longer holds the
// birthday, so the count stays at 2.
TEST_F(BirthdayMailTest, GreetingIsOfferedOnceADayWithinTheWeekBefore) {
    addBirthday("Ann Lee", QDate(1970, 3, 3), true, "ann@example.com");
    runOn(QDate(2005, 2, 27));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(stamp("Ann Lee"), "27/02/2005");
    runOn(QDate(2005, 2, 27)); // a second start the same day
    EXPECT_EQ(launcher.started.size(), 1u);
    runOn(QDate(2005, 2, 28));
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(stamp("Ann Lee"), "28/02/2005");
    runOn(QDate(2005, 3, 4)); // past
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Each of the four rows falls on 1 March, inside the period, so only the mark, the address and the
// subject can keep one out. An address of spaces counts as none, and the subject matches in any
// case. Rows passed over get no stamp.
TEST_F(BirthdayMailTest, OnlyMarkedBirthdaysWithAnAddressAreOffered) {
    addBirthday("No Mail", QDate(1980, 3, 1), false, "x@example.com");
    addBirthday("No Address", QDate(1980, 3, 1), true, "   ");
    addBirthday("Mixed Case", QDate(1980, 3, 1), true, "mixed@example.com", "Birthday");
    addBirthday("Wedding", QDate(1980, 3, 1), true, "w@example.com", "ANNIVERSARY");
    runOn(QDate(2005, 2, 27));
    EXPECT_EQ(greetedAddresses(), QStringList{"mixed@example.com"});
    EXPECT_EQ(stamp("No Mail"), "");
    EXPECT_EQ(stamp("No Address"), "");
}

// 2005 has no 29 February, so the 1984 date moves to 1 March, which is still within the week from
// 27 February. The body is found as the argument after "--body".
TEST_F(BirthdayMailTest, LeapDayBirthdayFallsOnTheFirstOfMarch) {
    addBirthday("Leap", QDate(1984, 2, 29), true, "leap@example.com");
    runOn(QDate(2005, 2, 27));
    ASSERT_EQ(launcher.started.size(), 1u);
    const QStringList& args = launcher.started[0].arguments;
    EXPECT_TRUE(args[args.indexOf("--body") + 1].contains("on the 01/03/2005"));
}

// The addresses differ only in case and count as one. The second row must be stamped too, or a
// later pass that day would greet the same person again.
TEST_F(BirthdayMailTest, TwoRowsOfOneAddressGetOneGreetingAndBothStamps) {
    addBirthday("Ann Lee", QDate(1970, 3, 3), true, "ann@example.com");
    addBirthday("Ann Lee (copy)", QDate(1970, 3, 3), true, "ANN@example.com");
    runOn(QDate(2005, 2, 27));
    EXPECT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(stamp("Ann Lee"), "27/02/2005");
    EXPECT_EQ(stamp("Ann Lee (copy)"), "27/02/2005");
}

// The name reaches the body with its apostrophe and angle brackets unchanged, since the text is
// neither HTML nor part of a quoted command line. The whole list is compared, so a change in the
// order of the arguments also fails here.
TEST_F(BirthdayMailTest, GreetingGoesToTheMailProgramAsPlainText) {
    addBirthday("O'Brien <b>", QDate(1970, 3, 3), true, "ob@example.com");
    runOn(QDate(2005, 2, 27));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "xdg-email");
    const QStringList expected = {
        "--utf8",
        "--subject",
        "Happy Birthday",
        "--body",
        "Dear O'Brien <b>\n\nHope You Have a Very Happy Birthday on the 03/03/2005\n\n\u2026 Sam\n",
        "--to",
        "ob@example.com"};
    EXPECT_EQ(launcher.started[0].arguments, expected);
}

// Proper case covers the letter after "Mc" as well: "mary mcdonald" becomes "Mary McDonald". The
// line break in the expected start proves that nothing follows the name.
TEST_F(BirthdayMailTest, TheGreetingNamesThePersonInProperCase) {
    addBirthday("mary mcdonald", QDate(1970, 3, 3), true, "mary@example.com");
    runOn(QDate(2005, 2, 27));
    ASSERT_EQ(launcher.started.size(), 1u);
    const QStringList& args = launcher.started[0].arguments;
    EXPECT_TRUE(args[args.indexOf("--body") + 1].startsWith("Dear Mary McDonald\n"))
        << args[args.indexOf("--body") + 1].toStdString();
}

// Two greetings are due but a failed start is reported once. Since neither row was stamped, a
// second pass on the same day can still send them.
TEST_F(BirthdayMailTest, NoMailProgramLeavesTheRowsForTheNextStartWithOneMessage) {
    launcher.startSucceeds = false;
    addBirthday("Ann Lee", QDate(1970, 3, 3), true, "ann@example.com");
    addBirthday("Bob Ray", QDate(1970, 3, 2), true, "bob@example.com");
    runOn(QDate(2005, 2, 27));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(stamp("Ann Lee"), "");
    EXPECT_EQ(stamp("Bob Ray"), "");
    launcher.startSucceeds = true;
    runOn(QDate(2005, 2, 27));
    EXPECT_EQ(stamp("Ann Lee"), "27/02/2005");
}

// The clock stands at 31/03/2005, from which the tests count back their import dates. The import
// itself is a callback that only counts its calls.
class OutlookPromptTest : public HubFixture {
protected:
    OutlookPromptTest() : HubFixture(QDate(2005, 3, 31)) {}
    int imports = 0;
    void prompt(bool contacts = true, bool outlook = true) {
        PromptOutlookImport(contacts, outlook, [this] { ++imports; });
    }
    ScriptedDialogs dialogs;
};

// Thirty days is the first count that asks. No leaves the old date in place, which is why the
// second prompt on the same day asks again; Yes runs the import and stores today's date.
TEST_F(OutlookPromptTest, AsksAfterThirtyDaysAndStampsOnlyAfterYes) {
    setting("LastOutlookImportDate", "02/03/2005"); // 29 days before
    prompt();
    EXPECT_TRUE(dialogs.messages.empty());

    setting("LastOutlookImportDate", "01/03/2005"); // 30 days before
    dialogs.answer(vbNo);
    prompt();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Update Outlook Contacts");
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNoCancel | vbExclamation);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Periodically, you should import your updated or new Outlook Contacts! \n"
              "Depending on the number of Outlook Contacts, this may take a few minutes\n"
              "Do you want to Update Now?");
    EXPECT_EQ(imports, 0);
    EXPECT_EQ(setting("LastOutlookImportDate"), "01/03/2005");

    dialogs.answer(vbYes);
    prompt();
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(setting("LastOutlookImportDate"), "31/03/2005");
}

// Without contacts, without Outlook, or with the setting at FALSE, no question appears. With all
// three in place and no import date stored, the prompt counts as due.
TEST_F(OutlookPromptTest, StaysQuietWithoutContactsOutlookOrTheSetting) {
    prompt(false, true);
    prompt(true, false);
    setting("OutlookPrompt", "FALSE");
    prompt();
    EXPECT_TRUE(dialogs.messages.empty());
    setting("OutlookPrompt", "TRUE");
    prompt(); // never imported
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

} // namespace
