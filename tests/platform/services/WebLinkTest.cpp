/*
 * Checks which texts become a web address that may be opened. A refused text gives an empty
 * address, which is compared as an empty string.
 */
#include "platform/services/WebLink.h"

#include <gtest/gtest.h>

namespace {

TEST(WebLink, OnlyWebAndMailLinksOpenAndABareWwwGetsHttp) {
    // In the second row the outer blanks go, the host becomes lower case and the inner blank turns
    // into %20.
    const struct {
        const char* text;
        const char* url; // empty: refused
    } cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"  WWW.Example.com/a b ", "http://www.example.com/a%20b"},
        {"https://example.com/x?y=1", "https://example.com/x?y=1"},
        {"mailto:ann@example.com", "mailto:ann@example.com"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
        {"http://", ""},
        {"example.com", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebLinkUrl(c.text).toString(QUrl::FullyEncoded), QString(c.url)) << c.text;
}

} // namespace
