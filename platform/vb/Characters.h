#pragma once

#include <QStringView>

// Texts counted as a text field stores them: a character beyond the basic
// plane (an emoji) is one character, though it takes two UTF-16 units.
namespace vb {

inline bool startsPair(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
}

// The units of the character that ends at `at` (at > 0).
inline qsizetype unitsBefore(QStringView text, qsizetype at) {
    return at >= 2 && startsPair(text, at - 2) ? 2 : 1;
}

inline qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += startsPair(text, i) ? 2 : 1)
        ++count;
    return count;
}

// How many UTF-16 units the first `characters` characters take: a cut there
// never splits a character.
inline qsizetype unitsOfCharacters(QStringView text, qsizetype characters) {
    qsizetype at = 0;
    for (; at < text.size() && characters > 0; --characters)
        at += startsPair(text, at) ? 2 : 1;
    return at;
}

} // namespace vb
