#include "platform/dao/RecordsetData.h"

#include "platform/dao/Database.h"
#include "platform/dao/ErrorNumbers.h"

#include "platform/vb/VbError.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// A recordset's columns by name, and the values of its current row.
namespace dao {
namespace {

// Whether the size bytes at a and b are the same: names are short, and
// compare faster in place, a word at a time, than through a call.
[[gnu::always_inline]] inline bool sameBytes(const void* a, const void* b, qsizetype size) {
    return firstDifference(static_cast<const unsigned char*>(a),
                           static_cast<const unsigned char*>(b), int(size)) == size;
}

// Whether the name is the column's, spelled as it is: compared in the name's
// own encoding, fastest for the UTF-8 and UTF-16 the names mostly come in.
[[gnu::always_inline]] inline bool spells(QAnyStringView name,
                                          const RecordsetData::Column& column) {
    return name.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>)
            return view.size() == column.utf8Name.size() &&
                   sameBytes(view.data(), column.utf8Name.constData(), view.size());
        else if constexpr (std::is_same_v<View, QStringView>)
            return view.size() == column.name.size() &&
                   sameBytes(view.utf16(), column.name.constData(), view.size() * 2);
        else
            return QAnyStringView::equal(column.name, view);
    });
}

// The same out of line, for the search of a name not asked before: spells
// itself stays inline where a name asked again is checked.
[[gnu::noinline]] bool spellsColumn(QAnyStringView name, const RecordsetData::Column& column) {
    return spells(name, column);
}

// A hash of a name beyond the names asked before, the same in whichever
// encoding the name comes; nullopt for a name beyond ASCII, which is rare.
std::optional<std::uint64_t> asciiNameHash(QAnyStringView name) {
    return name.visit([](auto view) -> std::optional<std::uint64_t> {
        std::uint64_t hash = 14695981039346656037u; // FNV-1a
        for (const auto c : view) {
            std::uint32_t code = 0;
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, QChar>)
                code = c.unicode();
            else if constexpr (std::is_same_v<std::decay_t<decltype(c)>, QLatin1Char>)
                code = std::uint8_t(c.toLatin1());
            else
                code = std::uint8_t(c);
            if (code >= 0x80)
                return std::nullopt;
            hash = (hash ^ code) * 1099511628211u;
        }
        return hash;
    });
}

} // namespace

[[gnu::always_inline]] inline int RecordsetData::findColumn(QAnyStringView name) const {
    // A name asked for again from the same text, as literals in the code are,
    // is checked against the column it found before.
    const auto where = std::uintptr_t(name.data());
    AskedName& asked = askedNames[(where * 0x9E3779B97F4A7C15u) >> 60]; // spread over 16
    if (asked.text == name.data() && asked.column >= 0 &&
        spells(name, columns[std::size_t(asked.column)]))
        return asked.column;
    return searchAndRemember(name, asked);
}

int RecordsetData::searchAndRemember(QAnyStringView name, AskedName& asked) const {
    const int found = searchColumn(name);
    asked = {name.data(), found};
    return found;
}

int RecordsetData::searchColumn(QAnyStringView name) const {
    // Most names come spelled as the column is: found by their hash, as a
    // name built anew for each row (an address field by its kind) is.
    if (const std::optional<std::uint64_t> hash = asciiNameHash(name)) {
        if (spelledNames.empty()) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (const std::optional<std::uint64_t> own = asciiNameHash(columns[i].name))
                    spelledNames.emplace_back(*own, int(i));
            std::ranges::sort(spelledNames);
        }
        const auto [first, last] =
            std::equal_range(spelledNames.begin(), spelledNames.end(), std::pair(*hash, 0),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = first; it != last; ++it)
            if (spellsColumn(name, columns[std::size_t(it->second)]))
                return it->second;
    } else {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (spellsColumn(name, columns[i]))
                return int(i);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (QAnyStringView::compare(columns[i].name, name, Qt::CaseInsensitive) == 0)
            return int(i);
    raiseError(daoerr::ItemNotFound);
}

int RecordsetData::checkedColumn(int index) const {
    if (index < 0 || index >= int(columns.size()))
        raiseError(daoerr::ItemNotFound);
    return index;
}

const RecordsetData::Row& RecordsetData::currentRowOpen() const {
    if (pos < 0 || pos >= rowCount())
        noCurrentRecord();
    const Row& row = rowAt(pos);
    if (row.deleted)
        raiseError(daoerr::RecordDeleted);
    return row;
}

int RecordsetData::columnIndex(QAnyStringView name) const {
    return findColumn(name);
}

[[gnu::always_inline]] inline Value RecordsetData::currentValue(int column) {
    if (editMode == Editing::None)
        return valueIn(currentRowOpen(), column);
    return editedValue(column);
}

// Both steps in one call: the programs ask for values by name by the million.
Value RecordsetData::columnValue(QAnyStringView name) {
    return currentValue(findColumn(name));
}

Value RecordsetData::columnValue(int column) {
    return currentValue(column);
}

qsizetype RecordsetData::currentRow() const {
    requireOpen();
    currentRowOpen();
    return pos;
}

std::optional<QByteArrayView> RecordsetData::currentUtf8Text(int column) const {
    requireOpen();
    if (editMode != Editing::None)
        return std::nullopt;
    const StoredValue* kept = keptValue(currentRowOpen(), column);
    if (!kept || kept->kind != StoredValue::Kind::Utf8Text)
        return std::nullopt;
    return QByteArrayView(kept->utf8, qsizetype(kept->bytes));
}

} // namespace dao
