/*
 * Runs the tool's entry point in process with lists of arguments and checks the result code, the
 * output and the error text. SetUp makes one plain and one password-protected file for the schema,
 * rows and sql cases. The sync tests let the tool create its own files, whose names matter because
 * the tool picks the definition by file name. One test also starts the built executable, to see it
 * work with no display.
 */
#include "tools/velmo-dbtool/DbTool.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/basDatabase.h"
#include "tests/support/Doubles.h"
#include "tests/support/HoldingProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The result code and the text of both streams from one run.
struct ToolRun {
    int result;
    QString out;
    QString err;
};

// GoogleTest builds a new fixture for each test, so rows deleted in one test are back in the next.
class DbTool : public ::testing::Test {
protected:
    // Names(ID auto-number primary key, NAME Text 20, SEEN Yes/No) with two rows.
    void SetUp() override {
        path = folder.file("T.MDB");
        secret = folder.file("S.MDB");
        // Both files get the same table; the ;pwd=KEY added to the locale string is what protects
        // the second.
        for (const auto& [file, locale] :
             {std::pair{path, QString()}, std::pair{secret, QStringLiteral(";pwd=KEY")}}) {
            dao::Database db = dao::DBEngine::CreateDatabase(
                file, QString::fromLatin1(dao::dbLangGeneral) + locale);
            dao::TableDef table = db.CreateTableDef(QStringLiteral("Names"));
            AddAutoNumberField(table, QStringLiteral("ID"));
            AddTextField(table, QStringLiteral("NAME"), 20);
            AddBooleanField(table, QStringLiteral("SEEN"));
            dao::Index key = table.CreateIndex(QStringLiteral("PrimaryKey"));
            key.setPrimary(true);
            key.Fields().Append(key.CreateField(QStringLiteral("ID")));
            table.Indexes().Append(key);
            db.TableDefs().Append(table);
            db.Execute(QStringLiteral("INSERT INTO [Names] ([NAME],[SEEN]) VALUES ('Ann', True)"));
            // The doubled quote is SQL's way to write O'Neil. SEEN is left out, and the tests
            // expect it to read back as False.
            db.Execute(QStringLiteral("INSERT INTO [Names] ([NAME]) VALUES ('O''Neil')"));
            db.Close();
        }
    }

    static ToolRun run(const QStringList& args) {
        ToolRun r;
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.result = runDbTool(args, out, err);
        // The streams write into r, so they are flushed before it is returned and the caller sees
        // all the text.
        out.flush();
        err.flush();
        return r;
    }

    TempProgramFolder folder;
    QString path;
    QString secret;
};

TEST_F(DbTool, SchemaListsTablesFieldsAndIndexes) {
    const ToolRun r = run({"schema", path});
    EXPECT_EQ(r.result, 0) << r.err.toStdString();
    // SetUp marks the index only as primary; Unique and Required are expected to follow from that.
    EXPECT_EQ(r.out, QStringLiteral("TABLE Names\n"
                                    "  FIELD 1 ID Long 4 AutoIncrement\n"
                                    "  FIELD 2 NAME Text 20 AllowZeroLength\n"
                                    "  FIELD 3 SEEN YesNo 1\n"
                                    "  INDEX PrimaryKey (ID) Primary Unique Required\n"));
}

TEST_F(DbTool, RowsAndStatements) {
    // The cases run in order on the same file: the DELETE removes Ann, and the next rows case
    // expects only O'Neil. They also cover a table name in the wrong case, a select with leading
    // blanks in lower case, and --key placed before or after the other words.
    const std::tuple<QStringList, QString> cases[] = {
        {{"rows", path, "names"}, "1|Ann|True\n2|O'Neil|False\n"},
        {{"sql", path, "SELECT [NAME], [SEEN] FROM [Names] WHERE [ID] = 2"}, "O'Neil|False\n"},
        {{"sql", path, "  select count(*) from [Names]"}, "2\n"},
        {{"sql", path, "DELETE * FROM [Names] WHERE [ID] = 1"}, ""},
        {{"rows", path, "Names"}, "2|O'Neil|False\n"},
        {{"rows", secret, "Names", "--key", "KEY"}, "1|Ann|True\n2|O'Neil|False\n"},
        {{"--key", "KEY", "sql", secret, "SELECT [ID] FROM [Names]"}, "1\n2\n"},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.result, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, expected) << args.join(' ').toStdString();
    }
}

TEST_F(DbTool, FailuresGiveTheErrorOnStandardError) {
    // Result 1 means the database work failed, 2 that the command line was not accepted. The
    // prefix "Error 3" accepts any error number starting with 3, where the longer prefixes pin the
    // exact one. The last case ends in --key with no password after it.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"rows", path, "Missing"}, 1, "Error 3265: "},
        {{"sql", path, "SELEC nonsense"}, 1, "Error 3"},
        {{"schema", folder.file("NONE.MDB")}, 1, "Error 3024: "},
        {{"schema", secret}, 1, "Error 3"},
        {{"schema", secret, "--key", "WRONG"}, 1, "Error 3031: "},
        {{"schema"}, 2, "usage: "},
        {{"rows", path}, 2, "usage: "},
        {{"drop", path}, 2, "usage: "},
        {{"schema", path, "--key"}, 2, "usage: "},
    };
    for (const auto& [args, result, prefix] : cases) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.result, result) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QString::fromLatin1(prefix))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// Damages every page of a file but the first.
void damage(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Writing starts at byte 4096 and stops at the old end, so the size stays the same: of 12288
    // bytes, the last 8192 are overwritten.
    f.seek(4096);
    f.write(QByteArray(f.size() - 4096, '\xA5'));
}

// A file that cannot be opened reads as empty, so a missing copy shows up as a mismatch with the
// damaged bytes.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The synchronisation without a window: every question is answered from the
// command line or refused, and every failure ends non-zero with its cause on
// standard error.
TEST_F(DbTool, SyncRunsWithoutAWindowSystem) {
    // The file does not exist yet, so this first run has to create it.
    const QString velmo = folder.file("VELMO.MDB");
    ToolRun r = run({"sync", velmo});
    ASSERT_EQ(r.result, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Synchronised ") + velmo + QStringLiteral(" at version 339\n"));

    r = run({"sync", folder.file("nowhere/VELMO.MDB")});
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Error in CreateDatabase: "))) << r.err.toStdString();

    {
        // The holder lives only inside this block, so the file is released before it is damaged
        // below. Even --yes does not get past a file in use.
        HoldingProcess holder(velmo);
        r = run({"sync", velmo, "--yes"});
    }
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("currently in use"))) << r.err.toStdString();

    damage(velmo);
    const QByteArray damaged = contents(velmo);
    // Giving no answer must do the same as --no: the run fails and the damaged file stays as it
    // was, byte for byte.
    for (const QStringList& answer : {QStringList(), QStringList({"--no"})}) {
        r = run(QStringList({"sync", velmo}) + answer);
        EXPECT_EQ(r.result, 1);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("Database was corrupted beyond repair")))
            << r.err.toStdString();
        EXPECT_EQ(contents(velmo), damaged);
    }
    // Without an option the error text also says that the question was refused.
    EXPECT_TRUE(run({"sync", velmo}).err.contains(QStringLiteral("refused")));

    // The tool itself, started without any display.
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go as well: the test program's main sets it to offscreen when it is
    // empty, and the child process would inherit that.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    tool.setProcessEnvironment(environment);
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/velmo-dbtool"),
               {"sync", velmo, "--no"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("Database was corrupted beyond repair"));
    EXPECT_EQ(contents(velmo), damaged);

    // With --yes the file is rebuilt, and its old bytes are kept beside it under the added ending
    // .damaged.
    r = run({"sync", velmo, "--yes"});
    EXPECT_EQ(r.result, 0) << r.err.toStdString();
    EXPECT_EQ(contents(velmo + QStringLiteral(".damaged")), damaged);
}

// A protected file is synchronised with the password given.
TEST_F(DbTool, SyncHonoursTheKey) {
    const QString journal = folder.file("DATAJ.MDB");
    // The first run creates the file with this password; the rows command then proves it by
    // opening the file with the same one.
    ASSERT_EQ(run({"sync", journal, "--key", "OTHER"}).result, 0);
    // The whole output is one number, so the table holds a single row with a single field, the
    // version.
    EXPECT_EQ(run({"rows", journal, "Database Info", "--key", "OTHER"}).out, "339\n");
    // This run meets an existing protected file instead of creating one.
    const ToolRun again = run({"sync", journal, "--key", "OTHER"});
    EXPECT_EQ(again.result, 0) << again.err.toStdString();
    EXPECT_EQ(run({"sync", journal, "--key", "WRONG"}).result, 1);
}

} // namespace

namespace {

// A file that a newer version of the program made keeps its version, and the
// tool says so.
TEST_F(DbTool, SyncNeverLowersAVersion) {
    const QString velmo = folder.file("VELMO.MDB");
    ASSERT_EQ(run({"sync", velmo}).result, 0);
    // All are above the suite's 339. Two would look old if cut to 16 bits: 65636 would become 100,
    // and 32768 would turn negative as a signed number.
    for (const std::int64_t newer : {400, 32768, 65636, 99999}) {
        SCOPED_TRACE(newer);
        SetDatabaseVersion(velmo, newer);
        const ToolRun r = run({"sync", velmo});
        EXPECT_EQ(r.result, 0) << r.err.toStdString();
        EXPECT_EQ(GetDatabaseVersion(velmo), newer);
        // The line reports the version found in the file, not the lower one of the suite's
        // definition.
        EXPECT_EQ(r.out, QStringLiteral("Synchronised %1 at version %2\n").arg(velmo).arg(newer));
        EXPECT_TRUE(r.err.contains(QStringLiteral("newer version of the program (%1)").arg(newer)))
            << r.err.toStdString();
    }
}

} // namespace
