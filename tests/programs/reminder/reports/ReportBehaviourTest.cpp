// What the hub's reports do around their pages: no rows, a database that
// cannot be read, no printer, no log-in, the preview's caption and E-Mail,
// the shared database handle, and the Print menu's table of builders.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/reports/HubReports.h"
#include "programs/reminder/setup/PeriodListReport.h"
#include "shared/reports/AddressBook.h"
#include "shared/reports/Labels.h"
#include "shared/reports/SharedLists.h"

#include <QGuiApplication>

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. A std::function lets a row hold either a plain function or a lambda that supplies
// arguments. The message is compared as a whole.
struct EmptyList {
    const char* name;
    SuiteFile file;
    std::function<void()> run;
    const char* message;
};

class EmptyLists : public HubReportTest, public ::testing::WithParamInterface<EmptyList> {};

class HubReports : public HubReportTest {
protected:
    // Looks for the script in the fixture's own folder. A report that ends with an error must not
    // leave one there.
    bool scriptExists() const { return QFile::exists(folder_.file(QStringLiteral("PRINT.TMP"))); }
};

const char* const kNoRecords = "No Records Applicable for this Report";

} // namespace

// The file is created with its tables but without rows. A user name is set for every row of the
// table because the journal and password lists end silently when nobody is logged in, and the
// expected message would then never come.
TEST_P(EmptyLists, SayTheyHaveNothingAndOpenNoPreview) {
    create(GetParam().file);
    CurrentUserName = QStringLiteral("ANNA");
    AppointmentsSQL = QStringLiteral("SELECT * FROM [APPOINTMENTS]");
    GetParam().run();
    // Comparing the whole list checks the text and also that it was said exactly once.
    EXPECT_EQ(messageTexts(), std::vector<QString>{QLatin1String(GetParam().message)});
    EXPECT_EQ(windows.record.modalShows, 0);
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("PRINT.TMP"))));
    // A null override cursor means that a busy cursor set during the report has been taken off
    // again, on this early way out too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// An unknown kind, "X", must end like a period list without rows. The last argument turns each
// row's name into the test's suffix, so a failure names the list concerned.
INSTANTIATE_TEST_SUITE_P(
    Hub, EmptyLists,
    ::testing::Values(EmptyList{"Appointments", SuiteFile::Main,
                                [] { PrintPeriodList(QStringLiteral("A")); },
                                "No Records to Preview"},
                      EmptyList{"UnknownKind", SuiteFile::Main,
                                [] { PrintPeriodList(QStringLiteral("X")); },
                                "No Records to Preview"},
                      EmptyList{"ToDo", SuiteFile::Main, PrintToDoList, "No Records to Preview"},
                      EmptyList{"Notes", SuiteFile::Notes, PrintNotesList, kNoRecords},
                      EmptyList{"Journal", SuiteFile::Journal, PrintJournal, kNoRecords},
                      EmptyList{"Passwords", SuiteFile::Passwords, PrintPasswordList, kNoRecords},
                      EmptyList{"Backup", SuiteFile::Main, PrintBackupFileList, kNoRecords},
                      EmptyList{"Phone", SuiteFile::Contacts, [] { PrintPhoneList(); }, kNoRecords},
                      EmptyList{"Inventory", SuiteFile::Assets, PrintInventoryList, kNoRecords},
                      EmptyList{"Movies", SuiteFile::Movies, PrintMoviesList, kNoRecords},
                      EmptyList{"AddressBook", SuiteFile::Contacts,
                                [] { PrintAddressBook(true, true); }, kNoRecords},
                      EmptyList{"Labels", SuiteFile::Main,
                                [] {
                                    // PrintLabels takes the start position by reference and
                                    // changes it, so it needs a variable rather than a literal.
                                    short start = 1;
                                    PrintLabels({}, start);
                                },
                                "No Selected Labels to Print"}),
    [](const auto& info) { return std::string(info.param.name); });

// No file is created here, so opening the database is what fails. The message must carry the full
// path of the missing file.
TEST_F(HubReports, AMissingDatabaseEndsTheListWithTheError) {
    PrintBooksList();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              QStringLiteral("Could not find file '%1'.").arg(BooksDBPath));
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    // This asks for more than no modal show: the preview window must not even have been made.
    EXPECT_EQ(windows.record.windowsMade, 0);
    EXPECT_FALSE(scriptExists());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HubReports, ALockedDatabaseEndsTheListWithTheError) {
    create(SuiteFile::Music);
    // The second argument opens the file exclusively. The handle has to stay in scope until the
    // report has run, or the file would be free again and the list would open it.
    dao::Database holder = dao::DBEngine::OpenDatabase(MusicDBPath, true);
    PrintMusicList();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("already opened exclusively")))
        << "[" << dialogs.messages[0].prompt.toStdString() << "]";
    EXPECT_FALSE(scriptExists());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Here the database opens and the query fails, a later point than in the two cases before, yet the
// outcome must be the same: one message and no script.
TEST_F(HubReports, AFailingQueryEndsTheListWithTheError) {
    create(SuiteFile::Main);
    AppointmentsSQL = QStringLiteral("SELECT * FROM [NO SUCH TABLE]");
    PrintPeriodList(QStringLiteral("A"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("NO SUCH TABLE")));
    EXPECT_FALSE(scriptExists());
}

// The contacts file has no rows, which with a printer would give the "no records" message. Silence
// therefore shows that the printer is checked before the rows are.
TEST_F(HubReports, WithoutAPrinterNothingHappens) {
    printers.installed = 0;
    create(SuiteFile::Contacts);
    short start = 1;
    PrintLabels({{"A", "", "", "", "", ""}}, start);
    PrintPhoneList();
    PrintAddressBook(false, false);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(windows.record.windowsMade, 0);
}

// CurrentUserName is not set in this case. Both tables are empty, and with a user the lists would
// say so, so the absence of messages shows that the log-in is checked first.
TEST_F(HubReports, JournalAndPasswordsNeedALogIn) {
    create(SuiteFile::Journal);
    create(SuiteFile::Passwords);
    PrintJournal();
    PrintPasswordList();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(windows.record.windowsMade, 0);
}

// The apostrophe in the user name would break a query that pasted it in unescaped. Both runs must
// reach a preview, which shows that the row was found under that name.
TEST_F(HubReports, PasswordsAreMaskedUnlessAskedForAndThenNotOfferedForEMail) {
    create(SuiteFile::Passwords);
    add(SuiteFile::Passwords,
        "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERNAME],[PASSWORD],[USERSNAME]) VALUES "
        "(?,?,?,?)",
        {"Bank", "anna1", "s3cret", "O'NEIL"});
    CurrentUserName = QStringLiteral("O'NEIL");
    PrintPasswordList();
    // The answer must be in place before the second run asks. The first run has none, and its
    // preview still offers E-Mail; after a Yes the second must not.
    dialogs.answer(vbYes);
    PrintPasswordList();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].prompt, QStringLiteral("Print the passwords in full?"));
    // vbDefaultButton2 makes No the default, so pressing Enter does not print the passwords in
    // full.
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbQuestion | vbDefaultButton2);
    ASSERT_EQ(windows.record.shown.size(), 2u);
    EXPECT_TRUE(windows.record.shown[0].email);
    EXPECT_FALSE(windows.record.shown[1].email);
}

// The order of the three prints is the point. The appointments list hides E-Mail but has no rows
// and shows no preview, so its setting must not carry over to the music list, which shows next
// with E-Mail and the usual caption. The bills list then does show a preview, without E-Mail and
// with its own caption.
TEST_F(HubReports, PeriodListsHideEMailOnlyOnAPreviewTheyShow) {
    create(SuiteFile::Main);
    create(SuiteFile::Music);
    add(SuiteFile::Music, "INSERT INTO [MUSIC] ([TITLE]) VALUES (?)", {"Album"});
    add(SuiteFile::Main, "INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?)",
        {day(2005, 3, 1), "Gas", Currency::fromDouble(3)});
    AppointmentsSQL = QStringLiteral("SELECT * FROM [APPOINTMENTS]");
    BillsSQL = QStringLiteral("SELECT * FROM [BILLS]");
    PrintPeriodList(QStringLiteral("A")); // no rows
    PrintMusicList();
    PrintPeriodList(QStringLiteral("B"));
    // Two previews from three prints: shown[0] is the music list and shown[1] the bills.
    ASSERT_EQ(windows.record.shown.size(), 2u);
    EXPECT_TRUE(windows.record.shown[0].email);
    EXPECT_EQ(windows.record.shown[0].caption, QStringLiteral("Print Preview"));
    EXPECT_FALSE(windows.record.shown[1].email);
    EXPECT_EQ(windows.record.shown[1].caption, QStringLiteral("Velmo Reminder Pro 1 - REPORT"));
}

TEST_F(HubReports, ListsLeaveTheSharedDatabaseAlone) {
    create(SuiteFile::Main);
    create(SuiteFile::Books);
    add(SuiteFile::Books, "INSERT INTO [BOOKS] ([TITLE]) VALUES (?)", {"Book"});
    // The shared handle is put on the main file while the list reads another one. Afterwards it
    // must be open and still name the main file, so the list may neither close it nor point it at
    // the books.
    SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    PrintBooksList();
    EXPECT_EQ(windows.record.modalShows, 1);
    ASSERT_TRUE(SharedDatabase.isOpen());
    EXPECT_EQ(SharedDatabase.Name(), DataPath);
}

// A second, separate open of a file held exclusively fails, as the locked music file shows. The
// journal can print here only by going through the handle that already holds it.
TEST_F(HubReports, TheJournalIsReadThroughTheHandleThatHoldsIt) {
    create(SuiteFile::Journal);
    add(SuiteFile::Journal,
        "INSERT INTO [Journal] ([DATE],[USERNAME],[NOTESDISPLAY]) VALUES "
        "(?,?,?)",
        {day(2005, 3, 1), "ANNA", "Entry"});
    CurrentUserName = QStringLiteral("ANNA");
    // The main window holds the journal exclusively while it is on view.
    const dao::Database held = OpenProtectedFile(SuitePaths[SuiteFile::Journal]);
    PrintJournal();
    EXPECT_EQ(windows.record.modalShows, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(SharedDatabase.isOpen());
    // Asking for the file again after the report must still succeed and give a database of the
    // same name, so printing has not taken the journal away from its holder.
    EXPECT_EQ(OpenProtectedFile(SuitePaths[SuiteFile::Journal]).Name(), held.Name());
}

// A list ordered by a text puts an accented letter beside its base letter,
// case ignored: not after Z.
TEST_F(HubReports, AListPutsAccentedTitlesBesideTheirBaseLetter) {
    create(SuiteFile::Movies);
    for (const char* title : {"Zorro", "THE KEEPER", "\u00C9mile", "emma", "adam"})
        add(SuiteFile::Movies, "INSERT INTO [MOVIES] ([TITLE]) VALUES (?)",
            {QString::fromUtf8(title)});
    PrintMoviesList();
    // Collects the titles in the order they first appear. The quotes around each title make it
    // match a whole printed text, and the contains check keeps a title that is printed again from
    // being listed twice.
    QStringList printed;
    for (const QString& line : scriptBody())
        for (const QString title : {"Zorro", "THE KEEPER", "\u00C9mile", "emma", "adam"})
            if (line.contains('"' + title + '"') && !printed.contains(title))
                printed << title;
    EXPECT_EQ(printed, QStringList({"adam", "\u00C9mile", "emma", "THE KEEPER", "Zorro"}));
}

TEST_F(HubReports, ALongLabelStaysInsideItsLabel) {
    // The phrase is 32 characters long, so four copies make 128. The checks below accept a first
    // line of 30 to 127 characters that begins the name: cut, but not to almost nothing.
    const QString name = QStringLiteral("THE VERY LONG NAME OF A COMPANY ").repeated(4);
    QStringList street;
    // Twelve street lines in one field are more than the label can hold, so the surplus has to be
    // left out rather than run on downwards.
    for (int i = 1; i <= 12; ++i)
        street << QStringLiteral("Line %1").arg(i);
    short start = 1;
    PrintLabels(
        {{name, street.join("\r\n"), "Town", "ST", "1234", "Australia"}, {"B", "", "", "", "", ""}},
        start);
    QStringList left;  // the first label's lines
    QStringList right; // the label beside it
    for (const QString& line : scriptBody()) {
        // Labels are told apart by the x position that opens each print command: 273 is the left
        // column and 6113 the one beside it. The comma in the prefix keeps a longer number such as
        // 2730 from matching.
        if (line.startsWith("LPRINT 273,")) {
            // Splitting at commas puts y in the second field, so a line that starts "LPRINT
            // 273,1200," gives 1200. Splitting at quotes gives the printed text in the same way.
            const float y = line.section(',', 1, 1).toFloat();
            EXPECT_LT(y, 2846) << "printed into the label below: " << line.toStdString();
            // A line at 2846 or lower on the page has already failed the check above. It is kept
            // out of the list so that the later checks see just the first label's own lines.
            if (y < 2846)
                left << line.section('"', 1, 1);
        } else if (line.startsWith("LPRINT 6113,")) {
            right << line.section('"', 1, 1);
        }
    }
    // Must stop the case when nothing was collected, because first() needs a list that is not
    // empty.
    ASSERT_FALSE(left.isEmpty());
    EXPECT_TRUE(name.startsWith(left.first()));
    EXPECT_LT(left.first().size(), name.size()) << "the name is cut to the label";
    EXPECT_GE(left.first().size(), 30);
    // The street follows the name directly, so the cut name takes up one line and does not wrap.
    EXPECT_EQ(left.mid(1, 2), (QStringList{"Line 1", "Line 2"}));
    // The second label has a name and five empty fields; the empty ones must not print lines of
    // their own.
    EXPECT_EQ(right, QStringList{"B"});
}

TEST_F(HubReports, LabelsAdvanceTheStartPosition) {
    // Three labels from position 13 take 13, 14 and, on a new sheet, 1, so the next free position
    // handed back is 2. The caller's variable is updated so that a later print can go on from
    // there.
    short start = 13;
    PrintLabels({{"A", "", "", "", "", ""}, {"B", "", "", "", "", ""}, {"C", "", "", "", "", ""}},
                start);
    EXPECT_EQ(start, 2);
    start = 15;
    PrintLabels({{"A", "", "", "", "", ""}}, start);
    EXPECT_EQ(start, 2); // 15 counts as 1
}

namespace {

// The item is the menu name passed to PrintReport and also the test's suffix. The title is matched
// in full, including the date where the report prints one.
struct PrintItem {
    const char* item;
    const char* title; // the centred title the builder prints
};

// Every list gets a row whichever item is tested. A menu name tied to the wrong builder would
// therefore still print a report, and its title is what gives it away.
class PrintItems : public HubReportTest, public ::testing::WithParamInterface<PrintItem> {
protected:
    // One row in every table a Print menu item reads.
    void fillEveryList() {
        // All the files are made before any row goes in, since each insert needs its table to
        // exist.
        for (SuiteFile file :
             {SuiteFile::Main, SuiteFile::Notes, SuiteFile::HowTo, SuiteFile::Journal,
              SuiteFile::Passwords, SuiteFile::Contacts, SuiteFile::Assets, SuiteFile::Books,
              SuiteFile::Movies, SuiteFile::Music})
            create(file);
        const VbDate when = day(2005, 3, 1);
        add(SuiteFile::Main, "INSERT INTO [APPOINTMENTS] ([DATE],[APPOINTMENT]) VALUES (?,?)",
            {when, "A"});
        add(SuiteFile::Main, "INSERT INTO [BILLS] ([DATE],[BILL]) VALUES (?,?)", {when, "B"});
        add(SuiteFile::Main, "INSERT INTO [EVENTS] ([DATE],[EVENT]) VALUES (?,?)", {when, "E"});
        add(SuiteFile::Main, "INSERT INTO [TODO] ([TODO],[ACTIONED]) VALUES (?,?)", {"T", false});
        add(SuiteFile::Main, "INSERT INTO [FILEBACKUP] ([FILENAME]) VALUES (?)", {"F"});
        add(SuiteFile::Notes, "INSERT INTO [NOTES] ([DATE],[NOTES]) VALUES (?,?)", {when, "N"});
        add(SuiteFile::HowTo, "INSERT INTO [HowTo] ([SUBJECT]) VALUES (?)", {"H"});
        // The journal and password rows carry the name that CurrentUserName is given at the end,
        // so that they belong to the user who is logged in.
        add(SuiteFile::Journal, "INSERT INTO [Journal] ([DATE],[USERNAME]) VALUES (?,?)",
            {when, "ANNA"});
        add(SuiteFile::Passwords,
            "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERSNAME]) VALUES "
            "(?,?)",
            {"P", "ANNA"});
        // All three flags are set so that this single contact can serve the phone, Christmas card
        // and emergency lists alike.
        add(SuiteFile::Contacts,
            "INSERT INTO [Contacts] ([LastName],[PRINT],[ChristmasCard],"
            "[Emergency]) VALUES (?,?,?,?)",
            {"C", true, true, true});
        add(SuiteFile::Assets, "INSERT INTO [INVENTORY] ([ITEM]) VALUES (?)", {"I"});
        add(SuiteFile::Books, "INSERT INTO [BOOKS] ([TITLE]) VALUES (?)", {"K"});
        add(SuiteFile::Movies, "INSERT INTO [MOVIES] ([TITLE]) VALUES (?)", {"V"});
        add(SuiteFile::Music, "INSERT INTO [MUSIC] ([TITLE]) VALUES (?)", {"U"});
        // The period lists take their rows from these globals, so each of the three needs a query
        // here as well as a row in its table.
        AppointmentsSQL = QStringLiteral("SELECT * FROM [APPOINTMENTS]");
        BillsSQL = QStringLiteral("SELECT * FROM [BILLS]");
        EventsSQL = QStringLiteral("SELECT * FROM [EVENTS]");
        CurrentUserName = QStringLiteral("ANNA");
    }
};

} // namespace

TEST_P(PrintItems, CallTheirBuilder) {
    fillEveryList();
    PrintReport(QLatin1String(GetParam().item));
    EXPECT_EQ(windows.record.modalShows, 1);
    // One matching line anywhere in the script is enough. The command prefix limits the search to
    // centred text, and the comma and opening quote in front of the title make the comparison
    // exact: a longer title that merely ends in BILLS does not pass.
    bool titled = false;
    for (const QString& line : scriptBody())
        titled = titled ||
                 (line.startsWith(QLatin1String("CPRINT")) &&
                  line.endsWith(QStringLiteral(", \"%1\"").arg(QLatin1String(GetParam().title))));
    EXPECT_TRUE(titled) << GetParam().title;
}

// The rows are dated 1 March 2005 while the titles say 09/03/2005, day first, so the "as at" date
// does not come from the data. Five of the titles carry no date, and the journal's also names the
// user.
INSTANTIATE_TEST_SUITE_P(
    Hub, PrintItems,
    ::testing::Values(PrintItem{"mnuPrintAppointments", "APPOINTMENTS"},
                      PrintItem{"mnuPrintBills", "BILLS"}, PrintItem{"mnuPrintEvents", "EVENTS"},
                      PrintItem{"mnuPrintToDo", "TO DO'S as at 09/03/2005"},
                      PrintItem{"mnuPrintNotes", "NOTES as at 09/03/2005"},
                      PrintItem{"mnuPrintJournal", "JOURNAL OF ANNA as at 09/03/2005"},
                      PrintItem{"mnuPrintHowTo", "HOW TO"},
                      PrintItem{"mnuPrintPasswords", "PASSWORDS as at 09/03/2005"},
                      PrintItem{"mnuPrintFiles", "BACKUP FILES as at 09/03/2005"},
                      PrintItem{"mnuPrintInventory", "INVENTORY as at 09/03/2005"},
                      PrintItem{"mnuPrintBooks", "BOOKS as at 09/03/2005"},
                      PrintItem{"mnuPrintMovies", "MOVIES as at 09/03/2005"},
                      PrintItem{"mnuPrintMusic", "MUSIC as at 09/03/2005"},
                      PrintItem{"mnuPrintPhone", "TELEPHONE NUMBERS as at 09/03/2005"},
                      PrintItem{"mnuPrintXmasList", "CHRISTMAS CARD LIST as at 09/03/2005"},
                      PrintItem{"mnuPrintEmergencyPhoneList",
                                "EMERGENCY PHONE NUMBERS as at 09/03/2005"}),
    [](const auto& info) { return std::string(info.param.item); });
