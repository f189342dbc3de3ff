#include "platform/dao/DBEngine.h"
#include "platform/forms/FolderList.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/PictureTools.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <QDir>

namespace {

struct Catalogue {
    const char* feature;
    const char* folder;
    const char* setting;
    const char* table;
    const char* titleField;
};

constexpr Catalogue catalogues[] = {
    {"Books", "BookPictures", "BooksDBPath", "BOOKS", "TITLE"},
    {"Inventory", "AssetPictures", "AssetsDBPath", "INVENTORY", "ITEM"},
    {"Movies", "MoviePictures", "MovieDBPath", "MOVIES", "TITLE"},
    {"Music", "MusicPictures", "MusicDBPath", "MUSIC", "TITLE"},
};

const Catalogue* catalogueOf(const QString& feature) {
    for (const Catalogue& catalogue : catalogues) {
        if (feature == QLatin1String(catalogue.feature))
            return &catalogue;
    }
    return nullptr;
}

// The title a picture gives its record: the name up to its first dot, with
// apostrophes stored as back-quotes; a name without a dot is its own title.
QString titleOfPicture(const QString& fileName) {
    const QString stored = ReplaceChars(fileName, QStringLiteral("'"), QStringLiteral("`"));
    const qsizetype dot = stored.indexOf(QLatin1Char('.'));
    return dot < 0 ? stored : stored.left(dot);
}

// The files of the folder itself, by name, without hidden files.
QStringList picturesIn(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists())
        throw VbError(vberr::PathNotFound, QStringLiteral("Path not found"));
    return RegularFileNames(dir, {}, QDir::Files, QDir::Name);
}

bool hasRecord(const dao::Database& db, const Catalogue& catalogue, const QString& path) {
    dao::Recordset same =
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [FILENAME]=?;")
                             .arg(QLatin1String(catalogue.table)),
                         dao::dbOpenSnapshot, {path});
    RefreshDbCache();
    return same[0].toLong() > 0;
}

} // namespace

int CreateRecordsFromPictures(const QString& feature) {
    const Catalogue* catalogue = catalogueOf(feature);
    if (!catalogue)
        return 0;
    const QString folder = programFile(QLatin1String(catalogue->folder));
    QString picture;
    int added = 0;
    bool kept = false;
    try {
        dao::Database db =
            dao::DBEngine::OpenDatabase(vb::Trim(pathSetting(QLatin1String(catalogue->setting))));
        // Each record as if saved on its own: a failing file ends the run,
        // and the records made before it stay.
        db.KeepingEarlierWrites(
            [&] {
                for (const QString& name : picturesIn(folder)) {
                    picture = QDir(folder).filePath(name);
                    if (hasRecord(db, *catalogue, picture))
                        continue;
                    db.Execute(QStringLiteral("INSERT INTO [%1] ([%2],[FILENAME]) VALUES (?,?);")
                                   .arg(QLatin1String(catalogue->table),
                                        QLatin1String(catalogue->titleField)),
                               {titleOfPicture(name), picture});
                    ++added;
                }
            },
            kept);
    } catch (const VbError& error) {
        MsgBox(error.description() + QLatin1Char(' ') + feature + QLatin1Char(' ') + picture,
               vbOKOnly);
        return kept ? added : 0;
    }
    return added;
}
