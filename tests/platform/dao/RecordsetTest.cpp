#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/vb/VbDate.h"

namespace {

class RecordsetTest : public DaoFixture {
protected:
    void SetUp() override {
        DaoFixture::SetUp();
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        makeKinds();
        for (const char* name : {"alpha", "Bravo", "charlie", "delta"})
            db.Execute("INSERT INTO [KINDS] ([NAME],[STRICT]) VALUES (?, 'x')", {name});
    }
};

TEST_F(RecordsetTest, RecordCountAndNavigationAsTheEngineCounts) {
    dao::Recordset rs =
        db.OpenRecordset("SELECT * FROM [KINDS] ORDER BY [NAME]", dao::dbOpenSnapshot);
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_FALSE(rs.isBOF());
    rs.MoveNext();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["name"].toString(), "Bravo");
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs["NAME"]; }), 3021);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.isBOF());
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs["NOSUCHFIELD"]; }), 3265);

    dao::Recordset empty =
        db.OpenRecordset("SELECT * FROM [KINDS] WHERE [ID]=0", dao::dbOpenSnapshot);
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_TRUE(empty.isEOF());
    EXPECT_TRUE(empty.isBOF());
    EXPECT_EQ(errorOf([&] { empty.MoveLast(); }), 3021);
}

// The questions answer what the raising calls would, without raising.
TEST_F(RecordsetTest, QuestionsAboutTheCurrentRowAndBookmarksNeverRaise) {
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [KINDS] ORDER BY [ID]");
    EXPECT_TRUE(rs.hasCurrentRecord());
    EXPECT_EQ(rs.currentBookmark(), rs.getBookmark());
    EXPECT_FALSE(rs.lastModifiedBookmark());
    EXPECT_TRUE(rs.isValidBookmark(rs.getBookmark()));
    EXPECT_FALSE(rs.isValidBookmark(4));
    EXPECT_FALSE(rs.isValidBookmark(-1));

    rs.Edit();
    rs.setValue("NAME", "ALPHA");
    rs.Update();
    EXPECT_EQ(rs.lastModifiedBookmark(), rs.LastModified());

    const dao::Bookmark deleted = rs.getBookmark();
    rs.Delete(); // the row just deleted is current no more
    EXPECT_FALSE(rs.hasCurrentRecord());
    EXPECT_FALSE(rs.currentBookmark());
    EXPECT_FALSE(rs.isValidBookmark(deleted));
    EXPECT_EQ(errorOf([&] { rs.getBookmark(); }), 3167);

    rs.MoveLast();
    rs.MoveNext();
    EXPECT_FALSE(rs.hasCurrentRecord()); // past the last
    rs.Close();
    EXPECT_FALSE(rs.hasCurrentRecord());
    EXPECT_FALSE(rs.currentBookmark());
    EXPECT_FALSE(rs.isValidBookmark(1));
    EXPECT_FALSE(rs.lastModifiedBookmark());
}

TEST_F(RecordsetTest, DynasetEditsWriteThroughAndAddedRowsJoinAtTheEnd) {
    dao::Recordset rs = db.OpenRecordset("SELECT [NAME],[AMOUNT],[ID] FROM [KINDS] WHERE [ID]<3");
    rs.Edit();
    rs.setValue("NAME", "ALPHA");
    rs.Update();
    EXPECT_EQ(rs.LastModified(), rs.getBookmark());

    rs.AddNew();
    const auto newId = rs["ID"].toLong(); // numbered as soon as it is begun
    rs.setValue("NAME", "echo");
    rs.setValue("AMOUNT", 1.23456);
    rs.Update();
    EXPECT_EQ(rs["NAME"].toString(), "ALPHA"); // the current row stays
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs["ID"].toLong(), newId);
    EXPECT_EQ(rs["AMOUNT"].toCurrency(), Currency::fromRaw(12346));
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 3);

    rs.MoveFirst();
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(errorOf([&] { rs["NAME"]; }), 3167);
    rs.MoveNext();
    EXPECT_EQ(rs["NAME"].toString(), "echo");
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [NAME]='Alpha' AND [AMOUNT]=0"), 1);

    rs.Edit();
    rs.setValue("NAME", "zulu");
    rs.CancelUpdate();
    EXPECT_EQ(rs["NAME"].toString(), "echo");
    EXPECT_EQ(errorOf([&] { rs.Update(); }), 3020);
}

// A row's place in its table, which edits, deletions and finds go by, is
// the same whether the rows come with the table's AutoNumber, under another
// name, in another order or without it, or from a table that has none.
TEST_F(RecordsetTest, EditsAndDeletionsReachTheirOwnRowsHoweverTheRowsAreRead) {
    dao::TableDef plain = db.CreateTableDef("PLAIN");
    plain.Fields().Append(plain.CreateField("NAME", dao::dbText, 20));
    db.TableDefs().Append(plain);
    const struct {
        const char* source;
        const char* name; // the column holding the name
        const char* table;
    } cases[] = {
        {"KINDS", "NAME", "KINDS"},
        {"SELECT [NAME],[ID] FROM [KINDS] ORDER BY [NAME] DESC", "NAME", "KINDS"},
        {"SELECT [ID] AS A, [NAME] AS N FROM [KINDS] WHERE [ID] > 0", "N", "KINDS"},
        {"SELECT [NAME] FROM [KINDS] ORDER BY [ID] DESC", "NAME", "KINDS"},
        {"SELECT [ID], [NAME] FROM [KINDS] WHERE [ID] IN (SELECT [ID] FROM [KINDS])", "NAME",
         "KINDS"},
        {"PLAIN", "NAME", "PLAIN"},
        {"SELECT [NAME] FROM [PLAIN] ORDER BY [NAME] DESC", "NAME", "PLAIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        db.Execute("DELETE FROM [PLAIN]");
        db.Execute("DELETE FROM [KINDS]");
        int id = 0;
        for (const char* name : {"alpha", "Bravo", "charlie", "delta"}) {
            db.Execute("INSERT INTO [PLAIN] ([NAME]) VALUES (?)", {name});
            db.Execute("INSERT INTO [KINDS] ([ID],[NAME],[STRICT]) VALUES (?,?,'x')", {++id, name});
        }
        const QString table = QString::fromLatin1(c.table);
        dao::Recordset rs;
        try {
            rs = db.OpenRecordset(c.source, dao::dbOpenDynaset);
        } catch (const VbError& e) {
            ADD_FAILURE() << e.description().toStdString();
            continue;
        }
        std::vector<dao::Bookmark> marks;
        for (; !rs.isEOF(); rs.MoveNext())
            marks.push_back(rs.getBookmark());
        ASSERT_EQ(marks.size(), 4u);
        for (dao::Bookmark mark : marks) { // each row marked by the name it had
            rs.setBookmark(mark);
            rs.Edit();
            rs.setValue(c.name, QString(rs[c.name].toString() + u'!'));
            rs.Update();
        }
        rs.FindFirst(QStringLiteral("[NAME] = 'charlie!'"));
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs[c.name].toString(), "charlie!");
        rs.Delete();
        rs.FindFirst(QStringLiteral("[NAME] = 'Bravo!'"));
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs[c.name].toString(), "Bravo!");
        rs.Close();
        EXPECT_EQ(count("SELECT COUNT(*) FROM [" + table + "]"), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM [" + table +
                        "] WHERE [NAME] IN ('alpha!','Bravo!','delta!')"),
                  3);
        if (table == "KINDS") { // the AutoNumbers stay with their names
            EXPECT_EQ(count("SELECT [ID] FROM [KINDS] WHERE [NAME]='alpha!'"), 1);
            EXPECT_EQ(count("SELECT [ID] FROM [KINDS] WHERE [NAME]='delta!'"), 4);
        }
    }
}

TEST_F(RecordsetTest, AssignmentConvertsAndRefusesAsTheEngineDoes) {
    dao::Recordset rs = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
    rs.AddNew();
    rs.setValue("WHEN", "25/12/2003");
    rs.setValue("FLAG", "True");
    rs.setValue("SHORTNUM", "2.5");
    rs.setValue("NAME", "");
    rs.setValue("STRICT", "y");
    rs.Update();
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs["WHEN"].toDate(), VbDate::fromDate({2003, 12, 25}));
    EXPECT_EQ(count("SELECT [FLAG] FROM [KINDS] WHERE [ID]=?", {rs["ID"]}), -1);
    EXPECT_EQ(rs["SHORTNUM"].toLong(), 2);
    EXPECT_EQ(rs["NAME"].toString(), "");

    struct Case {
        const char* field;
        dao::Value value;
        int number;
    };
    const Case refused[] = {
        {"NAME", "elevenchars", 3163}, {"STRICT", "", 3315},     {"SHORTNUM", 40000, 6},
        {"WHEN", "not a date", 3421},  {"LONGNUM", "abc", 3421},
    };
    rs.Edit();
    for (const Case& c : refused)
        EXPECT_EQ(errorOf([&] { rs.setValue(c.field, c.value); }), c.number) << c.field;
    EXPECT_EQ(errorOf([&] { rs.setValue("ID", 5); }), 3164);
    // A field's size counts characters, as the file's own check does: an
    // emoji is one.
    const QString tenCharacters = QStringLiteral("nine char\U0001F382");
    EXPECT_EQ(errorOf([&] { rs.setValue("NAME", tenCharacters); }), 0);
    EXPECT_EQ(errorOf([&] { rs.setValue("NAME", QString(tenCharacters + u'x')); }), 3163);
    rs.CancelUpdate();

    // The same refusals hold for statements written by hand.
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('elevenchars')"); }),
              3163);
    EXPECT_EQ(errorOf([&] { db.Execute("UPDATE [KINDS] SET [STRICT]=''"); }), 3315);

    dao::Recordset snapshot = db.OpenRecordset("KINDS", dao::dbOpenSnapshot);
    EXPECT_EQ(errorOf([&] { snapshot.Edit(); }), 3027);
    dao::Recordset joined =
        db.OpenRecordset("SELECT COUNT(*) AS N FROM [KINDS]", dao::dbOpenDynaset);
    EXPECT_EQ(errorOf([&] { joined.AddNew(); }), 3027);
}

// A text find over the values held finds the rows its SQL criteria find, in
// every direction: letters beyond ASCII, a back-quote for an apostrophe, a
// Null, a deleted row, a text at the start only, and a column of numbers,
// which SQL reads as text its own way.
TEST_F(RecordsetTest, TextFindOverHeldValuesFindsWhatItsCriteriaFind) {
    for (const char* name : {"Café noir", "O`Brien", "o'brien", "STRASSE", "straße", "abc"})
        db.Execute("INSERT INTO [KINDS] ([NAME],[STRICT],[LONGNUM]) VALUES (?, 'x', 12)", {name});
    db.Execute("INSERT INTO [KINDS] ([STRICT]) VALUES ('x')");
    struct Case {
        QString column;
        QString typed;
        bool atStart;
    };
    const Case cases[] = {{"NAME", "é", false},    {"NAME", "CAFÉ", true}, {"NAME", "'bri", false},
                          {"NAME", "o`b", true},   {"NAME", "SSE", false}, {"NAME", "ß", false},
                          {"NAME", "", false},     {"NAME", "A", true},    {"NAME", "zz", false},
                          {"LONGNUM", "1", false}, {"NAME", "Ö", false}};
    const dao::FindFrom ways[] = {dao::FindFrom::First, dao::FindFrom::Next,
                                  dao::FindFrom::Previous, dao::FindFrom::Last};
    dao::Recordset held = db.OpenRecordset("SELECT * FROM [KINDS] ORDER BY [NAME]");
    dao::Recordset bySql = db.OpenRecordset("SELECT * FROM [KINDS] ORDER BY [NAME]");
    for (dao::Recordset* rs : {&held, &bySql}) {
        rs->FindFirst("[NAME] = 'abc'");
        rs->Delete();
        rs->MoveFirst();
        rs->MoveNext();
    }
    for (const Case& c : cases) {
        const QString sought = c.typed.toUpper().replace('`', '\'');
        const QString criteria =
            QStringLiteral("INSTR(REPLACE(UCASE([%1]), CHAR(96), CHAR(39)), ?) %2")
                .arg(c.column, c.atStart ? "= 1" : "> 0");
        for (const dao::FindFrom way : ways) {
            held.FindText({{c.column}, sought.toUtf8(), c.atStart, criteria, {sought}}, way);
            bySql.FindText({{}, {}, false, criteria, {sought}}, way);
            const QString what = c.column + " " + c.typed + " " + QString::number(int(way));
            ASSERT_EQ(held.NoMatch(), bySql.NoMatch()) << what.toStdString();
            EXPECT_EQ(held.getBookmark(), bySql.getBookmark()) << what.toStdString();
        }
    }
}

// UCASE upper-cases as Qt does, ASCII or not.
TEST_F(RecordsetTest, UpperCaseFunctionChangesLettersAsQtDoes) {
    for (const QString text :
         {"", "abc xyz 09 @[`{", "Café", "straße", "ǆ", "ﬁn", "ÀÉÎ", "a\x7f"}) {
        dao::Recordset rs = db.OpenRecordset("SELECT UCASE(?) AS U", dao::dbOpenSnapshot, {text});
        EXPECT_EQ(rs["U"].toString(), text.toUpper()) << text.toStdString();
    }
}

TEST_F(RecordsetTest, FindWithCriteriaMovesOrReportsNoMatch) {
    for (auto type : {dao::dbOpenDynaset, dao::dbOpenSnapshot}) {
        // Two shapes: rows of one table, and computed rows tried one by one.
        for (const char* sql : {"SELECT * FROM [KINDS] ORDER BY [NAME]",
                                "SELECT [NAME], [ID] + 0 AS ID FROM [KINDS] ORDER BY [NAME]"}) {
            dao::Recordset rs = db.OpenRecordset(sql, type);
            rs.FindFirst("UCASE([NAME]) LIKE '*A*'");
            EXPECT_FALSE(rs.NoMatch());
            EXPECT_EQ(rs["NAME"].toString(), "alpha") << sql;
            rs.FindNext("UCASE([NAME]) LIKE '*A*'");
            EXPECT_EQ(rs["NAME"].toString(), "Bravo") << sql;
            rs.FindLast("[NAME] LIKE '*A*'");
            EXPECT_EQ(rs["NAME"].toString(), "delta") << sql;
            rs.FindPrevious("ID = 2");
            EXPECT_EQ(rs["NAME"].toString(), "Bravo") << sql;
            rs.FindNext("[NAME] = ?", {"NOBODY"});
            EXPECT_TRUE(rs.NoMatch());
            EXPECT_EQ(rs["NAME"].toString(), "Bravo"); // a failed find stays put
            rs.FindFirst("[NAME] = 'CHARLIE'");
            EXPECT_EQ(rs["ID"].toLong(), 3);
        }
    }
}

TEST_F(RecordsetTest, FindGoesByTheRecordsetsOwnRowsAndOrder) {
    const char* const criteria = "[ID] <> 3"; // alpha, Bravo and delta
    const struct {
        const char* sql;
        const char *first, *next, *last, *previous;
    } cases[] = {
        {"KINDS", "alpha", "Bravo", "delta", "Bravo"},
        {"SELECT * FROM [KINDS] WHERE [ID] > 1", "Bravo", "delta", "delta", "Bravo"},
        {"SELECT * FROM [KINDS] ORDER BY [ID] DESC", "delta", "Bravo", "alpha", "Bravo"},
    };
    for (const auto& c : cases) {
        dao::Recordset rs = db.OpenRecordset(c.sql, dao::dbOpenSnapshot);
        rs.FindFirst(criteria);
        EXPECT_EQ(rs["NAME"].toString(), c.first) << c.sql;
        rs.FindNext(criteria);
        EXPECT_EQ(rs["NAME"].toString(), c.next) << c.sql;
        rs.FindLast(criteria);
        EXPECT_EQ(rs["NAME"].toString(), c.last) << c.sql;
        rs.FindPrevious(criteria);
        EXPECT_EQ(rs["NAME"].toString(), c.previous) << c.sql;
    }

    // A deleted row is passed over; an added one is found at the end.
    dao::Recordset rs = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
    rs.Delete();
    rs.AddNew();
    rs.setValue("NAME", "echo");
    rs.setValue("STRICT", "x");
    rs.Update();
    rs.FindFirst(criteria);
    EXPECT_EQ(rs["NAME"].toString(), "Bravo");
    rs.FindLast(criteria);
    EXPECT_EQ(rs["NAME"].toString(), "echo");
    rs.FindPrevious("[NAME] = 'alpha'");
    EXPECT_TRUE(rs.NoMatch());
}

// Rows in another order than the table's: a find tries the next rows first,
// then the whole table, and still goes by the recordset's order, past
// deleted rows, both ways.
TEST_F(RecordsetTest, FindInAnotherOrderReachesRowsFarFromTheCurrentOne) {
    makeKinds("MANY");
    for (int i = 1; i <= 300; ++i)
        db.Execute("INSERT INTO [MANY] ([NAME],[STRICT],[LONGNUM]) VALUES (?,'x',?)",
                   {QStringLiteral("row %1").arg(i), i % 100});
    dao::Recordset rs =
        db.OpenRecordset("SELECT * FROM [MANY] ORDER BY [ID] DESC", dao::dbOpenDynaset);
    const char* const rare = "[LONGNUM] = 7"; // rows 207, 107 and 7 in this order
    rs.FindFirst(rare);
    EXPECT_EQ(rs["ID"].toLong(), 207);
    rs.FindNext(rare);
    EXPECT_EQ(rs["ID"].toLong(), 107);
    rs.Delete();                                   // 107 goes
    rs.FindFirst("[LONGNUM] < 50 AND [ID] < 150"); // 149 on, the first of many
    EXPECT_EQ(rs["ID"].toLong(), 149);
    rs.FindNext(rare);
    EXPECT_EQ(rs["ID"].toLong(), 7);
    rs.FindPrevious(rare);
    EXPECT_EQ(rs["ID"].toLong(), 207);
    rs.FindLast("[LONGNUM] = 99"); // the last of 299, 199 and 99
    EXPECT_EQ(rs["ID"].toLong(), 99);
    rs.FindPrevious("[LONGNUM] = 99 AND [ID] > 200");
    EXPECT_EQ(rs["ID"].toLong(), 299);
    rs.FindNext("[NAME] = 'row 107'");
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs["ID"].toLong(), 299);
}

// Rows added one after another, each setting other columns than the one
// before, store each just what it set, the rest taking their defaults.
TEST_F(RecordsetTest, RowsAddedSettingOtherColumnsStoreWhatEachSet) {
    struct Added {
        const char* name; // nullptr: left unset
        int shortNum;     // -1: left unset
        const char* stored;
    };
    const Added rows[] = {{"a", -1, "a 0"},    {"b", 5, "b 5"},    {"c", -1, "c 0"},
                          {nullptr, -1, " 0"}, {nullptr, 9, " 9"}, {"d", 6, "d 6"}};
    dao::Recordset rs = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
    for (const Added& row : rows) {
        rs.AddNew();
        if (row.name)
            rs.setValue("NAME", row.name);
        if (row.shortNum >= 0)
            rs.setValue("SHORTNUM", row.shortNum);
        rs.Update();
    }
    dao::Recordset stored = db.OpenRecordset(
        "SELECT [NAME],[SHORTNUM] FROM [KINDS] WHERE [ID]>4 ORDER BY [ID]", dao::dbOpenSnapshot);
    for (const Added& row : rows) {
        ASSERT_FALSE(stored.isEOF()) << row.stored;
        EXPECT_EQ(
            QStringLiteral("%1 %2").arg(stored["NAME"].toString(), stored["SHORTNUM"].toString()),
            row.stored);
        stored.MoveNext();
    }
    EXPECT_TRUE(stored.isEOF());
}

// Texts bound together in one statement each reach the file as given. They
// are of one size, so a text's bytes given back once bound would be the next's.
TEST_F(RecordsetTest, TextsBoundTogetherReachTheFileEachAsGiven) {
    const auto rowsInFile = [&] {
        dao::Recordset file = db.OpenRecordset(
            "SELECT [NAME],[STRICT],[NOTES],[WHEN] FROM [KINDS] WHERE [ID]>4 ORDER BY [ID]",
            dao::dbOpenSnapshot);
        QStringList rows;
        for (; !file.isEOF(); file.MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(file["NAME"].toString(), file["STRICT"].toString(),
                             file["NOTES"].toString(),
                             file["WHEN"].toDate().date().toString(Qt::ISODate));
        return rows;
    };
    dao::Recordset rs = db.OpenRecordset("KINDS");
    rs.AddNew();
    rs.setValue("NAME", "north");
    rs.setValue("STRICT", "south");
    rs.setValue("NOTES", "east1");
    rs.setValue("WHEN", VbDate::fromDate({2003, 12, 25})); // bound as its text
    rs.Update();
    EXPECT_EQ(rowsInFile(), QStringList{"north south east1 2003-12-25"});

    rs.setBookmark(rs.LastModified());
    rs.Edit();
    rs.setValue("STRICT", "west2");
    rs.setValue("NOTES", "west3");
    rs.Update();
    db.Execute("INSERT INTO [KINDS] ([NAME],[STRICT],[NOTES],[WHEN]) VALUES (?,?,?,?)",
               {"one11", "two22", "three", VbDate::fromDate({2004, 1, 2})});
    EXPECT_EQ(rowsInFile(),
              (QStringList{"north west2 west3 2003-12-25", "one11 two22 three 2004-01-02"}));
}

// Rows added one after another bind their texts through the same statement,
// each shorter, longer or far longer than the one before: each reaches the
// file as given, and a lone surrogate is stored as '?'.
TEST_F(RecordsetTest, TextsBoundOneAfterAnotherReachTheFileAsGiven) {
    const QString surrogatePair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString given;
        QByteArray stored;
    } cases[] = {
        {"a text of some length", "a text of some length"},
        {"short", "short"},
        {QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC ") + surrogatePair,
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {QString(3000, u'y'), QByteArray(3000, 'y')},
        {QString(6000, u'x'), QByteArray(6000, 'x')},
        {"after", "after"},
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "a?b"},
        {QStringLiteral("ab") + surrogatePair.front(), "ab?"},
        {QChar(0xDC00) + QStringLiteral("z"), "?z"},
        {"last", "last"},
    };
    dao::Recordset rs = db.OpenRecordset("KINDS");
    std::vector<dao::Bookmark> added;
    for (const auto& c : cases) {
        rs.AddNew();
        rs.setValue("NOTES", c.given);
        rs.Update();
        added.push_back(rs.LastModified());
    }
    dao::Recordset file = db.OpenRecordset("SELECT [NOTES] FROM [KINDS] WHERE [ID]>4 ORDER BY [ID]",
                                           dao::dbOpenSnapshot);
    for (const auto& c : cases) {
        ASSERT_FALSE(file.isEOF()) << c.stored.left(20).constData();
        EXPECT_EQ(file["NOTES"].toString().toUtf8(), c.stored);
        file.MoveNext();
    }
    EXPECT_TRUE(file.isEOF());

    // The recordset gives each back as given, a byte order mark in front too.
    rs.AddNew();
    const QString marked = QChar(0xFEFF) + QStringLiteral("marked");
    rs.setValue("NOTES", marked);
    rs.Update();
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs["NOTES"].toString(), marked);
    for (std::size_t i = 0; i < added.size(); ++i) {
        rs.setBookmark(added[i]);
        EXPECT_EQ(rs["NOTES"].toString(), cases[i].given) << i;
    }
}

TEST_F(RecordsetTest, ColumnsFoundByNameIgnoringCase) {
    dao::Recordset rs = db.OpenRecordset(
        "SELECT [ID] AS A, [NAME] AS AB, [AMOUNT] AS ab2, [NAME] AS B, [NAME] AS ABCDE, "
        "[NAME] AS ABCDF, [ID] AS LONGNAME1, [ID] AS LONGNAME2, [ID] AS ABCDEFGHIJKLMNOPQ, "
        "[ID] AS ABCDEFGHIJKLMNOPR, [ID] AS ABCDEFGH, [ID] AS ABCDEFGHIJKLMNOP FROM [KINDS] "
        "ORDER BY [ID]",
        dao::dbOpenSnapshot);
    struct Case {
        const char* name;
        int column; // -1: no such column
    };
    // Names of every length the comparison reads in its own way, differing
    // at their first, middle or last letter.
    const Case cases[] = {{"a", 0},
                          {"A", 0},
                          {"AB", 1},
                          {"aB", 1},
                          {"AB2", 2},
                          {"ab2", 2},
                          {"b", 3},
                          {"ABC", -1},
                          {"", -1},
                          {"AB ", -1},
                          {"ABCDE", 4},
                          {"ABCDF", 5},
                          {"abcdf", 5},
                          {"ABCDG", -1},
                          {"XBCDE", -1},
                          {"ABCD", -1},
                          {"LONGNAME1", 6},
                          {"LONGNAME2", 7},
                          {"LONGNAME3", -1},
                          {"LONGNAMEX1", -1},
                          {"ABCDEFGHIJKLMNOPQ", 8},
                          {"ABCDEFGHIJKLMNOPR", 9},
                          {"abcdefghijklmnopr", 9},
                          {"ABCDEFGHIJKLMNOPS", -1},
                          {"ABCDEFGHXJKLMNOPQ", -1},
                          {"XBCDEFGHIJKLMNOPQ", -1},
                          {"ABCDEFGH", 10},
                          {"ABCDEFGX", -1},
                          {"XBCDEFGH", -1},
                          {"ABCDEFGHIJKLMNOP", 11},
                          {"ABCDEFGHIJKLMNOX", -1},
                          {"ABCDEFGHXJKLMNOP", -1}};
    const auto check = [&](QAnyStringView name, const Case& c) {
        if (c.column < 0)
            EXPECT_EQ(errorOf([&] { rs.Fields(name); }), 3265) << c.name;
        else
            EXPECT_EQ(rs.Fields(name).Name(), rs.Fields(c.column).Name()) << c.name;
    };
    for (int round = 0; round < 2; ++round) // a name asked for again answers the same
        for (const Case& c : cases)
            check(c.name, c);
    // Every name from one place, in each encoding: a name is never taken for
    // the one asked for before from there.
    char utf8[24];
    char16_t utf16[24];
    for (const Case& c : cases) {
        const auto size = qsizetype(qstrlen(c.name));
        std::copy_n(c.name, size, utf8);
        std::copy_n(c.name, size, utf16);
        check(QAnyStringView(utf8, size), c);
        check(QAnyStringView(utf16, size), c);
    }
}

TEST_F(RecordsetTest, ValuesStayWithTheirRowsThroughEditsAdditionsAndDeletions) {
    dao::Recordset rs =
        db.OpenRecordset("SELECT [ID],[NAME],[SHORTNUM] FROM [KINDS] ORDER BY [ID]");
    rs.MoveNext();
    rs.Edit();
    rs.setValue("NAME", "BRAVO");
    rs.setValue("SHORTNUM", 7);
    rs.Update();
    rs.AddNew();
    rs.setValue("NAME", "echo");
    rs.Update();
    rs.MoveNext();
    rs.Delete();

    auto rowsOf = [](dao::Recordset& r) {
        QStringList seen;
        for (r.MoveFirst(); !r.isEOF(); r.MoveNext())
            seen << QStringLiteral("%1 %2 %3")
                        .arg(r["ID"].toString(), r["NAME"].toString(), r["SHORTNUM"].toString());
        return seen.join(u',');
    };
    EXPECT_EQ(rowsOf(rs), "1 alpha 0,2 BRAVO 7,4 delta 0,5 echo 0");
    rs.MovePrevious();
    EXPECT_EQ(rs["NAME"].toString(), "echo");
    rs.Requery();
    EXPECT_EQ(rowsOf(rs), "1 alpha 0,2 BRAVO 7,4 delta 0,5 echo 0");
}

// A Yes/No reads back as stored, never Null, wherever a row's values are
// taken from: the row read, an edit begun on it, a find over rows of a join.
TEST_F(RecordsetTest, YesNoValuesReadBackAsStoredWhereverTheRowIsTakenFrom) {
    db.Execute("UPDATE [KINDS] SET [FLAG]=True WHERE [NAME]='Bravo'");
    dao::Recordset rs = db.OpenRecordset("SELECT [NAME],[FLAG] FROM [KINDS] ORDER BY [ID]");
    QStringList read;
    for (; !rs.isEOF(); rs.MoveNext())
        read << rs["NAME"].toString() + u'=' + rs["FLAG"].toString();
    EXPECT_EQ(read.join(u','), "alpha=False,Bravo=True,charlie=False,delta=False");

    rs.MoveFirst();
    rs.Edit();
    EXPECT_EQ(rs["FLAG"], dao::Value(false));
    rs.setValue("NAME", "ALPHA");
    rs.Update();
    EXPECT_EQ(rs["FLAG"], dao::Value(false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [FLAG]=0"), 3);

    dao::Recordset joined = db.OpenRecordset("SELECT k.[NAME], k.[FLAG] FROM [KINDS] k, [KINDS] o "
                                             "WHERE k.[ID]=o.[ID] ORDER BY k.[ID]",
                                             dao::dbOpenSnapshot);
    joined.FindFirst("[FLAG] = False AND [NAME] <> 'ALPHA'");
    EXPECT_EQ(joined["NAME"].toString(), "charlie");
    joined.FindFirst("[FLAG] = True");
    EXPECT_EQ(joined["NAME"].toString(), "Bravo");
}

// Rows not yet reached still read as they were when the recordset opened,
// whatever this connection or another one writes meanwhile.
TEST_F(RecordsetTest, RowsReadAsTheyWereWhenTheRecordsetOpened) {
    dao::Database other = dao::DBEngine::OpenDatabase(path("TEST.MDB"));
    dao::Recordset own = db.OpenRecordset("SELECT [NAME] FROM [KINDS] ORDER BY [ID]");
    dao::Recordset snapshot =
        db.OpenRecordset("SELECT [NAME] FROM [KINDS] ORDER BY [ID]", dao::dbOpenSnapshot);
    dao::Recordset elsewhere =
        other.OpenRecordset("SELECT [NAME] FROM [KINDS] ORDER BY [ID]", dao::dbOpenSnapshot);
    own.Edit(); // a statement of this connection while the others are left reading
    own.setValue("NAME", "ALPHA");
    own.Update();
    db.Execute("UPDATE [KINDS] SET [NAME]='changed' WHERE [ID]>2");
    db.Execute("DELETE * FROM [KINDS] WHERE [ID]=2");
    other.Execute("INSERT INTO [KINDS] ([NAME],[STRICT]) VALUES ('echo','x')");

    auto namesOf = [](dao::Recordset& rs) {
        QStringList names;
        for (; !rs.isEOF(); rs.MoveNext())
            names << rs["NAME"].toString();
        return names.join(u',');
    };
    EXPECT_EQ(namesOf(snapshot), "alpha,Bravo,charlie,delta");
    EXPECT_EQ(namesOf(elsewhere), "alpha,Bravo,charlie,delta");
    dao::Recordset now =
        other.OpenRecordset("SELECT [NAME] FROM [KINDS] ORDER BY [ID]", dao::dbOpenSnapshot);
    EXPECT_EQ(namesOf(now), "ALPHA,changed,changed,echo");
    other.Close();
}

// Inside a transaction a dynaset may add rows before it has read the ones
// it opened with: however the rows are read, the added ones still come
// after them, and the unread rows still read as they were.
TEST_F(RecordsetTest, RowsAddedInATransactionJoinAfterTheRowsNotYetRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"KINDS", "alpha,Bravo,charlie,delta"},
        {"SELECT [NAME] FROM [KINDS] WHERE [ID]<>3", "alpha,Bravo,delta"},
        {"SELECT [NAME] FROM [KINDS] ORDER BY [NAME] DESC", "delta,charlie,Bravo,alpha"}};
    for (const auto& [source, opened] : cases) {
        SCOPED_TRACE(source);
        dao::Workspace& ws = dao::DBEngine::Workspaces(0);
        ws.BeginTrans();
        {
            dao::Recordset rs = db.OpenRecordset(source, dao::dbOpenDynaset);
            const dao::Bookmark first = rs.getBookmark();
            for (const char* name : {"echo", "foxtrot"}) {
                rs.AddNew();
                rs.setValue("NAME", name);
                rs.Update();
            }
            EXPECT_EQ(rs.RecordCount(), 3);
            rs.setBookmark(rs.LastModified());
            EXPECT_EQ(rs["NAME"].toString(), "foxtrot");
            rs.setBookmark(first);
            db.Execute("UPDATE [KINDS] SET [NAME]='changed' WHERE [NAME] IN ('charlie','echo')");

            QStringList names;
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
                names << rs["NAME"].toString();
            EXPECT_EQ(names.join(u','), QString::fromLatin1(opened) + ",echo,foxtrot");
            EXPECT_EQ(rs.RecordCount(), int(names.size()));
        }
        ws.Rollback();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 4);
}

TEST_F(RecordsetTest, ARowGivenItsIdAmongTheRowsNotYetReadShowsOnce) {
    db.Execute("DELETE FROM [KINDS] WHERE [ID]=3");
    dao::Workspace& ws = dao::DBEngine::Workspaces(0);
    // Ids in a gap among the rows left to read, and past them all.
    for (const std::vector<int>& ids : {std::vector<int>{3}, {10, 3}, {3, 10}}) {
        SCOPED_TRACE(ids.front());
        ws.BeginTrans();
        {
            dao::Recordset rs = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
            QStringList added;
            for (int id : ids) {
                rs.AddNew();
                rs.setValue("ID", id);
                rs.setValue("NAME", QStringLiteral("by hand %1").arg(id));
                rs.Update();
                added << QStringLiteral("by hand %1").arg(id);
            }
            QStringList names;
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
                names << rs["NAME"].toString();
            EXPECT_EQ(names.join(u','), "alpha,Bravo,delta," + added.join(u','));
            QStringList backwards;
            for (rs.MoveLast(); !rs.isBOF(); rs.MovePrevious())
                backwards.prepend(rs["NAME"].toString());
            EXPECT_EQ(backwards, names);
            // Ids out of order once the rows added follow: found all the same.
            for (int id : ids) {
                rs.FindFirst(QStringLiteral("[ID] = %1").arg(id));
                EXPECT_FALSE(rs.NoMatch()) << id;
                EXPECT_EQ(rs["ID"].toLong(), id);
            }
        }
        ws.Rollback();
    }
}

// Every kind of value reads back as the file holds it, from the rows as
// read and again once an edit has kept a row's values as the program gave
// them: texts long and short, empty, beyond the basic plane, and values a
// column of another type holds as text.
TEST_F(RecordsetTest, ValuesReadBackAsTheFileHoldsThem) {
    const QString longText = QString(40000, u'x') + QStringLiteral(u"\U0001F600");
    const QString longer = longText + u'!';
    const struct {
        const char* column;
        dao::Value stored;
        dao::Value reads;
    } cases[] = {
        {"NAME", QString(""), QString("")},
        {"NAME", QStringLiteral(u"café ☕"), QStringLiteral(u"café ☕")},
        {"NOTES", longText, longText},
        {"NOTES", QStringLiteral("after the long one"), QStringLiteral("after the long one")},
        {"NOTES", longer, longer},
        {"LONGNUM", std::int64_t{-5}, std::int64_t{-5}},
        {"LONGNUM", 2.5, QStringLiteral("2.5")},
        {"SHORTNUM", "abc", QStringLiteral("abc")},
        {"AMOUNT", 12.3456, Currency::fromRaw(123456)},
        {"RATIO", 0.1, 0.1},
        {"FLAG", true, true},
        {"WHEN", "2024-02-29", VbDate::fromDate(QDate(2024, 2, 29))},
        {"WHEN", "not a date", QStringLiteral("not a date")},
    };
    db.Execute("DELETE * FROM [KINDS]");
    for (const auto& c : cases)
        db.Execute(
            QStringLiteral("INSERT INTO [KINDS] ([STRICT],[%1]) VALUES ('x',?)").arg(c.column),
            {c.stored});
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [KINDS] ORDER BY [ID]");
    const auto expectRowsAsStored = [&](const char* when) {
        rs.MoveFirst();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(when) + ' ' + c.column + ' ' +
                         c.reads.toString().left(20).toStdString());
            ASSERT_FALSE(rs.isEOF());
            const dao::Value read = rs[c.column];
            EXPECT_EQ(read, c.reads);
            EXPECT_EQ(read.toString().isNull(), c.reads.toString().isNull());
            EXPECT_TRUE(std::string_view(c.column) == "NAME" || rs["NAME"].isNull());
            // A text read from the file is there as its bytes (one written
            // back may be kept as given); anything else is not.
            const std::optional<QByteArrayView> bytes = rs.Fields(c.column).Utf8Text();
            if (c.reads.kind() != dao::Value::Kind::Text)
                EXPECT_FALSE(bytes);
            else if (bytes)
                EXPECT_EQ(bytes->toByteArray(), c.reads.text().toUtf8());
            else
                EXPECT_STREQ(when, "edited");
            EXPECT_EQ(rs.Fields("NAME").Utf8Text().has_value(), !rs["NAME"].isNull());
            rs.MoveNext();
        }
        EXPECT_TRUE(rs.isEOF());
    };
    expectRowsAsStored("read");
    rs.MoveFirst();
    rs.Edit(); // the row being edited gives its values as edited
    rs.setValue("NAME", "edited");
    EXPECT_FALSE(rs.Fields("NAME").Utf8Text());
    rs.CancelUpdate();
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        rs.Edit();
        rs.setValue("STRICT", "y");
        rs.Update();
    }
    expectRowsAsStored("edited");

    const QString unpaired = QString(QChar(0xD800)) + u'z'; // kept as given, not re-encoded
    rs.AddNew();
    rs.setValue("STRICT", "x");
    rs.setValue("NOTES", unpaired);
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(rs["NOTES"].toString(), unpaired);
}

// A row keeps only the values that are not Null: each column still reads its
// own value, or Null, whichever of the others are Null, before and after an
// edit that turns one of them to Null.
TEST_F(RecordsetTest, EachColumnReadsItsOwnValueWhicheverOthersAreNull) {
    constexpr int kColumns = 6;
    dao::TableDef gaps = db.CreateTableDef("GAPS");
    dao::Field id = gaps.CreateField("ID", dao::dbLong);
    id.setAttributes(dao::dbAutoIncrField);
    gaps.Fields().Append(id);
    for (int k = 0; k < kColumns; ++k)
        gaps.Fields().Append(gaps.CreateField(QStringLiteral("C%1").arg(k), dao::dbText, 20));
    db.TableDefs().Append(gaps);
    // Row r holds column k unless bit k of r is set.
    auto expected = [](int row, int k) {
        return (row >> k & 1) != 0 ? dao::Value()
                                   : dao::Value(QStringLiteral("r%1c%2").arg(row).arg(k));
    };
    for (int row = 0; row < 1 << kColumns; ++row) {
        dao::Params values;
        for (int k = 0; k < kColumns; ++k)
            values.push_back(expected(row, k));
        db.Execute("INSERT INTO [GAPS] ([C0],[C1],[C2],[C3],[C4],[C5]) VALUES (?,?,?,?,?,?)",
                   values);
    }
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [GAPS] ORDER BY [ID]", dao::dbOpenDynaset);
    const auto expectRows = [&](int nulledRow) {
        int row = 0;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext(), ++row)
            for (int k = 0; k < kColumns; ++k)
                EXPECT_EQ(rs[k + 1], row == nulledRow && k == 2 ? dao::Value() : expected(row, k))
                    << "row " << row << ", column " << k;
        EXPECT_EQ(row, 1 << kColumns);
    };
    expectRows(-1);
    rs.MoveFirst();
    rs.Edit();
    rs.setValue("C2", dao::Value());
    rs.Update();
    expectRows(0);
}

// Texts of the file read as UTF-8 decodes them, whatever their length and
// wherever a byte beyond ASCII falls: a lone one reads as the replacement
// character, never as the Latin-1 letter of the same number.
TEST(TextFromUtf8Test, TextsReadAsUtf8DecodesThemWhereverABeyondAsciiByteFalls) {
    EXPECT_TRUE(dao::textFromUtf8(nullptr, 0).isNull());
    EXPECT_FALSE(dao::textFromUtf8("", 0).isNull());
    EXPECT_TRUE(dao::textFromUtf8("", 0).isEmpty());
    for (int size = 1; size <= 24; ++size) {
        QByteArray ascii;
        for (int i = 0; i < size; ++i)
            ascii += char(i % 2 == 0 ? 'a' + i : '\x01' + i); // letters and control bytes
        EXPECT_EQ(dao::textFromUtf8(ascii.constData(), size), QString::fromUtf8(ascii)) << size;
        for (int at = 0; at < size; ++at)
            for (const char beyond : {'\x80', '\xE9', '\xFF'}) {
                QByteArray text = ascii;
                text[at] = beyond;
                EXPECT_EQ(dao::textFromUtf8(text.constData(), size), QString::fromUtf8(text))
                    << size << " bytes, byte " << at << " " << int(uchar(beyond));
            }
    }
    const QByteArray accented = QStringLiteral(u"caf\u00E9 \u2615 na\u00EFve").toUtf8();
    EXPECT_EQ(dao::textFromUtf8(accented.constData(), accented.size()),
              QStringLiteral(u"caf\u00E9 \u2615 na\u00EFve"));
}

// A recordset of a few thousand rows keeps them in many blocks: every row
// reads back in place, walked either way, by bookmark, after an edit or a
// deletion, and rows added before the rest were read follow them all.
TEST_F(RecordsetTest, ManyRowsReadBackInPlaceWhereverTheyAreKept) {
    constexpr int kMore = 2500; // the four rows of the fixture come first
    dao::Workspace& ws = dao::DBEngine::Workspaces(0);
    ws.BeginTrans();
    for (int i = 0; i < kMore; ++i)
        db.Execute("INSERT INTO [KINDS] ([NAME],[STRICT],[LONGNUM]) VALUES (?,'x',?)",
                   {QStringLiteral("n%1").arg(i), i});
    ws.CommitTrans();
    auto nameAt = [](int index) {
        return index < 4 ? QString() : QStringLiteral("n%1").arg(index - 4);
    };

    dao::Recordset rs = db.OpenRecordset("SELECT [NAME],[LONGNUM] FROM [KINDS] ORDER BY [ID]");
    const dao::Bookmark first = rs.getBookmark();
    std::vector<dao::Bookmark> marks;
    int index = 0;
    for (; !rs.isEOF(); rs.MoveNext(), ++index) {
        if (index >= 4 &&
            (rs["NAME"].toString() != nameAt(index) || rs["LONGNUM"].toLong() != index - 4))
            FAIL() << "row " << index << " reads " << rs["NAME"].toString().toStdString();
        if (index % 1000 == 999)
            marks.push_back(rs.getBookmark());
    }
    EXPECT_EQ(rs.RecordCount(), kMore + 4);
    for (rs.MoveLast(); !rs.isBOF(); rs.MovePrevious())
        --index;
    EXPECT_EQ(index, 0);
    rs.setBookmark(first);
    EXPECT_EQ(rs["NAME"].toString(), "alpha");
    for (std::size_t k = 0; k < marks.size(); ++k) {
        rs.setBookmark(marks[k]);
        EXPECT_EQ(rs["NAME"].toString(), nameAt(int(k) * 1000 + 999));
    }
    rs.setBookmark(marks[1]);
    rs.Edit();
    rs.setValue("NAME", "edited");
    rs.Update();
    rs.setBookmark(marks[0]);
    rs.Delete();
    rs.setBookmark(marks[1]);
    EXPECT_EQ(rs["NAME"].toString(), "edited");
    EXPECT_EQ(errorOf([&] { rs.setBookmark(marks[0]); }), 3159);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [NAME]='edited'"), 1);

    ws.BeginTrans();
    {
        dao::Recordset added = db.OpenRecordset("KINDS", dao::dbOpenDynaset);
        for (int i = 0; i < kMore; ++i) {
            added.AddNew();
            added.setValue("NAME", QStringLiteral("a%1").arg(i));
            added.Update();
        }
        int rows = 0;
        QString last;
        for (added.MoveFirst(); !added.isEOF(); added.MoveNext(), ++rows)
            last = added["NAME"].toString();
        EXPECT_EQ(rows, 2 * kMore + 3);
        EXPECT_EQ(last, QStringLiteral("a%1").arg(kMore - 1));
        added.setBookmark(added.LastModified());
        EXPECT_EQ(added["NAME"].toString(), last);
    }
    ws.Rollback();
}

// Rows wider than a block of values: each row's values stay its own, the
// Nulls between them read back as Null, in rows all kept and rows with gaps.
TEST_F(RecordsetTest, RowsWiderThanABlockOfValuesReadBackInPlace) {
    constexpr int kWidth = 1500;
    QStringList columns;
    for (int c = 0; c < kWidth; ++c)
        columns << QStringLiteral("[C%1] INTEGER").arg(c);
    db.Execute("CREATE TABLE [WIDE] (" + columns.join(u',') + ')');
    const std::vector<std::vector<int>> rowsSet = {{0}, {1499}, {}, {3, 1024, 1200}};
    for (const std::vector<int>& set : rowsSet) {
        QStringList names, values;
        for (int c : set) {
            names << QStringLiteral("[C%1]").arg(c);
            values << QString::number(c + 1);
        }
        db.Execute(set.empty() ? QStringLiteral("INSERT INTO [WIDE] DEFAULT VALUES")
                               : "INSERT INTO [WIDE] (" + names.join(u',') + ") VALUES (" +
                                     values.join(u',') + ')');
    }
    db.Execute("INSERT INTO [WIDE] SELECT " + QStringList(kWidth, "7").join(u','));

    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [WIDE] ORDER BY _rowid_");
    for (int round = 0; round < 2; ++round) { // as read, then again from the rows kept
        for (std::size_t r = 0; r <= rowsSet.size(); ++r, rs.MoveNext()) {
            for (int c = 0; c < kWidth; ++c) {
                const bool set =
                    r == rowsSet.size() || std::ranges::find(rowsSet[r], c) != rowsSet[r].end();
                const dao::Value expected =
                    !set ? dao::Value() : dao::Value(std::int64_t(r == rowsSet.size() ? 7 : c + 1));
                if (rs[c] != expected)
                    FAIL() << "row " << r << " column " << c << " reads "
                           << rs[c].toString().toStdString();
            }
        }
        EXPECT_TRUE(rs.isEOF());
        rs.MoveFirst();
    }
}

TEST_F(RecordsetTest, RequeryAndCloseAndMissingTable) {
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [KINDS]", dao::dbOpenDynaset);
    db.Execute("DELETE * FROM [KINDS] WHERE [ID]>1");
    rs.Requery();
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.Close();
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), 3420);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT * FROM [MISSING]"); }), 3078);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("Missing"); }), 3078);
    db.Close();
    EXPECT_EQ(errorOf([&] { db.Execute("DELETE FROM [KINDS]"); }), 3420);
}

} // namespace
