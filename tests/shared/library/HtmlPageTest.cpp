#include "shared/library/HtmlPage.h"

#include "tests/support/Doubles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A page in the code page carries every other character as a numeric
// reference to its code point, whether or not its writer escaped the text.
TEST(HtmlPage, EveryCharacterReachesThePage) {
    EXPECT_EQ(htmlText(QString::fromUtf8("<b>é Ж 🍰</b> & €")),
              QString::fromUtf8("&lt;b&gt;é &#1046; &#127856;&lt;/b&gt; &amp; €"));

    TempProgramFolder folder;
    QFile page(writeHtmlPage("Test.HTML", {QString::fromUtf8("<p>Γι 祖 ☕ café</p>")}));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().endsWith("<p>&#915;&#953; &#31062; &#9749; caf\xE9</p>\r\n"));
}

} // namespace
