/*
 * Moves a recordset among its rows by index and checks bookmarks, which are row indexes too. The
 * moves look for a row with nextLive(), which skips deleted rows and reads further ones as needed,
 * then settle there through moveTo(); moving on past an end already reached raises an error.
 */
#include "platform/dao/RecordsetData.h"

#include "platform/dao/Database.h"
#include "platform/dao/ErrorNumbers.h"

#include "platform/vb/VbError.h"

#include <algorithm>

// Where a recordset stands: its moves, its bookmarks and what they count.
namespace dao {

void noCurrentRecord() {
    raiseError(daoerr::NoCurrentRecord);
}

// The answer is -1 or rowCount() when no live row lies that way: with 5 rows, all deleted, it is 5
// going forward and -1 going back.
[[gnu::always_inline]] inline qsizetype RecordsetData::nextLive(qsizetype from, int step) {
    qsizetype i = from;
    while (i >= 0 && readTo(i) && rowAt(i).deleted)
        i += step;
    return std::clamp(i, qsizetype(-1), rowCount());
}

void RecordsetData::moveFirst() {
    const qsizetype i = nextLive(0, 1);
    if (i >= rowCount())
        noCurrentRecord();
    moveTo(i);
}

void RecordsetData::moveLast() {
    readAll();
    const qsizetype i = nextLive(rowCount() - 1, -1);
    if (i < 0)
        noCurrentRecord();
    moveTo(i);
}

void RecordsetData::moveNext() {
    if (pastLast())
        noCurrentRecord();
    moveTo(nextLive(pos + 1, 1));
}

void RecordsetData::movePrevious() {
    if (beforeFirst())
        noCurrentRecord();
    moveTo(nextLive(pos - 1, -1));
}

bool RecordsetData::hasCurrentRecord() const {
    return open && pos >= 0 && pos < rowCount() && !rowAt(pos).deleted;
}

Bookmark RecordsetData::bookmark() const {
    return currentRow();
}

bool RecordsetData::isValidBookmark(Bookmark bookmark) {
    return bookmark >= 0 && bookmark < rowCount() && readTo(bookmark) && !rowAt(bookmark).deleted;
}

void RecordsetData::moveToBookmark(Bookmark bookmark) {
    if (!isValidBookmark(bookmark))
        raiseError(daoerr::InvalidBookmark);
    moveTo(bookmark);
}

} // namespace dao
