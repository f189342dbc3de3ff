/*
 * Pins down the text format of report scripts: numbers turned into text and read back, the keyword
 * that opens a line, and the division of stored bytes into lines. Most tests walk a table of
 * inputs with expected results. The keyword test instead compares two readers with each other, one
 * working on decoded text and one on the stored bytes, so a change to either must keep them in
 * step.
 */
#include "shared/reports/ReportScript.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(ScriptNumber, WritesTheGeneralFormWithAFullStop) {
    // A default-constructed QLocale copies the current default, which is process-wide and so has
    // to be put back before other tests run. EXPECT_EQ does not leave the function, so a failing
    // case still reaches the restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German)); // decimal commas
    struct Case {
        ScriptNumber number;
        const char* text;
    };
    const Case cases[] = {
        {12.5f, "12.5"},
        {0.5, "0.5"},
        {-3.25f, "-3.25"},
        {190.0f, "190"},
        {1.0f / 3.0f, "0.3333333"},       // single: 7 digits
        {1.0 / 3.0, "0.333333333333333"}, // double: 15 digits
        {static_cast<double>(25.1f) + 0.5, "25.6000003814697"},
        {1e7f, "1E+07"},
        {0.00001, "1E-05"},
        {42, "42"},
        {"007", "007"}, // a text is written as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number.text(), QString::fromLatin1(c.text)) << c.text;
    QLocale::setDefault(previous);
}

TEST(ScriptNumber, ReadsTheNumberAtTheStartOfAField) {
    // Reading stops at the first character that cannot continue the number: "12,5" gives 12, since
    // a comma is no decimal sign, and "-2.5e2)" gives -2.5 x 100 = -250. A field without a leading
    // number gives 0.
    const std::pair<const char*, double> cases[] = {
        {" 35.5x", 35.5}, {"", 0}, {"abc", 0}, {"-2.5e2)", -250}, {"12,5", 12}, {"+7", 7},
    };
    for (const auto& [field, value] : cases)
        EXPECT_DOUBLE_EQ(ReadScriptNumber(QString::fromLatin1(field)), value) << field;
}

TEST(ScriptFormat, CommandWordIsTheUpperCasedTextBeforeTheFirstBlank) {
    const std::pair<const char*, const char*> cases[] = {
        {"newpage", "NEWPAGE"},
        {"LPrint 1,2, \"a b\"", "LPRINT"},
        {" NEWPAGE", ""}, // not trimmed: a leading blank hides the keyword
        {"FONTNAME = \"Arial\"", "FONTNAME"},
        {"", ""},
    };
    for (const auto& [line, word] : cases)
        EXPECT_EQ(GetCommandWord(QString::fromLatin1(line)), QString::fromLatin1(word)) << line;
}

// The index of a script finds its keywords in the stored bytes: the same
// lines as the command word of the decoded line, trimmed or not.
TEST(ScriptFormat, StoredLineHasTheCommandWordOfItsDecodedLine) {
    const QByteArray lines[] = {"newpage",    "NewPage x",   " NEWPAGE", "  endDoc ",
                                "ENDDOC1",    "NEWPAG",      "",         "\xff NEWPAGE",
                                "ENDDOC\xe9", "FONTSIZE= 8", "'NEWPAGE"};
    for (const QByteArray& line : lines)
        for (const char* keyword : {"NEWPAGE", "ENDDOC", "FONTSIZE"})
            for (const bool trimmed : {false, true}) {
                const QString decoded = QString::fromLatin1(line);
                // The expectation comes from GetCommandWord itself. For " NEWPAGE" it is false
                // untrimmed and true trimmed; "FONTSIZE= 8" never matches, as its word is
                // "FONTSIZE=".
                const bool expected =
                    GetCommandWord(trimmed ? decoded.trimmed() : decoded) == keyword;
                EXPECT_EQ(IsKeyword(StoredCommandWord(line, trimmed), QLatin1StringView(keyword)),
                          expected)
                    << line.constData() << " " << keyword << " " << trimmed;
            }
}

TEST(ScriptFormat, LinesEndAtCrLfOrALoneCrAndTextIsWindows1252) {
    // The line feed after "three" has no carriage return before it, so it stays inside the line.
    // The last line counts although nothing ends it.
    const QByteArray bytes = "one\r\ntwo\rthree\nstill three\r\n\x80 euro";
    const ScriptLines lines(bytes);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], "three\nstill three");
    EXPECT_EQ(lines[3], QString::fromUtf8("€ euro"));
    EXPECT_EQ(lines.bytes(3), "\x80 euro");
    EXPECT_EQ(ScriptLines("one\r\r\n").size(), 2);
}
