/*
 * Checks the parts of bringing a saved table up to a new definition: deciding whether the table
 * changed, converting a single value, and copying the rows across. The fixture keeps the old table
 * under its "$$" name and leaves the plain name free, so a copy test can append the new definition
 * as People and have both tables side by side. The comparison tests append nothing: they hold an
 * edited definition in memory against the saved table. The conversion tests need no database, only
 * a value and a description of the old and new column.
 */
#include "shared/database/SchemaCompare.h"
#include "tests/shared/database/DatabaseFixtures.h"

#include <QLocale>

#include <functional>

namespace {

using dao::Value;

// A working database holding the saved table "$$People" as the fixture
// defines it, with one row.
class SchemaCompare : public ::testing::Test {
protected:
    void SetUp() override {
        db = dao::DBEngine::CreateDatabase(folder.file("W.MDB"));
        db.TableDefs().Append(fixtures::people(db));
        db.Execute(QStringLiteral("INSERT INTO [People] ([NAME],[AGE]) VALUES ('Ann', 41)"));
        // The rename comes last because the insert above still addresses the table as People.
        db.TableDefs()[QStringLiteral("People")].setName(QStringLiteral("$$People"));
    }
    void TearDown() override { db.Close(); }

    // Declared before the database, so that it is destroyed after it and the folder outlives the
    // open file.
    TempProgramFolder folder;
    dao::Database db;
};

TEST_F(SchemaCompare, ChangesThatCountAndChangesThatDoNot) {
    using Edit = std::function<void(dao::TableDef&)>;
    // The return type is spelled out because a lambda without it would return the Field by value,
    // not a reference to the one inside the definition.
    const auto field = [](dao::TableDef& t, const char* name) -> dao::Field& {
        return t.Fields()[QString::fromLatin1(name)];
    };
    const std::tuple<const char*, Edit, bool> cases[] = {
        {"identical", [](dao::TableDef&) {}, false},
        {"field added", [](dao::TableDef& t) { AddDateField(t, QStringLiteral("BORN")); }, true},
        // A column the definition no longer names is kept, not a reason to rebuild.
        {"field removed", [](dao::TableDef& t) { t.Fields().Delete(QStringLiteral("NOTES")); },
         false},
        {"text size", [&](dao::TableDef& t) { field(t, "NAME").setSize(100); }, true},
        {"type", [&](dao::TableDef& t) { field(t, "AGE").setType(dao::dbLong); }, true},
        {"required", [&](dao::TableDef& t) { field(t, "NAME").setRequired(true); }, true},
        {"zero length", [&](dao::TableDef& t) { field(t, "NAME").setAllowZeroLength(false); },
         true},
        {"default", [&](dao::TableDef& t) { field(t, "AGE").setDefaultValue(QStringLiteral("1")); },
         true},
        {"validation text",
         [&](dao::TableDef& t) { field(t, "AGE").setValidationText(QStringLiteral("x")); }, true},
        {"index added",
         [](dao::TableDef& t) {
             dao::Index i = t.CreateIndex(QStringLiteral("NAME"));
             i.Fields().Append(i.CreateField(QStringLiteral("NAME")));
             t.Indexes().Append(i);
         },
         true},
        {"index removed",
         [](dao::TableDef& t) { t.Indexes().Delete(QStringLiteral("PrimaryKey")); }, true},
        {"index not primary",
         [](dao::TableDef& t) {
             // Both flags are cleared together, so this case does not show which of the two the
             // comparison notices.
             dao::Index& i = t.Indexes()[QStringLiteral("PrimaryKey")];
             i.setPrimary(false);
             i.setRequired(false);
         },
         true},
        {"name case", [&](dao::TableDef& t) { field(t, "NAME").setName(QStringLiteral("Name")); },
         false},
        {"auto-increment dropped", [&](dao::TableDef& t) { field(t, "ID").setAttributes(0); },
         false},
        {"fields reordered",
         [](dao::TableDef& t) {
             // Taken as a copy, since the next line deletes the field it came from. Appending it
             // again moves NAME to the end with its properties intact, leaving position as the
             // only difference.
             const dao::Field name = t.Fields()[QStringLiteral("NAME")];
             t.Fields().Delete(QStringLiteral("NAME"));
             t.Fields().Append(name);
         },
         false},
    };
    for (const auto& [name, edit, changed] : cases) {
        // Built anew for each case, so that one edit cannot carry over into the next and each
        // result belongs to a single change.
        dao::TableDef definition = fixtures::people(db);
        edit(definition);
        EXPECT_EQ(TableChanged(db, definition), changed) << name;
    }
}

TEST_F(SchemaCompare, MissingSavedTableIsAnError) {
    // The fixture saves only People, so there is no old table to compare with Pets. That has to
    // throw rather than count as a change.
    EXPECT_THROW(TableChanged(db, fixtures::pets(db)), VbError);
}

TEST(ConvertColumnValue, ByTypeAndSize) {
    struct Case {
        const char* name;
        Value value;
        int oldType, oldSize, newType, newSize;
        Value expected;
        // Defaults to true, so only the case about a column refusing empty text has to state it.
        bool zeroLength = true;
    };
    const QString spaced = QStringLiteral("  padded  ");
    // Longer than the old size of 255 given in its case. The memo's size of 0 must not be taken as
    // a limit, or nothing would be left of the text.
    const QString longText = QString(300, QLatin1Char('x'));
    // Text is trimmed only when type or size differs: 50 to 50 keeps the padding, 50 to 100 drops
    // it. Narrowing cuts before it trims, so "abcde fghij" at 6 is first "abcde " and then
    // "abcde". Text with no leading number gives 0, but a number outside the new type's range
    // gives null, as 70000 does for an integer. Halves go to the even neighbour: 2.5 to 2, 3.5 to
    // 4. Empty text becomes one space where the column refuses zero length.
    const Case cases[] = {
        {"null stays null", Value(), dao::dbText, 50, dao::dbInteger, 2, Value()},
        {"same type and size unchanged", Value(spaced), dao::dbText, 50, dao::dbText, 50,
         Value(spaced)},
        {"text widened is trimmed", Value(spaced), dao::dbText, 50, dao::dbText, 100,
         Value("padded")},
        {"text narrowed is cut then trimmed", Value("abcde fghij"), dao::dbText, 50, dao::dbText, 6,
         Value("abcde")},
        {"leading number", Value("12 apples"), dao::dbText, 50, dao::dbInteger, 2, Value(12)},
        {"no number reads 0", Value("apples"), dao::dbText, 50, dao::dbInteger, 2, Value(0)},
        {"out of range", Value("70000"), dao::dbText, 50, dao::dbInteger, 2, Value()},
        {"half to even down", Value("2.5"), dao::dbText, 50, dao::dbInteger, 2, Value(2)},
        {"half to even up", Value("3.5"), dao::dbText, 50, dao::dbInteger, 2, Value(4)},
        {"long into short text", Value(123456), dao::dbLong, 4, dao::dbText, 5, Value("12345")},
        {"text to currency", Value("19.95"), dao::dbText, 50, dao::dbCurrency, 8,
         Value(Currency::fromDouble(19.95))},
        {"double to text keeps the point", Value(2.5), dao::dbDouble, 8, dao::dbText, 10,
         Value("2.5")},
        {"yes to integer keeps -1", Value(true), dao::dbBoolean, 1, dao::dbInteger, 2, Value(-1)},
        {"no to integer", Value(false), dao::dbBoolean, 1, dao::dbInteger, 2, Value(0)},
        {"number to yes/no", Value(7), dao::dbLong, 4, dao::dbBoolean, 1, Value(true)},
        {"double to long", Value(2.5), dao::dbDouble, 8, dao::dbLong, 4, Value(2)},
        {"into byte out of range", Value(300), dao::dbLong, 4, dao::dbByte, 1, Value()},
        {"text to memo keeps all", Value(longText), dao::dbText, 255, dao::dbMemo, 0,
         Value(longText)},
        {"number to memo", Value(42), dao::dbLong, 4, dao::dbMemo, 0, Value("42")},
        {"date text to date", Value("2006-12-25"), dao::dbText, 20, dao::dbDate, 8,
         Value(VbDate::fromDate(QDate(2006, 12, 25)))},
        {"no date", Value("soon"), dao::dbText, 20, dao::dbDate, 8, Value()},
        {"empty into refusing text", Value(""), dao::dbText, 50, dao::dbText, 20, Value(" "),
         false},
        {"date into currency is the day count", Value(VbDate(1.5)), dao::dbDate, 8, dao::dbCurrency,
         8, Value(Currency::fromDouble(1.5))},
    };
    for (const Case& c : cases) {
        const ColumnCopyRecord column{QStringLiteral("X"),           static_cast<short>(c.oldType),
                                      static_cast<short>(c.oldSize), static_cast<short>(c.newType),
                                      static_cast<short>(c.newSize), c.zeroLength};
        EXPECT_EQ(ConvertColumnValue(c.value, column), c.expected) << c.name;
    }
}

TEST(ConvertColumnValue, IgnoresTheLocalesDecimalComma) {
    const QLocale previous;
    // German writes the decimal point as a comma, so a conversion that followed the default locale
    // would misread "2.5" or write "2,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ColumnCopyRecord toDouble{QStringLiteral("X"), dao::dbText, 20, dao::dbDouble, 8, true};
    const ColumnCopyRecord toText{QStringLiteral("X"), dao::dbDouble, 8, dao::dbText, 20, true};
    EXPECT_EQ(ConvertColumnValue(Value("2.5"), toDouble), Value(2.5));
    EXPECT_EQ(ConvertColumnValue(Value(2.5), toText), Value("2.5"));
    // The default locale is shared by the whole process. The checks above are EXPECT, not ASSERT,
    // so a failed one still reaches this line.
    QLocale::setDefault(previous);
}

TEST(ConvertToFieldType, RangesAndUnknownTypes) {
    // The range is tested after rounding: 32767.4 lies above the limit but rounds to 32767 and
    // fits, while -32768.6 rounds to -32769 and becomes null.
    EXPECT_EQ(ConvertToFieldType(Value(32767.4), dao::dbInteger), Value(32767));
    EXPECT_EQ(ConvertToFieldType(Value(-32768.6), dao::dbInteger), Value());
    EXPECT_EQ(ConvertToFieldType(Value(2147483647.0), dao::dbLong), Value(2147483647));
    EXPECT_EQ(ConvertToFieldType(Value(2147483648.0), dao::dbLong), Value());
    EXPECT_EQ(ConvertToFieldType(Value(1e300), dao::dbCurrency), Value());
    EXPECT_EQ(ConvertToFieldType(Value(1e300), dao::dbSingle), Value());
    EXPECT_EQ(ConvertToFieldType(Value(36885), dao::dbDate), Value(VbDate(36885)));
    // A type number the conversion does not know gives null instead of an error.
    EXPECT_EQ(ConvertToFieldType(Value(1), 99), Value());
}

// Rows of a changed table come back converted, auto-numbers kept.
TEST_F(SchemaCompare, CopyTableRowsConvertsAndKeepsNumbers) {
    // The number 7 leaves a gap after Ann's 1, so a copy that numbered the rows afresh would show
    // up as 2.
    db.Execute(QStringLiteral(
        "INSERT INTO [$$People] ([ID],[NAME],[AGE],[NOTES]) VALUES (7,'  Bob ',3,'')"));
    // This variant adds EMAIL, which the saved table lacks. With no source column, it must read
    // null in the copied rows.
    dao::TableDef definition = fixtures::people(db, true);
    definition.Fields()[QStringLiteral("AGE")].setType(dao::dbText);
    definition.Fields()[QStringLiteral("AGE")].setSize(10);
    definition.Fields()[QStringLiteral("AGE")].setDefaultValue({});
    // "Ann" is cut to "An". "  Bob " is cut to its two leading spaces and then trimmed to nothing;
    // trimming first would have given "Bo".
    definition.Fields()[QStringLiteral("NAME")].setSize(2);
    db.TableDefs().Append(definition);
    EXPECT_TRUE(CopyTableRows(db, definition));

    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [People] ORDER BY [ID]"),
                                         dao::dbOpenSnapshot);
    const std::vector<std::tuple<int, QString, QString>> expected = {{1, "An", "41"}, {7, "", "3"}};
    for (const auto& [id, name, age] : expected) {
        // ASSERT ends the test here if a row is missing, before the lines below read past the last
        // one.
        ASSERT_FALSE(rs.isEOF());
        EXPECT_EQ(rs[QStringLiteral("ID")].toLong(), id);
        EXPECT_EQ(rs[QStringLiteral("NAME")].toString(), name);
        EXPECT_EQ(rs[QStringLiteral("AGE")].toString(), age);
        EXPECT_TRUE(rs[QStringLiteral("EMAIL")].isNull());
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.isEOF());
}

TEST_F(SchemaCompare, CopyTableRowsWithNothingInCommonCopiesNothing) {
    dao::TableDef other = db.CreateTableDef(QStringLiteral("People"));
    AddTextField(other, QStringLiteral("SOMETHING"), 10);
    db.TableDefs().Append(other);
    // Ann's row is still in the saved table, but no column of it exists in the new one. The copy
    // succeeds without adding a blank row for her.
    EXPECT_TRUE(CopyTableRows(db, other));
    EXPECT_EQ(
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [People]"), dao::dbOpenSnapshot)[0]
            .toLong(),
        0);
}

TEST_F(SchemaCompare, CopyTableRowsRaisesARefusedRow) {
    // The saved table accepts a null NAME, so the refusal can come only from the new definition,
    // which requires one. The copy must pass that error on, not skip the row.
    db.Execute(QStringLiteral("INSERT INTO [$$People] ([NAME]) VALUES (NULL)"));
    dao::TableDef definition = fixtures::people(db);
    definition.Fields()[QStringLiteral("NAME")].setRequired(true);
    db.TableDefs().Append(definition);
    EXPECT_THROW(CopyTableRows(db, definition), VbError);
}

} // namespace
