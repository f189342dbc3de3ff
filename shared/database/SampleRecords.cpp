#include "shared/database/SampleRecords.h"

#include "shared/database/DefaultAccounts.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"

#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using FieldValues = std::initializer_list<std::pair<const char*, dao::Value>>;

const QString CRLF = QStringLiteral("\r\n");

// Lines joined by CR LF, with no line break after the last.
QString textLines(const QStringList& lines) {
    return lines.join(CRLF);
}

dao::Recordset openRows(const dao::Database& db, const char* query) {
    dao::Recordset rows = db.OpenRecordset(QString::fromUtf8(query));
    RefreshDbCache();
    return rows;
}

void addRow(dao::Recordset& rows, FieldValues values) {
    rows.AddNew();
    for (const auto& [name, value] : values)
        rows.setValue(QString::fromUtf8(name), value);
    rows.Update();
}

// The ID the engine gave the row just added.
std::int64_t idOfNewRow(dao::Recordset& rows) {
    rows.setBookmark(rows.LastModified());
    return rows[QStringLiteral("ID")].toLong();
}

// Whether the query finds a row, asked without reading its rows: a file
// full of records is not read through at every start.
bool findsARow(const dao::Database& db, const char* query) {
    QString rows = QString::fromUtf8(query).trimmed();
    if (rows.endsWith(QLatin1Char(';')))
        rows.chop(1);
    dao::Recordset exists = db.OpenRecordset(
        QStringLiteral("SELECT EXISTS (") + rows + QStringLiteral(")"), dao::dbOpenSnapshot);
    return exists[0].toLong() != 0;
}

// Runs addRows when the query finds no row; does nothing otherwise.
void addWhenEmpty(const dao::Database& db, const char* query,
                  const std::function<void(dao::Recordset&)>& addRows) {
    if (findsARow(db, query))
        return;
    dao::Recordset rows = openRows(db, query);
    addRows(rows);
    rows.Close();
}

// A record whose name is empty, Null or blanks is filed under no letter of
// its program's tree: it is named "Unidentified". Other names stay as typed.
void nameBlankRecords(dao::Recordset& rows, const QString& nameField) {
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
        const QString name = rows[nameField].toString();
        if (name.count(QLatin1Char(' ')) == name.size()) {
            rows.Edit();
            rows.setValue(nameField, QStringLiteral("Unidentified"));
            rows.Update();
        }
    }
}

// Adds the rows when the query finds none; otherwise names the blank records.
void addOrNameBlanks(const dao::Database& db, const char* query, const char* nameField,
                     const std::function<void(dao::Recordset&)>& addRows) {
    dao::Recordset rows = openRows(db, query);
    if (rows.RecordCount() == 0)
        addRows(rows);
    else
        nameBlankRecords(rows, QString::fromUtf8(nameField));
    rows.Close();
}

// An album row of the record given by owner: slot n holds the n-th picture
// file and caption, and the sort number n.
void addAlbumRow(const dao::Database& db, const char* query, FieldValues owner,
                 const QStringList& files, const QStringList& captions) {
    dao::Recordset albums = openRows(db, query);
    albums.AddNew();
    for (const auto& [name, value] : owner)
        albums.setValue(QString::fromUtf8(name), value);
    for (int slot = 1; slot <= files.size(); ++slot) {
        const QString n = QString::number(slot);
        albums.setValue(QString(u"PICFILE" + n), programFile(files[slot - 1]));
        albums.setValue(QString(u"PICFILE" + n + u"CAPTION"), captions[slot - 1]);
        albums.setValue(QString(u"PIC" + n + u"SORTNUM"), static_cast<double>(slot));
    }
    albums.Update();
    albums.Close();
}

// Numbered texts: prefix, n and suffix for n from 1 to count.
QStringList numbered(const QString& prefix, int count, const QString& suffix = {}) {
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts.append(prefix + QString::number(n) + suffix);
    return texts;
}

QString picture(const char* fileName) {
    return programFile(QString::fromUtf8(fileName));
}

VbDate today() {
    return vb::Date();
}
VbDate yesterday() {
    return vb::DateAdd(QStringLiteral("d"), -1, vb::Date());
}

// A fixed date as text in the user's short date format, so every locale reads
// back the day meant.
QString dateText(int year, int month, int day) {
    return vb::Format(vb::DateSerial(year, month, day), ShortDateFormat);
}

bool dayFirst() {
    return ShortDateFormat.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
}

// The date of the accounts database's first rows: now, as the date display
// setting writes it (with the time of day when the setting is empty).
VbDate firstRowsDate(const SampleContext& context) {
    if (context.dateDisplay.isEmpty())
        return vb::Now();
    return vb::ParseDate(vb::Format(vb::Now(), context.dateDisplay)).value_or(vb::Now());
}

// --- The accounts database: its first rows ---------------------------------

void addAccountsSetup(const dao::Database& db, const SampleContext& context) {
    addWhenEmpty(db, "select * from [SETUP];", [&](dao::Recordset& rows) {
        // The sample logo when the program folder holds it.
        const dao::Value logo = context.samplePicturePath.isEmpty()
                                    ? dao::Value()
                                    : dao::Value(context.samplePicturePath);
        addRow(rows, {{"InvoiceHeading", "Tax Invoice"},
                      {"TAXNAME1", "GST"},
                      {"TAXNAME2", "PST"},
                      {"PrintName", true},
                      {"FiscalMonth", dayFirst() ? "July" : "January"},
                      {"Logo", logo}});
    });
}

void addFirstInvoice(const dao::Database& db, const SampleContext& context) {
    addWhenEmpty(db, "select * from [tblInvoiceDetails];", [&](dao::Recordset& rows) {
        addRow(rows, {{"Date", firstRowsDate(context)},
                      {"Include", true},
                      {"AP-Account", "Sales"},
                      {"TaxSystem", "G"}});
        // The invoice is numbered by its own ID, known once it is written.
        rows.setBookmark(rows.LastModified());
        rows.Edit();
        rows.setValue("InvoiceNumber", rows["ID"]);
        rows.Update();
    });
}

void addFirstBill(const dao::Database& db, const SampleContext& context) {
    addWhenEmpty(db, "select * from [Bill];", [&](dao::Recordset& rows) {
        addRow(rows, {{"Date", firstRowsDate(context)}, {"AccountType", "Expense"}});
    });
}

void addFirstIncome(const dao::Database& db, const SampleContext& context) {
    addWhenEmpty(db, "select * from [Income];", [&](dao::Recordset& rows) {
        addRow(rows, {{"AccountType", "Income"},
                      {"AP-Account", "Payroll Income"},
                      {"Date", firstRowsDate(context)}});
    });
}

void addChartOfAccounts(const dao::Database& db, const SampleContext&) {
    AddDefaultAccounts(db);
}

// --- The main database ------------------------------------------------------

} // namespace

void AddMainSetupRow(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "SELECT * FROM [Setup];", [](dao::Recordset& rows) {
        addRow(rows, {{"AdminPassword", 0.0}, {"DeleteAfterDays", 30}});
    });
}

namespace {

void addSampleAppointments(const dao::Database& db, const SampleContext& context) {
    addWhenEmpty(db, "select * from [Appointments];", [&](dao::Recordset& rows) {
        const QString product = context.productName;
        addRow(rows,
               {{"DATE", today()},
                {"APPTIME", "09:00 Am"},
                {"APPOINTMENT", QString(u"Check the website for new " + product + u" Modules")}});
        addRow(rows, {{"DATE", today()},
                      {"APPTIME", "09:00 Am"},
                      {"APPOINTMENT", QString(u"REFER " + product + u" TO A FRIEND OR BUSINESS")}});
        addRow(rows, {{"DATE", yesterday()},
                      {"APPTIME", "09:00 Am"},
                      {"APPOINTMENT", "SCHEDULE YOUR SPORTING EVENTS"}});
    });
}

void addSampleBills(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [Bills];", [](dao::Recordset& rows) {
        addRow(rows, {{"DATE", today()}, {"BILL", "TELEPHONE ACCOUNT"}});
        addRow(rows, {{"DATE", yesterday()}, {"BILL", "VEHICLE INSURANCE"}});
    });
}

void addSampleEvents(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [Events];", [](dao::Recordset& rows) {
        addRow(rows, {{"DATE", vb::DateSerial(1912, 4, 15)},
                      {"SUBJECT", "ANNIVERSARY"},
                      {"EVENT", "S.S. TITANIC SANK (1500 died)"}});
        addRow(rows, {{"DATE", vb::DateSerial(1935, 12, 4)},
                      {"SUBJECT", "ANNIVERSARY"},
                      {"EVENT", "FIRST MONOPOLY GAME SOLD"}});
        addRow(rows, {{"DATE", vb::DateSerial(1706, 1, 17)},
                      {"SUBJECT", "BIRTHDAY"},
                      {"EVENT", "BENJAMIN FRANKLIN"}});
        addRow(rows, {{"DATE", today()}, {"SUBJECT", "BIRTHDAY"}, {"EVENT", "JOHN CITIZEN"}});
        addRow(rows, {{"DATE", yesterday()},
                      {"SUBJECT", "GENERAL"},
                      {"EVENT", "TODAY'S DISPLAYED IN YELLOW"}});
    });
}

void addSampleShopping(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [SHOPPING];", [](dao::Recordset& rows) {
        addRow(rows, {{"ITEM", "COFFEE 150g"},
                      {"NUMBER", 1},
                      {"LASTCOST", 4.25},
                      {"AMOUNT", 3.90},
                      {"TOTAL", 3.90},
                      {"PICK", true},
                      {"STORE", "JOE`S GROCERIES"}});
    });
}

// --- The assets database: the inventory the suite's windows read ------------

void addSampleInventory(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [INVENTORY];", [](dao::Recordset& rows) {
        addRow(rows, {{"ITEM", "Vacuum Cleaner"},
                      {"MAKE", "BRIGHT HOME"},
                      {"MODEL", "5573"},
                      {"SERIALNUM", "7977676"},
                      {"LOCATION", "General House"},
                      {"DATEPURCHASED", dateText(2005, 1, 1)},
                      {"PURCHASEDFROM", "Harry`s Electrical"},
                      {"COST", Currency::fromDouble(200)},
                      {"CATEGORY", "Electrical"},
                      {"FILENAME", picture("vacuumcleaner.jpg")}});
    });
}

// --- The how-to, catalogue and recipe databases -----------------------------

void addSampleHowTo(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [HOWTO];", [](dao::Recordset& rows) {
        addRow(rows,
               {{"SUBJECT", "Computers and Software"},
                {"HOWTO", "Screen Dump a Problem or Picture if you have Microsoft Word installed"},
                {"SOLUTION", "* Press the Print Scrn key (alongside the F12 key) * then load "
                             "Microsoft Word. * Select Edit and Paste from the Menu. You can now "
                             "email this screen dump."}});
    });
}

void addSampleMovie(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [MOVIES];", [](dao::Recordset& rows) {
        addRow(rows,
               {{"TITLE", "THE KEEPER OF THE LIGHT"},
                {"STARS", textLines({"Mara Quill", "Tobias Renn"})},
                {"DIRECTOR", "Elsa Varga"},
                {"PRODUCER", textLines({"Henrik Dahl", "Ruth Abara", "Colm Tierney"})},
                {"CATEGORY", "DRAMA"},
                {"COMMENTS",
                 "A quiet, patient drama about an ageing lighthouse keeper on a storm-beaten "
                 "island who takes in a runaway boy during the last winter before the light is "
                 "automated. Mara Quill gives a restrained, deeply felt performance as the "
                 "keeper, and Tobias Renn matches her as the boy who slowly learns the rhythm of "
                 "the lamp, the tides and the weather. The photography turns the grey sea into a "
                 "character of its own, and the spare score leaves room for the wind. The ending "
                 "is gentle rather than grand, yet it stays with you long after the final frame "
                 "fades to black. Recommended."},
                {"FILENAME", picture("KEEPEROFLIGHT.jpg")}});
    });
}

void addSampleBook(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [BOOKS];", [](dao::Recordset& rows) {
        addRow(rows, {{"TITLE", "MARY HAD A LITTLE LAMB"}, {"AUTHOR", "Sarah Whitlow"}});
    });
}

void addSampleMusic(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [MUSIC];", [](dao::Recordset& rows) {
        addRow(rows, {{"TITLE", "IM DREAMING OF A WHITE CHRISTMAS"}, {"ARTIST", "Frank Dalton"}});
    });
}

} // namespace

// A recipe and its ingredient lines, which take the new recipe's ID.
void AddSampleRecipe(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [RECIPE];", [&](dao::Recordset& recipes) {
        addRow(recipes,
               {{"CATEGORY", "Chicken"},
                {"TITLE", "Chicken Wings"},
                {"SOURCE", "Anonymous"},
                {"METHOD", textLines({
                               "1. Put the flour, salt and paprika in a bag and shake the "
                               "chicken in it until coated.",
                               "2. Beat the egg with the water.",
                               "3. Dip the chicken in the egg mixture.",
                               "4. Dip it in the Italian bread crumbs.",
                               "5. Melt the butter on a large baking sheet and arrange the "
                               "chicken on it.",
                               "6. Bake at 425F, turning often, until done.",
                           })}});
        const std::int64_t recipeId = idOfNewRow(recipes);
        struct Line {
            const char* amount;
            const char* measure;
            const char* ingredient;
        };
        static constexpr Line lines[] = {
            {"¼", "Cup", "Flour"},  {"¾", "tsp", "Paprika"},
            {"1", "", "Egg"},       {"½", "Cup", "Italian bread crumbs"},
            {"1", "tsp", "Salt"},   {"¼", "Cup", "Butter"},
            {"2", "tbsp", "Water"}, {"", "", "Chicken Wings or Drumettes"},
        };
        dao::Recordset ingredients = openRows(db, "select * from [INGREDIENTS];");
        for (const Line& line : lines)
            addRow(ingredients, {{"ID", recipeId},
                                 {"AMOUNT", line.amount},
                                 {"MEASURE", line.measure},
                                 {"INGREDIENT", line.ingredient}});
        ingredients.Close();
    });
}

// --- The golf database -------------------------------------------------------

void AddSampleGolfer(const dao::Database& db, const SampleContext& context) {
    addOrNameBlanks(db, "select * from [GENERAL];", "USERNAME", [&](dao::Recordset& golfers) {
        const QString golfer = QStringLiteral("Sam Brennan");
        addRow(golfers, {{"USERNAME", golfer},
                         {"CLUB", "Doriv Oviz Udozori Ruvo"},
                         {"HANDICAP", "4.1"},
                         {"FILENAME", context.samplePicturePath}});
        const std::int64_t golferId = idOfNewRow(golfers);
        if (findsARow(db, "select * from [PERSONAL];"))
            return; // album rows left from earlier golfers are never joined
        QStringList captions = numbered(QStringLiteral("EXAMPLE PIC #"), 10);
        captions.last() = QStringLiteral("EXAMPLE PIC #10 click Pics to add more");
        addAlbumRow(db, "select * from [PERSONAL];", {{"USERNAME", golfer}, {"IDNUM", golferId}},
                    numbered(QStringLiteral("GOLFPIC"), 10, QStringLiteral(".JPG")), captions);
    });
}

namespace {

// --- The health and vehicle records of the how-to database -------------------

// A person's health record with its album row and a visit, both linked to
// the new record; each only into an empty table, so that rows left from
// earlier records are never joined by an example one.
void addSampleHealth(const dao::Database& db, const SampleContext&) {
    addOrNameBlanks(db, "select * from [HEALTH];", "USERNAME", [&](dao::Recordset& records) {
        addRow(records, {{"USERNAME", "John Citizen"}, {"FILENAME", picture("DefaultPicJ.jpg")}});
        const std::int64_t recordId = idOfNewRow(records);
        addWhenEmpty(db, "select * from [GENERALHEALTH];", [&](dao::Recordset& albums) {
            addRow(albums, {{"IDNUM", recordId}});
        });
        addWhenEmpty(db, "select * from [HEALTHVISITS];", [&](dao::Recordset& visits) {
            addRow(visits, {{"ID", recordId},
                            {"PROFESSION", "Doctor"},
                            {"PROFESSIONNAME", "Dr A Moreton"},
                            {"LOCATION", "MyTown"},
                            {"VISITDATE", dateText(2005, 1, 1)},
                            {"REASON", "Check Up"}});
        });
    });
}

void addSampleVehicle(const dao::Database& db, const SampleContext&) {
    addOrNameBlanks(db, "select * from [MOTORVEHICLE];", "VehicleMake", [](dao::Recordset& rows) {
        addRow(rows, {{"VEHICLEMAKE", "VANTOR"}, {"VEHICLEMODEL", "CRESTLINE"}, {"YEAR", "2004"}});
    });
}

// --- The contacts database ---------------------------------------------------

// The private sample contact's street and surname; the profile examples
// reuse them.
const char* const sampleStreet = "12 Wharf Street";
const char* const sampleSurname = "Tallis";

} // namespace

void AddSampleContacts(const dao::Database& db, const SampleContext&) {
    addWhenEmpty(db, "select * from [Contacts];", [&](dao::Recordset& contacts) {
        const QString business = QStringLiteral("Riverbend Cruises").toUpper();
        addRow(contacts, {{"Private", false},
                          {"LastName", ""},
                          {"Fullname", business},
                          {"CompanyName", business},
                          {"Contact", "Dana"},
                          {"SORTNAME", business},
                          {"FileAs", business},
                          {"JobTitle", ""},
                          {"Category", "Boat Rides"},
                          {"Email1Address", "info@riverbendcruises.example.com"},
                          {"Webpage", "www.riverbendcruises.example.com"},
                          {"BusinessAddressStreet", sampleStreet},
                          {"BusinessAddressCity", "Adelaide"},
                          {"BusinessAddressState", "SA"},
                          {"BusinessAddressCountry", "AUSTRALIA"},
                          {"BusinessAddressPostalCode", "5000"},
                          {"BusinessTelephoneNumber", "081234567"},
                          {"AssistantName", "Robin"},
                          {"AssistantTelephoneNumber", "081234568"},
                          {"BusinessFaxNumber", "081234569"},
                          {"MobileTelephoneNumber", "0412345678"},
                          {"HomeFaxNumber", "081234569"},
                          {"OtherFaxNumber", "081234569"},
                          {"ManagerName", "Lee Marsh"},
                          {"GovernmentIDNumber", "1234A5678"},
                          {"PRINT", true},
                          {"NOTES", "For a days fun cruising down the river"},
                          {"FILENAME", picture("DefaultPicG.jpg")}});
        addRow(contacts, {{"Private", true},
                          {"Title", "Mr"},
                          {"Gender", "Male"},
                          {"LastName", QString::fromLatin1(sampleSurname).toUpper()},
                          {"Spouse", "Anne"},
                          {"NickName", "Velmo"},
                          {"FirstName", "Peter"},
                          {"MiddleName", "James"},
                          {"Fullname", "Peter James TALLIS"},
                          {"SORTNAME", "TALLIS, Peter"},
                          {"Children", textLines({"Mark Edward", "Claire Louise"})},
                          {"HomeTelephoneNumber", "041 555 0123"},
                          {"Profession", "Software Designer"},
                          {"JobTitle", "Manager"},
                          {"Department", "Development"},
                          {"OfficeLocation", "45 King Road OTTAWA"},
                          {"Category", "Example"},
                          {"Language", "FRENCH, ENGLISH"},
                          {"Email1Address", "peter.tallis@example.com"},
                          {"Webpage", "www.example.com/tallis"},
                          {"HomeAddressStreet", sampleStreet},
                          {"HomeAddressCity", "NORTH TORONTO"},
                          {"HomeAddressState", "ONTARIO"},
                          {"HomeAddressCountry", "CANADA"},
                          {"HomeAddressPostalCode", "K6O 7B7"},
                          {"Hobby", "Computers"},
                          {"Birthday", dateText(1947, 10, 1)},
                          {"DOBOTHERNAME", "Peter"},
                          {"DOBSURNAME", "Tallis"},
                          {"DOB2", dateText(1947, 12, 1)},
                          {"DOBOTHERNAME2", "Anne"},
                          {"DOBSURNAME2", "Tallis"},
                          {"DOB3", dateText(1977, 12, 1)},
                          {"DOBOTHERNAME3", "Claire"},
                          {"DOBSURNAME3", "Tallis"},
                          {"DOB4", dateText(1978, 11, 11)},
                          {"DOBOTHERNAME4", "Mark"},
                          {"DOBSURNAME4", "Tallis"},
                          {"ANNIVERSARYNAME1", "Peter and Anne"},
                          {"ANNIVERSARYREASON1", "Wedding"},
                          {"ANNIVERSARYDATE1", dateText(1976, 10, 20)},
                          {"PRINT", true},
                          {"NOTES", "This is a sample contact entry."},
                          {"FILENAME", picture("DefaultPicJ.jpg")}});
        const std::int64_t personId = idOfNewRow(contacts);
        addAlbumRow(db, "select * from [ContactData];", {{"ID", personId}},
                    {"DefaultPicA.jpg", "DefaultPicB.jpg", "DefaultPicC.jpg", "DefaultPicD.jpg",
                     "DefaultPicE.jpg", "DefaultPicF.jpg"},
                    numbered(QStringLiteral("Example #"), 6));
    });
}

namespace {

// --- The garden database -----------------------------------------------------

void addSamplePlantRow(dao::Recordset& rows) {
    addRow(rows,
           {{"PlantName", "Maiden`s Blush"},
            {"BotanicalName", "Cuisse de Nymphe"},
            {"Category", "Roses"},
            {"Website", DefaultPlantWebsite},
            {"Notes", textLines({
                          "Flowers: Double, Full, Medium, Quite Fragrant",
                          "Flowering Habit: Clusters",
                          "Blooming Season: Non -recurrent",
                          "Height: 4 feet x 3",
                          "Foliage: Bluish",
                          "Buds: Ovoid White",
                          "Cultivation: Good for Hedging , Shade Tolerant , OK in Poor Soil , "
                          "OK in Container , Good for Cutting, Hardy",
                      })},
            {"SORTNAME", "MAIDEN`S BLUSH"}});
}

void addSampleGarden(const dao::Database& db, const SampleContext&) {
    addOrNameBlanks(db, "select * from [GARDEN];", "PlantName", addSamplePlantRow);
}

// --- The profile database ----------------------------------------------------

QString actorBiography() {
    const QStringList lines = {
        "Born 3 March 1921 in Harwick, Northumberland.",
        "Died 14 November 1994.",
        "Alwin Dorrimer was a famous actor of stage and screen,",
        "the son of the schoolmaster Walter Dorrimer and his wife",
        "Margaret, a singer in the local choir.",
        "Through his mother's ancestors he was a distant relation",
        "of a minor royal house of the northern counties.",
        "Some of his films include:-",
        "-- The Long Road North",
        "-- Harbour Lights",
        "-- A Winter Crossing",
        "-- The Copper Key",
        "-- Stranger at the Gate",
        "-- Lanterns on the Moor",
        "-- The Quiet Season",
        "-- Salt and Iron",
        "-- The Last Ferry",
        "-- High Fell",
        "-- The Glass Orchard",
        "-- Midsummer Tide",
    };
    return textLines(lines) + CRLF;
}

QString houseHistory() {
    const QStringList lines = {
        "We rented this house in June 1987",
        "We purchased it in January 1989",
        "Renovations:",
        "We added a second story in February 1990",
    };
    return textLines(lines) + CRLF;
}

// The four example profiles into the empty table, and the fourth one's
// album under its new ID when the album table is empty too.
void addProfileExamples(const dao::Database& db, dao::Recordset& profiles,
                        const SampleContext& context) {
    addRow(profiles, {{"Surname", "Dorrimer"},
                      {"OtherNames", "Alwin"},
                      {"Category", "Movie Stars"},
                      {"NOTES", actorBiography()},
                      {"FILENAME", picture("dorrimer.jpg")}});
    addRow(profiles, {{"Surname", "TARVELLON"},
                      {"OtherNames", sampleStreet},
                      {"Category", "Houses"},
                      {"NOTES", houseHistory()},
                      {"FILENAME", picture("DefaultPicC.jpg")}});
    addRow(profiles, {{"Surname", "BRENNOCK"},
                      {"OtherNames", "Edwin Arthur"},
                      {"Category", "Family"},
                      {"FILENAME", context.samplePicturePath}});
    const QString otherNames = QStringLiteral("Ada Louise");
    const QString surname = QString::fromLatin1(sampleSurname);
    addRow(profiles, {{"Surname", surname},
                      {"OtherNames", otherNames},
                      {"Category", "Family"},
                      {"NOTES", "You can profile anything or anyone from your children to "
                                "your houses to boy/girl friends, even your favourite "
                                "sporting team"},
                      {"FILENAME", picture("DefaultPicJ.jpg")}});
    const std::int64_t profileId = idOfNewRow(profiles);
    if (findsARow(db, "select * from [PROFILEDATA];"))
        return;
    QStringList captions = numbered(QStringLiteral("EXAMPLE PIC #"), 6);
    captions.last() = QStringLiteral("EXAMPLE PIC #10 click Pics to add more");
    addAlbumRow(db, "select * from [PROFILEDATA];",
                {{"USERNAME", QString(otherNames + u' ' + surname)}, {"ID", profileId}},
                numbered(QStringLiteral("PROFILEPIC"), 6, QStringLiteral(".JPG")), captions);
}

// The hub's start: the examples, or the repair of blank names.
void addSampleProfiles(const dao::Database& db, const SampleContext& context) {
    addOrNameBlanks(db, "select * from [PROFILE];", "Surname",
                    [&](dao::Recordset& profiles) { addProfileExamples(db, profiles, context); });
}

} // namespace

void AddSamplePlant(const dao::Database& db) {
    dao::Recordset plants = openRows(db, "select * from [GARDEN];");
    if (plants.RecordCount() == 0)
        addSamplePlantRow(plants);
    plants.Close();
}

void AddSampleProfiles(const dao::Database& db, const SampleContext& context) {
    dao::Recordset profiles = openRows(db, "select * from [PROFILE];");
    if (profiles.RecordCount() == 0)
        addProfileExamples(db, profiles, context);
    profiles.Close();
}

void AddSampleGifts(const dao::Database& db, int year) {
    const QString christmas = QStringLiteral("CHRISTMAS %1").arg(year);
    const QString birthday = QStringLiteral("BIRTHDAY %1").arg(year);
    db.BeginTrans();
    try {
        addWhenEmpty(db, "select * from [OCCASION];", [&](dao::Recordset& occasions) {
            addRow(occasions, {{"OCCASION", christmas}, {"BUDGET", 50.0}});
            addRow(occasions, {{"OCCASION", birthday}, {"BUDGET", 20.0}});
            struct Person {
                const QString& occasion;
                const char* name;
                std::int64_t id = 0;
            };
            Person people[] = {{christmas, "Owen Tarrow"},
                               {christmas, "Ruth Tarrow"},
                               {christmas, "Ella Tarrow"},
                               {birthday, "Joss Tarrow"}};
            dao::Recordset names = openRows(db, "select * from [NAME];");
            for (Person& person : people) {
                addRow(names, {{"OCCASION", person.occasion}, {"Name", person.name}});
                person.id = idOfNewRow(names);
            }
            names.Close();
            struct Item {
                const char* item;
                double cost;
                bool purchased;
                const Person& person;
            };
            const auto addItems = [&](const char* query, std::initializer_list<Item> items) {
                dao::Recordset rows = openRows(db, query);
                for (const Item& item : items)
                    addRow(rows, {{"ID", item.person.id},
                                  {"Gift", item.item},
                                  {"Cost", item.cost},
                                  {"Purchased", item.purchased},
                                  {"OCCASION", item.person.occasion},
                                  {"Name", item.person.name}});
                rows.Close();
            };
            addItems("select * from [GIFT];", {{"DVD MOVIE", 20.95, true, people[0]},
                                               {"COFFEE MUG", 4.95, true, people[3]},
                                               {"PORTABLE PHONE", 34.95, false, people[1]}});
            addItems("select * from [STOCKING];",
                     {{"AFTER SHAVE", 12.95, true, people[0]},
                      {"CHOCOLATES", 9.99, true, people[2]},
                      {"Velmo Reminder Pro - RECIPES", 25.0, true, people[1]},
                      {"Velmo Reminder Pro - CONTACTS", 25.0, true, people[3]}});
        });
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

namespace {

constexpr SampleBlock blocks[] = {
    {SuiteFile::Accounts, addAccountsSetup},   {SuiteFile::Accounts, addFirstInvoice},
    {SuiteFile::Accounts, addFirstBill},       {SuiteFile::Accounts, addFirstIncome},
    {SuiteFile::Accounts, addChartOfAccounts}, {SuiteFile::Main, AddMainSetupRow},
    {SuiteFile::Main, addSampleAppointments},  {SuiteFile::Main, addSampleBills},
    {SuiteFile::Main, addSampleEvents},        {SuiteFile::HowTo, addSampleHowTo},
    {SuiteFile::Movies, addSampleMovie},       {SuiteFile::Books, addSampleBook},
    {SuiteFile::Music, addSampleMusic},        {SuiteFile::Assets, addSampleInventory},
    {SuiteFile::Main, addSampleShopping},      {SuiteFile::Recipe, AddSampleRecipe},
    {SuiteFile::Sports, AddSampleGolfer},      {SuiteFile::HowTo, addSampleHealth},
    {SuiteFile::Contacts, AddSampleContacts},  {SuiteFile::Garden, addSampleGarden},
    {SuiteFile::HowTo, addSampleVehicle},      {SuiteFile::Profile, addSampleProfiles},
};

} // namespace

std::span<const SampleBlock> SuiteSampleBlocks() {
    return blocks;
}

void AddSampleRecords(const dao::Database& db, SuiteFile file, const SampleContext& context) {
    for (const SampleBlock& block : SuiteSampleBlocks())
        if (block.file == file)
            block.run(db, context);
}
