/*
 * Works in two phases: a search that only reads the contacts and their album rows and gathers the
 * new paths in a vector, then one transaction that writes them. The long disk search therefore
 * runs before the transaction is opened. StopRequested ends the loops of the search early, yet
 * what was found up to then is still stored.
 */
#include "platform/dao/DBEngine.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/PictureTools.h"
#include "shared/library/FileSearch.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <optional>

namespace {

// One update waiting to be written. Table, key and field are names that go into the SQL text; id
// and path are passed as parameters.
struct FoundPicture {
    QString table;
    QString key; // the key field of the row
    std::int64_t id;
    QString field;
    QString path;
};

QString storedFileName(const QString& path) {
    // Either kind of slash counts, whichever comes last. Without one, both searches give -1 and
    // the whole text is the name; "C:\Pics\" gives an empty name, which searchMovedPicture turns
    // away.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf('/'));
    return path.mid(slash + 1);
}

// Where the missing picture lies now, on the first local disk that holds a
// file of its name; empty when none does or the user stopped the search.
QString searchMovedPicture(const QStringList& disks, const QString& storedPath) {
    const QString name = storedFileName(storedPath);
    if (vb::Trim(name).isEmpty())
        return {};
    // This flag is shared and may still be true from the picture before; it would then end the
    // loop after the first disk and hand back an old SearchFileName.
    FileFound = false;
    for (QString disk : disks) {
        int found = 0, folders = 0;
        FindFilesInFolders(disk, name, found, folders, SearchName::Literal);
        if (FileFound || StopRequested)
            break;
    }
    // A stop discards the result for the picture being searched, even if a file had turned up.
    return FileFound && !StopRequested ? SearchFileName : QString();
}

// A blank path means that no picture was set, so it is not missing and starts no search.
bool isMissing(const QString& storedPath) {
    return !vb::Trim(storedPath).isEmpty() && !pictureFileExists(storedPath);
}

void searchAlbum(const dao::Database& db, const QStringList& disks, std::int64_t contactId,
                 std::vector<FoundPicture>& found) {
    dao::Recordset album =
        db.OpenRecordset(QStringLiteral("Select * from [CONTACTDATA] WHERE [ID]=?;"),
                         dao::dbOpenSnapshot, {dao::Value(contactId)});
    for (; !album.isEOF() && !StopRequested; album.MoveNext()) {
        for (int slot = 1; slot <= 6 && !StopRequested; ++slot) {
            const QString field = QStringLiteral("PICFILE%1").arg(slot);
            const QString stored = vb::Trim(fieldText(album, field));
            if (!isMissing(stored))
                continue;
            const QString path = searchMovedPicture(disks, stored);
            // Album rows are keyed by IDNUM, since ID holds the contact and several rows can share
            // it; an update by ID would write the path into all of them.
            if (!path.isEmpty())
                found.push_back({QStringLiteral("CONTACTDATA"), QStringLiteral("IDNUM"),
                                 album[QStringLiteral("IDNUM")].toLong(), field, path});
        }
    }
}

std::vector<FoundPicture> searchContacts(const dao::Database& db, const QStringList& disks) {
    std::vector<FoundPicture> found;
    dao::Recordset contacts = db.OpenRecordset(
        QStringLiteral("Select * from [Contacts] order by [Lastname];"), dao::dbOpenSnapshot);
    RefreshDbCache();
    const long long total = countRows(contacts);
    long long begun = 0;
    for (; !contacts.isEOF() && !StopRequested; contacts.MoveNext()) {
        ToolRun::step(++begun, total);
        const std::int64_t id = contacts[QStringLiteral("ID")].toLong();
        const QString stored = fieldText(contacts, QStringLiteral("FILENAME"));
        if (isMissing(stored)) {
            const QString path = searchMovedPicture(disks, stored);
            if (!path.isEmpty())
                found.push_back({QStringLiteral("Contacts"), QStringLiteral("ID"), id,
                                 QStringLiteral("FILENAME"), path});
        }
        searchAlbum(db, disks, id, found);
    }
    return found;
}

void storeFound(const dao::Database& db, const std::vector<FoundPicture>& found) {
    FileTransaction transaction(db);
    for (const FoundPicture& picture : found) {
        // Names cannot be SQL parameters, so they are put into the text, as in UPDATE
        // [CONTACTDATA] SET [PICFILE3]=? WHERE [IDNUM]=?. The values follow in the order of the
        // question marks, path before id. A row with two pictures found gets two updates.
        db.Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE [%3]=?")
                       .arg(picture.table, picture.field, picture.key),
                   {picture.path, dao::Value(picture.id)});
    }
    transaction.commit();
}

} // namespace

int LocateMovedPictures() {
    // Cleared here so that an earlier stop does not end this search at once, and again after the
    // run so that a stop made here does not linger.
    StopRequested = false;
    int stored = 0;
    std::optional<VbError> failure;
    {
        ToolRun run;
        const QStringList disks = VolumeSeam::get().fixedVolumes();
        try {
            dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
            const std::vector<FoundPicture> found = searchContacts(db, disks);
            storeFound(db, found);
            // Counted only after storeFound has committed; a failure in either phase returns 0.
            stored = static_cast<int>(found.size());
        } catch (const VbError& error) {
            failure = error;
        }
    }
    StopRequested = false;
    if (failure)
        ReportToolFailure(QStringLiteral("Locate Moved Pictures"), *failure);
    return stored;
}
