#include "platform/dao/TextOrder.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace dao {
namespace {

// A character's base letters: its case folded and its accents dropped. A
// letter written as two ("ß", "æ") gives both; an accent of its own none.
struct Base {
    char32_t first = 0; // 0: none
    char32_t second = 0;
};

bool isAccent(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

Base baseBeyondAscii(char32_t c) {
    char32_t letter = QChar::toCaseFolded(c);
    switch (letter) {
    case U'\u00DF': // sharp s
        return {U's', U's'};
    case U'\u00E6':
        return {U'a', U'e'};
    case U'\u0153':
        return {U'o', U'e'};
    case U'\u00FE': // thorn
        return {U't', U'h'};
    case U'\u00F8':
        return {U'o'};
    case U'\u0111':
        return {U'd'};
    case U'\u0142':
        return {U'l'};
    case U'\u0131': // dotless i
        return {U'i'};
    default:
        break;
    }
    if (isAccent(letter))
        return {};
    // A canonical decomposition starts with the base letter (which may
    // decompose again: "ǖ" is "ü" and a macron).
    while (QChar::decompositionTag(letter) == QChar::Canonical) {
        const QString parts = QChar::decomposition(letter);
        letter = QChar::toCaseFolded(parts.at(0).isHighSurrogate() && parts.size() > 1
                                         ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
                                         : char32_t(parts.at(0).unicode()));
    }
    return {letter};
}

// The Latin letters, where nearly every accented letter of a record lies,
// are looked up in a table made once.
constexpr char32_t kTabledEnd = 0x250;

Base baseOf(char32_t c) {
    if (c < 0x80)
        return {c >= 'A' && c <= 'Z' ? c + 32 : c};
    if (c >= kTabledEnd)
        return baseBeyondAscii(c);
    static const std::array<Base, kTabledEnd> latin = [] {
        std::array<Base, kTabledEnd> table{};
        for (char32_t letter = 0x80; letter < kTabledEnd; ++letter)
            table[letter] = baseBeyondAscii(letter);
        return table;
    }();
    return latin[c];
}

// The characters of a text held as UTF-16, one code point at a time.
class Utf16Characters {
public:
    explicit Utf16Characters(QStringView text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }
    char32_t next() {
        char32_t c = text_[at_++].unicode();
        if (QChar::isHighSurrogate(c) && at_ < text_.size() && text_[at_].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text_[at_++].unicode());
        return c;
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// The same over UTF-8, as SQLite hands texts to the collation; a byte that
// starts no character stands for itself.
class Utf8Characters {
public:
    explicit Utf8Characters(std::string_view text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }
    char32_t next() {
        const auto lead = static_cast<unsigned char>(text_[at_++]);
        const int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (follow == 0 || at_ + std::size_t(follow) > text_.size())
            return lead;
        char32_t c = lead & (0x3F >> follow);
        for (int i = 0; i < follow; ++i)
            c = (c << 6) | (static_cast<unsigned char>(text_[at_++]) & 0x3F);
        return c;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The base letters of a text one by one, each as its code point plus one;
// 0 after the last.
template <class Characters> class BaseLetters {
public:
    explicit BaseLetters(Characters characters) : characters_(characters) {}

    char32_t next() {
        if (pending_)
            return std::exchange(pending_, 0) + 1;
        while (!characters_.atEnd()) {
            const Base base = baseOf(characters_.next());
            if (!base.first)
                continue;
            pending_ = base.second;
            return base.first + 1;
        }
        return 0;
    }

private:
    Characters characters_;
    char32_t pending_ = 0;
};

// -1, 0 or 1 as the base letters order the texts.
template <class Characters> int compareBaseLetters(Characters a, Characters b) {
    BaseLetters<Characters> left(a);
    BaseLetters<Characters> right(b);
    for (;;) {
        const char32_t l = left.next();
        const char32_t r = right.next();
        if (l != r)
            return l < r ? -1 : 1;
        if (l == 0)
            return 0;
    }
}

// The same base letters: the accents decide, the case does not.
int compareAccents(QStringView a, QStringView b) {
    const int accents = a.compare(b, Qt::CaseInsensitive);
    return accents < 0 ? -1 : (accents > 0 ? 1 : 0);
}

} // namespace

int CompareTexts(QStringView a, QStringView b) {
    const int bases = compareBaseLetters(Utf16Characters(a), Utf16Characters(b));
    return bases != 0 ? bases : compareAccents(a, b);
}

int CompareUtf8Texts(std::string_view a, std::string_view b) {
    const int bases = compareBaseLetters(Utf8Characters(a), Utf8Characters(b));
    if (bases != 0)
        return bases;
    return compareAccents(QString::fromUtf8(a.data(), qsizetype(a.size())),
                          QString::fromUtf8(b.data(), qsizetype(b.size())));
}

void SortTexts(QStringList& texts) {
    std::stable_sort(texts.begin(), texts.end(), TextLess);
}

} // namespace dao
