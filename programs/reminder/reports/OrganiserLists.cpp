// The organiser lists: to-do items, notes, the journal and how-to entries.

#include "platform/richtext/Rtf.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

// Default captions, so the to-do list has headings even when nothing has replaced this function.
// It is called anew for each print, so captions changed in the grid show in the next list.
std::function<QStringList()> ToDoGridCaptions = [] {
    return QStringList{QStringLiteral("TODO"), QStringLiteral("PRIORITY")};
};

namespace {

const QString kOrganiserLeft = QStringLiteral("L");

short organiserX(int x) {
    return static_cast<short>(x);
}

// The notes and the journal: a note wrapped at 130 characters in the last
// column.
void printNote(const dao::Recordset& row, const ListLayout& page, const char* noteField) {
    // The note goes in the last column, at position 30 for the notes and 15 for the journal, so it
    // must be the last thing printed on its row. The list needs at least one column, as back() on
    // an empty list is undefined.
    PrintWrapped(kOrganiserLeft, organiserX(page.x.back()), 130, row[noteField].toString());
}

// The last argument 0 leaves the line open for the name or note that follows.
void printDate(const dao::Recordset& row, const ListLayout& page) {
    PrintAt(organiserX(page.x[0]), kOrganiserLeft, row["DATE"].toString(), 0);
}

} // namespace

void PrintToDoList() {
    const QStringList headings = ToDoGridCaptions();
    ListReport list;
    list.openDatabase = OpenShared(DataPath);
    // Only items not yet actioned are listed, in the order of their text and not of their
    // priority.
    list.sql = QStringLiteral("Select * from [TODO] WHERE [ACTIONED]=False ORDER BY [TODO];");
    list.title = ListTitle(QStringLiteral("TO DO'S"));
    list.fontSize = 12;
    list.titleSize = 12;
    // value() gives an empty text for a missing index, so a caption list that is too short leaves
    // a heading blank instead of reading out of range.
    list.columns = {{headings.value(0), 1}, {headings.value(1), 85}};
    list.rowsPerPage = 45;
    list.countRowsRead = true;
    list.noRowsMessage = QStringLiteral("No Records to Preview");
    // Positions of the column lines: the left edge, 10 units inside the right edge and 100 units
    // before the priority column. With a width of 10000 and that column at 8500 they fall at 0,
    // 9990 and 8400.
    list.columnLines = [](const ListLayout& page) {
        return std::vector<int>{0, page.sw - 10, page.x[1] - 100};
    };
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        // Cut to 70 characters so that a long item stays clear of the priority column at 85.
        PrintAt(organiserX(page.x[0]), kOrganiserLeft, row["ToDo"].toString().left(70), 0);
        PrintAt(organiserX(page.x[1]), kOrganiserLeft, row["Priority"].toString(), 1);
        return true;
    };
    PrintListReport(list);
}

void PrintNotesList() {
    ListReport list;
    list.openDatabase = OpenShared(SuitePaths[SuiteFile::Notes]);
    list.sql = QStringLiteral("Select * from [NOTES] order by [DATE]");
    list.title = ListTitle(QStringLiteral("NOTES"));
    list.orientation = 2;
    list.titleSize = 9;
    list.columns = {
        {QStringLiteral("DATE"), 1}, {QStringLiteral("NAME"), 15}, {QStringLiteral("NOTE"), 30}};
    list.rowsPerPage = 9;
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        // A note without a date is left out; the journal has no such test and prints each row it
        // reads.
        if (row["DATE"].toString().trimmed().isEmpty())
            return false;
        printDate(row, page);
        PrintAt(organiserX(page.x[1]), kOrganiserLeft, row["NAME"].toString(), 0);
        printNote(row, page, "NOTES");
        return true;
    };
    PrintListReport(list);
}

void PrintJournal() {
    // Leaves before the protected file is opened; the log-in name also selects the rows and stands
    // in the title.
    if (CurrentUserName.isEmpty())
        return;
    ListReport list;
    list.openDatabase = [] { return OpenProtectedFile(SuitePaths[SuiteFile::Journal]); };
    list.sql = QStringLiteral("SELECT [ID],[DATE],[NOTESDISPLAY] FROM [Journal] WHERE "
                              "[USERNAME]=? ORDER BY [DATE]");
    list.params = {CurrentUserName};
    list.title = ListTitle(QStringLiteral("JOURNAL OF ") + CurrentUserName);
    list.orientation = 2;
    list.titleSize = 9;
    list.columns = {{QStringLiteral("DATE"), 1}, {QStringLiteral("NOTE"), 15}};
    list.rowsPerPage = 9;
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        printDate(row, page);
        printNote(row, page, "NOTESDISPLAY");
        return true;
    };
    PrintListReport(list);
}

void PrintHowToList() {
    ListReport list;
    list.openDatabase = OpenShared(HowToDBPath);
    list.sql = QStringLiteral("Select * from [HowTo] order by [SUBJECT]");
    list.title = QStringLiteral("HOW TO");
    list.orientation = 2;
    list.titleSize = 8;
    list.headingSize = 7;
    list.countX = 100;
    list.columnLines = [](const ListLayout& page) { return std::vector<int>{0, page.sw - 10}; };
    // This list sets no columns, so the layout goes unused and everything prints at the fixed
    // position 100, one entry below another.
    list.printRow = [](const dao::Recordset& row, const ListLayout&) {
        // Prints a bold label on its own line with its text in plain type beneath. It leaves bold
        // off, which the solution block below does by hand because its text has to be wrapped.
        const auto labelled = [](const QString& label, const QString& text) {
            ReportBold(1);
            PrintAt(100, kOrganiserLeft, label, 1);
            ReportBold(0);
            PrintAt(100, kOrganiserLeft, text, 1);
        };
        labelled(QStringLiteral("SUBJECT"), row["SUBJECT"].toString());
        labelled(QStringLiteral("HOW TO"), row["HOWTO"].toString());
        ReportBold(1);
        PrintAt(100, kOrganiserLeft, QStringLiteral("SOLUTION"), 1);
        // The conversion from rich text must come before BlankOutChars: that call is meant for the
        // line breaks of the readable words, not those between the codes. PrintWrapped then breaks
        // the text itself, at 80 characters.
        ReportBold(0);
        // The solution is kept as rich text; its words print, not its codes.
        PrintWrapped(
            kOrganiserLeft, 100, 80,
            BlankOutChars(rtf::plainText(row["SOLUTION"].toString()), QStringLiteral("\r\n")));
        return true;
    };
    PrintListReport(list);
}
