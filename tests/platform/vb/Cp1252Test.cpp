#include "platform/vb/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, MapsTheCharactersOfTheCodePage) {
    struct Case {
        char16_t character;
        unsigned char byte;
    };
    const Case cases[] = {{u'A', 0x41},      {u'\u20AC', 0x80}, {u'\u2022', 0x95},
                          {u'\u0152', 0x8C}, {u'\u2122', 0x99}, {u'\u00AE', 0xAE},
                          {u'\u00E9', 0xE9}, {u'\u00FF', 0xFF}, {u'\u00BD', 0xBD},
                          {u'\u0081', 0x81}};
    for (const Case& c : cases) {
        const QString text(QChar(c.character));
        EXPECT_EQ(toCp1252(text), QByteArray(1, static_cast<char>(c.byte))) << c.byte;
        EXPECT_EQ(fromCp1252(QByteArray(1, static_cast<char>(c.byte))), text) << c.byte;
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u03A9b")), QByteArray("a?b"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("x\U0001F600y")),
              QByteArray("x?y")); // one mark per character
}

// Text of unknown encoding: UTF-8 where the bytes are valid UTF-8, else
// Windows-1252 as a whole; never a replacement character.
TEST(Cp1252, TextOfUnknownEncodingIsUtf8WhereValidElseWindows1252) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", "plain"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Café €"},
        {"Caf\xE9", "Café"},                   // Latin-1
        {"\x93quoted\x94 \x80", "“quoted” €"}, // Windows-1252
        {"M\xC3\xBCller \xFC", "MÃ¼ller ü"},   // one invalid byte: the whole as 1252
        {"Caf\xC3", "CafÃ"},                   // a sequence cut at the end
        {"\xC0\xAF", "À¯"},                    // an over-long form
        {"\xED\xA0\x80", "í\u00A0€"},          // a surrogate
        {"\xEF\xBB\xBFtext", "text"},          // a byte-order mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_FALSE(fromUtf8OrCp1252(c.bytes).contains(QChar::ReplacementCharacter));
    }
}

// The five bytes without a character are named, as bytes or as the
// characters fromCp1252 reads them as; every other character passes.
TEST(Cp1252, NamesTheFiveBytesWithoutACharacter) {
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const QString expected = "byte 0x" + QString::number(uchar(byte), 16).toUpper() +
                                 " has no character in Windows-1252";
        EXPECT_EQ(undefinedInCp1252(QChar(uchar(byte))), expected);
        EXPECT_EQ(undefinedInCp1252(fromCp1252(QByteArray(1, byte)).at(0)), expected);
    }
    for (int code = 0; code < 0x100; ++code) {
        const QChar c = fromCp1252(QByteArray(1, char(code))).at(0);
        const bool undefined = QByteArray("\x81\x8D\x8F\x90\x9D").contains(char(code));
        EXPECT_EQ(undefinedInCp1252(c).isEmpty(), !undefined) << code;
    }
    EXPECT_TRUE(undefinedInCp1252(QChar(0x20AC)).isEmpty());
}

// A line the code page holds stays byte for byte as other installations
// write it; any other goes in UTF-8; every line reads back as it was.
TEST(Cp1252, ALineIsTheCodePageWhereItHoldsElseUtf8AndReadsBackWhole) {
    const struct {
        QString line;
        QByteArray bytes;
    } cases[] = {
        {"plain", "plain"},
        {QString::fromUtf8("café €5 “q”"), "caf\xE9 \x80"
                                           "5 \x93q\x94"},
        {QString::fromUtf8("Γιαγιά"), "\xCE\x93\xCE\xB9\xCE\xB1\xCE\xB3\xCE\xB9\xCE\xAC"},
        {QString::fromUtf8("é Ж"), "\xC3\xA9 \xD0\x96"}, // one character beyond: all UTF-8
        {QString::fromUtf8("🍰"), "\xF0\x9F\x8D\xB0"},
        // In the code page "Ã©" would read back as the UTF-8 of "é".
        {QString::fromUtf8("Ã©"), "\xC3\x83\xC2\xA9"},
        {QChar(0xFEFF) + QString("mark"), "\xEF\xBB\xBF\xEF\xBB\xBFmark"},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp1252OrUtf8(c.line), c.bytes) << qPrintable(c.line);
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.line) << qPrintable(c.line);
    }
    const QString lines = QString::fromUtf8("Grandma's\r\nΓιαγιά Ελένη\r\n\r\n祖母 ☕\nend €");
    const QByteArray bytes = toCp1252OrUtf8Lines(lines);
    EXPECT_TRUE(bytes.startsWith("Grandma's\r\n\xCE\x93"));
    EXPECT_TRUE(bytes.endsWith("\nend \x80"));
    EXPECT_EQ(fromUtf8OrCp1252Lines(bytes), lines);
}

// A record keeps its length in characters: in the code page a byte each,
// otherwise marked UTF-8; records follow one another either way.
TEST(Cp1252, ARecordKeepsItsCharactersAndEveryRecordFindsItsEnd) {
    const QString held = QString::fromUtf8("é €") + QChar(0xFF) + QChar(0) + QString("  ");
    const QString beyond = QString::fromUtf8("Ж🍰祖 ") + QChar(0xFF) + QChar(0);
    ASSERT_EQ(held.size(), beyond.size());
    const QByteArray heldBytes = toCp1252OrUtf8Record(held);
    EXPECT_EQ(heldBytes, QByteArray("\xE9 \x80\xFF\0  ", 7));
    const QByteArray file = heldBytes + toCp1252OrUtf8Record(beyond) + heldBytes;
    const qsizetype length = held.size();

    StoredRecord first = readCp1252OrUtf8Record(file, 0, length);
    EXPECT_EQ(first.text, held);
    StoredRecord second = readCp1252OrUtf8Record(file, first.next, length);
    EXPECT_EQ(second.text, beyond);
    EXPECT_TRUE(second.problem.isEmpty());
    StoredRecord third = readCp1252OrUtf8Record(file, second.next, length);
    EXPECT_EQ(third.text, held);
    EXPECT_EQ(third.next, file.size());

    // An empty record takes no bytes, even where the next one is marked.
    const QByteArray afterEmpty = toCp1252OrUtf8Record(QString()) + toCp1252OrUtf8Record(beyond);
    EXPECT_EQ(readCp1252OrUtf8Record(afterEmpty, 0, 0).next, 0);

    // A record in the code page that begins as the mark does goes marked.
    const QString markLike = fromCp1252("\xEF\xBB\xBF abc");
    EXPECT_EQ(readCp1252OrUtf8Record(toCp1252OrUtf8Record(markLike), 0, markLike.size()).text,
              markLike);

    const QByteArray cut = toCp1252OrUtf8Record(beyond).chopped(1);
    EXPECT_EQ(readCp1252OrUtf8Record(cut, 0, length).problem,
              QString("the file ends %1 bytes into a record of %2").arg(cut.size()).arg(length));
    EXPECT_EQ(readCp1252OrUtf8Record(heldBytes.chopped(2), 0, length).problem,
              QString("the file ends 5 bytes into a record of 7"));
    // Lead bytes of seven characters, none followed as UTF-8 needs.
    const QByteArray notUtf8 = "\xEF\xBB\xBF" + QByteArray("\xC3"
                                                           "A")
                                                    .repeated(7);
    EXPECT_EQ(readCp1252OrUtf8Record(notUtf8, 0, 7).problem,
              "a record marked as UTF-8 is not UTF-8");
}

TEST(Cp1252, AFixedWidthTextIsCutAndPaddedWithoutHalfACharacter) {
    const QString cake = QString::fromUtf8("🍰");
    EXPECT_EQ(fixedWidthText(u"ab", 4), "ab  ");
    EXPECT_EQ(fixedWidthText(u"abcdef", 4), "abcd");
    EXPECT_EQ(fixedWidthText(QString("abc" + cake), 4), "abc ");
    EXPECT_EQ(fixedWidthText(QString("ab" + cake), 4), "ab" + cake);
    EXPECT_EQ(fixedWidthText(QString(cake.mid(1) + "a"), 3), " a ");
}

// The texts are looked at many characters at a time: a rare character is
// found wherever it stands, at the start, within or across a block of
// characters, or in the last few.
TEST(Cp1252, ARareCharacterCountsWhereverItStandsInALongText) {
    const struct {
        QString character;
        bool inCodePage;
        bool control;
    } cases[] = {
        {QString(QChar(0x80)), false, true},    {QString(QChar(0x81)), true, true},
        {QString(QChar(0x9F)), false, true},    {QString(QChar(0x7F)), true, true},
        {QString(QChar(0x01)), true, true},     {QString::fromUtf8("€"), true, false},
        {QString::fromUtf8("é"), true, false},  {QString::fromUtf8("Ж"), false, false},
        {QString::fromUtf8("🍰"), false, false},
    };
    for (const auto& c : cases) {
        for (const qsizetype at : {0, 15, 16, 17, 30, 31, 32, 38}) {
            QString text(40, QLatin1Char('a'));
            text.replace(at, c.character.size(), c.character);
            const QByteArray record = toCp1252OrUtf8Record(text);
            EXPECT_EQ(!record.startsWith("\xEF\xBB\xBF"), c.inCodePage) << at;
            EXPECT_EQ(readCp1252OrUtf8Record(record, 0, text.size()).text, text) << at;
            EXPECT_EQ(fromUtf8OrCp1252Lines(toCp1252OrUtf8Lines(text)), text) << at;
            EXPECT_EQ(hasControlCharacter(text), c.control) << at;
            if (c.inCodePage) {
                EXPECT_EQ(fromCp1252(toCp1252(text)), text) << at;
            }
        }
    }
    // Half a character cut at the width, far into the text.
    const QString cake = QString::fromUtf8("🍰");
    EXPECT_EQ(fixedWidthText(QString(QString(39, 'a') + cake), 40), QString(39, 'a') + ' ');
    EXPECT_EQ(fixedWidthText(QString(QString(20, 'a') + cake.mid(1)), 40),
              QString(20, 'a') + QString(19, ' ') + ' ');
}

} // namespace
