#include "platform/services/SuiteInstance.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "tests/programs/catalogues/CatalogueFixture.h"
#include "tests/support/DamagedPages.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramStart.h"

#include <QFile>

namespace {

class CatalogueStart : public CatalogueFixture {
protected:
    ~CatalogueStart() override { stop(); }
    // The start as the program runs it; null when it ended.
    frmCatalogue* start(const Catalogue& c) {
        start_ = std::make_unique<frmCatalogueStart>(QLatin1String(c.code));
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->catalogueWindow();
    }
    void stop() {
        if (start_ && start_->catalogueWindow())
            start_->catalogueWindow()->close();
        start_.reset();
        HandOffRecord = {};
    }
    int rows(const Catalogue& c, const char* table) {
        return column(c, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table)))
            .value(0)
            .toInt();
    }
    std::unique_ptr<frmCatalogueStart> start_;
};

TEST_F(CatalogueStart, ASecondCopyEndsTheBooksSilentlyAndTheOthersWithTheirMessage) {
    const struct {
        const char* code;
        const char* program;
        const char* message; // none: silent
    } cases[] = {{"K", "VelmoBooks", nullptr},
                 {"V", "VelmoMovies", "Velmo Movies is already running"},
                 {"U", "VelmoMusic", "Velmo Music is already running"}};
    for (const auto& c : cases) {
        dialogs_.messages.clear();
        SuiteInstance running{QLatin1String(c.program)};
        ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
        frmCatalogueStart start{QLatin1String(c.code)};
        EXPECT_FALSE(start.Form_Load()) << c.program;
        if (c.message) {
            ASSERT_EQ(dialogs_.messages.size(), 1u) << c.program;
            EXPECT_EQ(dialogs_.messages[0].prompt, c.message);
        } else {
            EXPECT_TRUE(dialogs_.messages.empty());
        }
    }
}

// No file at the set path: the path is rewritten to the program folder's
// file, made at 336 with its tables and one sample; the splash stays hidden;
// an empty date format gets the short form.
TEST_F(CatalogueStart, AFreshFolderGetsEachDatabaseWithItsSampleAndNoSplash) {
    const struct {
        const Catalogue* catalogue;
        const char* splashKey;
        const char* pathKey;
    } cases[] = {{&kBooks, "BooksSplashScreen", "BooksDBPath"},
                 {&kMovies, "MovieSplashScreen", "MovieDBPath"},
                 {&kMusic, "MusicSplashScreen", "MusicDBPath"}};
    for (const auto& c : cases) {
        setting(c.splashKey, "False");
        setting(c.pathKey, folder_.file("gone/X.MDB"));
        setting("DateDisplay", "");
        dialogs_.answer(vbYes); // a new database in the program folder
        frmCatalogue* main = start(*c.catalogue);
        ASSERT_NE(main, nullptr) << c.pathKey;
        EXPECT_FALSE(start_->isVisible());
        EXPECT_EQ(CurrentCategory, c.catalogue->code);
        EXPECT_FALSE(DateDisplay.isEmpty());
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", c.pathKey, ""),
                  folder_.file(c.catalogue->fileName));
        EXPECT_EQ(GetDatabaseVersion(*c.catalogue->path), 336);
        EXPECT_EQ(rows(*c.catalogue, c.catalogue->table), 1) << c.pathKey;
        stop();
    }
    EXPECT_EQ(rows(kMusic, "Tracks"), 0);
}

// Own rows stay; a file older than 336 or without its version table is
// rebuilt keeping them; a newer file is not touched; an emptied table gets
// the sample again.
TEST_F(CatalogueStart, OldFilesAreRebuiltKeepingTheirRowsAndAnEmptiedTableGetsTheSample) {
    const struct {
        short version; // 0: no Database Info table
        bool ownRow;
        short versionAfter;
        const char* title; // the one row after the start
    } cases[] = {{339, true, 339, "OWN"},
                 {335, true, 336, "OWN"},
                 {0, true, 336, "OWN"},
                 {336, false, 336, nullptr}};
    for (const Catalogue* catalogue : kCatalogues) {
        for (const auto& c : cases) {
            QFile::remove(*catalogue->path);
            createDatabase(*catalogue);
            if (c.version == 0) {
                dao::Database db = dao::DBEngine::OpenDatabase(*catalogue->path);
                db.Execute(QStringLiteral("DROP TABLE [Database Info]"));
                db.Close();
            } else {
                SetDatabaseVersion(*catalogue->path, c.version);
            }
            if (c.ownRow)
                add(*catalogue, {{"TITLE", "OWN"}});
            ASSERT_NE(start(*catalogue), nullptr);
            const QStringList titles = column(
                *catalogue,
                QStringLiteral("SELECT [TITLE] FROM [%1]").arg(QLatin1String(catalogue->table)));
            ASSERT_EQ(titles.size(), 1) << catalogue->table << c.version;
            if (c.title)
                EXPECT_EQ(titles[0], c.title);
            else
                EXPECT_NE(titles[0], "");
            EXPECT_EQ(GetDatabaseVersion(*catalogue->path), c.versionAfter)
                << catalogue->table << c.version;
            stop();
        }
    }
}

// A current file damaged inside is named as damaged at the start and
// offered its backup, then a new file; answered No to both, the program ends
// and nothing is written to the file.
TEST_F(CatalogueStart, ADamagedFileIsOfferedItsBackupAndNothingIsWrittenToIt) {
    createDatabase(kBooks);
    SetDatabaseVersion(*kBooks.path, 336);
    for (int i = 0; i < 200; ++i)
        add(kBooks, {{"TITLE", QStringLiteral("Book %1 of a long shelf").arg(i)}});
    ASSERT_TRUE(QFile::copy(*kBooks.path, folder_.file("BOOKS.BAK")));
    ASSERT_TRUE(DamageEveryPageFromTheThird(*kBooks.path));
    const QByteArray damaged = wholeFileBytes(*kBooks.path);
    dialogs_.answer(vbNo).answer(vbNo);
    EXPECT_EQ(start(kBooks), nullptr);
    ASSERT_GE(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith(
        "Database was corrupted beyond repair.\r\nA backup has been found dated: "));
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith(
        "Database was corrupted beyond repair and should be recreated.\r\nIf you have a "
        "backup you should restore the file: " +
        *kBooks.path));
    EXPECT_EQ(wholeFileBytes(*kBooks.path), damaged);
}

} // namespace
