#pragma once

#include <QStringList>
#include <QStringView>

#include <string_view>

// The engine's order of texts, in SQL (the collation of every text column)
// and wherever the programs sort texts themselves: letter case is ignored,
// and an accented letter sorts beside its base letter ("Émile" between
// "Emil" and "Emma", not after "Z"). Texts that differ only by accents are
// ordered by them, the plain letter first; texts that differ only by case
// are equal.
namespace dao {

int CompareTexts(QStringView a, QStringView b);
// The same for texts held as UTF-8, as the database hands them over.
int CompareUtf8Texts(std::string_view a, std::string_view b);

inline bool TextLess(QStringView a, QStringView b) {
    return CompareTexts(a, b) < 0;
}

// Sorts the list in that order; equal texts keep their order.
void SortTexts(QStringList& texts);

} // namespace dao
