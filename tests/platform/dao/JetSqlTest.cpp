/*
 * Checks the translation of Jet SQL into SQLite's dialect from two sides. The plain tests call
 * translateJetSql and upperCaseUtf8 directly and compare the text, flag or error number they give,
 * with no database open. The tests on JetSqlRun send Jet statements through a real database, so
 * translation, SQL functions, collation and error mapping are judged together by the rows or
 * errors that come back. SetUp fills one small table before each of those tests, and the expected
 * lists rest on its four rows and their order of insertion.
 */
#include "platform/dao/JetSql.h"

#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/TextOrder.h"
#include "platform/vb/VbDate.h"

namespace {

// One statement and the exact text it must become. The whole string is compared, so spacing and
// letter case count too.
struct Translation {
    const char* jet;
    const char* sqlite;
};

// Date literals are read month first and written in ISO form, whose text order is also date order:
// #03/07/2006 9:05 PM# becomes '2006-03-07 21:05:00'. A column set against such a literal is
// wrapped in JETDATE so that both sides have that form, while a DATESERIAL call is left as it is.
TEST(JetSql, TranslatesTheEngineDialect) {
    // The spaces in the expected texts matter. 1-TRUE must become 1- -1, because two hyphens
    // together start a comment in SQLite; True.6 must become -1 .6, or it would read as the number
    // -1.6; and a date literal directly before 'x' needs a gap, or the two touching quotes would
    // read as one escaped quote.
    const Translation cases[] = {
        {"SELECT [Version] FROM [Database Info]", "SELECT [Version] FROM [Database Info]"},
        {"select * from [BILLS] where [DATE]=#12/25/2003#;",
         "select * from [BILLS] where JETDATE([DATE])='2003-12-25'"},
        {"[Date] between #03/01/2025# AND #03/31/2025 #",
         "JETDATE([Date]) between '2025-03-01' AND '2025-03-31'"},
        {"[T].[D] NOT BETWEEN #1/2/2005# AND #1/3/2005#",
         "JETDATE([T].[D]) NOT BETWEEN '2005-01-02' AND '2005-01-03'"},
        {"[D]<#03/07/2006 9:05 PM#", "JETDATE([D])<'2006-03-07 21:05:00'"},
        {"DATESERIAL( 2005,MONTH([DATE]),DAY([DATE])) between #12/01/2005# and #12/31/2005#",
         "DATESERIAL( 2005,MONTH([DATE]),DAY([DATE])) between '2005-12-01' and '2005-12-31'"},
        {"[RECURRING]=True AND [CASE]=false", "[RECURRING]=-1 AND [CASE]=0"},
        {"[SOURCE]=\"Grandma's Kitchen\"", "[SOURCE]='Grandma''s Kitchen' COLLATE NOCASE"},
        {"[COMPANYNAME]=\"Acme \"\"X\"\" Ltd\"", "[COMPANYNAME]='Acme \"X\" Ltd' COLLATE NOCASE"},
        {"[USERNAME]='O''Brien'", "[USERNAME]='O''Brien' COLLATE NOCASE"},
        {"DELETE * FROM [Ingredients] WHERE [ID]=12", "DELETE FROM [Ingredients] WHERE [ID]=12"},
        {"SELECT [FIRST] & ' ' & [LAST] FROM [Contacts]",
         "SELECT [FIRST] || ' ' COLLATE NOCASE || [LAST] FROM [Contacts]"},
        {"DELETE * FROM [Users] WHERE [Username]='' OR ISNULL([Username]);",
         "DELETE FROM [Users] WHERE [Username]='' COLLATE NOCASE OR (([Username]) IS NULL)"},
        {"LEFT$(TRIM$([SORTNAME]),1)='A'", "JETLEFT(TRIM([SORTNAME]),1)='A' COLLATE NOCASE"},
        {"UCASE$([OTHERNAMES]) LIKE '*X*'", "UCASE([OTHERNAMES]) LIKE '*X*' COLLATE NOCASE"},
        // A parameter compared with a column goes by the column's own rule;
        // anywhere else it ignores case.
        {"[ID]=? AND [T].[NAME]<>?", "[ID]=? AND [T].[NAME]<>?"},
        {"? = [ID] OR UCASE([NAME])=? OR [N] BETWEEN ? AND ?",
         "? COLLATE NOCASE = [ID] OR UCASE([NAME])=? COLLATE NOCASE OR [N] BETWEEN ? AND ? COLLATE "
         "NOCASE"},
        {"CREATE TABLE [Database Info] ([Version] INTEGER)",
         "CREATE TABLE [Database Info] ([Version] INTEGER)"},
        {"SELECT [Bill].[AP-Account] FROM [Bill]", "SELECT [Bill].[AP-Account] FROM [Bill]"},
        // found by fuzzing: what the translation writes joined the tokens beside it
        {"SELECT 'a'b, ?c FROM [T]", "SELECT 'a' COLLATE NOCASE b, ? COLLATE NOCASE c FROM [T]"},
        {"SELECT #1/2/2003#'x'", "SELECT '2003-01-02' 'x' COLLATE NOCASE"},
        {"SELECT 1-TRUE AND 2", "SELECT 1- -1 AND 2"},
        {"SELECT 12.False, [T].True FROM [T]", "SELECT 12.False, [T].True FROM [T]"},
        {"SELECT True.6, False.5e1", "SELECT -1 .6, 0 .5e1"},
        {"DELETE*FROM [T] WHERE[D]=#1/2/2003#", "DELETE FROM [T] WHERE JETDATE([D])='2003-01-02'"},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the Jet text printed with it
    // tells which case failed.
    for (const Translation& c : cases)
        EXPECT_EQ(dao::translateJetSql(c.jet).sql, QString(c.sqlite)) << c.jet;
}

// The flag must be set when the statement's own result comes from DISTINCT, alone or in a UNION,
// and nothing orders it. A space before the closing semicolon or DISTINCT written against its
// bracket makes no difference.
TEST(JetSql, DistinctAndUnionWithoutOrderAreSorted) {
    EXPECT_TRUE(dao::translateJetSql("select Distinct(RATING) from [BOOKS] ;").sortByAllColumns);
    EXPECT_TRUE(
        dao::translateJetSql("SELECT DISTINCT [A] FROM [T] UNION SELECT DISTINCT [B] FROM [T]")
            .sortByAllColumns);
    // An ORDER BY in the statement settles the order, so the flag must stay off.
    EXPECT_FALSE(dao::translateJetSql("SELECT DISTINCT([COURSE]) FROM [GOLF] ORDER BY [COURSE]")
                     .sortByAllColumns);
    // Here DISTINCT belongs to the inner SELECT, which only feeds the IN test, so the outer rows
    // are not to be sorted for it.
    EXPECT_FALSE(
        dao::translateJetSql("SELECT [X] FROM [T] WHERE [X] IN (SELECT DISTINCT [Y] FROM [U])")
            .sortByAllColumns);
}

// These errors come from the translation itself, before SQLite sees anything. errorOf turns the
// raised error into its number, and gives 0 when nothing is raised.
TEST(JetSql, MalformedTextRaisesSyntaxError) {
    EXPECT_EQ(errorOf([] { dao::translateJetSql("SELECT * FROM [T] WHERE [A]='open"); }), 3075);
    // 13 and 45 make no date in either order, so a fallback to day first could not rescue this
    // literal.
    EXPECT_EQ(errorOf([] { dao::translateJetSql("SELECT * FROM [T] WHERE [D]=#13/45/2005#"); }),
              3075);
    // The bracket is never closed, so the name runs on to the end of the text.
    EXPECT_EQ(errorOf([] { dao::translateJetSql("SELECT * FROM [T WHERE"); }), 3075);
    // found by fuzzing: a three-digit year before 100 raised an overflow instead
    EXPECT_EQ(errorOf([] { dao::translateJetSql("SELECT #01/2/020#"); }), 3075);
}

// Four rows chosen so that each rule under test separates them: case-only twins, a date with a
// time, a leap day, sort numbers that order differently as text, and a Null cost.
class JetSqlRun : public DaoFixture {
protected:
    void SetUp() override {
        DaoFixture::SetUp();
        // This order governs dates held as text, so 01/06/2004 in TEXTDATE is 1 June. Literals
        // between # signs stay month first whatever is set here: #03/05/2005# still means 5 March.
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        dao::TableDef td = db.CreateTableDef("EVENTS");
        dao::Field id = td.CreateField("ID", dao::dbLong);
        // The rows are numbered 1 to 4 in the order of the add calls below. ORDER BY [ID] and [ID]
        // IN (1,2) in the tests depend on that, so a new row belongs at the end.
        id.setAttributes(dao::dbAutoIncrField);
        td.Fields().Append(id);
        for (const char* name : {"SUBJECT", "TEXTDATE", "SORTNUM"}) {
            dao::Field f = td.CreateField(name, dao::dbText, 50);
            // The tests store empty texts in all three of these columns, for example the sort
            // number of "dentist".
            f.setAllowZeroLength(true);
            td.Fields().Append(f);
        }
        td.Fields().Append(td.CreateField("DATE", dao::dbDate));
        td.Fields().Append(td.CreateField("RECURRING", dao::dbBoolean));
        td.Fields().Append(td.CreateField("COST", dao::dbCurrency));
        db.TableDefs().Append(td);
        // subject, date as text (the user's day-first format), sort number, date, recurring, cost
        add("Birthday", "15/01/2005", "10", VbDate::fromDate({1980, 2, 29}), true, 12.5);
        // As text "10" sorts before "9", as numbers after it, so this row and the one above show
        // whether VAL really compares numbers.
        add("BIRTHDAY", "20/12/2005", "9", VbDate::fromDate({2005, 3, 5}), false, 0.25);
        // The time of 9:30 keeps this row from equalling 5 March, yet leaves it inside a range of
        // days around it.
        add("dentist", "01/06/2004", "", VbDate::fromDateTime({{2005, 3, 5}, {9, 30}}), false, 1);
        // "n/a" is no date and must fall outside date ranges, "2 apples" has the VAL of 2, and the
        // empty Value stores a Null cost for the ISNULL and SUM tests.
        add("Anniversary", "n/a", "2 apples", VbDate::fromDate({2005, 12, 31}), true, dao::Value());
    }
    // Adds one row with all values bound as parameters, in the order of the column list. ID is
    // left out so that the table numbers the row.
    void add(const QString& subject, const QString& textDate, const QString& sortNum, VbDate date,
             bool recurring, const dao::Value& cost) {
        db.Execute(
            "INSERT INTO [EVENTS] ([SUBJECT],[TEXTDATE],[SORTNUM],[DATE],[RECURRING],[COST]) "
            "VALUES (?,?,?,?,?,?)",
            {subject, textDate, sortNum, date, recurring, cost});
    }
    // Returns the SUBJECT of each row in the order read, or an empty list for no rows. The query
    // must therefore yield a column of that name, and needs an ORDER BY when several rows are
    // expected in a set order.
    QStringList column(const QString& sql, const dao::Params& params = {}) {
        QStringList values;
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params); !rs.isEOF();
             rs.MoveNext())
            values << rs["SUBJECT"].toString();
        return values;
    }
};

// The cases share one filled table, so they must only read; a statement that changed rows would
// alter what later cases find.
TEST_F(JetSqlRun, QueriesBehaveAsTheEngineDoes) {
    struct Case {
        const char* sql;
        QStringList subjects;
    };
    // Worked example for the VAL case: the sort numbers "", "2 apples", "9" and "10" count as 0,
    // 2, 9 and 10, giving dentist, Anniversary, BIRTHDAY, Birthday. In the patterns # stands for
    // one digit, so '#*' drops only the empty sort number, and [!a-c] ignores case, so it drops
    // "Birthday" and "Anniversary" as well.
    const Case cases[] = {
        // text compares ignore case, also against a function's result
        {"SELECT * FROM [EVENTS] WHERE [SUBJECT]='birthday' ORDER BY [ID]",
         {"Birthday", "BIRTHDAY"}},
        {"SELECT * FROM [EVENTS] WHERE LEFT$([SUBJECT],1)='D'", {"dentist"}},
        // a date with a time never equals a day
        {"SELECT * FROM [EVENTS] WHERE [DATE]=#03/05/2005#", {"BIRTHDAY"}},
        {"SELECT * FROM [EVENTS] WHERE [DATE] between #03/01/2005# and #03/31/2005 # ORDER BY [ID]",
         {"BIRTHDAY", "dentist"}},
        // a text column holding dates in the user's format compares as dates
        {"SELECT * FROM [EVENTS] WHERE [TEXTDATE] BETWEEN #01/01/2005# AND #12/31/2005# ORDER BY "
         "[ID]",
         {"Birthday", "BIRTHDAY"}},
        // 29 February in a year without it runs on to 1 March
        {"SELECT * FROM [EVENTS] WHERE DATESERIAL( 2005,MONTH([DATE]),DAY([DATE])) between "
         "#03/01/2005# "
         "and #03/01/2005#",
         {"Birthday"}},
        {"SELECT * FROM [EVENTS] WHERE YEAR([DATE])>2004 AND MONTH([DATE])=3 ORDER BY [ID]",
         {"BIRTHDAY", "dentist"}},
        {"SELECT * FROM [EVENTS] WHERE [RECURRING]=True ORDER BY [ID]",
         {"Birthday", "Anniversary"}},
        {"SELECT * FROM [EVENTS] WHERE [RECURRING]=-1 AND [SUBJECT]<>'Birthday'", {"Anniversary"}},
        {"SELECT * FROM [EVENTS] WHERE UCASE([SUBJECT]) LIKE '*N*' ORDER BY [ID]",
         {"dentist", "Anniversary"}},
        {"SELECT * FROM [EVENTS] WHERE [SUBJECT] LIKE 'b?rth*'", {"Birthday", "BIRTHDAY"}},
        {"SELECT * FROM [EVENTS] WHERE [SORTNUM] LIKE '#*' ORDER BY [ID]",
         {"Birthday", "BIRTHDAY", "Anniversary"}},
        {"SELECT * FROM [EVENTS] WHERE [SUBJECT] LIKE '[!a-c]*'", {"dentist"}},
        {"SELECT * FROM [EVENTS] WHERE [SUBJECT] LIKE '100%'", {}},
        {"SELECT * FROM [EVENTS] ORDER BY VAL([SORTNUM]),[ID]",
         {"dentist", "Anniversary", "BIRTHDAY", "Birthday"}},
        {"SELECT * FROM [EVENTS] WHERE ISNULL([COST])", {"Anniversary"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column(c.sql), c.subjects) << c.sql;
}

// Byte order would put "apple" after the capitals, so finding it second proves the sort ignores
// case.
TEST_F(JetSqlRun, DistinctIgnoresCaseAndComesSorted) {
    add("apple", "", "", VbDate(), false, 0);
    // Five rows give four subjects, as Birthday and BIRTHDAY count as one. Which of the two
    // spellings is kept is not checked.
    EXPECT_EQ(column("SELECT DISTINCT([SUBJECT]) FROM [EVENTS]").size(), 4);
    const QStringList subjects = column("select distinct [SUBJECT] from [EVENTS] ;");
    EXPECT_EQ(subjects.mid(0, 2), QStringList({"Anniversary", "apple"}));
    EXPECT_EQ(subjects.last(), "dentist");
}

// Texts compare in the engine's text order, for every pair: equal stretches
// and differences before, at and past four and eight bytes, case-only ties,
// the signs between the two cases, and letters beyond ASCII beside their
// base letters.
TEST_F(JetSqlRun, TextsCompareInTheEnginesTextOrder) {
    const QStringList texts =
        QStringLiteral(
            u"|a|A|ab|abcd|abcD|abcde|abcdX|abcdeX|abcDeF|abcdefX|abcdeFG|"
            u"abcdefg|abcdefgh|ABCDEFGH|abcdefgi|abcdefghi|abcdefgHi|abcdefghij|"
            u"abcdefghijklmno|abcdefghijklmnp|ABCDEFGHIJKLMNOP|abcdefghijklmnoq|"
            u"abcdefghijklMnoq|abcdefghijklmnopq|abcdefghijkXmnop|abcdefghijklmnoP|"
            u"bbcdefgh|abXdefghijklmnop|aBcdefghijklmnoQ|abc_|abcZ|abc[|abc@|abc`|Category 12|"
            u"category 13|CATEGORY 120|Person 9999 and more text|"
            u"PERSON 9999 AND MORE TEXT|Person 9999 and more texT!|"
            u"person 9999 and more tex|café|CAFÉ|cafe|cafF|abcdefghé|abcdefghÉz|"
            u"abcdefghE|Ärger|ärger|Zebra|zürich|ZÜRICH|zurich|Straße|STRASSE|Émile|"
            u"e\u0301mile|emma|THE KEEPER")
            .split(u'|'); // the first is the empty text
    // The rows from SetUp must go, since their subjects are not in the list and would turn up in
    // the query results.
    db.Execute("DELETE * FROM [EVENTS]");
    for (const QString& text : texts)
        add(text, "", "", VbDate(), false, 0);
    for (const QString& x : texts) {
        QStringList below;
        QStringList same;
        for (const QString& y : texts) {
            // CompareTexts is the measure: the test shows that SQL agrees with it. A negative
            // result puts y before x. As y runs in the order the rows were added, both lists can
            // be compared directly with results ordered by ID.
            const int order = dao::CompareTexts(y, x);
            if (order < 0)
                below << y;
            else if (order == 0)
                same << y;
        }
        // A parameter beside a column gets no COLLATE in the translation, so the rule of the
        // SUBJECT column itself decides here.
        EXPECT_EQ(column("SELECT * FROM [EVENTS] WHERE [SUBJECT]<? ORDER BY [ID]", {x}), below)
            << x.toStdString();
        EXPECT_EQ(column("SELECT * FROM [EVENTS] WHERE [SUBJECT]=? ORDER BY [ID]", {x}), same)
            << x.toStdString();
    }
}

// The text finds and UCASE upper-case every letter as Qt does, the accented
// ones of the Western code page on a path of their own.
TEST(JetSql, UpperCaseOfUtf8MatchesQtForEveryLetter) {
    // Starting at 1 leaves out the zero character, and stopping below 0x600 keeps clear of
    // surrogates. The x puts an ASCII letter between all neighbours, so a switch between ASCII and
    // other letters happens throughout the text.
    QString every;
    for (char32_t c = 1; c < 0x600; ++c)
        every += QString::fromUcs4(&c, 1) + QStringLiteral("x");
    // ß becomes SS, so a letter can turn into two, and the null QString checks that a size of zero
    // gives an empty result.
    for (const QString& text : {every, QStringLiteral("Émile ßtraße ÿ÷ǆ"), QString()}) {
        const QByteArray utf8 = text.toUtf8();
        std::string upper;
        dao::upperCaseUtf8(utf8.constData(), std::size_t(utf8.size()), upper);
        EXPECT_EQ(QString::fromStdString(upper), text.toUpper());
    }
}

// An aggregate without GROUP BY yields one row even when nothing matches, so the fields can be
// read without asking for isEOF. Only COUNT gives 0 there.
TEST_F(JetSqlRun, AggregatesOverNoRowsAreNull) {
    dao::Recordset rs = db.OpenRecordset(
        "SELECT SUM([COST]), MIN([DATE]), MAX([ID]), COUNT(*) FROM [EVENTS] WHERE [ID]=99",
        dao::dbOpenSnapshot);
    EXPECT_TRUE(rs[0].isNull());
    EXPECT_TRUE(rs[1].isNull());
    EXPECT_TRUE(rs[2].isNull());
    EXPECT_EQ(rs[3].toLong(), 0);
    // The costs of rows 1 and 2 are 12.5 and 0.25. count gives a whole number, and 13 shows that
    // it rounds, where cutting off would give 12.
    EXPECT_EQ(count("SELECT SUM([COST]) FROM [EVENTS] WHERE [ID] IN (1,2)"), 13); // 12.75
}

TEST_F(JetSqlRun, ParametersCannotChangeTheStatement) {
    // Pasted into the statement, this text would make the condition true for all four rows; bound
    // as a value it is merely a subject nobody has.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [EVENTS] WHERE [SUBJECT]=?", {"x' OR '1'='1"}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [EVENTS] WHERE [SUBJECT]=?", {"DENTIST"}), 1);
    // Execute returns the number of rows changed, here both spellings of Birthday.
    EXPECT_EQ(db.Execute("DELETE * FROM [EVENTS] WHERE [SUBJECT]=?", {"Birthday"}), 2);
}

TEST_F(JetSqlRun, MalformedStatementsRaiseEngineErrors) {
    struct Case {
        const char* sql;
        int number;
    };
    // The number depends on what is wrong: an unknown table, an unknown function, an INSERT or
    // UPDATE cut short, or other bad syntax each have their own. The unclosed '[a' sits inside a
    // pattern, which the translation treats as ordinary text.
    const Case cases[] = {
        {"SELECT * FROM [NOWHERE]", 3078},
        {"SELECT * FORM [EVENTS]", 3075},
        {"INSERT INTO [EVENTS] ([SUBJECT) VALUES (1)", 3075},
        {"INSERT INTO [EVENTS] VALUES", 3134},
        {"UPDATE [EVENTS] SET", 3144},
        {"SELECT NOSUCH([ID]) FROM [EVENTS]", 3085},
        {"SELECT * FROM [EVENTS] WHERE [SUBJECT] LIKE '[a'", 3075},
    };
    for (const Case& c : cases) {
        // The test for SELECT is case-sensitive, so a new query case must be written in capitals
        // or it goes to Execute.
        const bool query = QString(c.sql).startsWith("SELECT");
        // Nothing is read from the recordset, so the error has to be raised by opening it.
        EXPECT_EQ(errorOf([&] {
                      if (query)
                          db.OpenRecordset(c.sql, dao::dbOpenSnapshot);
                      else
                          db.Execute(c.sql);
                  }),
                  c.number)
            << c.sql;
    }
}

} // namespace
