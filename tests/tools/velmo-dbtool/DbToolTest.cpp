#include "tools/velmo-dbtool/DbTool.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/basDatabase.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int result;
    QString out;
    QString err;
};

class DbTool : public ::testing::Test {
protected:
    // Names(ID auto-number primary key, NAME Text 20, SEEN Yes/No) with two rows.
    void SetUp() override {
        path = folder.file("T.MDB");
        secret = folder.file("S.MDB");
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
            db.Execute(QStringLiteral("INSERT INTO [Names] ([NAME]) VALUES ('O''Neil')"));
            db.Close();
        }
    }

    static ToolRun run(const QStringList& args) {
        ToolRun r;
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.result = runDbTool(args, out, err);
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
    EXPECT_EQ(r.out, QStringLiteral("TABLE Names\n"
                                    "  FIELD 1 ID Long 4 AutoIncrement\n"
                                    "  FIELD 2 NAME Text 20 AllowZeroLength\n"
                                    "  FIELD 3 SEEN YesNo 1\n"
                                    "  INDEX PrimaryKey (ID) Primary Unique Required\n"));
}

TEST_F(DbTool, RowsAndStatements) {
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

} // namespace
