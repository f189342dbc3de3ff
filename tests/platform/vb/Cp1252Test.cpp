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

} // namespace
