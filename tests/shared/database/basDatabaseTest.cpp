#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "shared/database/TableBuilders.h"
#include "tests/shared/database/DatabaseFixtures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>

namespace {

class DatabaseRoutines : public ::testing::Test {
protected:
    QString newFile(const char* name = "V.MDB") {
        const QString path = folder.file(QString::fromLatin1(name));
        dao::DBEngine::CreateDatabase(path).Close();
        return path;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(DatabaseRoutines, VersionOfFilesThatHoldNone) {
    const QString missing = folder.file("MISSING.MDB");
    EXPECT_EQ(GetDatabaseVersion(missing), 0);
    SetDatabaseVersion(missing, 339);
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString notADatabase = folder.file("TEXT.MDB");
    QFile text(notADatabase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    EXPECT_EQ(GetDatabaseVersion(notADatabase), 0);
    SetDatabaseVersion(notADatabase, 339);
    EXPECT_EQ(QFileInfo(notADatabase).size(), 14);
}

TEST_F(DatabaseRoutines, StampCreatesInsertsOrUpdatesEveryRow) {
    struct Case {
        const char* name;
        const char* setup; // statements before the stamp
        short before;
        QStringList after;
    };
    const Case cases[] = {
        {"no table", "", 0, {"339"}},
        {"no row", "CREATE TABLE [Database Info] ([Version] INTEGER)", 0, {"339"}},
        {"two rows",
         "CREATE TABLE [Database Info] ([Version] INTEGER);"
         "INSERT INTO [Database Info] VALUES (336);INSERT INTO [Database Info] VALUES (338)",
         336,
         {"339", "339"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = newFile(c.name);
        if (*c.setup)
            fixtures::rawSql(path, c.setup);
        EXPECT_EQ(GetDatabaseVersion(path), c.before);
        SetDatabaseVersion(path, 339);
        EXPECT_EQ(GetDatabaseVersion(path), 339);
        EXPECT_EQ(fixtures::column(path, "SELECT [Version] FROM [Database Info]"), c.after);
    }
}

TEST_F(DatabaseRoutines, FileHeldExclusivelyReadsZeroAndKeepsItsVersion) {
    const QString path = newFile();
    SetDatabaseVersion(path, 336);
    dao::Database holder = dao::DBEngine::OpenDatabase(path, true);
    EXPECT_EQ(GetDatabaseVersion(path), 0);
    SetDatabaseVersion(path, 339);
    holder.Close();
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatabaseRoutines, FieldRoutinesGiveTheKindsProperties) {
    dao::TableDef table(QStringLiteral("T"));
    AddTextField(table, QStringLiteral("T50"), 50);
    AddMemoField(table, QStringLiteral("M"));
    AddIntegerField(table, QStringLiteral("I"));
    AddLongField(table, QStringLiteral("L"));
    AddAutoNumberField(table, QStringLiteral("A"));
    AddDoubleField(table, QStringLiteral("D"));
    AddCurrencyField(table, QStringLiteral("C"));
    AddBooleanField(table, QStringLiteral("B"));
    AddDateField(table, QStringLiteral("DT"));

    struct Expected {
        const char* name;
        int type;
        int size;
        bool zeroLength;
        const char* defaultValue;
        int attributes;
    };
    const Expected expected[] = {
        {"T50", dao::dbText, 50, true, "", 0},    {"M", dao::dbMemo, 0, true, "", 0},
        {"I", dao::dbInteger, 2, false, "0", 0},  {"L", dao::dbLong, 4, false, "0", 0},
        {"A", dao::dbLong, 4, false, "", 16},     {"D", dao::dbDouble, 8, false, "0", 0},
        {"C", dao::dbCurrency, 8, false, "0", 0}, {"B", dao::dbBoolean, 1, false, "", 0},
        {"DT", dao::dbDate, 8, false, "", 0},
    };
    // Read back from a file, so the properties survive the engine.
    const QString path = newFile();
    dao::Database db = fixtures::open(path);
    db.TableDefs().Append(table);
    const dao::TableDef stored = db.TableDefs()[QStringLiteral("T")];
    ASSERT_EQ(stored.Fields().Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const Expected& e = expected[i];
        const dao::Field& f = stored.Fields()[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(f.Name(), QString::fromLatin1(e.name));
        EXPECT_EQ(f.Type(), e.type);
        EXPECT_EQ(f.Size(), e.size);
        EXPECT_EQ(f.AllowZeroLength(), e.zeroLength);
        EXPECT_EQ(f.DefaultValue(), QString::fromLatin1(e.defaultValue));
        EXPECT_EQ(f.Attributes() & dao::dbAutoIncrField, e.attributes);
        EXPECT_FALSE(f.Required());
    }

    // A new row: zero in the numbers, False in Yes/No, nothing in Date, and
    // the text fields take the empty text.
    db.Execute(QStringLiteral("INSERT INTO [T] ([T50],[M]) VALUES ('','')"));
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("T"), dao::dbOpenSnapshot);
    for (const char* zero : {"I", "L", "D", "C"})
        EXPECT_EQ(rs[QString::fromLatin1(zero)].toDouble(), 0) << zero;
    EXPECT_EQ(rs[QStringLiteral("B")], dao::Value(false));
    EXPECT_TRUE(rs[QStringLiteral("DT")].isNull());
    EXPECT_EQ(rs[QStringLiteral("A")].toLong(), 1);
    rs.Close();
    db.Close();
}

TEST_F(DatabaseRoutines, FieldRoutinesRaiseTheEnginesErrors) {
    dao::TableDef table(QStringLiteral("T"));
    AddTextField(table, QStringLiteral("NAME"), 20);
    EXPECT_THROW(AddTextField(table, QStringLiteral("name"), 20), VbError);
    EXPECT_THROW(AddTextField(table, QStringLiteral("WIDE"), 256), VbError);
    EXPECT_THROW(AddTextField(table, QStringLiteral("NONE"), 0), VbError);
    EXPECT_EQ(table.Fields().Count(), 1);
}

TEST(TestDatabaseMode, SearchesTheWholeCommandLineIgnoringCase) {
    const std::pair<const char*, bool> cases[] = {
        {"/TESTDB", true}, {"/testdb", true}, {"x/TestDb2", true}, {"/TEST DB", false}, {"", false},
    };
    for (const auto& [commandLine, expected] : cases) {
        setCommandLineForTests(QString::fromLatin1(commandLine));
        EXPECT_EQ(IsTestDatabaseMode(), expected) << commandLine;
    }
    setCommandLineForTests(std::nullopt);
}

TEST(TestDatabaseMode, TheProgramsOwnPathIsNoPartOfTheCommandLine) {
    EXPECT_EQ(commandLineOf({"/opt/TESTDB/VelmoReminderPro"}), "");
    EXPECT_EQ(commandLineOf({"/opt/TESTDB/VelmoReminderPro", "/TESTDB", "x"}), "/TESTDB x");
    EXPECT_EQ(commandLineOf({}), "");
}

TEST(TempFileName, MakesANewEmptyPrivateFileEachTime) {
    const QString first = MakeTempFileName(QStringLiteral("cdbx"));
    const QString second = MakeTempFileName(QStringLiteral("cdb"));
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isFile()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("cdb")));
        EXPECT_FALSE(info.fileName().startsWith(QStringLiteral("cdbx")));
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp")));
        EXPECT_EQ(QFileInfo(info.path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    }
    EXPECT_NE(first, second);
    QFile::remove(first);
    QFile::remove(second);
}

class DatabaseErrorReport : public DatabaseRoutines {
protected:
    QString log() {
        QFile file(programFile(QStringLiteral("DBERROR.LOG")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(DatabaseErrorReport, EngineListWritesTheLog) {
    FixedClock clock(QDateTime(QDate(2006, 12, 25), QTime(14, 3, 7)));
    const std::vector<dao::ErrorItem> engine = {
        {QStringLiteral("SQLite"), 1, QStringLiteral("first")},
        {QStringLiteral("DAO.Fields"), 3191, QStringLiteral("second")},
        {QStringLiteral("DAO.TableDefs"), 3010, QStringLiteral("Table 'X' already exists.")},
    };
    ShowDatabaseError(VbError(3010, QStringLiteral("Table 'X' already exists.")),
                      QStringLiteral("CreateDatabase"), engine);

    const QString path = programFile(QStringLiteral("DBERROR.LOG"));
    const QString message =
        QStringLiteral("Error in CreateDatabase: 3010\r\nTable 'X' already exists.");
    const QStringList lines = log().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3 + 3 * 4 + 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2006"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1] + QStringLiteral("\r\n") + lines[2], message);
    EXPECT_EQ(lines.mid(3, 4),
              QStringList({"", "Source: SQLite", "Number: 1", "Description: first"}));
    EXPECT_EQ(lines[14], QStringLiteral("Description: Table 'X' already exists."));

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              message + QStringLiteral("\r\n\r\nFor more details, refer to the file: ") + path);
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
}

// Every report is added after the earlier ones (a start with two failing
// files keeps both), and the log keeps its newest entries, whole, once it
// outgrows its bound.
TEST_F(DatabaseErrorReport, ReportsAreAddedAndTheLogStaysBounded) {
    FixedClock clock(QDateTime(QDate(2006, 12, 25), QTime(14, 3, 7)));
    const std::vector<dao::ErrorItem> engine = {
        {QStringLiteral("SQLite"), 11, QStringLiteral("database disk image is malformed")},
        {QStringLiteral("DAO"), 3049, QStringLiteral("Cannot open database")},
    };
    for (const char* file : {"GARDEN.MDB", "BOOKS.MDB"})
        ShowDatabaseError(VbError(3049, QStringLiteral("Cannot open database '%1'").arg(file)),
                          QStringLiteral("CreateDatabase"), engine);
    EXPECT_TRUE(log().contains(QStringLiteral("Cannot open database 'GARDEN.MDB'")));
    EXPECT_TRUE(log().contains(QStringLiteral("Cannot open database 'BOOKS.MDB'")));
    EXPECT_EQ(log().count(QStringLiteral("2006")), 2); // each entry dated

    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(AppendToDatabaseErrorLog(QStringLiteral("entry %1").arg(i)));
    const QString bounded = log();
    EXPECT_LE(bounded.size(), DatabaseErrorLogLimit);
    EXPECT_GT(bounded.size(), DatabaseErrorLogLimit / 2);
    EXPECT_FALSE(bounded.contains(QStringLiteral("GARDEN")));
    EXPECT_TRUE(bounded.contains(QStringLiteral("\r\nentry 2999\r\n")));
    const QStringList first = bounded.split(QStringLiteral("\r\n")).mid(0, 2);
    EXPECT_TRUE(first[0].contains(QStringLiteral("2006"))) << first[0].toStdString();
    EXPECT_TRUE(first[1].startsWith(QStringLiteral("entry "))) << first[1].toStdString();
}

// Two programs logging at once both keep their entries: each program's
// entries the bounded log still holds are its newest, none missing between.
TEST_F(DatabaseErrorReport, TwoProgramsLoggingAtOnceKeepEveryEntry) {
    const int perProgram = 400; // together beyond the bound, so the log is trimmed meanwhile
    const auto logging = [&](const char* program) {
        return [=] {
            for (int i = 0; i < perProgram; ++i) {
                if (!AppendToDatabaseErrorLog(QStringLiteral("%1 %2 of a long line of text")
                                                  .arg(QLatin1String(program))
                                                  .arg(i, 3, 10, QLatin1Char('0'))))
                    return false;
            }
            return true;
        };
    };
    const pid_t first = startChild(logging("first"));
    const pid_t second = startChild(logging("second"));
    EXPECT_TRUE(waitForChild(first));
    EXPECT_TRUE(waitForChild(second));

    const QString bounded = log();
    EXPECT_LE(bounded.size(), DatabaseErrorLogLimit);
    const QStringList entries = bounded.split(QString(40, QLatin1Char('-')) + "\r\n");
    EXPECT_EQ(entries.last(), QString()); // whole entries only
    for (const char* program : {"first", "second"}) {
        SCOPED_TRACE(program);
        QList<int> kept;
        for (const QString& entry : entries) {
            const QStringList lines = entry.split(QStringLiteral("\r\n"));
            if (lines.size() > 1 && lines[1].startsWith(QLatin1String(program) + ' '))
                kept << lines[1].section(' ', 1, 1).toInt();
        }
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_EQ(kept.last(), perProgram - 1);
        for (qsizetype i = 1; i < kept.size(); ++i)
            EXPECT_EQ(kept[i], kept[i - 1] + 1);
    }
}

// A write the system refuses part-way (a full disk) leaves the log as it
// was, byte for byte, and says so.
TEST_F(DatabaseErrorReport, RefusedWriteLeavesTheLogAsItWas) {
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(AppendToDatabaseErrorLog(QStringLiteral("entry %1").arg(i)));
    const QString before = log();
    const rlim_t room = static_cast<rlim_t>(before.size()) + 30;
    EXPECT_TRUE(withFileSizeLimit(
        room, [] { return !AppendToDatabaseErrorLog(QString(200, QLatin1Char('x'))); }));
    EXPECT_EQ(log(), before);
}

// A full disk that refuses the log still shows the error, and says where
// its details could not go.
TEST_F(DatabaseErrorReport, ALogTheDiskRefusesStillShowsTheError) {
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(AppendToDatabaseErrorLog(QStringLiteral("entry %1").arg(i)));
    const rlim_t room = static_cast<rlim_t>(log().size()) + 30;
    const std::vector<dao::ErrorItem> engine = {
        {QStringLiteral("SQLite"), 13, QStringLiteral("database or disk is full")},
        {QStringLiteral("DAO"), 3026, QStringLiteral("Not enough space on disk.")},
    };
    {
        const FileSizeLimit limit(room);
        ShowDatabaseError(VbError(3026, QStringLiteral("Not enough space on disk.")),
                          QStringLiteral("SynchroniseDatabase"), engine);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              QStringLiteral("Error in SynchroniseDatabase: 3026\r\nNot enough space on disk."
                             "\r\n\r\nThe details could not be written to the file: ") +
                  programFile(QStringLiteral("DBERROR.LOG")));
}

TEST_F(DatabaseErrorReport, ProgramErrorShowsTheMessageAloneAndKeepsAnOldLog) {
    QFile old(programFile(QStringLiteral("DBERROR.LOG")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older report");
    old.close();
    const std::vector<std::vector<dao::ErrorItem>> lists = {
        {},
        {{QStringLiteral("DAO"), 3078, QStringLiteral("no table")}},
        {{QStringLiteral("SQLite"), 1, QStringLiteral("a")},
         {QStringLiteral("DAO"), 3078, QStringLiteral("b")}},
    };
    for (const auto& list : lists)
        ShowDatabaseError(VbError(5, QStringLiteral("Invalid procedure call")),
                          QStringLiteral("BeforeUpdate"), list);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    for (const RecordedMessage& m : dialogs.messages)
        EXPECT_EQ(m.prompt, QStringLiteral("Error in BeforeUpdate: 5\r\nInvalid procedure call"));
    EXPECT_EQ(log(), QStringLiteral("older report"));
}

} // namespace

namespace {

// The one routine every table builder runs: a failing step (a field named
// twice, a text too wide, an index on a field the table lacks) is skipped
// under "/TESTDB" by the builders that allow it, and otherwise ends the
// builder with its error; the users table and the accounts tables never skip.
TEST_F(DatabaseRoutines, TableBuildersSkipAFailingStepOnlyUnderTheTestSwitch) {
    using enum schema::FieldKind;
    constexpr schema::FieldRow fields[] = {
        {"ID", AutoNumber},  {"NAME", Text, 20}, {"name", Text, 20},
        {"WIDE", Text, 300}, {"NOTE", Memo},
    };
    constexpr schema::IndexRow indexes[] = {{"PrimaryKey", "ID", true}, {"GONE", "GONE", false}};
    const QString path = newFile();
    dao::Database db = fixtures::open(path);
    struct Case {
        const char* commandLine;
        bool skips;
        int error; // 0: the definition is built without the failed steps
    } cases[] = {
        {"/TESTDB", true, 0},
        {"", true, 3191},
        {"/TESTDB", false, 3191},
        {"", false, 3191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + (c.skips ? " skipping" : " stopping"));
        setCommandLineForTests(QString::fromLatin1(c.commandLine));
        try {
            const dao::TableDef table =
                schema::buildTableDef(db, {"People", fields, indexes, c.skips});
            EXPECT_EQ(c.error, 0);
            QStringList names;
            for (const dao::Field& f : table.Fields())
                names << f.Name();
            EXPECT_EQ(names, QStringList({"ID", "NAME", "NOTE"}));
            ASSERT_EQ(table.Indexes().Count(), 1);
            EXPECT_EQ(table.Indexes()[0].Name(), "PrimaryKey");
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
    setCommandLineForTests(std::nullopt);
    db.Close();
}

} // namespace
