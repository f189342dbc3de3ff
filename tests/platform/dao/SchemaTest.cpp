/*
 * Checks that table, field, index and query definitions made through the dao classes come back
 * from the database file as they went in, and that the file enforces them. A test builds a
 * definition in memory, appends it to a collection of the open database, then reads it through a
 * fresh lookup or exercises it with SQL. Failures are compared by engine error number, which
 * errorOf takes from the lambda it runs. Some tests also change or query the same file through the
 * SQLite shell, so the result cannot rest on this connection's memory alone.
 */
#include "DaoFixture.h"

#include "tests/support/SqliteShell.h"

namespace {

using SchemaTest = DaoFixture;

TEST_F(SchemaTest, EveryFieldKindAndPropertyRoundTrips) {
    dao::TableDef td = db.CreateTableDef("ALLKINDS");
    // Each pair is a field type and the Size expected on reading back. Text alone is created with
    // an explicit size, 30; the others pass 0, so a Long must report 4 and a Currency 8 from the
    // type itself, while a Memo stays at 0.
    const std::pair<int, int> kinds[] = {
        {dao::dbBoolean, 1},  {dao::dbByte, 1},   {dao::dbInteger, 2}, {dao::dbLong, 4},
        {dao::dbCurrency, 8}, {dao::dbSingle, 4}, {dao::dbDouble, 8},  {dao::dbDate, 8},
        {dao::dbText, 30},    {dao::dbMemo, 0}};
    for (auto [type, size] : kinds)
        td.Fields().Append(
            td.CreateField(QString("F%1").arg(type), type, type == dao::dbText ? 30 : 0));
    dao::Field auto_ = td.CreateField("ID", dao::dbLong);
    auto_.setAttributes(dao::dbAutoIncrField);
    td.Fields().Append(auto_);
    dao::Field rich = td.CreateField("RICH", dao::dbText, 20);
    rich.setAllowZeroLength(true);
    rich.setRequired(true);
    // The quoted default holds a semicolon and a comment end. If storing or reading the definition
    // cut the text at either mark, the comparison below would see a shortened default.
    rich.setDefaultValue("\"none; */ here\"");
    rich.setValidationRule("<>'bad'");
    rich.setValidationText("Not that one");
    td.Fields().Append(rich);
    db.TableDefs().Append(td);

    // The lookup is in lower case and must still find the table, while Name() returns the spelling
    // it was created with.
    const dao::TableDef back = db.TableDefs()["allkinds"];
    EXPECT_EQ(back.Name(), "ALLKINDS");
    EXPECT_EQ(back.Attributes(), 0);
    // Ten kinds plus ID and RICH make 12. The assertion ends the test on a wrong count, before the
    // loop indexes by position; that loop also relies on fields keeping the order they were
    // appended in.
    ASSERT_EQ(back.Fields().Count(), 12);
    for (int i = 0; i < 10; ++i) {
        const dao::Field& f = back.Fields()[i];
        EXPECT_EQ(f.Type(), kinds[i].first) << f.Name().toStdString();
        EXPECT_EQ(f.Size(), kinds[i].second) << f.Name().toStdString();
        EXPECT_FALSE(f.AllowZeroLength());
        EXPECT_FALSE(f.Required());
        EXPECT_EQ(f.Attributes(), 0);
    }
    EXPECT_EQ(back.Fields()["id"].Type(), dao::dbLong);
    EXPECT_EQ(back.Fields()["id"].Attributes(), dao::dbAutoIncrField);
    const dao::Field& r = back.Fields()["RICH"];
    EXPECT_TRUE(r.AllowZeroLength());
    EXPECT_TRUE(r.Required());
    EXPECT_EQ(r.DefaultValue(), "\"none; */ here\"");
    EXPECT_EQ(r.ValidationRule(), "<>'bad'");
    EXPECT_EQ(r.ValidationText(), "Not that one");
}

TEST_F(SchemaTest, NumericDefaultsFillNewRowsAndValidationIsEnforced) {
    makeKinds();
    // Only NAME is supplied, so the values checked next come from what the table fills in: zero
    // for the number, False for the Yes/No, and Null for the date.
    db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('a')");
    dao::Recordset rs = db.OpenRecordset("KINDS");
    EXPECT_EQ(rs["SHORTNUM"].toLong(), 0);
    EXPECT_EQ(rs["AMOUNT"].kind(), dao::Value::Kind::Currency);
    EXPECT_EQ(rs["FLAG"], dao::Value(false));
    EXPECT_TRUE(rs["WHEN"].isNull());
    EXPECT_EQ(db.TableDefs()["KINDS"].Fields()["SHORTNUM"].DefaultValue(), "0");

    dao::TableDef td = db.CreateTableDef("RULED");
    dao::Field f = td.CreateField("N", dao::dbLong);
    f.setValidationRule(">0");
    td.Fields().Append(f);
    db.TableDefs().Append(td);
    // -1 breaks the rule ">0" and must raise 3317, while 5 passes and Execute returns the one row
    // it inserted.
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO [RULED] ([N]) VALUES (-1)"); }), 3317);
    EXPECT_EQ(db.Execute("INSERT INTO [RULED] ([N]) VALUES (5)"), 1);
}

TEST_F(SchemaTest, IndexesRoundTripAndFollowARenamedTable) {
    // Both tables get indexes called PrimaryKey and SUBJECT. SQLite keeps index names unique
    // across a whole database, so the repeated names must be told apart in the file yet read back
    // plain.
    for (const QString name : {"APPOINTMENTS", "SUBJECTS"}) {
        dao::TableDef td = db.CreateTableDef(name);
        dao::Field id = td.CreateField("ID", dao::dbLong);
        id.setAttributes(dao::dbAutoIncrField);
        td.Fields().Append(id);
        td.Fields().Append(td.CreateField("SUBJECT", dao::dbText, 50));
        dao::Index pk = td.CreateIndex("PrimaryKey");
        pk.setRequired(true);
        pk.setPrimary(true);
        pk.setUnique(true);
        pk.Fields().Append(pk.CreateField("ID"));
        td.Indexes().Append(pk);
        dao::Index unique = td.CreateIndex("SUBJECT");
        unique.setUnique(true);
        unique.Fields().Append(unique.CreateField("SUBJECT"));
        td.Indexes().Append(unique);
        db.TableDefs().Append(td); // index names repeat across tables
    }
    dao::TableDef saved = db.TableDefs()["APPOINTMENTS"];
    // Renaming through the fetched definition changes the table in the file and frees the name
    // APPOINTMENTS for the new table below. The renamed table must keep its own two indexes when a
    // second PrimaryKey arrives.
    saved.setName("$$APPOINTMENTS");
    dao::TableDef again = db.CreateTableDef("APPOINTMENTS");
    again.Fields().Append(again.CreateField("SUBJECT", dao::dbText, 50));
    dao::Index pk = again.CreateIndex("PrimaryKey");
    pk.setPrimary(true);
    pk.Fields().Append(pk.CreateField("SUBJECT"));
    again.Indexes().Append(pk);
    db.TableDefs().Append(again); // "PrimaryKey" again, beside the saved table's

    const dao::TableDef back = db.TableDefs()["$$appointments"];
    ASSERT_EQ(back.Indexes().Count(), 2);
    const dao::Index& primary = back.Indexes()["primarykey"];
    EXPECT_TRUE(primary.Primary());
    EXPECT_TRUE(primary.Unique());
    EXPECT_TRUE(primary.Required());
    EXPECT_EQ(primary.Fields()[0].Name(), "ID");
    EXPECT_FALSE(back.Indexes()["SUBJECT"].Primary());
    EXPECT_TRUE(back.Indexes()["SUBJECT"].Unique());

    db.Execute("INSERT INTO [SUBJECTS] ([SUBJECT]) VALUES ('Birthday')");
    // The unique index compares text without regard to case, so 'BIRTHDAY' duplicates 'Birthday'
    // and gives 3022.
    EXPECT_EQ(
        errorOf([&] { db.Execute("INSERT INTO [SUBJECTS] ([SUBJECT]) VALUES ('BIRTHDAY')"); }),
        3022);
}

// The tables are read again whenever the file's statements differ from the
// last reading: after another program's change and after a rolled-back one.
TEST_F(SchemaTest, TablesReadAgainShowEveryChangeOfTheFile) {
    makeKinds("WORDS");
    // This lookup makes the connection read the tables before the shell alters them; without it,
    // the later lookup would be a first reading and prove nothing about reading again.
    ASSERT_EQ(db.TableDefs()["WORDS"].Fields().find("EXTRA"), nullptr);

    // The shell prints nothing when both statements succeed, so empty output confirms the change
    // was made.
    EXPECT_EQ(runSqliteShell(path("TEST.MDB"), "ALTER TABLE WORDS ADD COLUMN EXTRA TEXT(5); "
                                               "CREATE INDEX OTHERS ON WORDS (EXTRA)"),
              "");
    const dao::TableDef changed = db.TableDefs()["WORDS"];
    EXPECT_NE(changed.Fields().find("EXTRA"), nullptr);
    EXPECT_TRUE(changed.Indexes()["OTHERS"].external());

    db.BeginTrans();
    db.Execute("DROP INDEX [OTHERS]");
    // Reading inside the transaction matters: the list now lacks OTHERS, and the lookup after
    // Rollback must notice that the index is back.
    EXPECT_EQ(db.TableDefs()["WORDS"].Indexes().find("OTHERS"), nullptr);
    db.Rollback();
    EXPECT_NE(db.TableDefs()["WORDS"].Indexes().find("OTHERS"), nullptr);
}

// Two files may hold a table of one name made differently: each connection
// reads its own file's definition, in a recordset and in the table list.
TEST_F(SchemaTest, ATableOfOneNameInTwoFilesReadsAsEachFileMadeIt) {
    dao::Database other = dao::DBEngine::CreateDatabase(path("OTHER.MDB"));
    db.Execute("CREATE TABLE [WORDS] ([WORD] TEXT(5))");
    other.Execute("CREATE TABLE [WORDS] ([WORD] TEXT(40), [EXTRA] LONG)");
    // The first file comes round again after the second. A definition remembered by table name
    // alone would answer 40 and 2 in the third case instead of 5 and 1.
    const struct {
        dao::Database* file;
        int size;
        int fields;
    } cases[] = {{&db, 5, 1}, {&other, 40, 2}, {&db, 5, 1}};
    for (const auto& c : cases) {
        const dao::Recordset rs = c.file->OpenRecordset("WORDS");
        EXPECT_EQ(rs.Fields("WORD").Size(), c.size);
        EXPECT_EQ(rs.FieldCount(), c.fields);
        EXPECT_EQ(c.file->TableDefs()["WORDS"].Fields()["WORD"].Size(), c.size);
    }
    other.Close();
}

TEST_F(SchemaTest, CollectionErrorsCarryTheEngineNumbers) {
    makeKinds();
    // Creating a definition with a name already in use is accepted; the clash is reported by the
    // append, as 3010. The field added next keeps that append from failing for lack of fields,
    // which is 3264.
    dao::TableDef td = db.CreateTableDef("KINDS");
    td.Fields().Append(td.CreateField("A", dao::dbText, 5));
    // Field names clash regardless of case, so "a" is refused after "A".
    EXPECT_EQ(errorOf([&] { td.Fields().Append(td.CreateField("a", dao::dbLong)); }), 3191);
    EXPECT_EQ(errorOf([&] { db.TableDefs().Append(td); }), 3010);
    EXPECT_EQ(errorOf([&] { db.TableDefs()["NOPE"]; }), 3265);
    EXPECT_EQ(errorOf([&] { db.TableDefs().Append(db.CreateTableDef("EMPTY")); }), 3264);
    EXPECT_EQ(errorOf([&] { db.Relations().Delete("X"); }), 3265);
    db.TableDefs().Delete("kinds");
    // Zero also shows that the refused appends left no table behind.
    EXPECT_EQ(db.TableDefs().Count(), 0);
}

TEST_F(SchemaTest, SavedQueriesAreViewsAndCanBeDeleted) {
    makeKinds();
    db.Execute("CREATE VIEW [Recent] AS SELECT * FROM [KINDS]");
    ASSERT_EQ(db.QueryDefs().Count(), 1);
    EXPECT_EQ(db.QueryDefs()[0].Name(), "Recent");
    db.QueryDefs().Delete("RECENT");
    EXPECT_EQ(db.QueryDefs().Count(), 0);
    EXPECT_EQ(db.TableDefs().Count(), 1); // a view is no table
}

TEST_F(SchemaTest, AutoNumbersAreNeverReusedAcrossRenameAndCompaction) {
    makeKinds();
    for (int i = 0; i < 3; ++i)
        db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('x')");
    // The IDs given are 1, 2 and 3, and the highest is now deleted. Numbering from the largest
    // remaining ID would hand out 3 again; the expected 4 requires the counter to survive both the
    // rename and the copy into the new file.
    db.Execute("DELETE FROM [KINDS] WHERE [ID]=3");
    db.TableDefs()["KINDS"].setName("Renamed");
    db.Close();
    dao::DBEngine::CompactDatabase(path("TEST.MDB"), path("NEW.MDB"));
    // Assigning to db makes the following statements, and the count helper, work on the compacted
    // file.
    db = dao::DBEngine::OpenDatabase(path("NEW.MDB"));
    db.Execute("INSERT INTO [Renamed] ([NAME]) VALUES ('y')");
    EXPECT_EQ(count("SELECT MAX([ID]) FROM [Renamed]"), 4);
}

TEST_F(SchemaTest, YesNoIsFalseInEveryNewRowAndNeverNull) {
    makeKinds();
    db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('omitted')");
    // An SQL default applies only to an omitted column, so an explicit NULL is a separate case
    // from the row above. The recordset steps below repeat both cases through AddNew, and Edit and
    // UPDATE try to put Null into existing rows.
    db.Execute("INSERT INTO [KINDS] ([NAME],[FLAG]) VALUES ('null',NULL)");
    dao::Recordset rs = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
    rs.AddNew();
    EXPECT_EQ(rs["FLAG"], dao::Value(false)); // the new row before it is saved
    rs.setValue("NAME", "added");
    rs.Update();
    rs.AddNew();
    rs.setValue("NAME", "set null");
    rs.setValue("FLAG", dao::Value());
    rs.Update();
    rs.MoveFirst();
    rs.Edit();
    rs.setValue("FLAG", dao::Value());
    rs.Update();
    db.Execute("UPDATE [KINDS] SET [FLAG]=NULL WHERE [NAME]='omitted'");
    rs.Close();
    for (rs = db.OpenRecordset("KINDS", dao::dbOpenSnapshot); !rs.isEOF(); rs.MoveNext())
        EXPECT_EQ(rs["FLAG"], dao::Value(false)) << rs["NAME"].toString().toStdString();
    // Reading through a recordset could turn a Null into False, so this asks the file itself: Null
    // never matches =0, and all four rows must.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [FLAG]=0"), 4); // stored as 0, not Null

    // a Yes/No's own Required and default survive beside the type's NOT NULL DEFAULT 0
    dao::TableDef td = db.CreateTableDef("OWN");
    dao::Field on = td.CreateField("ON", dao::dbBoolean);
    on.setDefaultValue("True");
    on.setRequired(true);
    td.Fields().Append(on);
    td.Fields().Append(td.CreateField("OFF", dao::dbBoolean));
    db.TableDefs().Append(td);
    const dao::TableDef back = db.TableDefs()["OWN"];
    EXPECT_EQ(back.Fields()["ON"].DefaultValue(), "True");
    EXPECT_TRUE(back.Fields()["ON"].Required());
    EXPECT_EQ(back.Fields()["OFF"].DefaultValue(), "");
    EXPECT_FALSE(back.Fields()["OFF"].Required());
    EXPECT_FALSE(back.Fields()["ON"].declarationOutdated());
    // ON is omitted and must take its own default True rather than the type's 0.
    db.Execute("INSERT INTO [OWN] ([OFF]) VALUES (True)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OWN] WHERE [ON]=True AND [OFF]=True"), 1);
}

TEST_F(SchemaTest, TextComparesIgnoringTheCaseOfEveryLetterYetAnySqliteToolReadsTheFile) {
    makeKinds("WORDS");
    EXPECT_FALSE(db.TableDefs()["WORDS"].Fields()["NAME"].declarationOutdated());
    // With this index in place, the comparisons and the shell checks below also depend on how its
    // entries are ordered.
    db.Execute("CREATE UNIQUE INDEX [WORDS$NAME] ON [WORDS] ([NAME])");
    for (const char* name : {"\u00e9lan", "Birthday", "apple"})
        db.Execute("INSERT INTO [WORDS] ([NAME],[STRICT]) VALUES (?,'x')", {QString(name)});
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WORDS] WHERE [NAME]=?", {QString("\u00c9LAN")}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WORDS] WHERE [NAME]='\u00c9lan'"), 1);
    EXPECT_EQ(errorOf([&] {
                  db.Execute("INSERT INTO [WORDS] ([NAME],[STRICT]) VALUES ('\u00c9LAN','x')");
              }),
              3022);
    db.Close();

    const QString file = path("TEST.MDB");
    // The shell has only its own collations, and integrity_check compares index order using them,
    // so "ok" means the index written here agrees with plain SQLite.
    EXPECT_EQ(runSqliteShell(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(runSqliteShell(file, "SELECT count(*) FROM WORDS WHERE NAME='BIRTHDAY'"), "1");
    // Byte order would put 'Birthday' before 'apple'; this order shows case being ignored. The
    // third word starts with a non-ASCII letter, sorts after 'c' and is left out.
    EXPECT_EQ(runSqliteShell(file, "SELECT NAME FROM WORDS WHERE NAME<'c' ORDER BY NAME"),
              "apple\nBirthday");
    const QString refused =
        runSqliteShell(file, "INSERT INTO WORDS (NAME,STRICT) VALUES ('APPLE','x')");
    EXPECT_TRUE(refused.contains("UNIQUE constraint failed")) << refused.toStdString();
}

TEST_F(SchemaTest, AnEarlierDeclarationStillReadsAndIsMarkedForRebuilding) {
    // The two tables separate the reasons for being outdated: the JETTEXT collation marks NAME,
    // NOCASE does not, and a bare YESNO marks FLAG in both.
    db.Execute("CREATE TABLE [OLD] ([NAME] TEXT(10) COLLATE JETTEXT, [FLAG] YESNO)");
    db.Execute("CREATE TABLE [OLDFLAG] ([NAME] TEXT(10) COLLATE NOCASE, [FLAG] YESNO)");
    db.Execute("INSERT INTO [OLD] VALUES ('\u00c9lan', NULL)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OLD] WHERE [NAME]='\u00e9LAN'"), 1);
    dao::Recordset rs = db.OpenRecordset("OLD", dao::dbOpenSnapshot);
    // The NULL inserted above is still read as False, although this older column was declared
    // without a default.
    EXPECT_EQ(rs["FLAG"], dao::Value(false));
    rs.Close();
    EXPECT_TRUE(db.TableDefs()["OLD"].Fields()["NAME"].declarationOutdated());
    EXPECT_TRUE(db.TableDefs()["OLD"].Fields()["FLAG"].declarationOutdated());
    EXPECT_FALSE(db.TableDefs()["OLDFLAG"].Fields()["NAME"].declarationOutdated());
    EXPECT_TRUE(db.TableDefs()["OLDFLAG"].Fields()["FLAG"].declarationOutdated());
}

} // namespace
