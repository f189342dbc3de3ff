/*
 * Turns a LIKE pattern into a list of items once, then tests texts against that list. The
 * constructor folds the pattern's letters and matches() folds the text's, so Item::accepts
 * compares folded values only. matches() changes nothing in the object, so one pattern can serve
 * many texts.
 */
#include "platform/dao/JetPattern.h"

#include "platform/vb/VbError.h"

namespace dao {
namespace {

char32_t fold(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) // most texts are plain ASCII: no look-up for them
        return u >= 'A' && u <= 'Z' ? char32_t(u + 32) : char32_t(u);
    return c.toCaseFolded().unicode();
}

} // namespace

JetPattern::JetPattern(const QString& pattern) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            items_.push_back({Item::Star, false, {}, 0});
        } else if (c == u'?') {
            items_.push_back({Item::Any, false, {}, 0});
        } else if (c == u'#') {
            items_.push_back({Item::Digit, false, {}, 0});
        } else if (c == u'[') {
            // The first "]" ends the set, so a set cannot hold "]" itself.
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw VbError(93, QStringLiteral("Invalid pattern string"));
            Item set{Item::Set, false, {}, 0};
            QString body = pattern.mid(i + 1, close - i - 1);
            // A "!" alone is an ordinary member: "[!]" matches an exclamation mark.
            if (body.startsWith(QLatin1Char('!')) && body.size() > 1) {
                set.negate = true;
                body.remove(0, 1);
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                // A "-" makes a range only between two characters: "[a-c-]" gives the range a to
                // c, then "-" as a member.
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    set.ranges.push_back({fold(body[k]), fold(body[k + 2])});
                    k += 2;
                } else {
                    set.ranges.push_back({fold(body[k]), fold(body[k])});
                }
            }
            items_.push_back(set);
            i = close;
        } else {
            items_.push_back({Item::Char, false, {}, fold(c)});
        }
    }
}

// A star first takes nothing, then one character more each time the rest fails. "*ab" on "aab":
// "a" fits, "b" fails on the second "a", so the star takes the first "a" and "ab" fits from there.
bool JetPattern::matches(const QString& text) const {
    constexpr std::size_t npos = std::size_t(-1);
    // Greedy walk with one point to come back to at the last "*".
    std::size_t p = 0, t = 0, starP = npos, starT = 0;
    while (t < std::size_t(text.size())) {
        if (p < items_.size() && items_[p].kind != Item::Star && items_[p].accepts(fold(text[t]))) {
            ++p;
            ++t;
        } else if (p < items_.size() && items_[p].kind == Item::Star) {
            starP = p++;
            starT = t;
        } else if (starP != npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up: stars left over match an empty run ("a*" fits "a"), any other item left
    // means no match.
    while (p < items_.size() && items_[p].kind == Item::Star)
        ++p;
    return p == items_.size();
}

bool JetPattern::Item::accepts(char32_t ch) const {
    switch (kind) {
    case Any:
        return true;
    case Digit:
        return ch >= '0' && ch <= '9';
    case Char:
        return ch == c;
    case Set: {
        bool in = false;
        for (const auto& [from, to] : ranges)
            in = in || (ch >= from && ch <= to);
        return in != negate;
    }
    case Star:
        break;
    }
    return false;
}

} // namespace dao
