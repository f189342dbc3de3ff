/*
 * Pins down the CSV text that transfer files use: CsvLine turns values into one quoted
 * Windows-1252 line, and ReadCsvRecords takes such bytes apart again. Literal bytes check each
 * side on its own, and a round trip then joins the two. The reader is told how many values a
 * record must hold; on damage it keeps the records before it and reports the record number,
 * counted from 1, with a reason.
 */
#include "shared/transfer/TransferCsv.h"

#include "platform/vb/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferCsv, WritesEveryValueQuotedWithDoubledQuotesInWindows1252) {
    // In Windows-1252 the euro sign is the single byte 0x80 and é is 0xE9. The apostrophe stays
    // single, and the empty value still gets its pair of quotes.
    EXPECT_EQ(CsvLine({"a,b", "say \"hi\"", "O'Neil", "", "5 €", "café"}),
              QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"O'Neil\",\"\",\"5 \x80\",\"caf\xe9\"\r\n"));
}

TEST(TransferCsv, WriterTurnsControlCharactersButLineBreaksAndTabsIntoBlanks) {
    // The zero character is appended as a QChar because inside the literal it would end the text.
    // It comes out as the blank between b and c, while the tab before b stays.
    EXPECT_EQ(CsvLine({QString("a\tb") + QChar(0) + "c", "two\r\nlines"}),
              QByteArray("\"a\tb c\",\"two\r\nlines\"\r\n"));
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    // The header line counts as a record here, so a header with one sound line gives 2.
    int records;        // records read before any damage
    int damagedRecord;  // 0: sound
    const char* reason; // part of the reason
};

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, ReadsOrNamesTheDamage) {
    const ReadCase& c = GetParam();
    const CsvRecords read = ReadCsvRecords(c.bytes, 2);
    EXPECT_EQ(int(read.records.size()), c.records);
    EXPECT_EQ(read.damage.record, c.damagedRecord);
    EXPECT_TRUE(read.damage.reason.contains(QLatin1String(c.reason)))
        << qPrintable(read.damage.reason);
}

// BareQuoteCuttingAValueInTwo shows how a comma makes a stray quote count as damage: the first
// value closes after "A ", x is passed over up to the comma, y" z" becomes a second value and "B"
// a third, so 3 instead of 2. The Nul case passes its length of 10 because the literal would
// otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvReading,
    ::testing::Values(
        ReadCase{"Sound", "\"A\",\"B\"\r\n\"c\",\"d\"\r\n", 2, 0, ""},
        ReadCase{"LineFeedsAlone", "\"A\",\"B\"\n\"c\",\"d\"\n", 2, 0, ""},
        ReadCase{"NoLastLineEnd", "\"A\",\"B\"\r\n\"c\",\"d\"", 2, 0, ""},
        ReadCase{"EmptyLinesPassedOver", "\r\n\"A\",\"B\"\r\n\r\n\n\"c\",\"d\"\r\n", 2, 0, ""},
        ReadCase{"LineBreakInsideQuotes", "\"A\",\"B\r\nC\"\r\n", 1, 0, ""},
        ReadCase{"UnquotedValues", "A, B \r\n", 1, 0, ""}, ReadCase{"Empty", "", 0, 0, ""},
        ReadCase{"TruncatedInsideQuote", "\"A\",\"B\"\r\n\"c\",\"d", 1, 2, "quote is left open"},
        ReadCase{"TruncatedMidRecord", "\"A\",\"B\"\r\n\"c\"", 1, 2, "1 values instead of 2"},
        ReadCase{"Semicolons", "\"A\";\"B\"\r\n", 0, 1, "1 values instead of 2"},
        ReadCase{"Tabs", "\"A\"\t\"B\"\r\n", 0, 1, "1 values instead of 2"},
        ReadCase{"TabsUnquoted", "A\tB\r\n", 0, 1, "1 values instead of 2"},
        ReadCase{"TabInsideQuotes", "\"A\tB\",\"C\"\r\n", 1, 0, ""},
        ReadCase{"TooManyValues", "\"A\",\"B\",\"C\"\r\n", 0, 1, "3 values instead of 2"},
        ReadCase{"Nul", QByteArray("\"A\",\"B\0\"\r\n", 10), 0, 1, "control character"},
        ReadCase{"BareQuoteCuttingAValueInTwo", "\"A \"x, y\" z\",\"B\"\r\n", 0, 1,
                 "3 values instead of 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A bare quote inside a value, as earlier writers left one, is read by the
// engine's input rule: inside quotes it closes the value and the text after
// it up to the comma is passed over; without quotes it is text.
TEST(TransferCsv, ReadsABareQuoteAsTheEngineDoes) {
    // In the second line the quote after 12 closes the value and the rest up to the comma is
    // dropped; the next value starts without a quote, so its leading blank goes and its inner
    // quote stays.
    const CsvRecords read = ReadCsvRecords("\"The \"Big\" Cake\",\"x\"\r\n"
                                           "\"12\" ruler\" , 2\"wide\r\n"
                                           "\"A\"  ,\"B\"\r\n",
                                           2);
    ASSERT_FALSE(read.damage.isDamaged()) << qPrintable(read.damage.describe());
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0], QStringList({"The ", "x"}));
    EXPECT_EQ(read.records[1], QStringList({"12", "2\"wide"}));
    EXPECT_EQ(read.records[2], QStringList({"A", "B"}));
}

TEST(TransferCsv, ReadsBackWhatItWrote) {
    const QStringList values{"a,b", "say \"hi\"", "two\r\nlines", "", "5 €", "O'Neil"};
    // Two copies are joined so that the line break inside the third value would shift the second
    // record if it were taken for a record's end.
    const CsvRecords read = ReadCsvRecords(CsvLine(values) + CsvLine(values), 6);
    ASSERT_FALSE(read.damage.isDamaged());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1], values);
}

// Files written before text beyond the code page was kept hold only
// Windows-1252 bytes; they read as they always did.
TEST(TransferCsv, ReadsAFileOfTheEarlierWriterAsBefore) {
    // Bytes 0x93 and 0x94 are curly quotes, which must come through as text and not close the
    // value.
    const CsvRecords read =
        ReadCsvRecords("\"caf\xe9 \x80 \x93Zo\xeb\x94\",\"two\r\nlines \xbd\"\r\n", 2);
    ASSERT_FALSE(read.damage.isDamaged()) << qPrintable(read.damage.describe());
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], QStringList({QString::fromUtf8("café € “Zoë”"),
                                            QString::fromUtf8("two\r\nlines ½")}));
}

TEST(TransferCsv, TakesATenMegabyteValueWhole) {
    const QString big(10 * 1024 * 1024, QLatin1Char('x'));
    const CsvRecords read = ReadCsvRecords(CsvLine({big, "b"}), 2);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0][0].size(), big.size());
}

} // namespace
