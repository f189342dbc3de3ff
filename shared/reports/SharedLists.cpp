/*
 * Describes three list reports as ListReport values (query, title, columns and callbacks) and
 * hands each to PrintListReport, which does the printing. The printRow callbacks place a row's
 * cells at the x positions in ListLayout and return false for a row without a name or title,
 * before anything is printed. Cells are placed from the current y, and a last argument of 1 to
 * PrintAt ends the line, so the order of the calls within a row matters. Rows with wrapped columns
 * go back to the row's top for each column and finish below the lowest one.
 */
#include "shared/reports/SharedLists.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

namespace {

const QString kSharedLeft = QStringLiteral("L");

// Text made only of spaces counts as blank too.
bool sharedBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// PrintAt and PrintWrapped are given a short, so x must stay within 32767 twips, a little under 23
// inches.
short sharedX(int x) {
    return static_cast<short>(x);
}

// A null flag counts as not set.
bool flagSet(const dao::Value& flag) {
    return !flag.isNull() && flag.toBool();
}

// The current y rounded to a whole twip, so that a row's columns all return to the same height.
int rowTop() {
    return vb::CLng(GetCurrentY());
}

// A telephone number's cell; the contacts program wraps a long number, and
// the cells after it start below its last line.
void printNumber(PhoneListVariant variant, int x, const QString& number, bool endsLine) {
    // Exactly 18 characters still print as one cell; wrapping starts at 19. The wrapped branch
    // takes no notice of endsLine.
    if (variant == PhoneListVariant::Contacts && number.size() > 18)
        PrintWrapped(kSharedLeft, sharedX(x), 18, number);
    else
        PrintAt(sharedX(x), kSharedLeft, number, endsLine ? 1 : 0);
}

} // namespace

void PrintPhoneList(PhoneListVariant variant) {
    const bool hub = variant == PhoneListVariant::Hub;
    ListReport list;
    list.openDatabase = OpenShared(ContactsDBPath);
    list.sql = QStringLiteral("Select * from [Contacts] WHERE [PRINT]=True order by [Lastname]");
    list.title = ListTitle(QStringLiteral("TELEPHONE NUMBERS"));
    // The callbacks below use page.x by position in this list, so inserting or moving a column
    // means renumbering their indexes.
    list.columns = {{QStringLiteral("SURNAME/BUSINESS NAME"), 1},
                    {QStringLiteral("HOME"), 32},
                    {QStringLiteral("WORK"), 49},
                    {QStringLiteral("FAX"), 66},
                    {QStringLiteral("MOBILE/CELL"), 83}};
    list.rowsPerPage = 54;
    list.countRowsRead = hub;
    // Each inner line stands 70 twips left of its column's text, so the two do not touch.
    list.columnLines = [](const ListLayout& page) {
        return std::vector<int>{
            0, page.sw, page.x[1] - 70, page.x[2] - 70, page.x[3] - 70, page.x[4] - 70};
    };
    list.printRow = [variant, hub](const dao::Recordset& row, const ListLayout& page) {
        // The hub passes over a cell it cannot read: the cell stays empty.
        const auto cell = [&](const char* field) {
            if (!hub)
                return row[field].toString();
            try {
                return row[field].toString();
            } catch (const std::exception&) {
                return QString();
            }
        };
        // The test is on LastName although SORTNAME is what gets printed. For the hub, a LastName
        // that cannot be read comes back empty, so the whole row is left out.
        if (sharedBlank(cell("LastName")))
            return false;
        PrintAt(sharedX(page.x[0]), kSharedLeft, cell("SORTNAME").left(36), 0);
        printNumber(variant, page.x[1], cell("HomeTelephoneNumber"), false);
        printNumber(variant, page.x[2], cell("BusinessTelephoneNumber"), false);
        printNumber(variant, page.x[3], cell("HomeFaxNumber"), false);
        // Only the last cell ends the line; the cells before it pass false so that they can share
        // it.
        printNumber(variant, page.x[4], cell("MobileTelephoneNumber"), true);
        return true;
    };
    PrintListReport(list);
}

void PrintInventoryList() {
    // Both callbacks hold this by reference, so it has to outlive the PrintListReport call.
    // Returning the list from this function would leave them with a dangling reference.
    Currency totalCost;
    ListReport list;
    list.openDatabase = OpenShared(AssetsDBPath);
    list.sql = QStringLiteral("Select * from [Inventory] order by [Item]");
    list.title = ListTitle(QStringLiteral("INVENTORY"));
    list.orientation = 2;
    list.titleSize = 8;
    list.headingSize = 7;
    list.columns = {{QStringLiteral("ITEM"), 1},
                    {QStringLiteral("SERIAL#"), 20},
                    {QStringLiteral("LOCATION"), 32},
                    {QStringLiteral("DATE PURCHASED"), 46},
                    {QStringLiteral("PURCHASED FROM"), 55},
                    {QStringLiteral("COST"), 76, QStringLiteral("R")},
                    {QStringLiteral("DATE DISPOSED"), 77},
                    {QStringLiteral("DISPOSED TO"), 85}};
    list.columnLines = [](const ListLayout& page) {
        // COST is right-aligned and its text runs left from x[5], so its line stands 1000 twips to
        // the left instead of 70. The loop therefore leaves out column 5, and column 0, which has
        // the line at 0.
        std::vector<int> xs{0, page.sw - 10, page.x[5] - 1000};
        for (int k : {1, 2, 3, 4, 6, 7})
            xs.push_back(page.x[k] - 70);
        return xs;
    };
    list.printRow = [&totalCost](const dao::Recordset& row, const ListLayout& page) {
        const QString item = row["ITEM"].toString();
        if (sharedBlank(item))
            return false;
        const int top = rowTop();
        PrintAt(sharedX(page.x[0]), kSharedLeft, item.left(36), 0);
        PrintAt(sharedX(page.x[1]), kSharedLeft, row["SERIALNUM"].toString(), 0);
        PrintAt(sharedX(page.x[3]), kSharedLeft, row["DATEPURCHASED"].toString(), 0);
        const dao::Value cost = row["COST"];
        // A null cost prints as a zero amount and adds nothing to the total.
        const Currency amount = cost.isNull() ? Currency() : cost.toCurrency();
        PrintCurrencyAt(sharedX(page.x[5]), QStringLiteral("R"), amount, 0);
        totalCost += amount;
        // Ends the single-line cells, leaving y one line down. That is where the row ends if all
        // three wrapped fields are blank, because low then stays 0.
        PrintAt(sharedX(page.x[6]), kSharedLeft, row["DATEDISPOSED"].toString(), 1);
        // The wrapped columns start on the row's first line; the row ends
        // below the lowest of them.
        int low = 0;
        for (const auto& [field, k] : {std::pair{"LOCATION", 2}, std::pair{"PURCHASEDFROM", 4},
                                       std::pair{"DISPOSEDTO", 7}}) {
            const QString text = row[field].toString();
            if (sharedBlank(text))
                continue;
            SetCurrentY(static_cast<float>(top));
            PrintWrapped(kSharedLeft, sharedX(page.x[k]), 25, text);
            // If the row starts at 3000, LOCATION ends at 3400 and PURCHASED FROM at 3200, low is
            // 3400 and the next row starts there.
            low = std::max(low, rowTop());
        }
        if (low > 0)
            SetCurrentY(static_cast<float>(low));
        return true;
    };
    // Prints the sum as it stands when called, under the COST column, so it is right only after
    // the last row.
    list.finishCountLine = [&totalCost](const ListLayout& page) {
        PrintCurrencyAt(sharedX(page.x[5]), QStringLiteral("R"), totalCost, 1);
    };
    PrintListReport(list);
}

// Fills in the common part only; the caller still has to set printRow. The table name goes into
// the SQL as given, between brackets, and the table must have a TITLE field.
ListReport CatalogueList(const QString& path, const QString& table, const QString& name,
                         std::vector<ListColumn> columns) {
    ListReport list;
    list.openDatabase = OpenShared(path);
    list.sql = QStringLiteral("Select * from [") + table + QStringLiteral("] order by [TITLE]");
    list.title = ListTitle(name);
    list.orientation = 2;
    list.titleSize = 8;
    list.headingSize = 7;
    list.columns = std::move(columns);
    return list;
}

std::optional<QString> RowTitle(const dao::Recordset& row) {
    QString title = row["TITLE"].toString();
    if (sharedBlank(title))
        return std::nullopt;
    // Returned as stored, with any surrounding spaces; trimming serves only the blank test.
    return title;
}

void PrintMoviesList() {
    ListReport list = CatalogueList(MovieDBPath, QStringLiteral("MOVIES"), QStringLiteral("MOVIES"),
                                    {{QStringLiteral("TITLE"), 1},
                                     {QStringLiteral("STARS"), 30},
                                     {QStringLiteral("PRODUCER"), 50},
                                     {QStringLiteral("DIRECTOR"), 65},
                                     {QStringLiteral("SEEN"), 80},
                                     {QStringLiteral("RATING"), 90}});
    list.rowsPerPage = 20;
    list.printRow = [](const dao::Recordset& row, const ListLayout& page) {
        const std::optional<QString> title = RowTitle(row);
        if (!title)
            return false;
        // Each column starts on the row's first line; the row ends one line
        // below the lowest wrapped column.
        const int top = rowTop();
        PrintAt(sharedX(page.x[0]), kSharedLeft, title->left(36), 0);
        // Starts at the row's top and can only grow. Unlike the inventory, a blank field is still
        // passed to PrintWrapped here.
        int bottom = top;
        for (const auto& [field, k] :
             {std::pair{"STARS", 1}, std::pair{"PRODUCER", 2}, std::pair{"DIRECTOR", 3}}) {
            SetCurrentY(static_cast<float>(top));
            PrintWrapped(kSharedLeft, sharedX(page.x[k]), 36, row[field].toString());
            bottom = std::max(bottom, rowTop());
        }
        // Byte 0x95 is the bullet in code page 1252; it is converted once and reused for every
        // row.
        static const QString bullet = fromCp1252(QByteArray(1, '\x95'));
        SetCurrentY(static_cast<float>(top));
        PrintAt(sharedX(page.x[4]), kSharedLeft, flagSet(row["SEEN"]) ? bullet : QString(), 0);
        SetCurrentY(static_cast<float>(top));
        PrintAt(sharedX(page.x[5]), kSharedLeft, row["RATING"].toString(), 0);
        SetCurrentY(static_cast<float>(bottom));
        // The empty cell is there only to end the line. Without it the next title would start
        // right at bottom, with no line between the two movies.
        PrintAt(sharedX(page.x[5]), kSharedLeft, QString(), 1);
        return true;
    };
    PrintListReport(list);
}
