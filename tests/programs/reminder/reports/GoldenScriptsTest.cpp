// Every report of the hub's Print menu, recorded on the Letter test printer
// from a small fixture and compared with its golden script; each case also
// names the lines that show what it is about.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "programs/reminder/basQueries.h"
#include "programs/reminder/reports/HubReports.h"
#include "programs/reminder/setup/PeriodListReport.h"
#include "shared/library/Settings.h"
#include "shared/reports/AddressBook.h"
#include "shared/reports/Labels.h"
#include "shared/reports/SharedLists.h"

namespace {

using Fill = std::function<void(HubReportTest&)>;

// A case is data plus two steps. fill stores the rows and sets the globals the report depends on,
// such as CurrentUserName or a period's query; run then starts the report and takes no arguments.
struct GoldenCase {
    const char* name;
    Fill fill;
    std::function<void()> run;
    std::vector<QString> expectedLines; // lines the script must hold
    std::vector<QString> absentTexts;   // texts no line may hold
};

// GoogleTest finds this function through the namespace of its argument and uses it to name a
// failing case, instead of dumping the object's bytes. It has to stay in the same namespace as
// GoldenCase.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

VbDate march(int day) {
    return VbDate::fromDate(QDate(2005, 3, day));
}

// A text of n characters, words of four letters between blanks.
QString words(int n) {
    // Each fifth character is a blank and the letters run on: words(12) is "abcd fghi kl". A
    // wrapped or cut text therefore shows exactly where it was broken.
    QString text;
    for (int i = 0; text.size() < n; ++i)
        text += (i % 5 == 4 ? QLatin1Char(' ') : QChar(u'a' + i % 26));
    return text.left(n);
}

// One long appointment that is met and twenty short ones for days 2 to 21 make the 21 records of
// the expected count line. The first time is stored as "9:05 AM" and expected as "09:05 AM", while
// "late" is no time of day at all.
void fillAppointments(HubReportTest& t) {
    t.create(SuiteFile::Main);
    t.add(SuiteFile::Main,
          "INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT],[MET]) VALUES (?,?,?,?)",
          {march(1), "9:05 AM", words(101), true});
    for (int day = 2; day <= 21; ++day)
        t.add(SuiteFile::Main,
              "INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT],[MET]) VALUES "
              "(?,?,?,?)",
              {march(day), "late", QStringLiteral("Visit %1").arg(day), false});
    // PrintPeriodList is passed just a letter, so the rows to print are chosen by the query left
    // in this global. The bills and events cases do the same with theirs.
    AppointmentsSQL = QStringLiteral("SELECT * FROM [APPOINTMENTS] ORDER BY [DATE]");
}

void fillBills(HubReportTest& t) {
    t.create(SuiteFile::Main);
    t.add(SuiteFile::Main, "INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT],[PAID]) VALUES (?,?,?,?)",
          {march(2), "Power", Currency::fromDouble(12.5), true});
    t.add(SuiteFile::Main, "INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT],[PAID]) VALUES (?,?,?,?)",
          {march(4), "Water", Currency::fromDouble(30), false});
    BillsSQL = QStringLiteral("SELECT * FROM [BILLS] ORDER BY [DATE]");
}

void fillEvents(HubReportTest& t) {
    t.create(SuiteFile::Main);
    // The PeriodEvents case lists "Grandma's birth" among its absent texts, so the subject must
    // not reach the script in this form. The event text holds a line break, so the row needs more
    // than one line of text.
    t.add(SuiteFile::Main, "INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
          {march(3), "Grandma's birth", "Party at noon\r\nBring the cake"});
    t.add(SuiteFile::Main, "INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
          {march(5), "Meeting", "Club"});
    EventsSQL = QStringLiteral("SELECT * FROM [EVENTS] ORDER BY [DATE]");
}

void fillToDo(HubReportTest& t) {
    t.create(SuiteFile::Main);
    const QString sql = "INSERT INTO [TODO] ([TODO],[PRIORITY],[ACTIONED]) VALUES (?,?,?)";
    // "A" and 99 more characters make a task of 100. With tasks 02 to 46 that gives 46 open ones;
    // the actioned one must not be printed.
    t.add(SuiteFile::Main, sql, {QString(QStringLiteral("A") + words(99)), "High", false});
    t.add(SuiteFile::Main, sql, {"Done already", "Low", true});
    for (int i = 2; i <= 46; ++i)
        t.add(SuiteFile::Main, sql,
              {QStringLiteral("Task %1").arg(i, 2, 10, QChar(u'0')), "Low", false});
}

void fillNotes(HubReportTest& t) {
    t.create(SuiteFile::Notes);
    const QString sql = "INSERT INTO [NOTES] ([DATE],[NAME],[NOTES]) VALUES (?,?,?)";
    t.add(SuiteFile::Notes, sql, {march(1), "Long", words(300)});
    // A note without a date is left out of the printed list, which the case checks through its
    // text "Never printed".
    t.add(SuiteFile::Notes, sql, {dao::Value(), "Dateless", "Never printed"});
    t.add(SuiteFile::Notes, sql, {march(2), "Short", "Buy milk"});
}

void fillJournal(HubReportTest& t) {
    t.create(SuiteFile::Journal);
    const QString sql = "INSERT INTO [Journal] ([DATE],[USERNAME],[NOTESDISPLAY]) VALUES (?,?,?)";
    // The second day is stored before the first, so the golden script shows which order the report
    // prints in, not just the order of the rows.
    t.add(SuiteFile::Journal, sql, {march(2), "ANNA", "Second day"});
    t.add(SuiteFile::Journal, sql, {march(1), "ANNA", "First day"});
    // Bob's entry shares its date with one of Anna's, so the user name alone must keep it out.
    t.add(SuiteFile::Journal, sql, {march(1), "BOB", "Bob's secret"});
    CurrentUserName = QStringLiteral("ANNA");
}

void fillHowTo(HubReportTest& t) {
    t.create(SuiteFile::HowTo);
    t.add(SuiteFile::HowTo, "INSERT INTO [HowTo] ([SUBJECT],[HOWTO],[SOLUTION]) VALUES (?,?,?)",
          {"Router", "Reset the router",
           "Unplug it.\r\nWait ten seconds.\r\nPlug it in and wait for the lights to settle "
           "before you try the connection again."});
}

// The how-to window stores its solution as rich text.
void fillHowToRichText(HubReportTest& t) {
    t.create(SuiteFile::HowTo);
    // Two paragraphs, one with a bold word, must print as the single line "Unplug it. Wait ten
    // seconds." with no control words left. In RTF the first blank after \b0 ends the control word
    // and the second is text, so one blank remains before "seconds".
    t.add(SuiteFile::HowTo, "INSERT INTO [HowTo] ([SUBJECT],[HOWTO],[SOLUTION]) VALUES (?,?,?)",
          {"Network", "Reset the router",
           "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
           "Serif;}}\r\n{\\colortbl ;}\r\n\\viewkind4\r\n\\pard\\ql\\plain\\f0\\fs16 Unplug "
           "it.\\par\r\n\\pard\\ql\\plain\\f0\\fs16 Wait \\b ten\\b0  seconds.\\par\r\n}\r\n"});
}

// The first five rows are the special ones: a blank file name, a file dated 1900 for its last
// backup, one backed up today, one yesterday, and a long name with no backup date. Today is 9
// March 2005 in these tests, as the PageFooter case shows. The loop adds 23 plain files, 28 rows
// in all.
void fillBackups(HubReportTest& t) {
    t.create(SuiteFile::Main);
    const QString sql =
        "INSERT INTO [FILEBACKUP] ([FILENAME],[FILEDATE],[LASTBACKUPDATE]) VALUES (?,?,?)";
    t.add(SuiteFile::Main, sql, {"   ", march(1), march(1)});
    // The year 1900 stands for no backup so far, and 01/01/1900 must not appear on paper.
    t.add(SuiteFile::Main, sql,
          {"a_never_backed_up_file.doc", march(1), VbDate::fromDate(QDate(1900, 1, 1))});
    t.add(SuiteFile::Main, sql, {"b_today.doc", march(9), march(9)});
    t.add(SuiteFile::Main, sql, {"c_yesterday.doc", march(8), march(8)});
    t.add(SuiteFile::Main, sql, {QString("d_" + words(48)), march(1), dao::Value()});
    for (int i = 6; i <= 28; ++i)
        t.add(SuiteFile::Main, sql,
              {QStringLiteral("file%1.txt").arg(i, 2, 10, QChar(u'0')), march(1), march(7)});
}

// The fifteen values are bound by position, so a list passed to addContact has to follow this
// column order: names, sort name, the three flags, four telephone numbers, then the mailing
// address.
const QString kAddContact = QStringLiteral(
    "INSERT INTO [Contacts] ([LastName],[FirstName],[SORTNAME],[PRINT],[ChristmasCard],"
    "[Emergency],[HomeTelephoneNumber],[BusinessTelephoneNumber],[HomeFaxNumber],"
    "[MobileTelephoneNumber],[MailingAddressStreet],[MailingAddressCity],[MailingAddressState],"
    "[MailingAddressPostalCode],[MailingAddressCountry]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

void addContact(HubReportTest& t, const dao::Params& values) {
    t.add(SuiteFile::Contacts, kAddContact, values);
}

void fillPhones(HubReportTest& t) {
    t.create(SuiteFile::Contacts);
    addContact(t, {"Aaron", "Al", "AARON AL", true, false, false, "555 0101", "555 0102",
                   "555 0103", "0400 111", "", "", "", "", ""});
    // Marked for printing and with a number, but without a last name: its sort name must not
    // appear in the script.
    addContact(t,
               {"", "Nobody", "NOBODY", true, false, false, "1", "", "", "", "", "", "", "", ""});
    // The sort name is 40 characters long, "B" and 39 more.
    addContact(t, {"Brown", "Bea", QString(QStringLiteral("B") + words(39)), true, false, false,
                   "555 0201", "", "", "", "", "", "", "", ""});
    // Adds 52 contacts with the same sort name. They differ in last name alone, "Name04" to
    // "Name55".
    for (int i = 4; i <= 55; ++i)
        addContact(t, {QStringLiteral("Name%1").arg(i, 2, 10, QChar(u'0')), "", "SORT", true, false,
                       false, "555", "", "", "", "", "", "", "", ""});
}

void fillContactPhones(HubReportTest& t) {
    t.create(SuiteFile::Contacts);
    // The home numbers of the two contacts are 19 and 18 characters long, so the golden script
    // records how neighbouring lengths are laid out.
    addContact(t, {"Long", "Lee", "LONG LEE", true, false, false, "+61 2 9999 0000 123", "555 0102",
                   "", "0400 222", "", "", "", "", ""});
    addContact(t, {"Short", "Sue", "SHORT SUE", true, false, false, "+61 2 9999 0000 12", "", "",
                   "", "", "", "", "", ""});
}

void fillChristmasCards(HubReportTest& t) {
    t.create(SuiteFile::Contacts);
    // Carter has an address without a state, Dole has no address at all, and the third contact's
    // last name is a single blank, which must keep its sort name "BLANK" out of the list.
    addContact(t, {"Carter", "Cy", "CARTER CY", false, true, false, "", "", "", "", "1 High St",
                   "Springfield", "", "2000", "Australia"});
    addContact(t, {"Dole", "", "DOLE", false, true, false, "", "", "", "", "", "", "", "", ""});
    addContact(t, {" ", "Blank", "BLANK", false, true, false, "", "", "", "", "", "", "", "", ""});
}

void fillEmergency(HubReportTest& t) {
    t.create(SuiteFile::Contacts);
    // The contacts go from three numbers down to none, and Birch's home number is a single blank
    // instead of an empty text. The words inside the numbers show which field a printed one came
    // from.
    addContact(t, {"Ash", "A", "", false, false, true, "111 home", "222 work", "", "333 mobile", "",
                   "", "", "", ""});
    addContact(t, {"Birch", "B", "", false, false, true, " ", "222 work", "", "333 mobile", "", "",
                   "", "", ""});
    addContact(
        t, {"Cedar", "C", "", false, false, true, "", "", "", "333 mobile", "", "", "", "", ""});
    addContact(t, {"Dogwood", "D", "", false, false, true, "", "", "", "", "", "", "", "", ""});
}

// Nine long notes: the last row ends within five lines of the page's foot,
// so the count line goes to a page of its own.
void fillNotesToTheFoot(HubReportTest& t) {
    t.create(SuiteFile::Notes);
    for (int day = 1; day <= 9; ++day)
        t.add(SuiteFile::Notes, "INSERT INTO [NOTES] ([DATE],[NAME],[NOTES]) VALUES (?,?,?)",
              {march(day), "Long", words(700)});
}

void fillInventory(HubReportTest& t) {
    t.create(SuiteFile::Assets);
    const QString sql = "INSERT INTO [INVENTORY] ([ITEM],[SERIALNUM],[LOCATION],[DATEPURCHASED],"
                        "[PURCHASEDFROM],[COST],[DATEDISPOSED],[DISPOSEDTO]) VALUES "
                        "(?,?,?,?,?,?,?,?)";
    // The four rows cover a long location with a cost above a thousand, an item without a cost, a
    // blank item that still has one, and a disposed item with long dealer names.
    t.add(SuiteFile::Assets, sql,
          {"Camera", "SN-1", "The top shelf of the hall cupboard by the door", "01/02/2004",
           "Camera House", Currency::fromDouble(1234.56), "", ""});
    t.add(SuiteFile::Assets, sql, {"Kettle", "", "Kitchen", "", "", dao::Value(), "", ""});
    t.add(SuiteFile::Assets, sql, {"  ", "", "", "", "", Currency::fromDouble(5), "", ""});
    t.add(SuiteFile::Assets, sql,
          {"Lamp", "", "Study", "", "Lamp and Light Wholesale Warehouse", Currency::fromDouble(20),
           "03/03/2005", "Charity shop on the corner"});
}

void fillInventoryCommaLocale(HubReportTest& t) {
    fillInventory(t);
    // Set after the rows are stored, so they are the same as in the Inventory case and just the
    // printing meets a locale with a decimal comma. The default locale holds for the whole
    // process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void fillBooks(HubReportTest& t) {
    t.create(SuiteFile::Books);
    const QString sql = "INSERT INTO [BOOKS] ([TITLE],[DATEREAD],[AUTHOR],[PUBLISHER],[RATING]) "
                        "VALUES (?,?,?,?,?)";
    // The title has 40 characters, "A " and 38 more, and the author 37, "Author " and 30 more. The
    // second row has a blank title, the third nothing but a title.
    t.add(SuiteFile::Books, sql,
          {QString(QStringLiteral("A ") + words(38)), "01/2005", QString("Author " + words(30)),
           "Pub", "Good"});
    t.add(SuiteFile::Books, sql, {"  ", "", "", "", ""});
    t.add(SuiteFile::Books, sql, {"Short", "", "", "", ""});
}

void fillMovies(HubReportTest& t) {
    t.create(SuiteFile::Movies);
    const QString sql = "INSERT INTO [MOVIES] ([TITLE],[SEEN],[STARS],[PRODUCER],[DIRECTOR],"
                        "[RATING]) VALUES (?,?,?,?,?,?)";
    t.add(SuiteFile::Movies, sql,
          {"Epic", true, words(130), "Pat", words(100), "PG"}); // 4 and 3 lines: 5 in all
    t.add(SuiteFile::Movies, sql, {"Quiet", false, "", "", "", "G"});
}

void fillMusic(HubReportTest& t) {
    t.create(SuiteFile::Music);
    t.add(SuiteFile::Music,
          "INSERT INTO [MUSIC] ([TITLE],[ARTIST],[TYPE],[RATING]) VALUES "
          "(?,?,?,?)",
          {"Album", "Band", "CD", "5"});
}

void fillPasswords(HubReportTest& t) {
    t.create(SuiteFile::Passwords);
    const QString sql = "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERNAME],[PASSWORD],"
                        "[USERSNAME]) VALUES (?,?,?,?)";
    // Of the three rows, one is Anna's with an organisation, one is hers with a blank organisation
    // and one is Bob's. His password must be absent whether passwords are masked or printed in
    // full.
    t.add(SuiteFile::Passwords, sql, {"Bank", "anna1", "s3cret", "ANNA"});
    t.add(SuiteFile::Passwords, sql, {"  ", "x", "y", "ANNA"});
    t.add(SuiteFile::Passwords, sql, {"Club", "bob", "bobs", "BOB"});
    CurrentUserName = QStringLiteral("ANNA");
}

void fillPasswordsInFull(HubReportTest& t) {
    fillPasswords(t);
    // Queued before the report runs, because the report asks whether to show the passwords.
    // PasswordsMasked queues no answer, and "s3cret" must then be absent.
    t.dialogs.answer(vbYes);
}

// Makes count people who differ in name, and the first alone has a country, so labels with and
// without that line stand side by side.
void printLabelsFrom(short start, int count) {
    std::vector<LabelEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({QStringLiteral("PERSON %1").arg(i), "1 Main St", "Town", "ST", "1234",
                           i == 1 ? "Australia" : ""});
    PrintLabels(entries, start);
}

void printOddLabels() {
    short start = 0;
    // The first street has an empty line in its middle and a line break at its end. The second
    // label has a blank suburb, and the case expects its state, VIC, not to be printed then. The
    // start of 0 lies below the 1 from which the other cases count.
    PrintLabels({{"TWO LINES", "Unit 2\r\n\r\n10 Long Rd\r\n", "Bay", "NSW", "2000", ""},
                 {"NO SUBURB", "", "  ", "VIC", "3000", "NZ"}},
                start);
}

// Again bound by position, now with 21 columns, since the address book also prints home, business
// and mailing addresses, children and web pages.
const QString kAddBookContact = QStringLiteral(
    "INSERT INTO [Contacts] ([SORTNAME],[PrintAddressBook],[Private],[LastName],[FirstName],"
    "[CompanyName],[HomeAddressStreet],[HomeAddressCity],[HomeAddressPostalCode],"
    "[HomeTelephoneNumber],[Children],[PersonalHomePage],[Contact],[BusinessAddressStreet],"
    "[BusinessAddressCity],[BusinessAddressPostalCode],[Webpage],[MailingAddressStreet],"
    "[MailingAddressCity],[MailingAddressPostalCode],[Email1Address]) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

void fillAddressBook(HubReportTest& t) {
    t.create(SuiteFile::Contacts);
    // The business address repeats the home address, and the second web page repeats the first
    // apart from capitals and a trailing blank. The mailing address is a different one. The golden
    // scripts thus record how the book treats repeated entries.
    const auto person = [&t](const QString& sort, const QString& last, const QString& first) {
        t.add(SuiteFile::Contacts, kAddBookContact,
              {sort,
               true,
               true,
               last,
               first,
               "",
               "1 Home St",
               "Hometown",
               "1000",
               "555 1000",
               "Amy\r\nBen",
               "www.home.example",
               "",
               "1 Home St",
               "Hometown",
               "1000",
               "WWW.HOME.EXAMPLE ",
               "PO Box 9",
               "Hometown",
               "1001",
               QString(sort + "@mail.example")});
    };
    // One person without a first name, one without a last name: the heading has to be made from
    // whichever part is there.
    person("ADAMS", "Adams", "");
    person("BAKER", "", "Bo");
    // A company that is not private, with a contact person and no home address; its mailing
    // address equals its business address.
    t.add(SuiteFile::Contacts, kAddBookContact,
          {"CORP",
           true,
           false,
           "",
           "",
           "Corp Pty Ltd",
           "",
           "",
           "",
           "",
           "",
           "",
           "Mr Smith",
           "9 Work Rd",
           "Worktown",
           "2000",
           "www.corp.example",
           "9 Work Rd",
           "Worktown",
           "2000",
           ""});
    // Marked for the address book but with nothing to print except its sort name, so the separate
    // pages must not show it.
    t.add(SuiteFile::Contacts, kAddBookContact,
          {"EMPTY", true, false, "", "", "", "", "", "", "", "",
           "",      "",   "",    "", "", "", "", "", "", ""});
    for (const char* sort : {"FOX", "GRAY", "HILL"})
        person(sort, QString::fromLatin1(sort), "Pat");
    // Has a name, but its print mark is false. This is the one contact here that is left out for
    // lack of the mark.
    t.add(SuiteFile::Contacts, kAddBookContact,
          {"ZED", false, true, "Zed", "Unmarked", "", "", "", "", "", "",
           "",    "",    "",   "",    "",         "", "", "", "", ""});
}

void fillAddressBookSettings(HubReportTest& t) {
    fillAddressBook(t);
    // Settings are stored as texts, numbers included. They are written before the report runs,
    // which is called with its second argument true in this case.
    for (const auto& [key, value] :
         {std::pair{"AddressLinesPerPage", "12"}, std::pair{"AddressTopMargin", "30"},
          std::pair{"AddressLeftMargin", "5"}, std::pair{"AddressHeadingColor", "2"},
          std::pair{"AddressHeadingFontColor", "1"}})
        t.setting(QString::fromLatin1(key), QString::fromLatin1(value));
}

void fillAddressBookOddSettings(HubReportTest& t) {
    fillAddressBook(t);
    // A page of 0 lines could hold no entry and -1 is no position in a list of colours, yet the
    // report must still come to an end and show a single preview.
    t.setting(QStringLiteral("AddressLinesPerPage"), QStringLiteral("0"));
    t.setting(QStringLiteral("AddressHeadingColor"), QStringLiteral("-1"));
}

// Each entry gives name, fill, run, expected lines and absent texts, in that order. The centred
// headings show the page's direction: Letter is 8.5 by 11 inches, at 1440 twips to the inch 12240
// by 15840, so a heading is centred at 6120 on an upright page and at 7920 on a landscape one.
std::vector<GoldenCase> goldenCases() {
    return {
        {"PeriodAppointments",
         fillAppointments,
         [] { PrintPeriodList(QStringLiteral("A")); },
         {"ORIENTATION = 2", "CPRINT 7920,0, \"APPOINTMENTS\"", "LPRINT 1584,733, \"09:05 AM\"",
          "LPRINT 14573,1224.563, \"YES\"", "LPRINT 158,5994, \"NUMBER OF RECORDS LISTED: 21\""},
         {}},
        {"PeriodBills",
         fillBills,
         [] { PrintPeriodList(QStringLiteral("B")); },
         {"CPRINT 6120,0, \"BILLS\""},
         {}},
        {"PeriodEvents",
         fillEvents,
         [] { PrintPeriodList(QStringLiteral("E")); },
         {"CPRINT 6120,0, \"EVENTS\""},
         {"Grandma's birth"}},
        {"ToDo", fillToDo, PrintToDoList, {}, {"Done already"}},
        {"Notes", fillNotes, PrintNotesList, {}, {"Never printed"}},
        {"Journal", fillJournal, PrintJournal, {}, {"Bob's secret"}},
        {"HowTo", fillHowTo, PrintHowToList, {"CPRINT 7920,0, \"HOW TO\""}, {}},
        {"HowToRichText",
         fillHowToRichText,
         PrintHowToList,
         {"LPRINT 100,1002.281, \"Unplug it. Wait ten seconds.\""},
         {"rtf1", "\\par", "fs16"}},
        {"BackupFiles", fillBackups, PrintBackupFileList, {}, {"01/01/1900"}},
        {"PhoneNumbers", fillPhones, [] { PrintPhoneList(); }, {}, {"NOBODY"}},
        {"PhoneNumbersContacts",
         fillContactPhones,
         [] { PrintPhoneList(PhoneListVariant::Contacts); },
         {},
         {}},
        {"ChristmasCards", fillChristmasCards, PrintChristmasCardList, {}, {"BLANK"}},
        {"EmergencyNumbers", fillEmergency, PrintEmergencyNumbers, {}, {"111 work"}},
        {"PageFooter",
         fillNotesToTheFoot,
         PrintNotesList,
         {"LPRINT 5,11669.25, \"PAGE: 1      Dated:  09/03/2005\"",
          "LPRINT 158,0, \"NUMBER OF RECORDS LISTED:9\"", "LPRINT 50,201.5938, \"PAGE:2\""},
         {}},
        {"Inventory", fillInventory, PrintInventoryList, {}, {}},
        {"InventoryCommaLocale", fillInventoryCommaLocale, PrintInventoryList, {}, {}},
        {"Books", fillBooks, PrintBooksList, {}, {}},
        {"Movies", fillMovies, PrintMoviesList, {}, {}},
        {"MusicOneRow",
         fillMusic,
         PrintMusicList,
         {"LPRINT 158,574.5625, \"NUMBER OF RECORDS LISTED:1\"", "LPRINT 50,731.4688, \"PAGE:1\""},
         {}},
        {"PasswordsMasked", fillPasswords, PrintPasswordList, {}, {"s3cret", "bobs"}},
        {"PasswordsInFull", fillPasswordsInFull, PrintPasswordList, {}, {"bobs"}},
        {"LabelsThreeFrom13", [](HubReportTest&) {}, [] { printLabelsFrom(13, 3); }, {}, {}},
        {"LabelsFourteenFrom1", [](HubReportTest&) {}, [] { printLabelsFrom(1, 14); }, {}, {}},
        {"LabelsStartZero", [](HubReportTest&) {}, printOddLabels, {}, {"VIC"}},
        {"AddressBookSeparatePages",
         fillAddressBook,
         [] { PrintAddressBook(false, false); },
         {},
         {"ZED", "EMPTY"}},
        {"AddressBookBooklet", fillAddressBook, [] { PrintAddressBook(true, false); }, {}, {}},
        {"AddressBookWithSettings",
         fillAddressBookSettings,
         [] { PrintAddressBook(true, true); },
         {},
         {}},
        {"AddressBookOddSettings",
         fillAddressBookOddSettings,
         [] { PrintAddressBook(true, true); },
         {},
         {}},
    };
}

class GoldenScripts : public HubReportTest, public ::testing::WithParamInterface<GoldenCase> {};

} // namespace

TEST_P(GoldenScripts, MatchTheGoldenScript) {
    // fill has to come before run: the report reads the rows, settings and globals that fill
    // leaves behind, and any answer must be queued before the report asks.
    const GoldenCase& c = GetParam();
    c.fill(*this);
    c.run();
    // Exactly one preview: none would mean that the report gave up, two that it was shown twice.
    EXPECT_EQ(windows.record.modalShows, 1);
    const QStringList body = scriptBody();
    // The whole script is compared, and the lines named by the case are checked as well. Those
    // still guard the point of the case after a golden script has been recorded anew.
    EXPECT_EQ(body.join(QLatin1Char('\n')).toStdString(),
              golden(QLatin1String(c.name)).join(QLatin1Char('\n')).toStdString());
    // An expected text has to equal a whole script line, while an absent text may not turn up even
    // as part of a longer one.
    for (const QString& line : c.expectedLines)
        EXPECT_TRUE(body.contains(line)) << line.toStdString();
    for (const QString& text : c.absentTexts)
        EXPECT_FALSE(body.join(QLatin1Char('\n')).contains(text)) << text.toStdString();
}

// The case name becomes the last part of the test's name. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Reports, GoldenScripts, ::testing::ValuesIn(goldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });
