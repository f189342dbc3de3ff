/*
 * Replaces one picture folder by another in a fixed list of database files, each handled on its
 * own. For each file rewriteFile opens one transaction, rewriteTable walks the tables,
 * changesOfRow decides what a row needs and ReplacePictureFolder does the text work. A VbError
 * ends only the file it came from: it becomes the failure text of that file's outcome, and the
 * next file is still tried. PicturePathSummary turns the outcomes into the text for the user.
 */
#include "shared/admin/PicturePaths.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"

#include <QStringList>

namespace {

// One table of picture paths: the main picture FILENAME (slots 0) or the
// album slots PICFILE1 to PICFILEn.
struct PictureTable {
    const char* name;
    int slots;
};

// The name serves for display only; the file opened is the one that the path setting points to.
struct PictureFile {
    const char* name;
    const char* setting;
    std::vector<PictureTable> tables;
};

// The order here is the order of the work and of the summary lines. The slot count must match the
// table, because changesOfRow reads every field from PICFILE1 up to that number.
const std::vector<PictureFile>& pictureFiles() {
    static const std::vector<PictureFile> files = {
        {"VELMO.MDB", "DataPath", {{"EVENTS", 0}}},
        {"ASSETS.MDB", "AssetsDBPath", {{"INVENTORY", 0}}},
        {"BOOKS.MDB", "BooksDBPath", {{"BOOKS", 0}}},
        {"MOVIES.MDB", "MovieDBPath", {{"MOVIES", 0}}},
        {"MUSIC.MDB", "MusicDBPath", {{"MUSIC", 0}}},
        {"CONTACTS.MDB", "ContactsDBPath", {{"CONTACTS", 0}, {"CONTACTDATA", 6}}},
        {"HOWTO.MDB",
         "HowToDBPath",
         {{"HEALTH", 0}, {"GENERALHEALTH", 10}, {"MOTORVEHICLE", 0}, {"VEHICLEPICTURES", 6}}},
        {"RECIPE.MDB", "RecipeDBPath", {{"RECIPE", 0}}},
        {"PROFILE.MDB", "ProfileDBPath", {{"PROFILE", 0}, {"PROFILEDATA", 6}}},
        {"SPORTS.MDB", "SportsDBPath", {{"GENERAL", 0}, {"PERSONAL", 10}}},
        {"GARDEN.MDB", "GardenDBPath", {{"GARDEN", 0}, {"GARDENDATA", 6}}},
    };
    return files;
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

struct PathChange {
    QString field;
    QString value;
};

// The changes one row needs under its table's rule.
std::vector<PathChange> changesOfRow(const dao::Recordset& rs, const PictureTable& table,
                                     const QString& oldFolder, const QString& newFolder) {
    std::vector<PathChange> changes;
    if (table.slots == 0) {
        const QString stored = fieldText(rs, QStringLiteral("FILENAME"));
        const QString moved = ReplacePictureFolder(stored, oldFolder, newFolder);
        // A main picture moves only when the file already exists under the new folder; otherwise
        // the row keeps its old path. The album slots below are changed without looking for the
        // file.
        if (moved != stored && pictureFileExists(moved))
            changes.push_back({QStringLiteral("FILENAME"), moved});
        return changes;
    }
    for (int slot = 1; slot <= table.slots; ++slot) {
        const QString field = QStringLiteral("PICFILE%1").arg(slot);
        const QString stored = fieldText(rs, field);
        const QString moved = ReplacePictureFolder(stored, oldFolder, newFolder);
        if (moved != stored)
            changes.push_back({field, moved});
    }
    return changes;
}

int rewriteTable(const dao::Database& db, const PictureTable& table, const QString& oldFolder,
                 const QString& newFolder) {
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [%1];").arg(QLatin1String(table.name)), dao::dbOpenDynaset);
    int changed = 0;
    for (; !rs.isEOF(); rs.MoveNext()) {
        const std::vector<PathChange> changes = changesOfRow(rs, table, oldFolder, newFolder);
        // Rows without a change are passed over before Edit, so they are not written at all.
        if (changes.empty())
            continue;
        rs.Edit();
        for (const PathChange& change : changes)
            rs.setValue(change.field, change.value);
        rs.Update();
        // Counts paths, not rows: a row with PICFILE1 and PICFILE4 changed adds 2.
        changed += static_cast<int>(changes.size());
    }
    rs.Close();
    return changed;
}

bool isInUse(int number) {
    static const QList<int> inUse = {70, 3006, 3008, 3009, 3045, 3051, 3218, 3260, 3262, 3356};
    return inUse.contains(number);
}

// The order of the tests decides the wording, and an error that none of them knows keeps its own
// description.
QString reasonFor(const VbError& error, const QString& path, const QString& table) {
    if (error.number() == daoerr::FileNotFound)
        return QStringLiteral("the file %1 was not found").arg(path);
    if (isInUse(error.number()))
        return QStringLiteral("another program is using it");
    if (error.number() == daoerr::FieldTooSmall)
        return QStringLiteral("a new path would be too long for its field in %1").arg(table);
    if (error.number() == daoerr::TableNotFound)
        return QStringLiteral("it has no table %1").arg(table);
    return error.description();
}

PicturePathOutcome rewriteFile(const PictureFile& file, const QString& oldFolder,
                               const QString& newFolder) {
    PicturePathOutcome outcome{QLatin1String(file.name), 0, {}};
    const QString path = vb::Trim(pathSetting(QLatin1String(file.setting)));
    // An empty setting counts as a failure of this file, and no database is opened.
    if (path.isEmpty()) {
        outcome.failure =
            QStringLiteral("its path setting %1 is empty").arg(QLatin1String(file.setting));
        return outcome;
    }
    // Declared outside the try block so that the handler can name the table being worked on; it is
    // still empty if opening the file fails.
    QString table;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        FileTransaction transaction(db);
        for (const PictureTable& pictures : file.tables) {
            table = QLatin1String(pictures.name);
            outcome.changed += rewriteTable(db, pictures, oldFolder, newFolder);
        }
        transaction.commit();
    } catch (const VbError& error) {
        // Tables done before the error have already been counted, but their changes were never
        // committed. If CONTACTS gave 12 and CONTACTDATA then fails, the file reports 0.
        outcome.changed = 0;
        outcome.failure = reasonFor(error, path, table);
    }
    return outcome;
}

} // namespace

// Replaces each occurrence of the old folder that stands as whole path parts, ignoring case. From
// C:\Pics to D:\Photos, "c:\pics\a.jpg" becomes "D:\Photos\a.jpg", while "C:\PicsOld\a.jpg" stays
// because the match does not end at a separator.
QString ReplacePictureFolder(const QString& stored, const QString& oldFolder,
                             const QString& newFolder) {
    // An empty text is found at every position and has no length, so the scan below could stand
    // still for ever.
    if (oldFolder.isEmpty())
        return stored;
    // An old folder such as \Pics brings its own boundary: in "C:\Pics\a.jpg" the character before
    // the match is a colon, yet the match counts.
    const bool oldStartsAtSeparator = isSeparator(oldFolder.front());
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = stored.indexOf(oldFolder, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const qsizetype end = at + oldFolder.size();
        const bool wholeStart = at == 0 || oldStartsAtSeparator || isSeparator(stored[at - 1]);
        const bool wholeEnd = end == stored.size() || isSeparator(stored[end]);
        if (wholeStart && wholeEnd) {
            // The scan goes on behind the match in the stored text, not in the result, so a new
            // folder that contains the old one, such as C:\Pics\Old for C:\Pics, is not replaced
            // again.
            result += stored.mid(from, at - from) + newFolder;
            from = end;
        } else {
            // After a match that is not whole, only one character is passed over, so that an
            // overlapping match is still found. Both branches move forward, which ends the loop.
            result += stored.mid(from, at + 1 - from);
            from = at + 1;
        }
    }
    return result + stored.mid(from);
}

// A separate check for callers, as RewritePicturePaths takes the folders as given. Both must have
// at least five characters and no separator at the end: "C:\A" is refused, "C:\AB" is accepted.
// The test for empty comes first because back() needs a character.
bool PictureFoldersAcceptable(const QString& oldFolder, const QString& newFolder) {
    for (const QString& folder : {oldFolder, newFolder}) {
        if (folder.isEmpty() || isSeparator(folder.back()) || vb::Trim(folder).isEmpty() ||
            folder.size() <= 4)
            return false;
    }
    return true;
}

std::vector<PicturePathOutcome> RewritePicturePaths(const QString& oldFolder,
                                                    const QString& newFolder) {
    // Gets one outcome per listed file, failed or not, in the order of the list.
    std::vector<PicturePathOutcome> outcomes;
    for (const PictureFile& file : pictureFiles())
        outcomes.push_back(rewriteFile(file, oldFolder, newFolder));
    return outcomes;
}

QString PicturePathSummary(const std::vector<PicturePathOutcome>& outcomes) {
    QStringList lines;
    for (const PicturePathOutcome& outcome : outcomes) {
        QString state;
        // A failure goes before the count, since a failed file also has a count of 0 and would
        // otherwise read as "nothing to change". A good line reads "CONTACTS.MDB: changed (3
        // paths)".
        if (!outcome.failure.isEmpty())
            state = QStringLiteral("left as it was: ") + outcome.failure;
        else if (outcome.changed == 0)
            state = QStringLiteral("nothing to change");
        else if (outcome.changed == 1)
            state = QStringLiteral("changed (1 path)");
        else
            state = QStringLiteral("changed (%1 paths)").arg(outcome.changed);
        lines << outcome.file + QStringLiteral(": ") + state;
    }
    return QStringLiteral("Picture paths by database file:\r\n\r\n") +
           lines.join(QStringLiteral("\r\n"));
}
