/*
 * Pairs each Outlook-linked contact with at most one other row, copies that row's values over at
 * once, and moves album rows and deletes contacts only after the walk. The pairs wait in a list
 * until then, while two sets of IDs keep a row from being used twice. All of it runs in one
 * FileTransaction, so merges and deletions are committed together or not at all.
 */
#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/ContactTools.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace {

// The fields a survivor takes from its duplicate, in order; the anniversary
// dates only when they read as dates.
QStringList mergedFields() {
    QStringList fields = {QStringLiteral("CATEGORY"), QStringLiteral("NOTES"),
                          QStringLiteral("DOBOTHERNAME"), QStringLiteral("DOBSURNAME")};
    for (int n = 2; n <= 5; ++n)
        fields << QStringLiteral("DOBOTHERNAME%1").arg(n) << QStringLiteral("DOBSURNAME%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        fields << QStringLiteral("ANNIVERSARYNAME%1").arg(n)
               << QStringLiteral("ANNIVERSARYREASON%1").arg(n)
               << QStringLiteral("ANNIVERSARYDATE%1").arg(n);
    return fields;
}

// The duplicate's value wins over a filled one, not just over a blank: "Friends" becomes "Family"
// when the duplicate says so, but stays when the duplicate's field is empty.
bool takesValue(const QString& field, const QString& mine, const QString& theirs) {
    if (theirs.isEmpty() || theirs == mine)
        return false;
    return !field.startsWith(QLatin1String("ANNIVERSARYDATE")) || vb::IsDate(theirs);
}

// The first row of the same sort name, lowest ID first, that is neither the
// candidate, nor a survivor, nor already taken; nullopt when none is left.
std::optional<dao::Recordset> duplicateOf(const dao::Database& db, std::int64_t id,
                                          const QString& sortName, const QSet<std::int64_t>& used) {
    // The row sought need not be linked to Outlook itself, so candidate 7 can absorb an unlinked
    // row 3. The recordset is returned standing on the row found, which is where mergeInto reads
    // it.
    dao::Recordset same = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ID]<>? AND [SORTNAME]=? ORDER BY [ID];"),
        dao::dbOpenSnapshot, {dao::Value(id), sortName});
    RefreshDbCache();
    for (; !same.isEOF(); same.MoveNext()) {
        if (!used.contains(same[QStringLiteral("ID")].toLong()))
            return same;
    }
    return std::nullopt;
}

// Edits the current row of the recordset that the caller is walking. ID and SORTNAME are not among
// the merged fields, so a merge changes neither the order of the walk nor the group a contact
// belongs to.
void mergeInto(dao::Recordset& survivor, const dao::Recordset& duplicate) {
    survivor.Edit();
    for (const QString& field : mergedFields()) {
        const QString theirs = fieldText(duplicate, field);
        if (takesValue(field, fieldText(survivor, field), theirs))
            survivor.setValue(field, theirs);
    }
    survivor.Update();
}

int removeDuplicates(const dao::Database& db) {
    FileTransaction transaction(db);
    dao::Recordset candidates =
        db.OpenRecordset(QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ENTRYID]<>'' AND "
                                        "[LASTMODIFICATIONTIME]<>'' ORDER BY [SORTNAME], [ID];"),
                         dao::dbOpenDynaset);
    const long long total = countRows(candidates);
    QSet<std::int64_t> used; // survivors and rows taken
    QSet<std::int64_t> takenIds;
    std::vector<std::pair<std::int64_t, std::int64_t>> taken; // duplicate, survivor
    long long done = 0;
    for (; !candidates.isEOF(); candidates.MoveNext()) {
        const std::int64_t id = candidates[QStringLiteral("ID")].toLong();
        // A taken row still turns up in the walk because its deletion is put off. Without this
        // test it could absorb another contact and then be deleted along with it. With IDs 1 to 4
        // under one sort name, all linked, 1 takes 2, 2 is skipped and 3 takes 4; with only 1 to
        // 3, row 3 finds nobody and stays.
        if (!takenIds.contains(id)) {
            const std::optional<dao::Recordset> duplicate =
                duplicateOf(db, id, fieldText(candidates, QStringLiteral("SORTNAME")), used);
            if (duplicate) {
                const std::int64_t duplicateId = (*duplicate)[QStringLiteral("ID")].toLong();
                mergeInto(candidates, *duplicate);
                used << id << duplicateId;
                takenIds << duplicateId;
                taken.emplace_back(duplicateId, id);
            }
        }
        ToolRun::step(++done, total);
    }
    // The album rows get the survivor's ID while the pair is still known, then the contact goes.
    // No ID occurs in two pairs, so the order of the pairs does not matter.
    for (const auto& [duplicateId, survivorId] : taken) {
        db.Execute(QStringLiteral("UPDATE [CONTACTDATA] SET [ID]=? WHERE [ID]=?;"),
                   {dao::Value(survivorId), dao::Value(duplicateId)});
        db.Execute(QStringLiteral("DELETE * FROM [CONTACTS] WHERE [ID]=?;"),
                   {dao::Value(duplicateId)});
    }
    transaction.commit();
    return static_cast<int>(taken.size());
}

} // namespace

int RemoveDuplicateContacts() {
    // Set only once removeDuplicates has returned, that is after its commit, so a failed run
    // returns 0.
    int removed = 0;
    std::optional<VbError> failure;
    {
        ToolRun run;
        try {
            removed = removeDuplicates(dao::DBEngine::OpenDatabase(ContactsDBPath));
        } catch (const VbError& error) {
            failure = error;
        }
    }
    if (failure)
        ReportToolFailure(QStringLiteral("The duplicate removal"), *failure);
    return removed;
}
