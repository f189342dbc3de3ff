#include "platform/vb/VbError.h"
#include "platform/vb/Cp1252.h"

#include "tests/platform/vb/VbTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RunSteps, AFailingStepIsSkippedAndTheNextRuns) {
    QStringList ran;
    const int failed = runSteps({
        [&] { ran << "first"; },
        [&] { throw VbError(vberr::FileNotFound, "File not found"); },
        [&] { ran << "third"; },
        [&] { throw std::runtime_error("not a VB error"); },
        [&] { ran << "fifth"; },
    });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, QStringList({"first", "third", "fifth"}));
}

TEST(VbError, CarriesNumberDescriptionAndSource) {
    const VbError e(3078, "no table", "DAO.Database");
    EXPECT_EQ(e.number(), 3078);
    EXPECT_EQ(e.description(), "no table");
    EXPECT_EQ(e.source(), "DAO.Database");
    EXPECT_STREQ(e.what(), "3078: no table");
}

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

} // namespace
