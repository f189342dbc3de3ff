/*
 * Checks the calculations behind a card: breaking its text into lines, finding the label words to
 * colour and sizing its picture. They work on plain values, so tables of input and expected result
 * are enough, with no window or database. The wrapped lines come back together with the width and
 * font size chosen for them, and all of these are compared.
 */
#include "programs/reminder/cards/CardText.h"

#include <gtest/gtest.h>

namespace {

TEST(CardWrap, LinesBreakAtLineEndsBlanksOrTheWidth) {
    const QString words130 =
        "the quick brown fox jumps over the lazy dog and keeps running across the wide green "
        "field until it reaches the old farm by the river";
    struct Case {
        const char* name;
        QString text;
        bool maximised;
        // Counted in characters and chosen by the function: 50 for mixed case, 40 for capitals, 75
        // when maximised. An empty text gets 40. The font is 10 for two maximised lines but 8 for
        // five.
        int width;
        double size;
        QStringList lines;
    };
    const Case cases[] = {
        {"mixed case, 50",
         words130,
         false,
         50,
         8,
         {"the quick brown fox jumps over the lazy dog and",
          "keeps running across the wide green field until",
          "it reaches the old farm by the river"}},
        {"capitals, 40",
         words130.toUpper(),
         false,
         40,
         8,
         {"THE QUICK BROWN FOX JUMPS OVER THE LAZY", "DOG AND KEEPS RUNNING ACROSS THE WIDE",
          "GREEN FIELD UNTIL IT REACHES THE OLD", "FARM BY THE RIVER"}},
        {"maximised, 75",
         words130,
         true,
         75,
         10,
         {"the quick brown fox jumps over the lazy dog and keeps running across the",
          "wide green field until it reaches the old farm by the river"}},
        {"line ends", "one\r\ntwo\r\nthree", false, 50, 8, {"one", "two", "three"}},
        {"trailing line end", "one\r\n", false, 50, 8, {"one"}},
        {"blank lines", "one\r\n   \r\n\r\ntwo", false, 50, 8, {"one", "two"}},
        {"five lines maximised", "a\r\nb\r\nc\r\nd\r\ne", true, 75, 8, {"a", "b", "c", "d", "e"}},
        {"long word",
         QString(60, 'x') + " end",
         false,
         50,
         8,
         {QString(50, 'x'), QString(10, 'x') + " end"}},
        {"empty", "", false, 40, 8, {}},
    };
    for (const Case& c : cases) {
        const WrappedText wrapped = WrapCardText(c.text, c.maximised);
        EXPECT_EQ(wrapped.lines.join("|").toStdString(), c.lines.join("|").toStdString()) << c.name;
        EXPECT_EQ(wrapped.width, c.width) << c.name;
        EXPECT_EQ(wrapped.fontSize, c.size) << c.name;
        // This holds for a word without blanks too: 60 letters are cut at 50, and the other 10
        // share the next line with "end".
        for (const QString& line : wrapped.lines)
            EXPECT_LE(line.size(), c.width) << c.name;
    }
}

TEST(CardLabels, EveryOccurrenceOfEveryWordInAnyCase) {
    struct Case {
        const char* category;
        QString text;
        // A span is a start and a length in the raw text, where a line end counts as two
        // characters. The second "colour:" of the first case therefore starts at 11 + 2 + 6 = 19.
        std::vector<TextSpan> spans;
    };
    const Case cases[] = {
        {"MV", "COLOUR: red\r\nnote: colour: blue", {{0, 7}, {19, 7}}},
        {"P", "Home: 1 or 2 Or 3", {{0, 5}, {7, 4}, {12, 4}}},
        // Overlaps: "BUSINESS FAX:" holds "BUSINESS" but not "BUSINESS:".
        {"P", "Business: x\r\nBusiness Fax: y", {{0, 9}, {13, 13}}},
        {"V", "TITLE: Jaws\r\nSTARS", {{0, 5}, {13, 5}}},
        {"W", "ORGANIZATION: Bank OTHER: none", {{0, 13}, {19, 6}}},
        {"A", "DATE: nothing coloured", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelSpans(c.text, CardLabelWords(c.category)), c.spans) << c.category;
    // Words may overlap: "E:" is also found at 7, inside the "TITLE:" that starts at 3. The spans
    // come in order of their start, not word by word.
    EXPECT_EQ(LabelSpans("K: TITLE:TITLE:", {"TITLE:", "E:"}),
              (std::vector<TextSpan>{{3, 6}, {7, 2}, {9, 6}, {13, 2}}));
}

TEST(CardPicture, ThePictureFitsTheCard) {
    // Pictures too large are shrunk in proportion. The first is held by its width, 2000 * 1105 /
    // 3000 = 737 rounded, and the third by its height of 850. Those that already fit keep their
    // size.
    const QSizeF card(5000, 1000);
    EXPECT_EQ(CardPictureSize({3000, 2000}, card, false), QSizeF(1105, 737));
    EXPECT_EQ(CardPictureSize({500, 800}, card, false), QSizeF(500, 800));
    EXPECT_EQ(CardPictureSize({800, 2000}, card, false), QSizeF(340, 850));
    EXPECT_EQ(CardPictureSize({1000, 500}, card, false), QSizeF(1000, 500));
    // The recipe card allows its height and a quarter of its width.
    EXPECT_EQ(CardPictureSize({3000, 2000}, card, true), QSizeF(1250, 833));
    // A picture without a size gives the invalid QSizeF(), so there is no ratio to work out.
    EXPECT_EQ(CardPictureSize({0, 0}, card, false), QSizeF());
}

} // namespace
