/*
 * Moves contacts between Outlook and the CONTACTS table, in two steps each way: a listing fills
 * preview rows, then an import or export handles the ticked ones. Cells stand in the order of
 * OutlookContactFields, and later steps find them by column number. The entry id and modification
 * time stored with a contact link it to its Outlook item: the import listing uses them to pass
 * over unchanged items, the import to choose between adding, rewriting and marking, and the export
 * to record what it created. Database writes run inside RunImportTransaction.
 */
#include "shared/transfer/OutlookContactMap.h"
#include "shared/transfer/OutlookTransfer.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "shared/library/NameCase.h"
#include "shared/transfer/TransferTransaction.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace {

// Runs one step of the walk; a step that fails contributes nothing.
template <typename Result> Result orNothing(const std::function<Result()>& step) {
    // A failed step yields the empty Result: no folders, a null value or false. Only VbError is
    // absorbed; another exception leaves the walk.
    try {
        return step();
    } catch (const VbError&) {
        return {};
    }
}

using OutlookItems = std::vector<std::shared_ptr<OutlookItem>>;
using OutlookFolders = std::vector<std::shared_ptr<OutlookFolder>>;

// The contact items of a folder, none from a folder named "Deleted Items".
// The first store file that cannot be read is kept to be named; nothing
// comes from it.
OutlookItems contactItemsOf(OutlookFolder& folder, std::optional<VbError>& unreadable) {
    try {
        if (folder.name() == QLatin1String("Deleted Items"))
            return {};
        return folder.restrictItems(QStringLiteral("[MessageClass] = 'IPM.Contact'"));
    } catch (const VbError& error) {
        if (IsUnreadableStoreFile(error) && !unreadable)
            unreadable = error;
        return {};
    }
}

OutlookItems candidateContacts(std::optional<VbError>& unreadable) {
    OutlookItems candidates;
    const auto append = [&](const OutlookItems& items) {
        candidates.insert(candidates.end(), items.begin(), items.end());
    };
    const auto stores = orNothing<OutlookFolders>(
        [] { return OutlookSeam::get().getNamespace(QStringLiteral("MAPI"))->folders(); });
    // Contacts are taken from the second and third folder levels, not from the stores' top folders
    // themselves or from anything deeper. Each level is asked for on its own, so a folder whose
    // items fail can still give those of its subfolders.
    for (const auto& store : stores) {
        for (const auto& second : orNothing<OutlookFolders>([&] { return store->folders(); })) {
            append(contactItemsOf(*second, unreadable));
            for (const auto& third : orNothing<OutlookFolders>([&] { return second->folders(); }))
                append(contactItemsOf(*third, unreadable));
        }
    }
    return candidates;
}

QVariant readValue(const OutlookItem& item, const char* property) {
    return orNothing<QVariant>([&] { return item.value(QString::fromLatin1(property)); });
}

bool isNoDate(const QDate& date) {
    return !date.isValid() || date == outlookNoDate() || date == QDate(1900, 1, 1);
}

QString cellText(const OutlookContactField& field, const QVariant& value) {
    const auto cut = [&](const QString& text) {
        return field.length > 0 ? text.left(field.length) : text;
    };
    switch (field.cell) {
    // The order of cutting and trimming matters. With a length of 5, "  Annabel" becomes "  Ann"
    // and then "Ann" as a FirstName, but "Annab" as a Name, which is trimmed before it is cut.
    case OutlookCell::FirstName:
        return WithBackQuotes(cut(value.toString())).trimmed();
    case OutlookCell::Name:
        return cut(WithBackQuotes(value.toString()).trimmed());
    case OutlookCell::CasedName:
        return InNameCase(cut(WithBackQuotes(value.toString()).trimmed()));
    case OutlookCell::Cut:
        return cut(value.toString());
    case OutlookCell::Date: {
        const QDateTime date = value.toDateTime();
        return isNoDate(date.date()) ? QString() : vb::Format(VbDate::fromDateTime(date));
    }
    case OutlookCell::Gender:
        return value.toInt() == 2   ? QStringLiteral("FEMALE")
               : value.toInt() == 1 ? QStringLiteral("MALE")
                                    : QString();
    case OutlookCell::Time:
        return cut(OutlookTimeText(value.toDateTime()));
    }
    return {};
}

PreviewRow contactRow(const OutlookItem& item) {
    PreviewRow row;
    // One cell is added for each field even when its value is missing, because the import
    // addresses cells by their position in the map.
    for (const OutlookContactField& field : OutlookContactFields())
        row.cells << cellText(field, readValue(item, field.property));
    return row;
}

// True for an item of a store file that cannot be read, passed over and,
// the first time, kept to be named. Any other failure is met property by
// property, as every step of the walk is.
bool isUnreadable(const OutlookItem& item, std::optional<VbError>& unreadable) {
    try {
        // The read of EntryID is only a probe and its value is dropped. ListItem answers false for
        // an unreadable store file and throws on other errors, which count here as readable so
        // that the item still gets its chance.
        return !ListItem([&] { item.value(QStringLiteral("EntryID")); }, unreadable);
    } catch (const VbError&) {
        return false;
    }
}

bool hasNoName(const OutlookItem& item) {
    for (const char* property : {"FirstName", "LastName", "CompanyName"}) {
        if (!readValue(item, property).toString().trimmed().isEmpty())
            return false;
    }
    return true;
}

// True when a contact holds the item's entry id and modification time: it
// was exchanged and has not changed since.
bool isUnchanged(const dao::Database* db, const OutlookItem& item) {
    // Without a database, or when the query fails, the answer is false, so the item is listed
    // rather than lost from the preview.
    if (!db)
        return false;
    return orNothing<bool>([&] {
        // The time is matched as text, so it is put through OutlookTimeText, the form in which the
        // export stores it and the import preview shows it.
        const dao::Recordset same = db->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM [CONTACTS] WHERE [ENTRYID] = ? AND "
                           "[LASTMODIFICATIONTIME] = ?;"),
            dao::dbOpenSnapshot,
            {WithBackQuotes(readValue(item, "EntryID").toString()),
             WithBackQuotes(
                 OutlookTimeText(readValue(item, "LastModificationTime").toDateTime()))});
        return same[0].toLong() > 0;
    });
}

} // namespace

OutlookListing OutlookContactsListing(const QString& contactsPath, const ProgressReport& progress) {
    OutlookListing listing;
    TransferPreview& preview = listing.preview;
    for (const OutlookContactField& field : OutlookContactFields())
        preview.columns.push_back({QString::fromLatin1(field.heading), field.widthInTwips()});
    std::optional<dao::Database> db;
    try {
        db = dao::DBEngine::OpenDatabase(contactsPath);
    } catch (const VbError&) {
        // Without the contacts every Outlook contact is listed as new.
    }
    std::set<QString> listedIds;
    OutlookItems listed;
    for (const auto& item : candidateContacts(listing.failure)) {
        if (isUnreadable(*item, listing.failure))
            continue;
        const QString entryId = readValue(*item, "EntryID").toString().toUpper();
        // The cheap tests stand first so that the table is asked only about items that are new to
        // the list and have a name. Ids are compared in capitals, and one is remembered only once
        // its item is listed.
        if (listedIds.count(entryId) || hasNoName(*item) || isUnchanged(db ? &*db : nullptr, *item))
            continue;
        listedIds.insert(entryId);
        listed.push_back(item);
    }
    // The rows are built in a second pass because the percentage needs the final count: three
    // contacts report 33, 66 and 100.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        preview.rows.push_back(contactRow(*listed[i]));
        if (progress)
            progress(static_cast<int>(100 * (i + 1) / listed.size()));
    }
    return listing;
}

namespace {

using ContactValues = std::vector<std::pair<QString, dao::Value>>;

// The new-import mark of a contact this import named: the contact tree
// shows any mark but 0, and the contact file import marks with -1.
constexpr int kOutlookImportMark = 1;

// The contacts columns a row's cells write, in the map's order.
ContactValues contactValues(const QStringList& cells) {
    const auto& fields = OutlookContactFields();
    ContactValues values;
    const auto put = [&](const QString& column, const QString& text) {
        values.emplace_back(column, text);
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const OutlookContactField& field = fields[i];
        const QString cell = cells.value(static_cast<int>(i));
        const QString column = field.contactsColumn();
        switch (field.store) {
        case OutlookStore::Stored:
            put(column, cell);
            break;
        case OutlookStore::NotStored:
            break;
        case OutlookStore::NameCase:
            put(column, InNameCase(cell));
            break;
        case OutlookStore::Birthday:
            // Text that is not a date leaves the birthday column out. The two name columns are
            // written only as a pair, when both the cell in column 0 and the cased one in column 2
            // hold something.
            if (vb::IsDate(cell)) {
                put(column, cell);
                const QString first = cells.value(0);
                const QString last = InNameCase(cells.value(2));
                if (!first.isEmpty() && !last.isEmpty()) {
                    put(QStringLiteral("DOBOTHERNAME"), first);
                    put(QStringLiteral("DOBSURNAME"), last);
                }
            }
            break;
        case OutlookStore::NotBlank:
            if (!cell.trimmed().isEmpty())
                put(column, cell);
            break;
        case OutlookStore::Categories:
            put(column, cell);
            put(QStringLiteral("CATEGORY"), cell.left(50));
            break;
        case OutlookStore::FileAs:
            put(column, cell);
            put(QStringLiteral("SORTNAME"), cell);
            break;
        case OutlookStore::FullName: {
            const QString fileAs = cells.value(kOutlookFileAsColumn);
            put(column, InNameCase(fileAs.trimmed().isEmpty()
                                       ? cells.value(kOutlookFullNameAndCompanyColumn)
                                       : fileAs));
            break;
        }
        case OutlookStore::Home2Phone:
            if (cell != cells.value(kOutlookHomePhoneColumn))
                put(column, cell);
            break;
        }
    }
    // A contact is stored as not private in two cases: column 26 is filled while the name in
    // column 2 is empty, or column 23 reads BUSINESS in any case. A row with column 26 filled and
    // Smith in column 2 stays private unless column 23 says otherwise.
    const bool business = (!cells.value(26).isEmpty() && InNameCase(cells.value(2)).isEmpty()) ||
                          cells.value(23).toUpper() == QLatin1String("BUSINESS");
    values.emplace_back(QStringLiteral("PRIVATE"), !business);
    values.emplace_back(QStringLiteral("NEWIMPORT"), kOutlookImportMark);
    return values;
}

void insertContact(const dao::Database& db, const ContactValues& values) {
    QStringList columns;
    QStringList marks;
    dao::Params params;
    // Names, marks and parameters grow together in one loop, since each ? takes the parameter at
    // the same position. The values travel as parameters; only column names enter the SQL text.
    for (const auto& [column, value] : values) {
        columns << QLatin1Char('[') + column + QLatin1Char(']');
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db.Execute(QStringLiteral("INSERT INTO [CONTACTS] (%1) VALUES (%2);")
                   .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               params);
}

// Changes only the columns given and leaves the rest of the contact alone. The list must not be
// empty, or the SET clause would have nothing in it.
void rewriteContact(const dao::Database& db, std::int64_t id, const ContactValues& values) {
    QStringList assignments;
    dao::Params params;
    for (const auto& [column, value] : values) {
        assignments << QLatin1Char('[') + column + QStringLiteral("]=?");
        params.push_back(value);
    }
    // The id goes in last because the ? of the WHERE clause follows those of the assignments.
    params.push_back(id);
    db.Execute(QStringLiteral("UPDATE [CONTACTS] SET %1 WHERE [ID]=?;")
                   .arg(assignments.join(QLatin1Char(','))),
               params);
}

// A linked contact is rewritten only when both times read and Outlook's is
// later by a second or more.
bool isLaterChange(const QString& storedTime, const QString& cellTime) {
    // A time that does not read gives false, so the stored contact is kept. A change at 10:00:01
    // is later than a stored 10:00:00; equal times are not a change.
    const auto stored = OutlookTimeFromText(storedTime);
    const auto changed = OutlookTimeFromText(cellTime);
    return stored && changed && stored->secsTo(*changed) >= 1;
}

// Adds or rewrites the row's contact, or only marks it; true when its
// columns were written.
bool storeOutlookRow(const dao::Database& db, const PreviewRow& row) {
    // The entry id decides which of three things happens: no contact holds it and the row is
    // inserted, one holds it with an older time and is rewritten, or it is only marked. If several
    // hold it, just the first record is looked at.
    const dao::Recordset linked =
        db.OpenRecordset(QStringLiteral("SELECT [ID],[LASTMODIFICATIONTIME] FROM [CONTACTS] WHERE "
                                        "[ENTRYID] = ? AND [ENTRYID] <> '';"),
                         dao::dbOpenSnapshot, {row.cells.value(kOutlookEntryIdColumn)});
    if (linked.isEOF()) {
        insertContact(db, contactValues(row.cells));
        return true;
    }
    if (isLaterChange(linked[1].toString(), row.cells.value(kOutlookTimeColumn))) {
        rewriteContact(db, linked[0].toLong(), contactValues(row.cells));
        return true;
    }
    // Not changed in Outlook since: kept as it is, but shown as named by
    // this import like the others.
    rewriteContact(db, linked[0].toLong(), {{QStringLiteral("NEWIMPORT"), kOutlookImportMark}});
    return false;
}

} // namespace

TransferResult ImportOutlookContacts(const QString& contactsPath, std::vector<PreviewRow>& rows,
                                     const ProgressReport& progress) {
    std::vector<std::size_t> named; // every ticked row: written or only marked
    TransferResult result =
        RunImportTransaction(contactsPath, [&](const dao::Database& db, int& currentRecord) {
            int written = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].ticked) {
                    currentRecord = static_cast<int>(i + 1);
                    // Only inserted and rewritten contacts are counted, while named also takes the
                    // rows that were just marked. Three ticked rows with one unchanged give a
                    // count of 2 and three entries in named.
                    written += storeOutlookRow(db, rows[i]) ? 1 : 0;
                    named.push_back(i);
                }
                if (progress)
                    progress(static_cast<int>(100 * (i + 1) / rows.size()));
            }
            return written;
        });
    UntickStoredRows(result, rows, named);
    return result;
}

namespace {

int exportWidthInTwips(std::size_t column) {
    switch (column) {
    case 0:
    case 1:
        return 1500;
    case 2:
        return 2300;
    case 3:
        return 1000;
    case 4:
        return 2000;
    case kOutlookEntryIdColumn:
        return 5000;
    default:
        return 2300;
    }
}

// The value a cell gives its Outlook property, or nothing for a date cell
// that does not read as a date.
std::optional<QVariant> exportedValue(const OutlookContactField& field, const QString& cell) {
    if (field.cell == OutlookCell::Date) {
        if (!vb::IsDate(cell))
            return std::nullopt;
        return QVariant(vb::CDate(cell).toDateTime());
    }
    if (field.cell == OutlookCell::Gender) {
        const QString gender = cell.toUpper();
        return QVariant(gender == QLatin1String("MALE")     ? 1
                        : gender == QLatin1String("FEMALE") ? 2
                                                            : 0);
    }
    return QVariant(cell);
}

struct OutlookLink {
    std::size_t row;
    QString entryId;
    QString time;
};

OutlookLink exportedItem(const PreviewRow& row, std::size_t index) {
    const auto item = OutlookSeam::get().createItem(olContactItem);
    const auto& fields = OutlookContactFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].exported)
            continue;
        if (const auto value = exportedValue(fields[i], row.cells.value(static_cast<int>(i))))
            item->setValue(QString::fromLatin1(fields[i].property), *value);
    }
    // The item must be saved before these are read, because Outlook gives a new item its entry id
    // and modification time on saving.
    item->save();
    return {index, item->entryId(),
            OutlookTimeText(item->value(QStringLiteral("LastModificationTime")).toDateTime())};
}

} // namespace

TransferPreview OutlookExportListing(const QString& contactsPath, const ProgressReport& progress) {
    TransferPreview preview;
    const auto& fields = OutlookContactFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        preview.columns.push_back({QString::fromLatin1(fields[i].heading), exportWidthInTwips(i)});
    preview.columns.push_back({QStringLiteral("VELMO ID#"), 1000});
    dao::Database db = dao::DBEngine::OpenDatabase(contactsPath);
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ENTRYID] IS NULL OR [ENTRYID]='' "
                       "ORDER BY [SORTNAME];"),
        dao::dbOpenSnapshot);
    long total = 0;
    if (!rs.isEOF()) {
        // DAO counts only the records visited so far, so the set is walked to its end before
        // RecordCount is read, then back to the start for the loop.
        rs.MoveLast();
        total = rs.RecordCount();
        rs.MoveFirst();
    }
    for (; !rs.isEOF(); rs.MoveNext()) {
        if (progress && total > 0)
            progress(static_cast<int>(100 * static_cast<long>(preview.rows.size()) / total));
        PreviewRow row;
        for (const OutlookContactField& field : fields)
            row.cells << rs[field.contactsColumn()].toString();
        if (row.cells[8] == QLatin1String("01/01/1900"))
            row.cells[8].clear();
        // The id is kept twice: row.id serves the later update, and the extra last cell only shows
        // it.
        row.id = rs["ID"].toLong();
        row.cells << QString::number(row.id);
        preview.rows.push_back(row);
    }
    return preview;
}

TransferResult ExportContactsToOutlook(const QString& contactsPath, std::vector<PreviewRow>& rows,
                                       const ProgressReport& progress) {
    // The work has two phases: items are created in Outlook first, then their links are written to
    // the table through RunImportTransaction. An Outlook error ends the first phase only, since
    // items already saved exist and would be exported again if their contacts stayed unlinked.
    // With five ticked rows and a failure at the third, two links are written and two rows
    // unticked.
    std::vector<OutlookLink> links;
    QString outlookFailure;
    try {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].ticked)
                continue;
            links.push_back(exportedItem(rows[i], i));
            if (progress)
                progress(static_cast<int>(100 * (i + 1) / rows.size()));
        }
    } catch (const VbError& error) {
        // The description is filled in last, so that a % and digit within it cannot be taken for a
        // place marker.
        outlookFailure = QStringLiteral("Outlook stopped the export after %1 contacts: %2")
                             .arg(links.size())
                             .arg(error.description());
    }
    TransferResult result =
        RunImportTransaction(contactsPath, [&](const dao::Database& db, int& currentRecord) {
            int linked = 0;
            for (const OutlookLink& link : links) {
                currentRecord = static_cast<int>(link.row + 1);
                linked += static_cast<int>(db.Execute(
                    QStringLiteral("UPDATE [CONTACTS] SET [ENTRYID]=?,[LASTMODIFICATIONTIME]=? "
                                   "WHERE [ID]=?;"),
                    {link.entryId, link.time, static_cast<std::int64_t>(rows[link.row].id)}));
            }
            return linked;
        });
    // Rows lose their ticks only once the links are stored. A failed transaction keeps its own
    // failure message; otherwise the Outlook one, empty when all went well, takes its place.
    if (result.succeeded()) {
        for (const OutlookLink& link : links)
            rows[link.row].ticked = false;
        result.failure = outlookFailure;
    }
    return result;
}
