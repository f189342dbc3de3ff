/*
 * Runs ProperCaseName and MakeSortKey over sample names and compares the results. Both rewrite the
 * string they are given as well as returning it, so the tests look at the variable passed in too.
 * ProperCaseName also depends on the global CurrentCategory, which is set before each call and
 * cleared at the end.
 */
#include "shared/library/NameCase.h"

#include "shared/library/ProgramSettings.h"

#include <gtest/gtest.h>

namespace {

// The category chooses the rules: with "P" or an empty one, o'brien becomes O'Brien; with "I" it
// becomes O'brien.
struct NameCase {
    const char* category;
    const char* input;
    const char* expected;
};

TEST(ProperCaseName, AppliesTheNameRulesToTheFirstOccurrenceOnly) {
    const NameCase cases[] = {
        {"P", "mary o'brien-smith", "Mary O'Brien-Smith"},
        {"P", "ANN MCDONALD", "Ann McDonald"},
        {"P", "jp morgan", "JP Morgan"},
        {"P", "ann mcdonald mcbride", "Ann McDonald Mcbride"},
        {"P", "smith-jones-brown", "Smith-Jones-brown"},
        {"P", "macdonald", "Macdonald"},
        {"P", "d'arcy", "D'arcy"},
        {"P", "peter o`neill", "Peter O`Neill"}, // the stored form of an apostrophe
        {"P", "tom mc", "Tom Mc"},
        {"P", "smith-", "Smith-"},
        {"P", "", ""},
        {"P", "book number 12", "Book Number 12"},         // no rule applies
        {"P", "édith piaf", "Édith Piaf"},                 // none beyond ASCII either
        {"P", "tales of old japan", "Tales Of Old Japan"}, // capitals no rule starts with
        {"P", "ann jpson-lee", "Ann JPson-Lee"},
        {"I", "o'brien-smith mcdonald", "O'brien-smith Mcdonald"}, // assets: plain proper case
        {"", "o'brien", "O'Brien"},
    };
    // A rule stops after its first match: of mcdonald mcbride only the first gets its inner
    // capital, and smith-jones-brown keeps a small b.
    for (const auto& c : cases) {
        CurrentCategory = QString::fromLatin1(c.category);
        QString name = QString::fromUtf8(c.input);
        const QString returned = ProperCaseName(name);
        EXPECT_EQ(returned, QString::fromUtf8(c.expected)) << c.input << " in " << c.category;
        EXPECT_EQ(name, returned) << "the caller's text is rewritten";
    }
    CurrentCategory.clear();
}

TEST(MakeSortKey, IgnoresBlanksCommasAndCase) {
    // The blanks at both ends, the comma and the inner blank all go, so "Smith, Ian" and "smith
    // ian" share one key.
    QString name = " Smith, Ian ";
    EXPECT_EQ(MakeSortKey(name), "SMITHIAN");
    EXPECT_EQ(name, "SMITHIAN");
    QString other = "smith ian";
    EXPECT_EQ(MakeSortKey(other), "SMITHIAN");
}

} // namespace
