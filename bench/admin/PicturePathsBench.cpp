// The picture-path rewrite over the whole suite with 50 000 album rows,
// spread over the six album tables, every slot of every row in the folder
// being moved; each run moves the paths back and forth between two folders.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/admin/PicturePaths.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kAlbumRows = 50000;

// A table is named with its database and its number of picture columns, PICFILE1 up to PICFILE
// followed by slots.
struct AlbumTable {
    SuiteFile file;
    const char* name;
    int slots;
};

constexpr AlbumTable albumTables[] = {
    {SuiteFile::Contacts, "CONTACTDATA", 6},  {SuiteFile::HowTo, "GENERALHEALTH", 10},
    {SuiteFile::HowTo, "VEHICLEPICTURES", 6}, {SuiteFile::Profile, "PROFILEDATA", 6},
    {SuiteFile::Sports, "PERSONAL", 10},      {SuiteFile::Garden, "GARDENDATA", 6},
};

void fillAlbums(const SuiteDatabasePaths& paths) {
    // Whole division gives 8 333 rows a table, 49 998 in all. Over the 44 slots of the six tables
    // that makes 366 652 paths.
    const int perTable = kAlbumRows / int(std::size(albumTables));
    for (const AlbumTable& table : albumTables) {
        dao::Database db = dao::DBEngine::OpenDatabase(paths[table.file]);
        db.Execute(QStringLiteral("BEGIN"));
        QStringList fields, marks;
        dao::Params values;
        // Column names, marks and values grow together, so the nth mark always gets the value for
        // the nth column.
        for (int slot = 1; slot <= table.slots; ++slot) {
            fields << QStringLiteral("[PICFILE%1]").arg(slot);
            marks << QStringLiteral("?");
            // The path must begin with the folder that the first run moves from, or that run would
            // find nothing to change.
            values.push_back(QStringLiteral("C:\\Pictures A\\album\\picture %1.jpg").arg(slot));
        }
        const QString insert =
            QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                .arg(QLatin1String(table.name), fields.join(','), marks.join(','));
        for (int row = 0; row < perTable; ++row)
            db.Execute(insert, values);
        db.Execute(QStringLiteral("COMMIT"));
        db.Close();
    }
}

void BM_PicturePathRewriteAcrossTheSuite(benchmark::State& state) {
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    const SuiteDatabasePaths paths = SuiteDatabasePaths::inFolder(folder.path());
    CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy"));
    SettingsFilePath = folder.filePath(QStringLiteral("ZQM.ini"));
    // RewritePicturePaths is passed just the two folder names, so the place of every database is
    // written to the settings file beforehand.
    for (int i = 0; i < SuiteFileCount; ++i) {
        QString path = paths[static_cast<SuiteFile>(i)];
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      SuiteSettingsKey(static_cast<SuiteFile>(i)), path);
    }
    fillAlbums(paths);
    QString from = QStringLiteral("C:\\Pictures A");
    QString to = QStringLiteral("D:\\Pictures B");
    for (auto _ : state) {
        RewritePicturePaths(from, to);
        // After a run the paths lie in the other folder, so the next must go the opposite way.
        // Four runs end where they began.
        std::swap(from, to);
    }
}
BENCHMARK(BM_PicturePathRewriteAcrossTheSuite)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
