#include "shared/library/HtmlPage.h"

#include "tests/support/Doubles.h"

#include <QFile>
#include <QTextDocument>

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

// A heading over a value, as a browser shows it: the subheading's line sits
// inside the open quote of a tag, so the heading shows once, then the value.
TEST(HtmlPage, AHeadedValueShowsItsHeadingOnce) {
    for (const char* heading : {"TITLE", "NAME", "ITEM", "MAKE/MODEL"}) {
        QStringList page;
        appendHtmlHeadedValue(page, QLatin1String(heading), QStringLiteral("CATEGORY"),
                              QStringLiteral("Scones & jam"));
        QTextDocument shown;
        shown.setHtml(page.join(QStringLiteral("\r\n")));
        EXPECT_EQ(shown.toPlainText().simplified(), QLatin1String(heading) + " Scones & jam");
    }
}

} // namespace
