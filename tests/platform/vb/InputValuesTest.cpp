/*
 * Drains an InputValues reader into a list and compares that list with the expected values. A
 * table of named texts covers the default rules, and its names label a failing row. The last test
 * passes rules of its own, which change how a doubled quote is read.
 */
#include "platform/vb/InputValues.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

QList<QByteArray> valuesOf(const QByteArray& text, InputRules rules = {}) {
    QList<QByteArray> values;
    // Asking atEnd() first gives an empty text no values, while "a," still yields a second, empty
    // one.
    for (InputValues input(text, rules); !input.atEnd();)
        values << input.next();
    return values;
}

TEST(InputValues, ReadsValuesAsTheRuntimeDoes) {
    const struct {
        const char* name;
        QByteArray text;
        QList<QByteArray> values;
    } cases[] = {
        {"commas inside quotes", "\"Smith, Bob\",2\r\n", {"Smith, Bob", "2"}},
        {"blanks and tabs round a bare value", "  one \t, two\r\n", {"one", "two"}},
        {"blanks inside quotes kept", "\" one \",x\r\n", {" one ", "x"}},
        {"line ends inside quotes kept", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        {"CR LF, LF and CR each end a value", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty values between commas", "a,,\"\",b\r\n", {"a", "", "", "b"}},
        {"an empty line is an empty value", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a comma at the end leaves an empty value", "a,", {"a", ""}},
        {"text after the closing quote dropped", "\"a\"bc,d\r\n", {"a", "d"}},
        {"a doubled quote ends the value", "\"say \"\"hi\"\"\",x", {"say ", "x"}},
        {"a quote left open runs to the end", "a,\"b,c\r\nd", {"a", "b,c\r\nd"}},
        {"an empty text holds none", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valuesOf(c.text), c.values) << c.name;
}

TEST(InputValues, ADoubledQuoteStandsForOneWhereTheReaderSaysSo) {
    // The same text as in the table above, where the default rules stop at the second quote and
    // drop the rest up to the comma.
    EXPECT_EQ(valuesOf("\"say \"\"hi\"\"\",x", {.doubledQuoteIsQuote = true}),
              QList<QByteArray>({"say \"hi\"", "x"}));
}

} // namespace
