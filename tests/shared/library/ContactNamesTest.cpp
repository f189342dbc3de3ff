#include "shared/library/ContactNames.h"

#include "shared/library/ProgramSettings.h"

#include <gtest/gtest.h>

namespace {

struct Composition {
    const char* what;
    bool upper;
    bool keep;
    bool isPrivate;
    ContactNameBoxes typed;
    ContactNameBoxes stored; // sortName; fileAs always equals it
};

ContactNameBoxes boxes(const char* last, const char* first, const char* middle, const char* company,
                       const char* full = "", const char* sort = "") {
    return {last, first, middle, company, full, sort, sort};
}

TEST(ComposeContactNames, FollowsUpperCaseCaseBoxAndKind) {
    CurrentCategory = "P";
    const Composition cases[] = {
        {"person, capitals", true, false, true, boxes("brown", "Anna", "Maria", ""),
         boxes("BROWN", "Anna", "Maria", "", "BROWN, Anna Maria", "BROWN, Anna")},
        {"person, proper case", false, false, true, boxes("brown", "anna", "", ""),
         boxes("Brown", "anna", "", "", "Brown, Anna", "Brown, Anna")},
        {"person, case kept, capitals", true, true, true, boxes("van Dijk ", "Jo", "", ""),
         boxes("van Dijk", "Jo", "", "", "van Dijk , Jo", "van Dijk , Jo")},
        {"person, case kept, proper case", false, true, true, boxes(" de Wit", "Al", "", ""),
         boxes(" de Wit", "Al", "", "", "de Wit, Al", "de Wit, Al")},
        {"business, capitals", true, false, false, boxes("", "", "", "acme pty ltd"),
         boxes("ACME PTY LTD", "", "", "ACME PTY LTD", "ACME PTY LTD", "ACME PTY LTD")},
        {"business, proper case", false, false, false, boxes("", "Jo", "M", "acme pty ltd"),
         boxes("Acme Pty Ltd", "", "", "Acme Pty Ltd", "Acme Pty Ltd", "Acme Pty Ltd")},
        {"business, case kept, proper case", false, true, false, boxes("", "", "", "eBay Ltd "),
         boxes("eBay Ltd ", "", "", "eBay Ltd ", "eBay Ltd", "eBay Ltd")},
        {"business without a company, capitals", true, false, false, boxes("", "", "", "  "),
         boxes(" ", "", "", "", " ", "")},
        {"blank first name: no comma", true, false, true, boxes("brown", "   ", "", ""),
         boxes("BROWN", "   ", "", "", "BROWN", "BROWN")},
        {"every name blank", true, false, true, boxes("", "", "", ""),
         boxes(" ", "", "", "", " ", "")},
        {"every name blank, proper case", false, false, true, boxes("  ", "", "", ""),
         boxes(" ", "", "", "", " ", "")},
        {"pasted apostrophe", true, false, true, boxes("o'neil", "Pat", "", ""),
         boxes("O'NEIL", "Pat", "", "", "O'NEIL, Pat", "O`NEIL, Pat")},
        {"pasted apostrophe, proper case", false, false, true, boxes("o'neil", "pat", "", ""),
         boxes("O'Neil", "pat", "", "", "O'Neil, Pat", "O`Neil, Pat")},
    };
    for (const Composition& c : cases) {
        const ContactNameBoxes got = ComposeContactNames(c.typed, {c.isPrivate, c.keep, c.upper});
        EXPECT_EQ(got.lastName, c.stored.lastName) << c.what;
        EXPECT_EQ(got.firstName, c.stored.firstName) << c.what;
        EXPECT_EQ(got.middleName, c.stored.middleName) << c.what;
        EXPECT_EQ(got.companyName, c.stored.companyName) << c.what;
        EXPECT_EQ(got.fullName, c.stored.fullName) << c.what;
        EXPECT_EQ(got.sortName, c.stored.sortName) << c.what;
        EXPECT_EQ(got.fileAs, c.stored.sortName) << c.what;
    }
    CurrentCategory.clear();
}

} // namespace
