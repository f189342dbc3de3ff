#pragma once

// A pattern of the engine's LIKE: "*" any run, "?" one character, "#" one
// digit, "[a-z]" and "[!0-9]" one character of (or not of) a set; letters
// match ignoring case.

#include <QString>

#include <utility>
#include <vector>

namespace dao {

class JetPattern {
public:
    // A "[" without its "]" raises VbError 93.
    explicit JetPattern(const QString& pattern);
    bool matches(const QString& text) const;

private:
    struct Item {
        enum Kind { Star, Any, Digit, Set, Char } kind;
        bool negate = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
        char32_t c = 0;
        bool accepts(char32_t ch) const;
    };
    std::vector<Item> items_;
};

} // namespace dao
