/*
 * Compares the vb string functions and Like with literal results. Calls that must raise an error
 * go through errorNumberOf, which returns the number of the VbError, or 0 if none is raised. The
 * case and pattern tests walk tables and print the failing row's text.
 */
#include "platform/vb/Strings.h"
#include "tests/platform/vb/VbTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Strings, CutAndSearchOneBased) {
    EXPECT_EQ(vb::Left("Velmo", 3), "Vel");
    EXPECT_EQ(vb::Left("Velmo", 30), "Velmo");
    EXPECT_EQ(vb::Right("photo.JPG", 3), "JPG");
    EXPECT_EQ(vb::Mid("Velmo", 2), "elmo");
    EXPECT_EQ(vb::Mid("Velmo", 2, 3), "elm");
    EXPECT_EQ(vb::Mid("Velmo", 9, 3), "");
    EXPECT_EQ(vb::InStr("ORDER BY DATE", "BY"), 7);
    EXPECT_EQ(vb::InStr("order by date", "BY"), 0); // binary compare
    // The text has seven characters, so a start of 8 lies past its end: that gives 0, whereas a
    // start of 0 is an error.
    EXPECT_EQ(vb::InStr(8, "a.b.c.d", "."), 0);
    // The position counts from the start of the text, not from where the search began: the dot
    // after b is character 4.
    EXPECT_EQ(vb::InStr(3, "a.b.c", "."), 4);
    EXPECT_EQ(vb::InStr("abc", ""), 1);
    // A backslash does not count as a slash, so the answer is the slash before y, still counted
    // from the left.
    EXPECT_EQ(vb::InStrRev("C:/x/y\\pic.jpg", "/"), 5);
    EXPECT_EQ(vb::InStrRev("pic.jpg", "/"), 0);
    for (const auto& bad : std::initializer_list<std::function<void()>>{
             [] { vb::Left("a", -1); }, [] { vb::Mid("a", 0); }, [] { vb::InStr(0, "a", "a"); },
             [] { vb::Space(-2); }})
        EXPECT_EQ(errorNumberOf(bad), vberr::InvalidProcedureCall);
}

TEST(Strings, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    // The tab and line end stay; the blank after them goes.
    EXPECT_EQ(vb::Trim("\ta\r\n "), "\ta\r\n");
    EXPECT_EQ(vb::LTrim("  a  "), "a  ");
    EXPECT_EQ(vb::RTrim("  a  "), "  a");
    EXPECT_EQ(vb::Trim("   "), "");
}

TEST(Strings, ProperCaseBreaksWordsAtBlanksAndControlsOnly) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"mary o'brien-smith", "Mary O'brien-smith"},
        {"JOHN MCDONALD", "John Mcdonald"},
        {"a\tb\nc\rd", "A\tB\nC\rD"},
        {"  two  blanks", "  Two  Blanks"},
        {"x.y", "X.y"},
        {"", ""},
        {"2ND edition 1984", "2nd Edition 1984"},
        {"o'brien's pub", "O'brien's Pub"},
        {"A", "A"},
        // Beyond ASCII: accented letters at and after a word's start, and a
        // capital whose lower case is two characters.
        {"ÉCOLE normale", "École Normale"},
        {"café AU lait", "Café Au Lait"},
        {"über ÅLAND", "Über Åland"},
        {"İSTANBUL", "I\u0307stanbul"},
        {"straße", "Straße"},
        {"naïve  ΣΟΦΙΑ", "Naïve  Σοφια"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(vb::ProperCase(text), QString::fromUtf8(c.expected)) << c.text;
        QString inPlace = text; // shares its characters with text until one changes
        vb::ProperCaseInPlace(inPlace);
        EXPECT_EQ(inPlace, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.text; // left as it was
    }
    // Joined from pieces because a C string literal would be read only up to its zero character.
    const QChar nul(0); // a word break too
    EXPECT_EQ(vb::ProperCase(QString("a") + nul + "b"), QString("A") + nul + "B");
    // Upper-casing can lengthen a text: ß becomes SS.
    EXPECT_EQ(vb::UCase("straße é"), "STRASSE É");
    EXPECT_EQ(vb::LCase("ÉCOLE"), "école");
}

TEST(Strings, ReplaceSpaceString) {
    EXPECT_EQ(vb::Replace("O'Brien's", "'", "`"), "O`Brien`s");
    EXPECT_EQ(vb::Replace("Tom & Jerry & Co", "&", "and"), "Tom and Jerry and Co");
    EXPECT_EQ(vb::Replace("aA", "a", "b"), "bA");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(4, '*'), "****");
}

TEST(Like, MatchesVbPatterns) {
    // For "abcabd" against "*ab?" the first "ab" is a false start: "ab?" would take "abc" and
    // leave "abd" over, so the star has to stretch over "abc". Within brackets a leading !
    // negates, while a lone dash or star stands for itself.
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"HAPPY BIRTHDAY", "*BIRTH*", true},
        {"happy birthday", "*BIRTH*", false},
        {"BIRTH", "*BIRTH*", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"a1c", "a#c", true},
        {"abc", "a#c", false},
        {"F", "[A-M]", true},
        {"F", "[!A-M]", false},
        {"z", "[!A-M]", true},
        {"a-b", "a[-]b", true},
        {"English (UK)", "*English*", true},
        {"", "*", true},
        {"", "", true},
        {"abc", "", false},
        {"aaa", "a*a*a*a", false},
        {"abcabd", "*ab?", true},
        {"x*y", "x[*]y", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Like(c.text, c.pattern), c.matches) << c.text << " Like " << c.pattern;
    EXPECT_EQ(errorNumberOf([] { vb::Like("a", "[a"); }), 93);
}

TEST(Like, ManyStarsStayFast) {
    const QString text(5000, 'a');
    // The text has no b, so no way of sharing 5000 letters among the stars can match. Trying each
    // way would take far too long; slowness shows as a long run, since the expectation checks just
    // the result.
    EXPECT_FALSE(vb::Like(text, "*a*a*a*a*a*a*a*a*a*a*b"));
}

} // namespace
