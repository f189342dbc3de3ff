/*
 * Maps category names to what the hub's switch does with them, and module codes to the SQL that
 * fills their lists. A name is looked up with FindCategoryRow; the code in its row can then be
 * passed to ModuleListQuery. NarrowAllCategory yields names that are themselves rows of the table,
 * so its result can be looked up the same way. Both tables are constant and built on first use,
 * while ModuleListSQL is the one piece of state that changes.
 */
#include "programs/reminder/CategorySwitch.h"

// Starts empty. ModuleListQuery returns its query without storing it here, so whoever sets a list
// must enter it.
std::map<QString, ListQuery> ModuleListSQL;

namespace {

using P = PrintEntry;
using S = PeriodMenuState;
using A = SwitchAction;

// The aliases above keep the rows short. A row that stops early takes the defaults of CategoryRow:
// no action and no login. Calculator, Calendar and Shopping have an empty code, so choosing them
// leaves the current code in place.
const std::vector<CategoryRow>& categoryTable() {
    // Being static, the table lives until the program ends, which keeps the row pointers handed
    // out by FindCategoryRow valid.
    static const std::vector<CategoryRow> table = {
        {"Calculator", "", {}, S::Kept, A::Calculator},
        {"Calendar", "", {}, S::Kept, A::Calendar},
        {"Appointments", "A", {P::Appointments}, S::On},
        {"Accounts", "EX", {}, S::Kept, A::LaunchProgram},
        {"Gifts", "M", {}, S::Kept, A::LaunchProgram},
        {"All", "All", {P::Appointments, P::Bills, P::Events}, S::Kept},
        {"AB", "AB", {P::Appointments, P::Bills, P::Events, P::Phone}, S::Kept},
        {"AE", "AE", {P::Appointments, P::Bills, P::Events, P::Phone}, S::Kept},
        {"BE", "BE", {P::Appointments, P::Bills, P::Events, P::Phone}, S::Kept},
        {"Inventory", "I", {P::Inventory}, S::Off},
        {"Books", "K", {P::Books}, S::Off},
        {"Music", "U", {P::Music}, S::Off},
        {"Movies", "V", {P::Movies}, S::Off},
        {"Gardening", "Z", {}, S::Off},
        {"Passwords", "W", {P::Passwords}, S::Off, A::None, true},
        {"Journal", "J", {P::Journal}, S::Off, A::OpenJournal, true},
        {"ToDo", "G", {P::ToDo}, S::Off},
        {"Contacts", "P", {P::Phone}, S::Off},
        {"File Backup", "F", {P::Files}, S::Kept},
        {"Shopping", "", {}, S::Kept, A::Shopping},
        {"Bills", "B", {P::Bills}, S::On},
        {"Events", "E", {P::Events}, S::On},
        {"Emergency", "X", {P::EmergencyPhoneList}, S::Kept, A::FillList},
        {"Business", "D", {}, S::Kept, A::FillList},
        {"Private", "T", {}, S::Kept, A::FillList},
        {"Christmas Cards", "C", {P::XmasList}, S::Kept, A::FillList},
        {"Notes", "N", {P::Notes}, S::Off},
        {"How To", "Y", {P::HowTo}, S::Off},
        {"Vehicle", "MV", {}, S::Off},
        {"Recipes", "R", {}, S::Off},
        {"Health", "O", {}, S::Off},
        {"Golf", "Q", {}, S::Off},
        {"Profile", "L", {}, S::Off},
    };
    return table;
}

// Holds the queries that need no bound value; those for "W" and "J" depend on the user and are
// built in ModuleListQuery. The column order is part of the result, so a change here shifts the
// columns for whatever reads them by position.
const std::map<QString, QString>& fixedListQueries() {
    // `' ' as PBUT` adds a column holding one space that no table stores; wherever it appears,
    // FILENAME follows it. The lists drawn from CONTACTS all leave out invisible contacts. "D"
    // takes contacts that are not private and "T" the private ones, so no contact stands in both.
    // Access stores True as -1, so the tests `=-1` and `=True` mean the same.
    static const std::map<QString, QString> queries = {
        {"I", "SELECT [ID],[Item],[SerialNum],[Location],' ' as PBUT,[FILENAME] FROM [Inventory] "
              "ORDER BY [Item]"},
        {"K", "SELECT [ID],[Title],[Read],[Author],' ' as PBUT,[FILENAME] FROM [Books] ORDER BY "
              "[Title]"},
        {"U", "SELECT [ID],[TITLE],[ARTIST],' ' as PBUT,[FILENAME] FROM [MUSIC] ORDER BY "
              "[TITLE],[ARTIST]"},
        {"V", "SELECT [ID],[Title],[Seen],[Stars],' ' as PBUT,[FILENAME] FROM [Movies] ORDER BY "
              "[Title]"},
        {"Z", "SELECT [ID],'',[CATEGORY],[PLANTNAME],' ' as PBUT,[FILENAME] FROM [GARDEN] ORDER BY "
              "[CATEGORY],[PLANTNAME]"},
        {"G", "SELECT [ID],[TODO],[PRIORITY],[ACTIONED] FROM [TODO] ORDER BY [PRIORITY],[TODO]"},
        {"P",
         "SELECT "
         "[ID],[SORTNAME],[HomeTelephoneNumber],[BusinessTelephoneNumber],[MobileTelephoneNumber],"
         "[Home2TelephoneNumber],[HomeFaxNumber],[Email1Address] ,' ' as "
         "PBUT,[FILENAME],[NEWIMPORT],[CONTACT] "
         "FROM [CONTACTS] WHERE [INVISIBLE]=False ORDER BY [SORTNAME]"},
        {"F", "SELECT * FROM [FILEBACKUP] ORDER BY [FILENAME],[FILEDATE],[DAYS]"},
        {"X",
         "SELECT "
         "[ID],[SORTNAME],[HOMETELEPHONENUMBER],[HOME2TELEPHONENUMBER],[BUSINESSTELEPHONENUMBER],"
         "[BUSINESS2TELEPHONENUMBER],[MOBILETELEPHONENUMBER], [PAGERNUMBER] FROM [CONTACTS] "
         "WHERE [EMERGENCY]=-1 AND [INVISIBLE]=False ORDER BY [LASTNAME]"},
        {"D", "SELECT [ID],'',[CATEGORY],[SORTNAME],' "
              "',[BUSINESSTELEPHONENUMBER],[BUSINESS2TELEPHONENUMBER],"
              "[MOBILETELEPHONENUMBER] FROM [CONTACTS] WHERE [PRIVATE]=False AND [CATEGORY]<>'' "
              "AND [INVISIBLE]=False ORDER BY [CATEGORY],[SORTNAME]"},
        {"T", "SELECT [ID],'',[SORTNAME],' "
              "',[HOMETELEPHONENUMBER],[MOBILETELEPHONENUMBER],[HOME2TELEPHONENUMBER] "
              "FROM [CONTACTS] WHERE [PRIVATE]=-1 AND [INVISIBLE]=False ORDER BY [SORTNAME]"},
        {"C", "SELECT [ID],[SORTNAME],[MAILINGADDRESSSTREET],[MAILINGADDRESSCITY], "
              "[MAILINGADDRESSSTATE], "
              "[MAILINGADDRESSPOSTALCODE],[MAILINGADDRESSCOUNTRY] FROM [CONTACTS] WHERE "
              "[CHRISTMASCARD]=True "
              "AND [INVISIBLE]=False ORDER BY [SORTNAME]"},
        {"N", "SELECT [ID],[DATE],[NOTES] FROM [NOTES] ORDER BY [DATE]"},
        {"Y", "SELECT [ID],[SUBJECT],[HOWTO],[SOLUTION] FROM [HowTo] ORDER BY [SUBJECT],[HOWTO]"},
        {"MV", "SELECT [ID],[VEHICLEMAKE],[VEHICLEMODEL],[YEAR],' ' as PBUT,[FILENAME] FROM "
               "[MOTORVEHICLE] "
               "ORDER BY [VEHICLEMAKE],[VEHICLEMODEL],[YEAR]"},
        {"R",
         "SELECT [ID],'',[CATEGORY],[TITLE],[SOURCE],[FULLRECIPE],[FULLRECIPE_NOFORMAT],[FILENAME] "
         "FROM [RECIPE] ORDER BY [CATEGORY],[TITLE]"},
        {"O", "SELECT [ID],[DATE],[USERNAME],' ' as PBUT,[FILENAME] FROM [HEALTH] ORDER BY [DATE]"},
        {"Q", "SELECT [ID],[USERNAME],' ' as PBUT,[FILENAME] FROM [GENERAL] ORDER BY [USERNAME]"},
        {"L", "SELECT [ID],[SURNAME],[OTHERNAMES],' ' as PBUT,[FILENAME] FROM [PROFILE] ORDER BY "
              "[SURNAME],[OTHERNAMES]"},
    };
    return queries;
}

} // namespace

// The returned row belongs to the static table and must not be deleted. Names are unique there, so
// the first match is the only one.
const CategoryRow* FindCategoryRow(const QString& name) {
    for (const CategoryRow& row : categoryTable())
        if (row.name == name)
            return &row;
    return nullptr;
}

QString NarrowAllCategory(bool appointments, bool bills, bool events) {
    // Each switch counts as 0 or 1, so the sum tells how many kinds are on.
    const int kinds = int(appointments) + int(bills) + int(events);
    if (kinds == 1)
        return appointments ? QStringLiteral("Appointments")
               : bills      ? QStringLiteral("Bills")
                            : QStringLiteral("Events");
    // With two kinds on, the one that is off decides the name. Bills and events without
    // appointments pass both tests and give "BE". These spellings must match the table's names
    // exactly.
    if (kinds == 2)
        return !events  ? QStringLiteral("AB")
               : !bills ? QStringLiteral("AE")
                        : QStringLiteral("BE");
    // Reached with a sum of 0 or 3, so switching all kinds off gives the same name as switching
    // all on.
    return QStringLiteral("All");
}

ListQuery ModuleListQuery(const QString& code, const QString& userName) {
    // Passwords never stand in a list in clear; the user name is a bound value.
    if (code == QLatin1String("W"))
        return {
            // The mask is a constant in the SELECT, so the stored password is not part of the
            // result at all. The single `?` takes the single entry of the parameter list, the user
            // name.
            QStringLiteral(
                "SELECT [ID],[Organisation],[Username],'********' AS [Password] FROM [Passwords] "
                "WHERE [USERSNAME]=? ORDER BY [Organisation]"),
            {userName}};
    if (code == QLatin1String("J"))
        return {QStringLiteral("SELECT [ID],[DATE],[NOTESDISPLAY] FROM [JOURNAL] WHERE "
                               "[USERNAME]=? ORDER BY [DATE]"),
                {userName}};
    // The other codes ignore the user name. Codes without a fixed query, such as "A", "AB" or
    // "EX", are not found and give an empty ListQuery, so a caller has to check the SQL text
    // before running it.
    const auto found = fixedListQueries().find(code);
    return found == fixedListQueries().end() ? ListQuery{} : ListQuery{found->second, {}};
}
