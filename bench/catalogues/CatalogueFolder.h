#pragma once

// A program folder for one of the books, movies and music programs with a
// number of records, their titles over every letter (accented ones too) and
// digit, 400 people, 40 categories, 10 ratings and 4 media; and the
// program's start form.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

// What sets one catalogue program's folder apart.
struct CatalogueProgram {
    const char* code;
    const char* fileName;
    const char* table;
    SuiteFile schema;
    QString* databasePath;
    const char* splashKey;
    const char* person; // the people's field
    const char* medium; // a short list's field
};

inline const CatalogueProgram kBooks{"K",          "BOOKS.MDB",         "BOOKS",  SuiteFile::Books,
                                     &BooksDBPath, "BooksSplashScreen", "AUTHOR", "PUBLISHER"};
inline const CatalogueProgram kMovies{
    "V",          "MOVIES.MDB",        "MOVIES",   SuiteFile::Movies,
    &MovieDBPath, "MovieSplashScreen", "DIRECTOR", "MEDIA"};
inline const CatalogueProgram kMusic{"U",          "MUSIC.MDB",         "MUSIC",  SuiteFile::Music,
                                     &MusicDBPath, "MusicSplashScreen", "ARTIST", "TYPE"};

class CatalogueFolder {
public:
    CatalogueFolder(const CatalogueProgram& program, int records)
        : program_(program), path_(dir_.filePath(QLatin1String(program.fileName))) {
        use();
        CreateDatabase(SuiteDatabaseInstance(program.schema, 336), path_);
        dao::Database db = dao::DBEngine::OpenDatabase(path_);
        dao::DBEngine::Workspaces().BeginTrans();
        // Some titles begin with an accented letter, as names and words of
        // other languages do.
        const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\u00C0\u00C9"
                                                "\u00CE\u00D6\u00DC\u00E9\u00E7");
        const QString insert =
            QStringLiteral("INSERT INTO [%1] ([ID],[TITLE],[%2],[CATEGORY],[RATING],[%3],"
                           "[COMMENTS]) VALUES (?,?,?,?,?,?,?)")
                .arg(QLatin1String(program.table), QLatin1String(program.person),
                     QLatin1String(program.medium));
        for (int i = 1; i <= records; ++i)
            db.Execute(insert, {dao::Value(i),
                                dao::Value(initials[(i * 7) % initials.size()] +
                                           QStringLiteral("ook number %1").arg(i)),
                                dao::Value(QStringLiteral("Person %1").arg(i % 400)),
                                dao::Value(QStringLiteral("Category %1").arg(i % 40)),
                                dao::Value(QStringLiteral("%1 stars").arg(i % 10)),
                                dao::Value(QStringLiteral("M%1").arg(i % 4)),
                                dao::Value(QStringLiteral("A fine one."))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        CurrentCategory = QLatin1String(program_.code);
        *program_.databasePath = path_;
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        QString hidden = QStringLiteral("False");
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      QLatin1String(program_.splashKey), hidden);
    }
    const QString& path() const { return path_; }

private:
    const CatalogueProgram& program_;
    QTemporaryDir dir_;
    QString path_;
};

class BooksStart : public frmCatalogueStart {
public:
    BooksStart() : frmCatalogueStart(QStringLiteral("K")) {}
};
