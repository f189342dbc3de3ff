/*
 * Reproduces VB's string functions on QString: 1-based positions become Qt's 0-based ones, and
 * arguments out of range raise an error before Qt sees them. Searches return 0 for no match
 * because Qt's -1 is shifted by one. Proper casing has a fast path for ASCII and hands other texts
 * to a slower one with the same word breaks. Like() first turns the pattern into tokens and then
 * walks the text against them.
 */
#include "platform/vb/Strings.h"

#include "platform/vb/VbError.h"

#include <vector>

namespace {

// Qt's left() and right() give the whole text for a negative count, so such a count has to be
// refused before they run.
void requireNonNegative(int n) {
    if (n < 0)
        vberr::raiseInvalidProcedureCall();
}

// StrConv's word breaks: only these characters start a new word.
bool isWordBreak(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
           c == QChar(0);
}

// A hyphen or an apostrophe starts no new word: "north-east side" becomes "North-east Side".
QString properCaseAnyText(const QString& s) {
    QString out = s.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart)
            c = c.toUpper();
        wordStart = isWordBreak(c);
    }
    return out;
}
} // namespace

namespace vb {
QString Left(const QString& s, int length) {
    requireNonNegative(length);
    return s.left(length);
}

QString Right(const QString& s, int length) {
    requireNonNegative(length);
    return s.right(length);
}

QString Mid(const QString& s, int start, int length) {
    if (start < 1 || length < -1)
        vberr::raiseInvalidProcedureCall();
    // A start past the end gives an empty text, and the default length of -1 takes the rest:
    // Mid("abcd", 3) is "cd".
    return s.mid(start - 1, length);
}

int InStr(const QString& s, const QString& find) {
    return InStr(1, s, find);
}

int InStr(int start, const QString& s, const QString& find) {
    if (start < 1)
        vberr::raiseInvalidProcedureCall();
    // Tested before find is looked at, so a search in an empty text gives 0 even for an empty
    // find; elsewhere an empty find is found at start itself.
    if (start > s.size())
        return 0;
    return static_cast<int>(s.indexOf(find, start - 1, Qt::CaseSensitive)) + 1;
}

int InStrRev(const QString& s, const QString& find) {
    if (find.isEmpty())
        return static_cast<int>(s.size());
    return static_cast<int>(s.lastIndexOf(find, -1, Qt::CaseSensitive)) + 1;
}

QString Trim(const QString& s) {
    return LTrim(RTrim(s));
}

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return s.left(end);
}

QString UCase(const QString& s) {
    return s.toUpper();
}
QString LCase(const QString& s) {
    return s.toLower();
}

QString ProperCase(const QString& s) {
    QString out = s;
    ProperCaseInPlace(out);
    return out;
}

void ProperCaseInPlace(QString& s) {
    // Most texts are plain ASCII: those are cased where they stand, in one
    // pass. Any other text goes through the full lower-casing, which may
    // change its length; the ASCII letters cased before do not change what
    // it gives.
    const QChar* chars = s.constData();
    QChar* letters = nullptr; // the text's own characters, once one changes
    bool wordStart = true;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = chars[i].unicode();
        if (u >= 0x80) {
            s = properCaseAnyText(s);
            return;
        }
        char16_t cased = u;
        if (wordStart && u >= u'a' && u <= u'z')
            cased -= u'a' - u'A';
        else if (!wordStart && u >= u'A' && u <= u'Z')
            cased += u'a' - u'A';
        if (cased != u) {
            // Reading moves to the new buffer along with writing, because after data() the old
            // pointer may no longer belong to this text.
            if (!letters)
                chars = letters = s.data(); // a text shared with another is copied here
            letters[i] = QChar(cased);
        }
        wordStart = cased <= u' ' && isWordBreak(QChar(cased)); // every break is a control or blank
    }
}

QString Replace(const QString& s, const QString& find, const QString& with) {
    // For an empty find, Qt would insert the replacement around every character.
    if (find.isEmpty())
        return s;
    return QString(s).replace(find, with, Qt::CaseSensitive);
}

QString Space(int count) {
    requireNonNegative(count);
    return QString(count, QLatin1Char(' '));
}

QString String(int count, QChar c) {
    requireNonNegative(count);
    return QString(count, c);
}

namespace {
// One element of a Like pattern: "*", "?", "#", "[a-z]", "[!0-9]" or a character.
struct LikeToken {
    enum Kind { AnyRun, AnyChar, Digit, Class, Literal } kind;
    QString ranges; // pairs of low and high characters, for a class
    bool negate = false;
    QChar c;

    bool matches(QChar x) const {
        switch (kind) {
        case AnyRun:
        case AnyChar:
            return true;
        case Digit:
            return x >= u'0' && x <= u'9';
        case Literal:
            return x == c;
        case Class:
            break;
        }
        bool inClass = false;
        for (qsizetype i = 0; i + 1 < ranges.size(); i += 2)
            inClass = inClass || (x >= ranges[i] && x <= ranges[i + 1]);
        return inClass != negate;
    }
};

std::vector<LikeToken> parseLike(const QString& pattern) {
    std::vector<LikeToken> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            tokens.push_back({LikeToken::AnyRun, {}, false, {}});
        } else if (c == u'?') {
            tokens.push_back({LikeToken::AnyChar, {}, false, {}});
        } else if (c == u'#') {
            tokens.push_back({LikeToken::Digit, {}, false, {}});
        } else if (c == u'[') {
            // The first "]" closes the class, and wildcards inside it are plain characters, so
            // "[*]" matches a star.
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw VbError(93, QStringLiteral("Invalid pattern string"));
            LikeToken token{LikeToken::Class, {}, false, {}};
            qsizetype at = i + 1;
            if (at < close && pattern[at] == u'!') {
                token.negate = true;
                ++at;
            }
            // A single character is stored as a range of itself: "[a-cx]" gives "acxx". A hyphen
            // at either end of the class stands for itself.
            for (; at < close; ++at) {
                const bool range = at + 2 < close && pattern[at + 1] == u'-';
                token.ranges += pattern[at];
                token.ranges += range ? pattern[at + 2] : pattern[at];
                if (range)
                    at += 2;
            }
            tokens.push_back(token);
            i = close;
        } else {
            tokens.push_back({LikeToken::Literal, {}, false, c});
        }
    }
    return tokens;
}
} // namespace

// Matched left to right, going back only to the last "*": linear in practice,
// never exponential.
bool Like(const QString& text, const QString& pattern) {
    // The whole pattern is parsed first, so an unclosed "[" raises even when an earlier character
    // would already fail.
    const std::vector<LikeToken> tokens = parseLike(pattern);
    std::size_t p = 0;
    qsizetype t = 0;
    // An index of tokens.size() means no "*" has been met yet, so a mismatch then fails at once.
    std::size_t starP = tokens.size();
    qsizetype starT = 0;
    while (t < text.size()) {
        if (p < tokens.size() && tokens[p].kind == LikeToken::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < tokens.size() && tokens[p].matches(text[t])) {
            ++p;
            ++t;
        } else if (starP < tokens.size()) {
            // The last "*" takes one more character and the tokens after it start again. For "aab"
            // and "*ab", the second "a" fails against "b", so the star takes the first "a" and
            // "ab" then matches.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so only "*" may remain, each matching nothing: "abc" fits "abc**" but
    // not "abc?".
    while (p < tokens.size() && tokens[p].kind == LikeToken::AnyRun)
        ++p;
    return p == tokens.size();
}
} // namespace vb
