/*
 * Checks one ordering of texts in three places: the comparison functions, SQL sorting, and an
 * index stored in a file. The first test needs no database and compares pairs of texts directly.
 * The second puts names in a table and expects ORDER BY to agree with dao::SortTexts. The last
 * builds a file through plain SQLite calls, then opens it through dao to see when its index
 * changes; it closes the fixture's database at its start and has to open it again at its end.
 */
#include "DaoFixture.h"

#include "platform/dao/TextOrder.h"

#include <sqlcipher/sqlite3.h>

namespace {

using TextOrderTest = DaoFixture;

// Reduces a comparison to -1, 0 or 1, so that the tables can state an order without fixing the
// size of the number returned: 32 and 1 both count as 1.
int sign(int n) {
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

TEST(TextOrder, AccentedLettersSortBesideTheirBaseLetterAndCaseIsIgnored) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"\u00C9mile", "THE KEEPER", -1}, // not after Z
        {"Emil", "\u00C9mile", -1},
        {"\u00C9mile", "Emma", -1},
        {"emile", "\u00C9mile", -1}, // the plain letter first
        {"\u00C9MILE", "\u00E9mile", 0},
        {"resume", "r\u00E9sum\u00E9", -1},
        {"r\u00E9sum\u00E9", "resumes", -1},
        {"strasse", "stra\u00DFe", -1}, // ß sorts as ss
        {"stra\u00DFe", "strasz", -1},
        {"Adz", "\u00C6ther", -1}, // Æ as AE
        {"\u00C6ther", "Af", -1},
        {"\u00D8re", "P", -1},
        {"e\u0301a", "\u00E9b", -1}, // an accent written apart weighs as one
        {"\u0391\u03B8\u03AE\u03BD\u03B1", "\u03B1\u03B8\u03B7\u03BD\u03B1\u03B9", -1}, // Greek
        {"zebra", "\U0001F382 cake", -1},
        {"abc", "ABC", 0},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(dao::CompareTexts(a, b)), c.order) << c.a << " / " << c.b;
        // Swapping the two texts must flip the sign, and a pair that is equal one way must be
        // equal the other way.
        EXPECT_EQ(sign(dao::CompareTexts(b, a)), -c.order) << c.b << " / " << c.a;
        EXPECT_EQ(sign(dao::CompareUtf8Texts(c.a, c.b)), c.order) << c.a << " / " << c.b;
    }
}

// SQL orders every text column as the programs sort, and a text that
// differs only by case is still the same text.
TEST_F(TextOrderTest, SqlOrdersTextsAsTheProgramsSortThem) {
    makeKinds();
    // No two of these names are equal in the sort order, because SQL may return ties in either
    // sequence and the lists would then differ without an error.
    QStringList names = {"Zed",     "THE KEEPER", "\u00C9mile", "emma",        "Adam",
                         "\u00E9",  "E",          "\u00C0 toi", "stra\u00DFe", "Strasse",
                         "\u00D6l", "ol",         "Olaf",       "\u00E6on",    "aeon"};
    for (const QString& name : names)
        db.Execute("INSERT INTO [KINDS] ([NAME],[STRICT]) VALUES (?, 'x')", {name});
    QStringList ordered;
    for (dao::Recordset rs = db.OpenRecordset("SELECT [NAME] FROM [KINDS] ORDER BY [NAME]");
         !rs.isEOF(); rs.MoveNext())
        ordered << rs["NAME"].toString();
    // Sorted only after the inserts, so the rows went in unsorted and the query cannot match by
    // insertion order alone.
    dao::SortTexts(names);
    EXPECT_EQ(ordered, names);
    EXPECT_LT(ordered.indexOf("\u00C9mile"), ordered.indexOf("THE KEEPER"));
    // Case does not separate texts but accents do: 'EMMA' finds the row "emma", while 'Emile' does
    // not find "Émile".
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [NAME] = 'EMMA'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [NAME] = 'Emile'"), 0);
}

// A file whose indexes were built in the earlier order (accented letters
// after Z) gets them built again at its first open for writing, once.
TEST_F(TextOrderTest, AFileWrittenBeforeIsReindexedOnce) {
    db.Close();
    const QByteArray file = path("OLD.MDB").toUtf8();
    sqlite3* old = nullptr;
    // Created with SQLite directly, so that nothing in dao touches the index or user_version,
    // which is 0 in a new SQLite file.
    ASSERT_EQ(sqlite3_open(file.constData(), &old), SQLITE_OK);
    // SQLite's own NOCASE orders bytes beyond ASCII as the earlier order did.
    ASSERT_EQ(sqlite3_exec(old,
                           "CREATE TABLE T (NAME TEXT(20) COLLATE NOCASE);"
                           "CREATE INDEX T_NAME ON T (NAME);"
                           "INSERT INTO T VALUES ('Zed'), ('\xC3\x89mile'), ('Adam');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);

    // INDEXED BY makes SQLite read the names through T_NAME, so the result shows the order held in
    // the index, not a fresh sort. As first built that is Adam, Zed, Émile, since the byte C3 is
    // above every ASCII letter.
    const auto namesInIndexOrder = [](dao::Database& database) {
        QStringList names;
        for (dao::Recordset rs = database.OpenRecordset(
                 "SELECT [NAME] FROM [T] INDEXED BY [T_NAME] ORDER BY [NAME]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            names << rs["NAME"].toString();
        return names;
    };
    const QStringList expected = {"Adam", "\u00C9mile", "Zed"};
    {
        dao::Database read = dao::DBEngine::OpenDatabase(path("OLD.MDB"), false, true);
        EXPECT_NE(namesInIndexOrder(read), expected) << "read only: the index stays as built";
    }
    // Reads the mark over a separate read-only connection, so that looking at it is not itself an
    // opening for writing. It returns -1 if no row comes back, which matches neither expected
    // value.
    const auto userVersion = [&file] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* pragma = nullptr;
        sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &pragma, nullptr);
        const int version = sqlite3_step(pragma) == SQLITE_ROW ? sqlite3_column_int(pragma, 0) : -1;
        // The statement has to go first: sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(pragma);
        sqlite3_close(raw);
        return version;
    };
    EXPECT_EQ(userVersion(), 0);
    // The first round finds 0 and must leave 1; the second opens a file already marked and must
    // find the same order and mark.
    for (int open = 0; open < 2; ++open) {
        dao::Database opened = dao::DBEngine::OpenDatabase(path("OLD.MDB"));
        EXPECT_EQ(namesInIndexOrder(opened), expected) << open;
        opened.Close();
        EXPECT_EQ(userVersion(), 1);
    }
    db = dao::DBEngine::OpenDatabase(path("TEST.MDB")); // for the fixture's close
}

} // namespace
