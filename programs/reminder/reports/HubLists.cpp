// The hub's other lists: file backups, Christmas cards, emergency numbers,
// books, music and passwords, the title block of the period lists and the
// Print menu's table of builders.

#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/reports/HubReports.h"
#include "programs/reminder/setup/PeriodListReport.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/SharedLists.h"
#include "shared/reports/basReports.h"

#include <map>

namespace {

// Alignment code for PrintAt that the lists here use for left-aligned text; "C" and "R" are passed
// as literals where text is centred or right-aligned.
const QString kHubLeft = QStringLiteral("L");

// Narrows a layout position from int to the short passed to PrintAt; the value is not
// range-checked, so positions must fit in a short.
short hubX(int x) {
    return static_cast<short>(x);
}

// Text of spaces only counts as blank too, so such a name or number is treated like an empty one.
bool blankText(const QString& text) {
    return text.trimmed().isEmpty();
}

// A backup date as printed: the empty date (01/01/1900) and a value that is
// no date print nothing and count no days.
std::optional<VbDate> backupDate(const dao::Value& value) {
    // Null is tested first, so only a real value reaches the conversion below.
    if (value.isNull())
        return std::nullopt;
    // A value that cannot be converted throws. Catching it here costs one empty cell; otherwise a
    // single odd row would end the whole list.
    try {
        const VbDate date = value.toDate();
        // The placeholder date must not reach the DAYS column, where it would count as a backup
        // made more than a century ago.
        if (date == VbDate::fromDate(QDate(1900, 1, 1)))
            return std::nullopt;
        return date;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// backupDate serves only as the test here; what prints is the field's own text, not a reformatted
// date.
QString backupDateText(const dao::Value& value) {
    return backupDate(value) ? value.toString() : QString();
}

// The Christmas card and emergency lists: "Last, First"; empty when the
// last name is blank.
QString contactListName(const dao::Recordset& row) {
    // "Smith" with first name "Ann" gives "Smith, Ann", and with no first name just "Smith".
    // Callers take the empty result as the sign to skip the row, so a contact with only a first
    // name is not listed.
    QString name = row["LastName"].toString();
    if (blankText(name))
        return {};
    const QString first = row["FirstName"].toString();
    if (!first.isEmpty())
        name += QStringLiteral(", ") + first;
    return name;
}

// Common start of the two contact lists: the source, the title and the rows whose yes/no field is
// set. The flag becomes a field name inside the SQL text, which a bound parameter cannot supply,
// so callers pass fixed literals and never user input.
ListReport flaggedContacts(const QString& flag, const QString& name) {
    ListReport list;
    list.openDatabase = OpenShared(ContactsDBPath);
    list.sql = QStringLiteral("SELECT * FROM [CONTACTS] WHERE [") + flag +
               QStringLiteral("]=True ORDER BY [LASTNAME];");
    list.title = ListTitle(name);
    return list;
}

} // namespace

// The order of the calls matters, because size and bold apply to what is printed after them: the
// title at 14 point bold, then the date smaller and plain. The caller gets the page back in the
// date's size with black, bold text, ready for column headings.
void PrintReportHeader(const QString& title) {
    SetPreviewCaption(ProgramTitle + QStringLiteral(" - REPORT"));
    SetFontName(QStringLiteral("Arial"));
    ReportFontSize(14);
    ReportBold(1);
    // Half the page's scale width is the anchor for both centred lines, so it is worked out once.
    const auto centre = static_cast<short>(vb::CLng(GetScaleWidth() / 2));
    PrintAt(centre, QStringLiteral("C"), title, 1);
    ReportBold(0);
    // Orientation 1 takes 10 point and any other 9. This size is still in force when the function
    // returns.
    ReportFontSize(GetOrientation() == 1 ? 10 : 9);
    PrintAt(centre, QStringLiteral("C"), vb::Format(vb::Date(), DateDisplayFormat), 1);
    SetCurrentY(GetCurrentY() + 10);
    SetForeColor(0);
    ReportBold(1);
}

// Lists the FILEBACKUP rows with the days since each file's last backup. Dates go through
// backupDate, so a file never backed up keeps its line but has empty date and day cells.
void PrintBackupFileList() {
    ListReport list;
    list.openDatabase = OpenShared(DataPath);
    list.sql = QStringLiteral("Select * from [FILEBACKUP] order by [FILENAME],[FILEDATE]");
    list.title = ListTitle(QStringLiteral("BACKUP FILES"));
    list.orientation = 2;
    list.columns = {{QStringLiteral("FILE NAME"), 1},
                    {QStringLiteral("FILE DATE"), 59},
                    {QStringLiteral("LAST BACKUP DATE"), 79},
                    {QStringLiteral("DAYS"), 94}};
    list.heightTest = false;
    // The cells of a row pass 0 as PrintAt's last argument and the final cell passes 1, which ends
    // the line. A new column must keep that pattern, or the cells of one row spread over several
    // lines.
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const QString file = row["FILENAME"].toString();
        // The test comes before any PrintAt, so a row refused with false leaves no half-printed
        // line behind.
        if (blankText(file))
            return false;
        // Cut to 36 characters to keep a long name from running into the FILE DATE column.
        PrintAt(hubX(page.x[0]), kHubLeft, file.left(36), 0);
        PrintAt(hubX(page.x[1]), kHubLeft, backupDateText(row["FILEDATE"]), 0);
        const dao::Value last = row["LASTBACKUPDATE"];
        PrintAt(hubX(page.x[2]), kHubLeft, backupDateText(last), 0);
        // Whole days from the last backup to today: a backup on 1 March read on 11 March prints
        // 10, and one made today prints 0. Without a usable date the cell stays empty, so 0 and
        // "never" can be told apart.
        const std::optional<VbDate> lastDate = backupDate(last);
        const QString days =
            lastDate ? QString::number(vb::DateDiff(QStringLiteral("d"), *lastDate, vb::Date()))
                     : QString();
        // Right-aligned at position 99, while the DAYS heading starts at 94, so the figures line
        // up on their last digit beneath it.
        PrintAt(hubX(page.at(99)), QStringLiteral("R"), days, 1);
        return true;
    };
    PrintListReport(list);
}

void PrintChristmasCardList() {
    ListReport list =
        flaggedContacts(QStringLiteral("ChristmasCard"), QStringLiteral("CHRISTMAS CARD LIST"));
    list.orientation = 2;
    list.titleSize = 8;
    list.headingSize = 7;
    list.columns = {{QStringLiteral("NAME"), 1}, {QStringLiteral("ADDRESS"), 50}};
    // The address is built from the five mailing fields in postal order, joined by spaces into one
    // line. A contact without an address still prints, with the name alone.
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const QString name = contactListName(row);
        if (name.isEmpty())
            return false;
        QStringList parts;
        for (const char* field :
             {"MailingAddressStreet", "MailingAddressCity", "MailingAddressState",
              "MailingAddressPostalCode", "MailingAddressCountry"})
            parts << row[field].toString();
        PrintAt(hubX(page.x[0]), kHubLeft, name, 0);
        PrintAt(hubX(page.x[1]), kHubLeft, parts.join(QLatin1Char(' ')), 1);
        return true;
    };
    PrintListReport(list);
}

void PrintEmergencyNumbers() {
    ListReport list =
        flaggedContacts(QStringLiteral("Emergency"), QStringLiteral("EMERGENCY PHONE NUMBERS"));
    list.titleSize = 12;
    list.headingSize = 12;
    list.columns = {{QStringLiteral("NAME"), 1}, {QStringLiteral("NUMBER"), 75}};
    list.rowsPerPage = 47;
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const QString name = contactListName(row);
        if (name.isEmpty())
            return false;
        // The first number that is not blank wins: home, then business, then mobile. With all
        // three blank the contact still prints with an empty number, which shows that one is
        // needed.
        QString number = row["HomeTelephoneNumber"].toString();
        if (blankText(number))
            number = row["BusinessTelephoneNumber"].toString();
        if (blankText(number))
            number = row["MobileTelephoneNumber"].toString();
        PrintAt(hubX(page.x[0]), kHubLeft, name, 0);
        PrintAt(hubX(page.x[1]), kHubLeft, number, 1);
        return true;
    };
    PrintListReport(list);
}

void PrintBooksList() {
    ListReport list = CatalogueList(BooksDBPath, QStringLiteral("BOOKS"), QStringLiteral("BOOKS"),
                                    {{QStringLiteral("TITLE"), 1},
                                     {QStringLiteral("DATE READ"), 40},
                                     {QStringLiteral("AUTHOR"), 50},
                                     {QStringLiteral("PUBLISHER"), 75},
                                     {QStringLiteral("RATING"), 90}});
    list.heightTest = false;
    // RowTitle decides whether the row counts: without a title nothing prints. The cuts to 36 and
    // 30 characters limit how far long texts run towards the next column.
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const std::optional<QString> title = RowTitle(row);
        if (!title)
            return false;
        PrintAt(hubX(page.x[0]), kHubLeft, title->left(36), 0);
        PrintAt(hubX(page.x[1]), kHubLeft, row["DATEREAD"].toString(), 0);
        PrintAt(hubX(page.x[2]), kHubLeft, row["AUTHOR"].toString().left(30), 0);
        PrintAt(hubX(page.x[3]), kHubLeft, row["PUBLISHER"].toString().left(30), 0);
        PrintAt(hubX(page.x[4]), kHubLeft, row["RATING"].toString().left(30), 1);
        return true;
    };
    PrintListReport(list);
}

void PrintMusicList() {
    ListReport list = CatalogueList(MusicDBPath, QStringLiteral("MUSIC"), QStringLiteral("MUSIC"),
                                    {{QStringLiteral("TITLE"), 1},
                                     {QStringLiteral("ARTIST"), 40},
                                     {QStringLiteral("MEDIA"), 80},
                                     {QStringLiteral("RATING"), 90}});
    // The MEDIA column is filled from the field TYPE; the other headings match their field names.
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const std::optional<QString> title = RowTitle(row);
        if (!title)
            return false;
        PrintAt(hubX(page.x[0]), kHubLeft, title->left(36), 0);
        PrintAt(hubX(page.x[1]), kHubLeft, row["ARTIST"].toString().left(36), 0);
        PrintAt(hubX(page.x[2]), kHubLeft, row["TYPE"].toString(), 0);
        PrintAt(hubX(page.x[3]), kHubLeft, row["RATING"].toString(), 1);
        return true;
    };
    PrintListReport(list);
}

void PrintPasswordList() {
    // The query selects by user name, so without a log-in there is no one whose entries could be
    // listed.
    if (CurrentUserName.isEmpty())
        return;
    // Both lambdas below hold this local by reference: beforeReport writes it and printRow reads
    // it. That works because PrintListReport returns only when the preview closes; a ListReport
    // kept beyond this function would refer to a dead variable.
    bool inFull = false;
    ListReport list;
    list.openDatabase = [] { return OpenProtectedFile(SuitePaths[SuiteFile::Passwords]); };
    // The user name is bound to the question mark and not joined into the text, so a name with an
    // apostrophe needs no escaping.
    list.sql = QStringLiteral("SELECT * FROM [PASSWORDS] WHERE [USERSNAME]=? ORDER BY "
                              "[ORGANISATION]");
    list.params = {CurrentUserName};
    list.title = ListTitle(QStringLiteral("PASSWORDS"));
    list.columns = {{QStringLiteral("ORGANISATION"), 1},
                    {QStringLiteral("USERNAME"), 42},
                    {QStringLiteral("PASSWORD"), 74}};
    list.rowsPerPage = 54;
    // Passwords are masked unless the user asks for them; a list that shows
    // them is not offered for e-mail.
    list.beforeReport = [&inFull] {
        // The second button, No, is the default, so pressing Enter keeps the passwords masked;
        // only an explicit Yes prints them.
        inFull = MsgBox(QStringLiteral("Print the passwords in full?"),
                        vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
        if (inFull)
            SetPreviewEmailVisible(false);
    };
    list.printRow = [&inFull](const dao::Recordset& row, const ListLayout& page) {
        const QString organisation = row["ORGANISATION"].toString();
        if (blankText(organisation))
            return false;
        // The row uses ORGANISATION, USERNAME and PASSWORD; USERSNAME, used in the query, is a
        // different field that holds the entry's owner.
        PrintAt(hubX(page.x[0]), kHubLeft, organisation.left(36), 0);
        PrintAt(hubX(page.x[1]), kHubLeft, row["USERNAME"].toString(), 0);
        // The mask is eight asterisks whatever the password, so its length does not show either.
        PrintAt(hubX(page.x[2]), kHubLeft,
                inFull ? row["PASSWORD"].toString() : QStringLiteral("********"), 1);
        return true;
    };
    PrintListReport(list);
}

void PrintReport(const QString& itemName) {
    // Built once, on the first call. The three period lists share one builder and differ only in
    // the letter passed. The keys must equal the menu items' names exactly, including case, so
    // renaming an item means changing its key here too.
    static const std::map<QString, std::function<void()>> builders = {
        {QStringLiteral("mnuPrintAppointments"), [] { PrintPeriodList(QStringLiteral("A")); }},
        {QStringLiteral("mnuPrintBills"), [] { PrintPeriodList(QStringLiteral("B")); }},
        {QStringLiteral("mnuPrintEvents"), [] { PrintPeriodList(QStringLiteral("E")); }},
        {QStringLiteral("mnuPrintToDo"), PrintToDoList},
        {QStringLiteral("mnuPrintNotes"), PrintNotesList},
        {QStringLiteral("mnuPrintJournal"), PrintJournal},
        {QStringLiteral("mnuPrintHowTo"), PrintHowToList},
        {QStringLiteral("mnuPrintPasswords"), PrintPasswordList},
        {QStringLiteral("mnuPrintFiles"), PrintBackupFileList},
        {QStringLiteral("mnuPrintInventory"), PrintInventoryList},
        {QStringLiteral("mnuPrintBooks"), PrintBooksList},
        {QStringLiteral("mnuPrintMovies"), PrintMoviesList},
        {QStringLiteral("mnuPrintMusic"), PrintMusicList},
        {QStringLiteral("mnuPrintPhone"), [] { PrintPhoneList(); }},
        {QStringLiteral("mnuPrintXmasList"), PrintChristmasCardList},
        {QStringLiteral("mnuPrintEmergencyPhoneList"), PrintEmergencyNumbers},
    };
    // The lookup tests for the end of the map, so a name without an entry falls through quietly
    // instead of calling anything.
    if (const auto builder = builders.find(itemName); builder != builders.end())
        builder->second();
}
