#include "platform/services/LibraryOnDemand.h"
#include "platform/vcardcheck/VCardCheck.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

namespace {

char* notTheLibrarysVersion() {
    return nullptr;
}

TEST(LibraryOnDemandTest, ResolvesTheLibrarysFunctions) {
    LibraryOnDemand library("curl", 4);
    decltype(&curl_version) version = nullptr;
    library.resolve(version, "curl_version");
    ASSERT_TRUE(library.complete());
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(QByteArray(version()).startsWith("libcurl/"));
}

// A missing library or symbol leaves the function null and the set
// incomplete, so the service says it cannot start instead of crashing.
TEST(LibraryOnDemandTest, AMissingLibraryOrSymbolLeavesTheSetIncomplete) {
    struct Case {
        const char* library;
        int version;
        const char* symbol;
    };
    for (const Case& c : {Case{"velmo-no-such-library", 1, "curl_version"},
                          Case{"curl", 4, "velmo_no_such_function"}}) {
        SCOPED_TRACE(c.library);
        LibraryOnDemand library(c.library, c.version);
        decltype(&curl_version) version = &notTheLibrarysVersion;
        library.resolve(version, c.symbol);
        EXPECT_FALSE(library.complete());
        EXPECT_EQ(version, nullptr);
    }
}

// The build puts the suite's modules beside every executable, the tests'
// too, where suiteModule looks for them.
TEST(LibraryOnDemandTest, LoadsTheSuitesModuleFromTheExecutablesFolder) {
    LibraryOnDemand module = LibraryOnDemand::suiteModule("velmo_vcardcheck");
    decltype(&VelmoVCardAccepted) accepted = nullptr;
    module.resolve(accepted, "VelmoVCardAccepted");
    ASSERT_TRUE(module.complete());
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Lee\r\nEND:VCARD\r\n";
    EXPECT_TRUE(accepted(card.constData(), static_cast<std::size_t>(card.size())));
    const QByteArray unfinished = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    EXPECT_FALSE(accepted(unfinished.constData(), static_cast<std::size_t>(unfinished.size())));
}

} // namespace
