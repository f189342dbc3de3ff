/*
 * Treats a picture album as one flat list of slots that is read from the table rows, changed in
 * memory and written back in row-sized groups. Repacking and adding both open the database chosen
 * by CurrentCategory, read the slots and hand the same recordset to writeAlbum, which starts again
 * from its first row. Sort numbers are not carried over on writing but follow from each slot's
 * position. The connection is closed on every way out, errors included.
 */
#include "shared/pictures/PictureAlbum.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/PictureFile.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

int CurrentRecordID = 0;

namespace {

// Slots read at most; the rewrite fills positions up to the last whole row.
constexpr int kMaxSlots = 5000;
// Given to slots without a path, so that an ascending sort puts them behind pictures with lower
// numbers.
constexpr short kEmptySlotSortValue = 5000;

int lastWritablePosition(const AlbumTable& album) {
    // Integer division rounds down to whole rows: with six slots 5000 / 6 * 6 is 4998, with ten it
    // is 5000.
    return kMaxSlots / album.slots * album.slots;
}

QString pathField(int n) {
    return QStringLiteral("PICFILE%1").arg(n);
}
QString captionField(int n) {
    return QStringLiteral("PICFILE%1CAPTION").arg(n);
}
QString sortField(int n) {
    return QStringLiteral("PIC%1SORTNUM").arg(n);
}

// The key and the automatic number count as album fields so that they are neither compared between
// rows nor copied into added ones.
bool isAlbumField(const AlbumTable& album, const QString& name) {
    if (name.compare(album.keyField, Qt::CaseInsensitive) == 0 ||
        name.compare(album.autoNumberField, Qt::CaseInsensitive) == 0)
        return true;
    for (int n = 1; n <= album.slots; ++n) {
        for (const QString& field : {pathField(n), captionField(n), sortField(n)}) {
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The current row's values in the columns outside the album.
std::vector<std::pair<QString, dao::Value>> otherColumns(const dao::Recordset& rows,
                                                         const AlbumTable& album) {
    std::vector<std::pair<QString, dao::Value>> values;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const QString name = rows.Fields(i).Name();
        if (!isAlbumField(album, name))
            values.emplace_back(name, rows.Fields(i).Value());
    }
    return values;
}

bool holdsValues(const std::vector<std::pair<QString, dao::Value>>& columns) {
    // The text is not trimmed, so a column holding only spaces counts as a value.
    return std::any_of(columns.begin(), columns.end(),
                       [](const auto& column) { return !column.second.toString().isEmpty(); });
}

bool isBlank(const AlbumSlot& slot) {
    // Only the path decides: a slot with a caption but no path is blank.
    return slot.path.trimmed().isEmpty();
}

short sortNumberOf(const dao::Value& value) {
    // A picture whose number is Null gets 0 and so sorts ahead of one numbered 1.
    return value.isNull() ? 0 : vb::CInt(value.toDouble());
}

// Positions (0-based) of the first slot of each row to write.
std::vector<int> rowStarts(const AlbumTable& album, const std::vector<AlbumSlot>& slots) {
    const int last = lastWritablePosition(album);
    // Blank slots past the limit are dropped silently; only a path there is an error. With six
    // slots a row, index 4998 is the first one refused.
    for (int i = last; i < static_cast<int>(slots.size()); ++i) {
        if (!isBlank(slots[i]))
            throw VbError(9, QStringLiteral("Subscript out of range"));
    }
    std::vector<int> starts;
    for (int start = 0; start < std::min(last, static_cast<int>(slots.size()));
         start += album.slots) {
        const auto first = slots.begin() + start;
        // The last group may be short: eight slots at six a row give starts 0 and 6, the second
        // group covering indexes 6 and 7 only.
        const auto end = slots.begin() + std::min<int>(start + album.slots, slots.size());
        // A skipped group keeps its place in the numbering. If indexes 6 to 11 are blank and 12 is
        // not, the starts are 0 and 12, and the second row is numbered from 13.
        if (!std::all_of(first, end, isBlank))
            starts.push_back(start);
    }
    return starts;
}

void setSlots(dao::Recordset& rows, const AlbumTable& album, const std::vector<AlbumSlot>& slots,
              int start) {
    for (int n = 1; n <= album.slots; ++n) {
        const int index = start + n - 1;
        // Positions past the end of the list are written as empty text, which is also how an empty
        // list clears a whole row.
        const bool held = index < static_cast<int>(slots.size());
        rows.setValue(pathField(n), held ? slots[index].path : QString());
        rows.setValue(captionField(n), held ? slots[index].caption : QString());
        rows.setValue(sortField(n), static_cast<double>(index + 1));
    }
}

// A row left without pictures is deleted only when it holds nothing else of
// its own: its columns outside the album are blank, or copies of a row read
// before it (rows added by an earlier rewrite copy the first row's). Any other
// row, such as the health row holding the meal plan, stays with empty slots.
void rewriteRows(dao::Recordset& rows, const AlbumTable& album, int recordId,
                 const std::vector<AlbumSlot>& slots) {
    // Worked out before any row is touched, so a list that is too long fails before the first
    // edit.
    const std::vector<int> starts = rowStarts(album, slots);
    std::vector<std::vector<std::pair<QString, dao::Value>>> columnsRead;
    size_t written = 0;
    // BOF and EOF together mean there are no rows, and MoveFirst would then have nothing to move
    // to. Otherwise it rewinds the recordset, which reading the slots left at its end.
    if (!rows.isBOF() || !rows.isEOF()) {
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
            const auto columns = otherColumns(rows, album);
            const bool ownValues =
                holdsValues(columns) &&
                std::find(columnsRead.begin(), columnsRead.end(), columns) == columnsRead.end();
            // Added only after the search above; otherwise each row would find itself and none
            // would count as having values of its own.
            columnsRead.push_back(columns);
            // With three rows and two groups to write, the first two rows are overwritten. The
            // third is emptied if it has values of its own and deleted if not.
            if (written < starts.size()) {
                rows.Edit();
                setSlots(rows, album, slots, starts[written++]);
                rows.Update();
            } else if (ownValues) {
                rows.Edit();
                setSlots(rows, album, {}, 0);
                rows.Update();
            } else {
                // The deleted row stays current until the loop's MoveNext leaves it.
                rows.Delete();
            }
        }
    }
    for (; written < starts.size(); ++written) {
        rows.AddNew();
        if (!columnsRead.empty()) {
            for (const auto& [name, value] : columnsRead.front())
                rows.setValue(name, value);
        }
        // The copied columns exclude the key, so an added row belongs to the record only through
        // this assignment.
        rows.setValue(album.keyField, recordId);
        setSlots(rows, album, slots, starts[written]);
        rows.Update();
    }
}

template <class Work> auto withAlbumDatabase(const AlbumTable& album, Work work) {
    dao::Database db = dao::DBEngine::OpenDatabase(*album.databasePath);
    // Closes the database when work returns and also when it throws. Recordsets local to work are
    // gone by then, as its body has already ended.
    struct Closer {
        dao::Database& db;
        ~Closer() { db.Close(); }
    } closer{db};
    return work(db);
}

} // namespace

const AlbumTable& albumTableFor(const QString& category) {
    // The table holds pointers to the path settings, so a path changed later is picked up at the
    // next opening although the list is built once.
    static const std::vector<AlbumTable> tables = {
        {"P", "CONTACTDATA", "ID", 6, &ContactsDBPath, "IDNUM", true},
        {"L", "PROFILEDATA", "ID", 6, &ProfileDBPath, {}, true},
        {"MV", "VEHICLEPICTURES", "ID", 6, &HowToDBPath, {}, false},
        {"Z", "GARDENDATA", "ID", 6, &GardenDBPath, {}, false},
        {"O", "GENERALHEALTH", "IDNUM", 10, &HowToDBPath, "ID", false},
        {"Q", "PERSONAL", "IDNUM", 10, &SportsDBPath, "ID", true, "USERNAME"},
    };
    for (const AlbumTable& table : tables) {
        if (table.category == category)
            return table;
    }
    throw VbError(vberr::InvalidProcedureCall,
                  QStringLiteral("This program keeps no picture album"));
}

dao::Recordset openAlbumRows(const dao::Database& db, const AlbumTable& album, int recordId,
                             AlbumOrder order, const QString& ownerName) {
    QString sql =
        QStringLiteral("SELECT * FROM [%1] WHERE [%2]=?").arg(album.table, album.keyField);
    dao::Params params{recordId};
    // A blank owner name must not add the condition, or rows with that blank name could join the
    // record's own.
    if (!album.ownerNameField.isEmpty() && !vb::Trim(ownerName).isEmpty()) {
        sql += QStringLiteral(" OR [%1]=?").arg(album.ownerNameField);
        params.push_back(dao::Value(ownerName));
    }
    if (order == AlbumOrder::SortNumbers || album.listsInSortOrder) {
        QStringList keys;
        // The first slot's number decides and later slots break ties. VAL makes the comparison
        // numeric; as text, 10 would come before 9.
        for (int n = 1; n <= album.slots; ++n)
            keys << QStringLiteral("VAL([%1])").arg(sortField(n));
        sql += QStringLiteral(" ORDER BY ") + keys.join(',');
    }
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenDynaset, params);
    RefreshDbCache();
    return rows;
}

// Leaves the recordset at its end, so whoever uses it next has to move back first.
std::vector<AlbumSlot> readAlbumSlots(dao::Recordset& rows, const AlbumTable& album) {
    std::vector<AlbumSlot> slots;
    for (; !rows.isEOF(); rows.MoveNext()) {
        for (int n = 1; n <= album.slots; ++n) {
            // Empty slots count towards the limit as well. At six a row, 833 rows give 4998 slots
            // and the third slot of the next row raises the error.
            if (slots.size() == kMaxSlots)
                throw VbError(9, QStringLiteral("Subscript out of range"));
            AlbumSlot slot;
            slot.path = rows[pathField(n)].toString();
            slot.caption = rows[captionField(n)].toString();
            slot.sortNumber =
                slot.path.isEmpty() ? kEmptySlotSortValue : sortNumberOf(rows[sortField(n)]);
            slots.push_back(slot);
        }
    }
    return slots;
}

// The rows must have been opened on this db, since the transaction covers that connection's
// changes.
void writeAlbum(const dao::Database& db, dao::Recordset& rows, const AlbumTable& album,
                int recordId, const std::vector<AlbumSlot>& slots) {
    // A transaction of this connection alone: the calling editor keeps its
    // own connections to the file open meanwhile.
    db.AllOrNothing([&] { rewriteRows(rows, album, recordId, slots); });
}

void RepackPictureAlbum(int recordId) {
    const AlbumTable& album = albumTableFor(CurrentCategory);
    withAlbumDatabase(album, [&](dao::Database& db) {
        // The row order still matters although the slots are sorted below: it decides which of two
        // pictures with equal numbers comes first.
        dao::Recordset rows = openAlbumRows(db, album, recordId, AlbumOrder::SortNumbers);
        std::vector<AlbumSlot> slots = readAlbumSlots(rows, album);
        std::stable_sort(slots.begin(), slots.end(), [](const AlbumSlot& a, const AlbumSlot& b) {
            return a.sortNumber < b.sortNumber;
        });
        writeAlbum(db, rows, album, recordId, slots);
    });
}

short NextAlbumSortNumber() {
    const AlbumTable& album = albumTableFor(CurrentCategory);
    return withAlbumDatabase(album, [&](dao::Database& db) {
        dao::Recordset rows = openAlbumRows(db, album, CurrentRecordID, AlbumOrder::SortNumbers);
        short highest = 0;
        for (const AlbumSlot& slot : readAlbumSlots(rows, album)) {
            // Empty slots have to be passed over because they read as 5000 and would make the next
            // number 5001. Pictures numbered 4 and 7 give 8.
            if (!slot.path.isEmpty())
                highest = std::max(highest, slot.sortNumber);
        }
        return highest == 0 ? short{0} : vb::CInt(highest + 1.0);
    });
}

bool IsReadablePicture(const QString& path) {
    return PictureReader(path).canRead();
}

int AddPicturesToAlbum(const QStringList& files) {
    const AlbumTable& album = albumTableFor(CurrentCategory);
    return withAlbumDatabase(album, [&](dao::Database& db) {
        dao::Recordset rows = openAlbumRows(db, album, CurrentRecordID, AlbumOrder::AsListed);
        std::vector<AlbumSlot> kept;
        QSet<QString> known;
        for (const AlbumSlot& slot : readAlbumSlots(rows, album)) {
            if (!isBlank(slot) && QFileInfo::exists(slot.path.trimmed())) {
                // The 0 is a placeholder, as writing numbers the slots by position.
                kept.push_back({slot.path, slot.caption, 0});
                known.insert(slot.path.toCaseFolded());
            }
        }
        int added = 0;
        for (const QString& file : files) {
            // The file is opened as a picture only after the two cheaper tests have let it
            // through.
            if (file.isEmpty() || known.contains(file.toCaseFolded()) || !IsReadablePicture(file))
                continue;
            kept.push_back({file, QString(), 0});
            // Also stops a file listed twice in the same call, even in different letter case, from
            // being added again.
            known.insert(file.toCaseFolded());
            ++added;
        }
        // Written even when nothing was added, so entries whose files have disappeared still drop
        // out and the gaps close.
        writeAlbum(db, rows, album, CurrentRecordID, kept);
        return added;
    });
}
