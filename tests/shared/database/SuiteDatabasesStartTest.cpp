// What later starts of the hub do to the files the first start made.

#include "shared/database/basDatabase.h"
#include "tests/shared/database/SuiteDatabasesFixture.h"

#include "tests/shared/database/DatabaseFixtures.h"
#include "tests/support/EngineFlushes.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <initializer_list>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr SuiteFile everyFile[] = {
    SuiteFile::Main,    SuiteFile::Garden,   SuiteFile::Books,     SuiteFile::Movies,
    SuiteFile::Music,   SuiteFile::Notes,    SuiteFile::HowTo,     SuiteFile::Recipe,
    SuiteFile::Sports,  SuiteFile::Contacts, SuiteFile::Accounts,  SuiteFile::Assets,
    SuiteFile::Profile, SuiteFile::Journal,  SuiteFile::Passwords,
};

struct TableOf {
    SuiteFile file;
    const char* table;
};

// Every table a start writes to, and a few it never touches.
constexpr TableOf watchedTables[] = {
    {SuiteFile::Main, "APPOINTMENTS"},   {SuiteFile::Main, "BILLS"},
    {SuiteFile::Main, "EVENTS"},         {SuiteFile::Main, "Setup"},
    {SuiteFile::Main, "SHOPPING"},       {SuiteFile::Main, "INVENTORY"},
    {SuiteFile::Assets, "INVENTORY"},    {SuiteFile::Accounts, "Accounts"},
    {SuiteFile::Accounts, "Setup"},      {SuiteFile::Accounts, "Bill"},
    {SuiteFile::Accounts, "Income"},     {SuiteFile::Accounts, "tblInvoiceDetails"},
    {SuiteFile::HowTo, "HowTo"},         {SuiteFile::HowTo, "Health"},
    {SuiteFile::HowTo, "GeneralHealth"}, {SuiteFile::HowTo, "HealthVisits"},
    {SuiteFile::HowTo, "MotorVehicle"},  {SuiteFile::Movies, "MOVIES"},
    {SuiteFile::Books, "BOOKS"},         {SuiteFile::Music, "MUSIC"},
    {SuiteFile::Recipe, "Recipe"},       {SuiteFile::Recipe, "Ingredients"},
    {SuiteFile::Sports, "General"},      {SuiteFile::Sports, "Personal"},
    {SuiteFile::Contacts, "Contacts"},   {SuiteFile::Contacts, "ContactData"},
    {SuiteFile::Garden, "Garden"},       {SuiteFile::Profile, "PROFILE"},
    {SuiteFile::Profile, "ProfileData"}, {SuiteFile::Notes, "Notes"},
    {SuiteFile::Journal, "Journal"},     {SuiteFile::Passwords, "PASSWORDS"},
};

QString folderOf(const QString& path) {
    return QDir(QFileInfo(path).absolutePath()).canonicalPath();
}

// The syncs and renames that put files of one folder in place, in order:
// "sync .NAME.XXXXXX", "rename .NAME.XXXXXX NAME". Every call is passed on.
// Syncs come from several threads at once.
class PlacementCalls final : public FileCommitCalls {
public:
    explicit PlacementCalls(const QString& folder) : folder_(QDir(folder).canonicalPath()) {}

    int sync(int fd) override {
        const QString file = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (folderOf(file) == folder_) {
            const std::lock_guard<std::mutex> one(recording_);
            calls << QStringLiteral("sync ") + QFileInfo(file).fileName();
        }
        return next_.sync(fd);
    }
    int rename(const char* from, const char* to) override {
        const QString target = QFile::decodeName(to);
        const std::lock_guard<std::mutex> one(recording_);
        if (folderOf(target) == folder_)
            calls << QStringLiteral("rename ") + QFileInfo(QFile::decodeName(from)).fileName() +
                         QLatin1Char(' ') + QFileInfo(target).fileName();
        return next_.rename(from, to);
    }

    QStringList calls;

private:
    const QString folder_;
    std::mutex recording_;
    FileCommitCalls& next_ = FileCommitSeam::get();
    const FileCommitSeam::Override override_{*this};
};

class SuiteStart : public SuiteFolder {
protected:
    std::vector<int> counts() const {
        std::vector<int> result;
        for (const TableOf& t : watchedTables)
            result.push_back(count(t.file, QString::fromLatin1(t.table)));
        return result;
    }

    std::int64_t version(SuiteFile file) const {
        return isProtected(file) ? GetProtectedDatabaseVersion(paths[file])
                                 : GetDatabaseVersion(paths[file]);
    }

    void stamp(SuiteFile file, std::int64_t value) const {
        if (isProtected(file))
            SetProtectedDatabaseVersion(paths[file], value);
        else
            SetDatabaseVersion(paths[file], value);
    }

    // Rows of the user's own in files of every kind, plain and protected.
    void addUsersRows() const {
        execute(SuiteFile::Main, QStringLiteral("INSERT INTO [TODO] ([ToDo]) VALUES ('Call Sam')"));
        execute(SuiteFile::Contacts,
                QStringLiteral("INSERT INTO [Contacts] ([Fullname]) VALUES ('My Friend')"));
        execute(SuiteFile::Journal,
                QStringLiteral("INSERT INTO [Journal] ([NOTES]) VALUES ('Dear diary')"));
        execute(SuiteFile::Assets,
                QStringLiteral("INSERT INTO [Pictures] ([ID], [PICFILE10]) VALUES (7, 'x.jpg')"));
    }

    void expectUsersRows() const {
        EXPECT_EQ(column(SuiteFile::Main, "SELECT [ToDo] FROM [TODO]"), QStringList{"Call Sam"});
        EXPECT_TRUE(
            column(SuiteFile::Contacts, "SELECT [Fullname] FROM [Contacts]").contains("My Friend"));
        EXPECT_EQ(column(SuiteFile::Journal, "SELECT [NOTES] FROM [Journal]"),
                  QStringList{"Dear diary"});
        EXPECT_EQ(column(SuiteFile::Assets, "SELECT [PICFILE10] FROM [Pictures] WHERE [ID] = 7"),
                  QStringList{"x.jpg"});
    }
};

TEST_F(SuiteStart, FirstStartCreatesEveryFileWithoutAWord) {
    start();
    for (SuiteFile file : everyFile)
        EXPECT_TRUE(QFileInfo(paths[file]).isFile()) << paths[file].toStdString();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SuiteStart, ASecondStartAddsNothing) {
    start();
    addUsersRows();
    const std::vector<int> before = counts();
    start();
    EXPECT_EQ(counts(), before);
    expectUsersRows();
}

TEST_F(SuiteStart, AnOlderMainDatabaseResynchronisesEveryFileKeepingEveryRow) {
    start();
    addUsersRows();
    for (SuiteFile file : everyFile)
        stamp(file, 300);
    stamp(SuiteFile::Main, 338);
    const std::vector<int> before = counts();

    start();

    for (SuiteFile file : everyFile) {
        EXPECT_EQ(version(file), 339) << paths[file].toStdString();
        // The rebuild backs every file up before it touches it.
        const QFileInfo info(paths[file]);
        EXPECT_TRUE(QFileInfo(info.path() + "/" + info.completeBaseName() + ".BAK").isFile())
            << paths[file].toStdString();
    }
    EXPECT_EQ(counts(), before);
    expectUsersRows();
    EXPECT_TRUE(dialogs.messages.empty());
    // Every backup is one whole file: no journal lies beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.BAK-*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

// Files a newer version of the program made are named in one message and left
// as they are: neither rebuilt nor stamped with this version.
TEST_F(SuiteStart, FilesOfANewerVersionAreNamedOnceAndKeepTheirVersion) {
    start();
    addUsersRows();
    // Versions beyond a 16-bit number among them: read whole, never as 100 or -32768.
    for (const std::int64_t newer : {400, 32768, 65636, 99999}) {
        SCOPED_TRACE(newer);
        dialogs.messages.clear();
        stamp(SuiteFile::Main, 338); // the full upgrade is due
        stamp(SuiteFile::Books, newer);
        stamp(SuiteFile::Journal, newer);
        start();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt,
                  QStringLiteral("These files were made by a newer version of the program, so "
                                 "they were left as they are:\r\n") +
                      paths[SuiteFile::Books] + QStringLiteral("\r\n") + paths[SuiteFile::Journal]);
        EXPECT_EQ(version(SuiteFile::Books), newer);
        EXPECT_EQ(version(SuiteFile::Journal), newer);
        EXPECT_EQ(version(SuiteFile::Main), 339);
        EXPECT_EQ(version(SuiteFile::Contacts), 339);
        expectUsersRows();
    }
}

// Cancel at the question about a file in use closes the program: the start
// ends there, having asked once and named the file, and upgrades nothing more.
TEST_F(SuiteStart, CancelAtAFileInUseEndsTheStart) {
    start();
    stamp(SuiteFile::Main, 338);
    HoldingProcess holder(paths[SuiteFile::Garden]);
    dialogs.answer(vbCancel);
    const bool goesOn = CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy"));
    holder.release();
    EXPECT_FALSE(goesOn);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(paths[SuiteFile::Garden]))
        << dialogs.messages[0].prompt.toStdString();
    EXPECT_EQ(dialogs.messages[0].flags, vbExclamation | vbRetryCancel);
    EXPECT_EQ(version(SuiteFile::Main), 338);
}

TEST_F(SuiteStart, CurrentMainDatabaseLeavesTheOtherVersionsAlone) {
    start();
    stamp(SuiteFile::Books, 336);
    start();
    EXPECT_EQ(version(SuiteFile::Books), 336);
}

TEST_F(SuiteStart, AMissingFileIsCreatedAndFilledAlone) {
    start();
    QFile::remove(paths[SuiteFile::Sports]);
    const int accounts = count(SuiteFile::Accounts, "Accounts");
    start();
    EXPECT_EQ(version(SuiteFile::Sports), 339);
    EXPECT_EQ(column(SuiteFile::Sports, "SELECT [IDNUM] FROM [Personal]"),
              column(SuiteFile::Sports, "SELECT [ID] FROM [General]"));
    EXPECT_EQ(count(SuiteFile::Accounts, "Accounts"), accounts);
}

// A file the start makes reaches the disk whole, rows and all, as one
// flushed copy: the engine flushes no journal nor file in the folder, on a
// first start as on a start that finds one file missing.
TEST_F(SuiteStart, MadeFilesGetTheirRowsBeforeTheyAreInPlace) {
    struct Case {
        const char* name;
        std::optional<SuiteFile> removed; // none: the first start
    };
    for (const Case& c :
         {Case{"first start", std::nullopt}, Case{"books missing", SuiteFile::Books}}) {
        SCOPED_TRACE(c.name);
        if (c.removed)
            QFile::remove(paths[*c.removed]);
        QStringList flushed;
        {
            const EngineFlushes counter(folder.path());
            start();
            for (const auto& [name, count] : counter.byFile())
                flushed << QStringLiteral("%1: %2").arg(name).arg(count);
        }
        EXPECT_TRUE(flushed.isEmpty()) << flushed.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(count(SuiteFile::Books, "BOOKS"), 1);
        EXPECT_EQ(count(SuiteFile::Main, "Setup"), 1);
        EXPECT_EQ(version(SuiteFile::Main), SuiteVersion);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The first start's upgrade backs up every file it finds; a file it made
// itself is backed up as made, its tables empty, before its rows.
// The start's flushes come at one moment, so that a busy disk makes it wait
// once rather than once per file: each file it makes, and each backup, is
// synced before the first of them takes its place.
TEST_F(SuiteStart, AFirstStartFlushesEveryFileBeforeItPutsAnyInPlace) {
    QStringList calls;
    {
        const PlacementCalls recorder(folder.path());
        start();
        calls = recorder.calls;
    }
    const QString trace = calls.join(QStringLiteral("\n"));
    const QStringList renames = calls.filter(QRegularExpression(QStringLiteral("^rename ")));
    EXPECT_EQ(renames.size(), 2 * SuiteFileCount - 1) << trace.toStdString();
    for (const QString& rename : renames) {
        const QString written = rename.section(QLatin1Char(' '), 1, 1);
        EXPECT_TRUE(calls.indexOf(QStringLiteral("sync ") + written) >= 0 &&
                    calls.indexOf(QStringLiteral("sync ") + written) < calls.indexOf(renames[0]))
            << rename.toStdString() << "\n"
            << trace.toStdString();
    }
    EXPECT_EQ(version(SuiteFile::Main), SuiteVersion);
    EXPECT_EQ(count(SuiteFile::Books, "BOOKS"), 1);
}

// A file whose flush is refused is reported once; the files made before it
// are in place and whole, it and those after it are not there at all, half
// made or hidden, and the next start makes them.
TEST_F(SuiteStart, AFlushRefusedAtTheFirstStartLeavesNoFileHalfMade) {
    {
        const FailingCommit refused(FailingCommit::Call::Sync, EIO, QStringLiteral("MUSIC.MDB"));
        start();
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("MUSIC.MDB")))
        << dialogs.messages[0].prompt.toStdString();
    const QStringList names =
        QDir(folder.path())
            .entryList({QStringLiteral("*.MDB"), QStringLiteral("*.BAK"), QStringLiteral(".*")},
                       QDir::Files | QDir::Hidden);
    EXPECT_EQ(names.filter(
                  QRegularExpression(QStringLiteral("^(GARDEN|BOOKS|MOVIES|MUSIC)\\.(MDB|BAK)$"))),
              (QStringList{"BOOKS.BAK", "BOOKS.MDB", "GARDEN.BAK", "GARDEN.MDB", "MOVIES.BAK",
                           "MOVIES.MDB", "MUSIC.BAK"}));
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("\\.MDB$"))).size(), 3)
        << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(names.filter(QRegularExpression(QStringLiteral("^\\."))).isEmpty())
        << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(count(SuiteFile::Books, "BOOKS"), 1);

    dialogs.messages.clear();
    start();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(count(SuiteFile::Music, "MUSIC"), 1);
    EXPECT_EQ(version(SuiteFile::Main), SuiteVersion);
}

TEST_F(SuiteStart, AFirstStartBacksUpEachFileAsMade) {
    start();
    const auto backupOf = [&](SuiteFile file) -> QString {
        const QFileInfo info(paths[file]);
        return info.path() + "/" + info.completeBaseName() + ".BAK";
    };
    EXPECT_FALSE(QFileInfo::exists(backupOf(SuiteFile::Main)));
    EXPECT_EQ(fixtures::column(backupOf(SuiteFile::Garden), "SELECT COUNT(*) FROM [Garden]"),
              QStringList{"0"});
    EXPECT_EQ(GetDatabaseVersion(backupOf(SuiteFile::Garden)), SuiteVersion);
    EXPECT_EQ(count(SuiteFile::Garden, "Garden"), 1);
    EXPECT_EQ(GetProtectedDatabaseVersion(backupOf(SuiteFile::Journal)), SuiteVersion);
    EXPECT_EQ(QFileInfo(backupOf(SuiteFile::Garden)).permissions(),
              QFileInfo(paths[SuiteFile::Garden]).permissions());
}

// Without its main database, a suite whose other files are there is brought
// up to date whole; the new main database is stamped once that is done.
TEST_F(SuiteStart, AMissingMainDatabaseUpgradesTheFilesThereKeepingTheirRows) {
    start();
    addUsersRows();
    stamp(SuiteFile::Contacts, 300);
    QFile::remove(paths[SuiteFile::Main]);
    start();
    EXPECT_EQ(version(SuiteFile::Contacts), SuiteVersion);
    EXPECT_EQ(version(SuiteFile::Main), SuiteVersion);
    EXPECT_TRUE(
        column(SuiteFile::Contacts, "SELECT [Fullname] FROM [Contacts]").contains("My Friend"));
    EXPECT_EQ(count(SuiteFile::Main, "Setup"), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SuiteStart, BlankNamesBecomeUnidentified) {
    start();
    struct Case {
        SuiteFile file;
        const char* table;
        const char* field;
    };
    const Case cases[] = {
        {SuiteFile::Sports, "General", "USERNAME"},
        {SuiteFile::HowTo, "Health", "USERNAME"},
        {SuiteFile::Garden, "Garden", "PlantName"},
        {SuiteFile::HowTo, "MotorVehicle", "VEHICLEMAKE"},
        {SuiteFile::Profile, "PROFILE", "Surname"},
    };
    for (const Case& c : cases) {
        const QString insert =
            QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (?)").arg(c.table, c.field);
        execute(c.file, insert, {dao::Value()});
        execute(c.file, insert, {QStringLiteral("   ")});
        execute(c.file, insert, {QStringLiteral(" A ")});
    }
    start();
    for (const Case& c : cases) {
        const QStringList names =
            column(c.file, QStringLiteral("SELECT [%2] FROM [%1]").arg(c.table, c.field));
        EXPECT_EQ(names.count("Unidentified"), 2) << c.table;
        EXPECT_EQ(names.count(" A "), 1) << c.table;
    }
}

// A table the user emptied gets its sample rows again, and the rows that
// depend on them follow the new IDs, never the old fixed ones.
TEST_F(SuiteStart, EmptiedTablesGetSamplesLinkedToTheNewRows) {
    start();
    execute(SuiteFile::Contacts, "DELETE FROM [Contacts]");
    execute(SuiteFile::Contacts, "DELETE FROM [ContactData]");
    execute(SuiteFile::Profile, "DELETE FROM [PROFILE]");
    execute(SuiteFile::Sports, "DELETE FROM [General]");
    execute(SuiteFile::HowTo, "DELETE FROM [Health]");
    execute(SuiteFile::Recipe, "DELETE FROM [Recipe]");
    start();
    EXPECT_EQ(column(SuiteFile::Contacts, "SELECT [ID] FROM [ContactData]"),
              column(SuiteFile::Contacts, "SELECT [ID] FROM [Contacts] WHERE [Private]"));
    EXPECT_EQ(column(SuiteFile::Contacts, "SELECT [ID] FROM [ContactData]"), QStringList{"4"});
    // The example profiles, golfer and person come back; album and visit
    // tables that still hold the earlier rows get no example row beside them.
    EXPECT_EQ(count(SuiteFile::Profile, "PROFILE"), 4);
    EXPECT_EQ(count(SuiteFile::Sports, "General"), 1);
    EXPECT_EQ(count(SuiteFile::HowTo, "Health"), 1);
    const std::pair<SuiteFile, const char*> keptAlone[] = {{SuiteFile::Profile, "ProfileData"},
                                                           {SuiteFile::Sports, "Personal"},
                                                           {SuiteFile::HowTo, "GeneralHealth"},
                                                           {SuiteFile::HowTo, "HealthVisits"}};
    for (const auto& [file, table] : keptAlone)
        EXPECT_EQ(count(file, QString::fromLatin1(table)), 1) << table;
    EXPECT_EQ(column(SuiteFile::Recipe, "SELECT DISTINCT [ID] FROM [Ingredients]"),
              (QStringList{"1", "2"}));
    EXPECT_EQ(count(SuiteFile::Recipe, "Ingredients"), 16);

    // Both tables emptied: the album belongs to the new fourth profile, and
    // to the new golfer.
    for (const char* table : {"PROFILE", "ProfileData"})
        execute(SuiteFile::Profile, QStringLiteral("DELETE FROM [%1]").arg(table));
    for (const char* table : {"General", "Personal"})
        execute(SuiteFile::Sports, QStringLiteral("DELETE FROM [%1]").arg(table));
    start();
    EXPECT_EQ(column(SuiteFile::Sports, "SELECT [IDNUM] FROM [Personal]"),
              column(SuiteFile::Sports, "SELECT [ID] FROM [General]"));
    EXPECT_EQ(column(SuiteFile::Profile, "SELECT [ID] FROM [ProfileData] WHERE [ID] = 12 AND "
                                         "[USERNAME] = 'Ada Louise Tallis'"),
              column(SuiteFile::Profile, "SELECT [ID] FROM [PROFILE] ORDER BY [ID]").mid(3));
}

TEST_F(SuiteStart, ContactsWithoutAnAlbumGetNoneAttached) {
    start();
    execute(SuiteFile::Contacts, "DELETE FROM [ContactData]");
    start();
    EXPECT_EQ(count(SuiteFile::Contacts, "ContactData"), 0);
}

TEST_F(SuiteStart, DatesFollowTheUsersDateOrder) {
    struct Case {
        DateOrder order;
        const char* birthday;
        const char* fiscalMonth;
    };
    for (const Case& c : {Case{DateOrder::DayFirst, "01/10/1947", "July"},
                          Case{DateOrder::MonthFirst, "10/01/1947", "January"}}) {
        TempProgramFolder other;
        setProgramFolder(other.path());
        paths = SuiteDatabasePaths::inFolder(other.path());
        vb::setLocaleDateOrder(c.order);
        start();
        EXPECT_EQ(column(SuiteFile::Contacts, "SELECT [Birthday] FROM [Contacts] WHERE [Private]"),
                  QStringList{c.birthday});
        EXPECT_EQ(column(SuiteFile::Accounts, "SELECT [FiscalMonth] FROM [Setup]"),
                  QStringList{c.fiscalMonth});
        // Stored as dates, the fixed days read the same everywhere.
        EXPECT_EQ(column(SuiteFile::Main, "SELECT MONTH([DATE]) FROM [EVENTS] "
                                          "WHERE [EVENT] = 'FIRST MONOPOLY GAME SOLD'"),
                  QStringList{"12"});
    }
}

} // namespace
