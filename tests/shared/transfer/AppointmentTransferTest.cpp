/*
 * Checks that appointments and events leave a main database as quoted, comma-separated text and
 * come back into one unchanged. The reading functions, from a database or from file bytes, give a
 * TransferPreview of rows with ticks; the FileBytes functions write the ticked rows, and the
 * Import functions store them and return a count and a failure text. The tests fill the fixture's
 * DataPath and either import into it or into a second suite made by otherMainDatabase(). Several
 * expected texts depend on the exact rows that addAppointments() and addBirthdays() insert, so
 * changing a row there means changing the expectations too.
 */
#include "TransferFixture.h"

#include <QDir>

namespace {

struct AppointmentRow {
    int day;
    const char* dayName;
    const char* time;
    QString text;
    bool met;
    bool toDelete;
};

// The sample rows are numbered by their day of the month, so row 5 is dated the 5th and the tests
// can name rows by that number.
class AppointmentTransfer : public TransferFixture {
protected:
    // Ten appointments on the first ten days of January 2026.
    void addAppointments() {
        // Row 2 lacks a day name and a time and has a comma in its text, row 5 has quotes, and row
        // 9 has an apostrophe and characters beyond ASCII. These are the rows the exact-bytes test
        // picks.
        const AppointmentRow rows[] = {
            {1, "Thu", "09:00 AM", "Plain", false, false},
            {2, "", "", "Dentist, Smith", true, false},
            {3, "Sat", "08:00 AM", "Three", false, false},
            {4, "Sun", "08:00 AM", "Four", false, false},
            {5, "Mon", "10:30 AM", "Say \"cheese\"", false, true},
            {6, "Tue", "08:00 AM", "Six", false, false},
            {7, "Wed", "08:00 AM", "Seven", false, false},
            {8, "Thu", "08:00 AM", "Eight", false, false},
            {9, "Fri", "11:00 PM", QString::fromUtf8("O'Neil's café €5"), false, false},
            {10, "Sat", "08:00 AM", "Ten", true, true},
        };
        for (const AppointmentRow& row : rows)
            execute(DataPath,
                    "INSERT INTO [Appointments] ([DATE],[DAY],[APPTIME],[APPOINTMENT],[MET],"
                    "[Delete]) VALUES (?,?,?,?,?,?)",
                    {day(2026, 1, row.day), QString(row.dayName), QString(row.time), row.text,
                     row.met, row.toDelete});
    }

    void addBirthdays() {
        // The 2nd has no day name and the 5th has quotes and a comma. The stored name "Day" is no
        // weekday, which shows that the export keeps a stored name and fills in just a blank one.
        for (int d = 1; d <= 10; ++d)
            execute(DataPath,
                    "INSERT INTO [Events] ([DATE],[DAY],[SUBJECT],[EVENT]) VALUES (?,?,?,?)",
                    {day(2026, 2, d), QString(d == 2 ? "" : "Day"), QString("BIRTHDAY"),
                     d == 5 ? QString("Ann \"Nan\" O'Hara, 80")
                            : QString::fromUtf8("Zoë %1 €").arg(d)});
        // The eleventh event has another subject and must stay out of a BIRTHDAY export, which
        // therefore lists ten rows.
        execute(DataPath, "INSERT INTO [Events] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
                {day(2026, 2, 1), QString("WEDDING"), QString("Not a birthday")});
    }

    // A second, empty suite in a folder of its own.
    QString otherMainDatabase() {
        QDir(folder.path()).mkpath("other");
        const QString path = folder.file("other/VELMO.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), path));
        return path;
    }
};

// The file calls the APPTIME column TIME. The header counts as record 1 of the file, so the first
// row of data is record 2.
const QByteArray appointmentsHeader =
    "\"DATE\",\"DAY\",\"TIME\",\"APPOINTMENT\",\"MET\",\"DELETE\"\r\n";

TEST_F(AppointmentTransfer, WritesTheTickedRowsExactly) {
    addAppointments();
    const TransferPreview preview = AppointmentsFromDatabase(DataPath);
    ASSERT_EQ(preview.rows.size(), 10u);
    // The numbers given to ticked() count the rows from 1. 2 January 2026 is a Friday, so the
    // blank day name is written as "Fri", while the blank time stays blank. Dates are written day
    // first and quotes inside a text are doubled. In Windows-1252 "é" is E9 and "€" is 80; the
    // literal is split after \x80 because the compiler would otherwise take the following 5 as
    // part of the hex escape.
    EXPECT_EQ(
        AppointmentsFileBytes(ticked(preview.rows, {2, 5, 9})),
        appointmentsHeader +
            "\"02/01/2026\",\"Fri\",\"\",\"Dentist, Smith\",\"True\",\"False\"\r\n"
            "\"05/01/2026\",\"Mon\",\"10:30 AM\",\"Say \"\"cheese\"\"\",\"False\",\"True\"\r\n"
            "\"09/01/2026\",\"Fri\",\"11:00 PM\",\"O'Neil's caf\xe9 \x80"
            "5\",\"False\",\"False\"\r\n");
    // With no row ticked the file still has its header.
    EXPECT_EQ(AppointmentsFileBytes(ticked(preview.rows, {})), appointmentsHeader);
}

TEST_F(AppointmentTransfer, AMissingFlagIsWrittenFalseSoTheFileReadsBack) {
    // MET and Delete are not named in the insert, so the row has no value for them. The reader
    // accepts only True or False there, and an empty field would make the exported file count as
    // damaged.
    execute(DataPath, "INSERT INTO [Appointments] ([DATE],[APPOINTMENT]) VALUES (?,?)",
            {day(2026, 1, 1), QString("No flags")});
    const QByteArray file = AppointmentsFileBytes(AppointmentsFromDatabase(DataPath).rows);
    EXPECT_TRUE(file.endsWith("\"No flags\",\"False\",\"False\"\r\n")) << file.constData();
    EXPECT_FALSE(AppointmentsFromFile(file).damage.isDamaged());
}

TEST_F(AppointmentTransfer, WritesTheSubjectsEventsExactly) {
    addBirthdays();
    const TransferPreview preview = EventsFromDatabase(DataPath, "BIRTHDAY");
    ASSERT_EQ(preview.rows.size(), 10u);
    const QByteArray header = "\"DATE\",\"DAY\",\"SUBJECT\",\"EVENT\"\r\n";
    // 2 February 2026 is a Monday, which fills the blank name of row 2; rows 5 and 9 keep "Day".
    // "ë" is the single byte EB.
    EXPECT_EQ(EventsFileBytes(ticked(preview.rows, {2, 5, 9})),
              header + "\"02/02/2026\",\"Mon\",\"BIRTHDAY\",\"Zo\xeb 2 \x80\"\r\n"
                       "\"05/02/2026\",\"Day\",\"BIRTHDAY\",\"Ann \"\"Nan\"\" O'Hara, 80\"\r\n"
                       "\"09/02/2026\",\"Day\",\"BIRTHDAY\",\"Zo\xeb 9 \x80\"\r\n");
    EXPECT_EQ(EventsFileBytes(ticked(preview.rows, {})), header);
}

TEST_F(AppointmentTransfer, RoundTripCarriesEveryFieldAndASecondImportAddsNothing) {
    addAppointments();
    addBirthdays();
    // The rows go on without a call to ticked(), because a preview lists its rows ticked from the
    // start.
    const QByteArray appointments = AppointmentsFileBytes(AppointmentsFromDatabase(DataPath).rows);
    const QByteArray birthdays = EventsFileBytes(EventsFromDatabase(DataPath, "BIRTHDAY").rows);
    const QString other = otherMainDatabase();

    const TransferPreview appointmentFile = AppointmentsFromFile(appointments);
    ASSERT_FALSE(appointmentFile.damage.isDamaged());
    EXPECT_EQ(ImportAppointments(other, appointmentFile.rows).count, 10);
    const TransferPreview eventFile = EventsFromFile(birthdays);
    EXPECT_EQ(ImportEvents(other, eventFile.rows, false).count, 10);

    // Each row is joined into one string with "|" between the fields, so a single list comparison
    // covers every column and the order of the rows.
    const QString appointmentColumns =
        "SELECT [DATE] & '|' & [DAY] & '|' & [APPTIME] & '|' & [APPOINTMENT] & '|' & [MET] & '|' & "
        "[Delete] FROM [Appointments] ORDER BY [DATE]";
    const QString eventColumns = "SELECT [DATE] & '|' & [DAY] & '|' & [SUBJECT] & '|' & [EVENT] "
                                 "FROM [Events] WHERE [SUBJECT] = 'BIRTHDAY' ORDER BY [DATE]";
    QStringList expectedAppointments = column(DataPath, appointmentColumns);
    // The source row reads "date|||Dentist, Smith|True|False" because day and time are both blank.
    // replace() takes the first two bars, puts "|Fri|" in their place and goes on behind them, so
    // the single bar left over keeps the time blank: "date|Fri||Dentist, Smith|True|False".
    expectedAppointments[1].replace("||", "|Fri|"); // the day the export filled in
    EXPECT_EQ(column(other, appointmentColumns), expectedAppointments);
    QStringList expectedEvents = column(DataPath, eventColumns);
    expectedEvents[1].replace("||", "|Mon|");
    EXPECT_EQ(column(other, eventColumns), expectedEvents);

    // The same rows now all match stored ones, so nothing is added and the totals stay at ten. The
    // wedding was never exported and does not appear in the second suite.
    EXPECT_EQ(ImportAppointments(other, appointmentFile.rows).count, 0);
    EXPECT_EQ(ImportEvents(other, eventFile.rows, false).count, 0);
    EXPECT_EQ(count(other, "Appointments"), 10);
    EXPECT_EQ(count(other, "Events"), 10);
}

// An appointment's and an event's texts beyond the code page travel whole,
// line breaks and quotes included; a line the code page holds stays as it was.
TEST_F(AppointmentTransfer, EveryCharacterTravelsInEveryText) {
    // The comma, the quotes and the line break are the very characters that separate fields and
    // records, so the text survives only if the reader honours the quoting.
    const QString text = EveryScript + " \"q\",\r\nБабушка ☕";
    execute(DataPath,
            "INSERT INTO [Appointments] ([DATE],[DAY],[APPTIME],[APPOINTMENT],[MET],[Delete]) "
            "VALUES (?,?,?,?,?,?)",
            {day(2026, 1, 1), QString::fromUtf8("Πέμ"), QString("09:00 AM"), text, false, false});
    execute(DataPath, "INSERT INTO [Events] ([DATE],[DAY],[SUBJECT],[EVENT]) VALUES (?,?,?,?)",
            {day(2026, 2, 1), QString::fromUtf8("Κυρ"), QString("BIRTHDAY"), text});
    const QByteArray appointments = AppointmentsFileBytes(AppointmentsFromDatabase(DataPath).rows);
    // The header stays the first thing in the file, with no mark before it, even though a later
    // row holds text beyond the code page.
    EXPECT_TRUE(appointments.startsWith(appointmentsHeader));
    const QByteArray events = EventsFileBytes(EventsFromDatabase(DataPath, "BIRTHDAY").rows);
    const QString other = otherMainDatabase();
    EXPECT_EQ(ImportAppointments(other, AppointmentsFromFile(appointments).rows).count, 1);
    EXPECT_EQ(ImportEvents(other, EventsFromFile(events).rows, false).count, 1);
    EXPECT_EQ(column(other, "SELECT [DAY] & '|' & [APPOINTMENT] FROM [Appointments]"),
              QStringList(QString::fromUtf8("Πέμ|") + text));
    EXPECT_EQ(column(other, "SELECT [DAY] & '|' & [EVENT] FROM [Events]"),
              QStringList(QString::fromUtf8("Κυρ|") + text));
}

TEST_F(AppointmentTransfer, HeaderWordsUntickedRowsAndRepeatsAreLeftOut) {
    // The first row has the word TIME in its time field and is not listed, which leaves three of
    // four. The last row repeats "Kept" with trailing spaces and flags in other letter cases.
    const QByteArray file =
        appointmentsHeader +
        "\"01/03/2026\",\"Sun\",\"TIME\",\"Header word\",\"False\",\"False\"\r\n"
        "\"02/03/2026\",\"Mon\",\"\",\"Kept\",\"False\",\"False\"\r\n"
        "\"03/03/2026\",\"Tue\",\"\",\"Unticked\",\"False\",\"False\"\r\n"
        "\"02/03/2026\",\"Mon\",\"\",\"Kept  \",\"false\",\"FALSE\"\r\n";
    const TransferPreview preview = AppointmentsFromFile(file);
    ASSERT_FALSE(preview.damage.isDamaged());
    ASSERT_EQ(preview.rows.size(), 3u);
    // Rows 1 and 3 are the two "Kept" rows; the second matches the one just added, so the count is
    // 1.
    EXPECT_EQ(ImportAppointments(DataPath, ticked(preview.rows, {1, 3})).count, 1);
    EXPECT_EQ(column(DataPath, "SELECT [APPOINTMENT] FROM [Appointments]"), QStringList({"Kept"}));
}

TEST_F(AppointmentTransfer, EventRepeatsAndStoredEventsAreDuplicates) {
    // The stored event has no day name, yet "stored " with "Wed" in the file still counts as the
    // same event: case, trailing spaces and the day name make no difference.
    execute(DataPath, "INSERT INTO [Events] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
            {day(2026, 4, 1), QString("Birthday"), QString("Stored")});
    const QByteArray file = "\"DATE\",\"DAY\",\"SUBJECT\",\"EVENT\"\r\n"
                            "\"01/04/2026\",\"Wed\",\"Birthday\",\"stored \"\r\n"
                            "\"02/04/2026\",\"Thu\",\"SUBJECT\",\"Header word\"\r\n"
                            "\"03/04/2026\",\"Fri\",\"Birthday\",\"New\"\r\n"
                            "\"03/04/2026\",\"Fri\",\"Birthday\",\"New\"\r\n";
    const TransferPreview preview = EventsFromFile(file);
    ASSERT_EQ(preview.rows.size(), 3u);
    // Of the three listed rows the first matches the table, the second is added and the third
    // repeats the second. The last argument becomes the Delete flag of the rows added, as the
    // query below confirms.
    EXPECT_EQ(ImportEvents(DataPath, preview.rows, true).count, 1);
    EXPECT_EQ(column(DataPath, "SELECT [EVENT] FROM [Events] ORDER BY [DATE]"),
              QStringList({"Stored", "New"}));
    EXPECT_EQ(column(DataPath, "SELECT [Delete] FROM [Events] WHERE [EVENT] = 'New'"),
              QStringList({"True"}));
}

TEST_F(AppointmentTransfer, DamagedRecordsAreNamedAndTheRowsBeforeKept) {
    // Each record breaks one rule, and the reason must name the field at fault, or the number of
    // values when one is missing. The long text has 256 characters, one more than the limit.
    const struct {
        QByteArray record;
        const char* reason;
    } cases[] = {
        {"\"31/02/2026\",\"Sun\",\"\",\"x\",\"False\",\"False\"", "DATE is no date"},
        {"\"01/03/2026\",\"Sunday\",\"\",\"x\",\"False\",\"False\"", "DAY is longer than 4"},
        {"\"01/03/2026\",\"Sun\",\"\",\"" + QByteArray(256, 'x') + "\",\"False\",\"False\"",
         "APPOINTMENT is longer than 255"},
        {"\"01/03/2026\",\"Sun\",\"\",\"x\",\"Yes\",\"False\"", "MET is neither True nor False"},
        {"\"01/03/2026\",\"Sun\",\"\",\"x\",\"False\",\"-1\"", "DELETE is neither True nor False"},
        {"\"01/03/2026\",\"Sun\",\"\",\"x\",\"False\"", "5 values instead of 6"},
    };
    const QByteArray good = "\"02/03/2026\",\"Mon\",\"\",\"Good\",\"False\",\"False\"\r\n";
    for (const auto& c : cases) {
        const TransferPreview preview =
            AppointmentsFromFile(appointmentsHeader + good + c.record + "\r\n");
        EXPECT_EQ(preview.rows.size(), 1u) << c.reason;
        // The header is record 1 and the good row record 2, so the damaged one is record 3.
        EXPECT_EQ(preview.damage.record, 3) << c.reason;
        EXPECT_TRUE(preview.damage.reason.contains(c.reason)) << qPrintable(preview.damage.reason);
    }
}

// Rows are saved one by one: a record that cannot be stored stops the import
// there, and the rows saved before it stay; the events import alike.
TEST_F(AppointmentTransfer, AFailingRecordStopsTheImportKeepingTheRowsBefore) {
    std::vector<PreviewRow> rows =
        AppointmentsFromFile(appointmentsHeader +
                             "\"02/03/2026\",\"Mon\",\"\",\"Good\",\"False\",\"False\"\r\n"
                             "\"03/03/2026\",\"Tue\",\"\",\"Also good\",\"False\",\"False\"\r\n"
                             "\"04/03/2026\",\"Wed\",\"\",\"Never\",\"False\",\"False\"\r\n")
            .rows;
    // The day name is changed after reading because the reader itself refuses a DAY longer than 4.
    // Only so does the value get as far as the database, whose own refusal is tested here.
    rows[1].record[1] = "Tuesday"; // longer than the DAY column takes
    const TransferResult result = ImportAppointments(DataPath, rows);
    EXPECT_EQ(result.count, 1);
    // The second row is record 3 of the file, as the header is counted. The third row would fit
    // but is not tried.
    EXPECT_EQ(result.failure.toStdString(),
              "The import stopped at record 3, which cannot be stored (The field is too small to "
              "accept the amount of data you attempted to add. Try inserting or pasting less "
              "data.). The 1 record(s) before it were imported.");
    EXPECT_EQ(column(DataPath, "SELECT [APPOINTMENT] FROM [Appointments]"), QStringList{"Good"});

    std::vector<PreviewRow> events =
        EventsFromFile("\"DATE\",\"DAY\",\"SUBJECT\",\"EVENT\"\r\n"
                       "\"02/03/2026\",\"Mon\",\"Trips\",\"Coast\"\r\n"
                       "\"03/03/2026\",\"Tue\",\"Trips\",\"Hills\"\r\n")
            .rows;
    // Index 2 of a record is SUBJECT, after DATE and DAY.
    events[1].record[2] = QString(26, 's'); // longer than the SUBJECT column takes
    const TransferResult eventResult = ImportEvents(DataPath, events, false);
    EXPECT_EQ(eventResult.count, 1);
    EXPECT_TRUE(eventResult.failure.startsWith("The import stopped at record 3"))
        << qPrintable(eventResult.failure);
    EXPECT_EQ(column(DataPath, "SELECT [EVENT] FROM [Events]"), QStringList{"Coast"});
}

TEST_F(AppointmentTransfer, SubjectsThatNameNoFileAreRefused) {
    // A slash or backslash is refused anywhere, but dots only when the whole subject is "." or
    // "..": "a.b" and "...x" are accepted.
    for (const QString subject : {"", " ", ".", "..", "a/b", "a\\b", "../BIRTHDAY"})
        EXPECT_FALSE(IsFileSubject(subject)) << qPrintable(subject);
    for (const QString subject : {"BIRTHDAY", "Mum's day", "a.b", "...x"})
        EXPECT_TRUE(IsFileSubject(subject)) << qPrintable(subject);
}

} // namespace

namespace {

// The hub keeps the main database open while the window imports into it.
TEST_F(AppointmentTransfer, ImportsWhileTheProgramHoldsTheDatabaseOpen) {
    dao::Database held = open(DataPath);
    held.OpenRecordset("SELECT * FROM [Appointments]", dao::dbOpenDynaset);
    const TransferPreview preview = AppointmentsFromFile(
        appointmentsHeader + "\"02/03/2026\",\"Mon\",\"\",\"Good\",\"False\",\"False\"\r\n");
    EXPECT_EQ(ImportAppointments(DataPath, preview.rows).count, 1);
    // The count is read through the connection opened before the import, so it also shows that
    // this connection sees the row stored meanwhile.
    EXPECT_EQ(
        held.OpenRecordset("SELECT COUNT(*) FROM [Appointments]", dao::dbOpenSnapshot)[0].toLong(),
        1);
}

} // namespace
