#include "shared/database/SuiteDatabases.h"

#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/TableBuilders.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PrivateTemp.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Report = ConstructionErrorReport;
using BackupDate = BackupDateText;

struct FileDescription {
    const char* settingsKey;
    const char* fileName;
    std::vector<TableBuilder> builders;
    Report errorReport;
    BackupDate backupDate = BackupDate::GeneralDate;
    bool passwordProtected = false;
};

// One list of tables per file, whichever program synchronises it, so that
// no program's rebuild takes away another's tables or fields.
FileDescription describe(SuiteFile file) {
    switch (file) {
    case SuiteFile::Main:
        return {"DataPath",
                "VELMO.MDB",
                {CreateAppointmentsTable, CreateBillsTable, CreateEventsTable, CreateSubjectsTable,
                 CreateSetupTable, CreateMessagesTable, CreateInventoryTable, CreateUsersTable,
                 CreateFileBackupTable, CreateShoppingTable, CreateToDoTable, CreateProfileTable,
                 CreateProfileDataTable},
                Report::MessageThenDetails};
    case SuiteFile::Garden:
        return {"GardenDBPath",
                "GARDEN.MDB",
                {CreateGardenTable, CreateGardenDataTable},
                Report::DetailsOnly};
    case SuiteFile::Books:
        return {"BooksDBPath",
                "BOOKS.MDB",
                {CreateBooksTable},
                Report::DetailsOnly,
                BackupDate::ShortDate};
    case SuiteFile::Movies:
        return {"MovieDBPath",
                "MOVIES.MDB",
                {CreateMoviesTable},
                Report::DetailsOnly,
                BackupDate::ShortDate};
    case SuiteFile::Music:
        return {"MusicDBPath",
                "MUSIC.MDB",
                {CreateMusicTable, CreateTracksTable},
                Report::DetailsOnly,
                BackupDate::ShortDate};
    case SuiteFile::Notes:
        return {"NotesDBPath", "NOTES.MDB", {CreateNotesTable}, Report::DetailsOnly};
    case SuiteFile::HowTo:
        return {"HowToDBPath",
                "HOWTO.MDB",
                {CreateHowToTable, CreateGeneralHealthTable, CreateHealthTable,
                 CreateHealthDataTable, CreateHealthVisitsTable, CreateWeightTable,
                 CreateInjectionsTable, CreateMotorVehicleTable, CreateVehicleServiceDataTable,
                 CreateVehicleLogDataTable, CreateVehiclePicturesTable},
                Report::DetailsOnly};
    case SuiteFile::Recipe:
        return {"RecipeDBPath",
                "RECIPE.MDB",
                {CreateRecipeTable, CreateIngredientsTable, CreateIngredientConversionTable},
                Report::DetailsOnly};
    case SuiteFile::Sports:
        return {"SportsDBPath",
                "SPORTS.MDB",
                {CreateGeneralTable, CreatePersonalTable, CreateGolfTable},
                Report::DetailsOnly};
    case SuiteFile::Contacts:
        return {"ContactsDBPath",
                "CONTACTS.MDB",
                {CreateContactsTable, CreateContactDataTable, CreateCategoryTable},
                Report::DetailsOnly};
    case SuiteFile::Accounts:
        return {"AccountsDBPath",
                "ACCOUNTS.MDB",
                {CreateAccountsTable, CreateBillTable, CreateAccountsSetupTable,
                 CreatePaymentsTable, CreateInvoiceDetailsTable, CreateInvoiceTransactionsTable,
                 CreateIncomeTable, CreateReceiptsTable},
                Report::DetailsOnly};
    case SuiteFile::Assets:
        return {"AssetsDBPath",
                "ASSETS.MDB",
                {CreateAssetsInventoryTable, CreateAssetsPicturesTable},
                Report::MessageThenDetails};
    case SuiteFile::Profile:
        return {
            "ProfileDBPath",
            "PROFILE.MDB",
            {CreateProfileDbProfileTable, CreateProfileDbProfileDataTable, CreateProfileSoundTable},
            Report::MessageThenDetails};
    case SuiteFile::Journal:
        return {"DataJDBPath",           "DATAJ.MDB", {CreateJournalTable}, Report::DetailsOnly,
                BackupDate::GeneralDate, true};
    case SuiteFile::Passwords:
        return {"DataPDBPath",           "DATAP.MDB", {CreatePasswordsTable}, Report::DetailsOnly,
                BackupDate::GeneralDate, true};
    }
    return {};
}

constexpr SuiteFile allFiles[] = {
    SuiteFile::Main,    SuiteFile::Garden,   SuiteFile::Books,     SuiteFile::Movies,
    SuiteFile::Music,   SuiteFile::Notes,    SuiteFile::HowTo,     SuiteFile::Recipe,
    SuiteFile::Sports,  SuiteFile::Contacts, SuiteFile::Accounts,  SuiteFile::Assets,
    SuiteFile::Profile, SuiteFile::Journal,  SuiteFile::Passwords,
};

// The order in which missing files are created; the main database is left
// to the version test, which creates it with the full upgrade.
constexpr SuiteFile creationOrder[] = {
    SuiteFile::Garden,   SuiteFile::Books,   SuiteFile::Movies,    SuiteFile::Music,
    SuiteFile::Notes,    SuiteFile::HowTo,   SuiteFile::Recipe,    SuiteFile::Sports,
    SuiteFile::Contacts, SuiteFile::Journal, SuiteFile::Passwords, SuiteFile::Accounts,
    SuiteFile::Assets,   SuiteFile::Profile,
};

// Reports an error of one step of the start; the start goes on.
template <class Step> void reportingErrors(Step&& step) {
    try {
        step();
    } catch (const VbError& error) {
        ShowDatabaseError(error, QStringLiteral("CreateSuiteDatabases"));
    }
}

// One pass of the start over the files. A refusal of the file system (a full
// disk) ends the pass: the files after it would only fail the same way, and
// one cause gets one message.
class StartPass {
public:
    explicit StartPass(const SuiteDatabasePaths& paths) : paths_(paths) {}

    bool stopped() const { return stopped_; }
    // The user cancelled an update of a file in use, which closes the program.
    bool cancelled() const { return cancelled_; }
    // A file's synchronisation was cancelled or failed in this pass, so the
    // upgrade is not complete.
    bool unfinished() const { return unfinished_; }

    // The files the rest of this start leaves alone: the user cannot write
    // them, declined them, or was told what is wrong with them.
    void skip(SuiteFile file) { skipped_.push_back(file); }
    bool skipped(SuiteFile file) const {
        return std::find(skipped_.begin(), skipped_.end(), file) != skipped_.end();
    }

    // The files this pass made where none was, rows and all, to the current
    // definitions.
    bool made(SuiteFile file) const {
        return std::find(made_.begin(), made_.end(), file) != made_.end();
    }

    // Synchronises the file stamping version, a file it makes given its rows
    // by newFileRows and left for putMadeFilesInPlace; false when it was not
    // replaced.
    bool synchronise(SuiteFile file, std::int64_t version, Compaction compaction,
                     const NewFileRows& newFileRows) {
        if (stopped_ || skipped(file))
            return false;
        const bool missing = !QFileInfo(paths_[file]).isFile();
        const SyncEnd end = SynchroniseDatabase(SuiteDatabaseInstance(file, version), paths_[file],
                                                compaction, newFileRows, &madeFiles_);
        if (end == SyncEnd::Replaced && missing)
            made_.push_back(file);
        cancelled_ = end == SyncEnd::Cancelled;
        stopped_ = end == SyncEnd::FileError || cancelled_;
        unfinished_ = unfinished_ || end != SyncEnd::Replaced;
        // Declined or reported: the rest of the start leaves the file alone
        // rather than report it again.
        if (end != SyncEnd::Replaced)
            skip(file);
        return end == SyncEnd::Replaced;
    }

    // Where the files this pass makes, and their backups, wait for their place.
    FilesPutInPlaceTogether* madeFiles() { return &madeFiles_; }

    // Puts the files made so far in place at one moment. A refusal is
    // reported as the synchronisation reports it and ends the pass; the files
    // made before the refused one are in place.
    void putMadeFilesInPlace() {
        try {
            madeFiles_.putInPlace();
        } catch (const VbError& error) {
            runSteps({[&] { ShowDatabaseError(error, QStringLiteral("CreateDatabase")); }});
            stopped_ = true;
            unfinished_ = true;
        }
    }

private:
    const SuiteDatabasePaths& paths_;
    std::vector<SuiteFile> skipped_;
    std::vector<SuiteFile> made_;
    FilesPutInPlaceTogether madeFiles_;
    bool stopped_ = false;
    bool cancelled_ = false;
    bool unfinished_ = false;
};

// What a file this start makes is given in its working copy, so that it
// reaches the disk once, whole: its default and sample rows, each block's
// error reported and the next block run. A file made while the full upgrade
// is due is not rebuilt by it, being made to the current definitions; the
// backup the upgrade gives every file is taken of it as made, before its
// rows, into backups, where it waits for its place with the file.
NewFileRows newFileRows(SuiteFile file, const QString& path, const SampleContext& context,
                        FilesPutInPlaceTogether* backups) {
    return [=, &context](const dao::Database& working) {
        if (backups)
            BackUpDatabaseFile(working, path, backups);
        for (const SampleBlock& block : SuiteSampleBlocks())
            if (block.file == file)
                reportingErrors([&] { block.run(working, context); });
    };
}

void createMissingFiles(const SuiteDatabasePaths& paths, StartPass& pass,
                        const SampleContext& context, bool upgradeDue) {
    for (SuiteFile file : creationOrder) {
        if (!QFileInfo(paths[file]).isFile())
            pass.synchronise(
                file, SuiteVersion, Compaction::None,
                newFileRows(file, paths[file], context, upgradeDue ? pass.madeFiles() : nullptr));
    }
}

// What the start learns from an existing file, opened once, read only.
struct FileInspection {
    // A column the file's definitions name is still declared as an earlier
    // version of the database layer declared it, or a table lacks an index
    // its definition names.
    bool declaredByAnEarlierLayer = false;
    // The engine finds its pages damaged, or it is no database at all.
    bool damaged = false;
};

// A file that cannot be read otherwise (in use, a password) counts as
// current and whole: the synchronisation meets it in its own way.
FileInspection inspect(SuiteFile file, const QString& path) {
    const DatabaseInstance instance = SuiteDatabaseInstance(file);
    FileInspection found;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(
            path, false, true, instance.passwordProtected ? DatabaseConnectText() : QString());
        const auto outdated = [](const dao::TableDef& saved, const dao::TableDef& definition) {
            const auto outdatedColumn = [&](const dao::Field& field) {
                const dao::Field* column = saved.Fields().find(field.Name());
                return column && column->declarationOutdated();
            };
            return std::any_of(definition.Fields().begin(), definition.Fields().end(),
                               outdatedColumn) ||
                   TableLacksAnIndex(saved, definition);
        };
        found.damaged = dao::DBEngine::ConditionOf(db) == dao::FileCondition::Damaged;
        found.declaredByAnEarlierLayer = !found.damaged && AnyDefinedTable(db, instance, outdated);
        db.Close();
    } catch (const VbError& error) {
        // An encrypted file that is no database may only want another password.
        found.damaged =
            error.number() == 3049 || (error.number() == 3343 && !instance.passwordProtected &&
                                       !dao::IsPlainDatabaseFile(path));
    }
    return found;
}

// The existing files the start does not leave alone (read-only ones never
// ask for the upgrade, or every start would run it again), each inspected.
std::vector<std::pair<SuiteFile, FileInspection>> inspectFiles(const SuiteDatabasePaths& paths,
                                                               const StartPass& pass) {
    std::vector<std::pair<SuiteFile, FileInspection>> inspected;
    for (SuiteFile file : allFiles)
        if (!pass.skipped(file) && QFileInfo(paths[file]).isFile())
            inspected.emplace_back(file, inspect(file, paths[file]));
    return inspected;
}

// The version the upgrade makes a missing main database with: the current
// one when no other file is left for it to rebuild (each was made by this
// start or is left alone) and none failed, so that nothing remains to stamp;
// otherwise its version as read, 0, until every file has had its turn.
std::int64_t versionOfMissingMain(const StartPass& pass) {
    const bool nothingElseToDo =
        !pass.unfinished() &&
        std::all_of(std::begin(allFiles), std::end(allFiles), [&](SuiteFile file) {
            return file == SuiteFile::Main || pass.made(file) || pass.skipped(file);
        });
    return nothingElseToDo ? SuiteVersion : 0;
}

// The full upgrade: every file rebuilt in order, every one but the two
// protected compacted after its rebuild; a file this start made is current
// and kept as made. The main database keeps its old version until every file
// has been brought up to date, so that a start stopped half way (killed, a
// full disk, a file in use whose update the user cancelled) runs the whole
// upgrade again.
void upgradeAllFiles(const SuiteDatabasePaths& paths, StartPass& pass,
                     const SampleContext& context) {
    const QString main = paths[SuiteFile::Main];
    for (SuiteFile file : allFiles) {
        if (pass.made(file))
            continue;
        const std::int64_t version = file != SuiteFile::Main    ? SuiteVersion
                                     : QFileInfo(main).isFile() ? GetDatabaseVersion(main)
                                                                : versionOfMissingMain(pass);
        pass.synchronise(file, version,
                         SuiteDatabaseInstance(file).passwordProtected ? Compaction::None
                                                                       : Compaction::AfterRebuild,
                         newFileRows(file, paths[file], context, nullptr));
        // The files made so far, a missing main database among them, reach
        // the disk together before any file there is rebuilt.
        if (file == SuiteFile::Main)
            pass.putMadeFilesInPlace();
    }
    if (!pass.stopped() && !pass.unfinished() && !pass.skipped(SuiteFile::Main) &&
        GetDatabaseVersion(main) < SuiteVersion)
        SetDatabaseVersion(main, SuiteVersion);
}

// A current file that the engine finds damaged is offered its newest backup
// or a new file, as the upgrade offers it, before anything writes to it.
void offerDamagedFiles(const SuiteDatabasePaths& paths, StartPass& pass,
                       const SampleContext& context,
                       const std::vector<std::pair<SuiteFile, FileInspection>>& inspected) {
    for (const auto& [file, found] : inspected)
        if (found.damaged && !pass.skipped(file))
            pass.synchronise(file, SuiteVersion, Compaction::None,
                             newFileRows(file, paths[file], context, nullptr));
}

// Leaves the files the test picks alone for the rest of the start and names
// them in one message with the cause, followed by the further paths in named;
// a file already left alone for another cause is not named again.
template <class Test>
void skipNamingFiles(const SuiteDatabasePaths& paths, StartPass& pass, const QString& cause,
                     Test&& wrong, QStringList named = {}) {
    QStringList files;
    for (SuiteFile file : allFiles) {
        if (!pass.skipped(file) && wrong(file)) {
            pass.skip(file);
            files << paths[file];
        }
    }
    named = files + named;
    if (!named.isEmpty())
        MsgBox(cause + QStringLiteral("\r\n") + named.join(QStringLiteral("\r\n")), vbExclamation);
}

// True when the path's file name is that of another file of the suite: a
// setting that points one program's database at another's.
bool namesAnotherSuiteFile(SuiteFile file, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return std::any_of(std::begin(allFiles), std::end(allFiles), [&](SuiteFile other) {
        return other != file && name.compare(QString::fromLatin1(describe(other).fileName),
                                             Qt::CaseInsensitive) == 0;
    });
}

// Paths that hold something other than the database the suite expects there:
// the start leaves them as they are and says what is wrong, once per cause.
void skipPathsHoldingSomethingElse(const SuiteDatabasePaths& paths, StartPass& pass) {
    skipNamingFiles(paths, pass,
                    QStringLiteral("These paths are folders, not databases, so they were "
                                   "left as they are:"),
                    [&](SuiteFile file) { return QFileInfo(paths[file]).isDir(); });
    skipNamingFiles(paths, pass,
                    QStringLiteral("These paths name another program's database, so they "
                                   "were left as they are. Check the database paths in the "
                                   "settings:"),
                    [&](SuiteFile file) { return namesAnotherSuiteFile(file, paths[file]); });
    skipNamingFiles(paths, pass,
                    QStringLiteral("These files are not encrypted, though they should be "
                                   "encrypted with the database password, so they were left "
                                   "as they are:"),
                    [&](SuiteFile file) {
                        return SuiteDatabaseInstance(file).passwordProtected &&
                               dao::IsPlainDatabaseFile(paths[file]);
                    });
}

// The existing files the user may not write, and the settings file when it
// is one of them, named in one message; the start leaves those files alone.
void skipReadOnlyFiles(const SuiteDatabasePaths& paths, StartPass& pass) {
    const bool settingsReadOnly = !SettingsFilePath.isEmpty() &&
                                  QFileInfo(SettingsFilePath).isFile() &&
                                  dao::IsReadOnlyFile(SettingsFilePath);
    skipNamingFiles(
        paths, pass,
        QStringLiteral("These files are read-only, so they cannot be brought up to date or "
                       "changed:"),
        [&](SuiteFile file) { return IsReadOnlyDatabaseFile(paths[file]); },
        settingsReadOnly ? QStringList{SettingsFilePath} : QStringList{});
}

// A file that a newer version of the program made holds what this version
// does not know: it is named once and left as it is, never rebuilt to this
// version's definitions nor stamped with an older version.
void skipFilesOfANewerVersion(const SuiteDatabasePaths& paths, StartPass& pass) {
    skipNamingFiles(paths, pass,
                    QStringLiteral("These files were made by a newer version of the program, so "
                                   "they were left as they are:"),
                    [&](SuiteFile file) {
                        const QString& path = paths[file];
                        return (SuiteDatabaseInstance(file).passwordProtected
                                    ? GetProtectedDatabaseVersion(path)
                                    : GetDatabaseVersion(path)) > SuiteVersion;
                    });
}

// What runs that were killed left behind: their working copies in the
// private temporary folder and their half-written copies beside the files.
void removeLeftovers(const SuiteDatabasePaths& paths) {
    runSteps({[] { removeFilesOfEndedRuns(privateTempFolder()); }});
    for (SuiteFile file : allFiles) {
        const QFileInfo info(paths[file]);
        removeFilesOfEndedRuns(info.absolutePath(),
                               QStringLiteral(".") + info.fileName() + QStringLiteral("."));
    }
}

} // namespace

QString SamplePicturePath() {
    const QString path = resolveFileIgnoringCase(programFile(QStringLiteral("orvane2.jpg")));
    return QFileInfo(path).isFile() ? path : QString();
}

namespace {

// The default and sample rows of the files this start did not make, block
// by block. Blocks on the same file share one connection; each block's error
// is reported and the next block runs.
void addDefaultAndSampleRows(const SuiteDatabasePaths& paths, const SampleContext& context,
                             const StartPass& pass) {
    dao::Database db;
    std::optional<SuiteFile> openFile;
    for (const SampleBlock& block : SuiteSampleBlocks()) {
        if (pass.skipped(block.file) || pass.made(block.file))
            continue;
        reportingErrors([&] {
            if (openFile != block.file || !db.isOpen()) {
                db.Close();
                openFile.reset();
                db = dao::DBEngine::OpenDatabase(paths[block.file]);
                openFile = block.file;
            }
            block.run(db, context);
        });
    }
    db.Close();
}

class BusyCursor {
public:
    BusyCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QCoreApplication::processEvents();
    }
    ~BusyCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
        QCoreApplication::processEvents();
    }
};

} // namespace

DatabaseInstance SuiteDatabaseInstance(SuiteFile file, std::int64_t version) {
    FileDescription description = describe(file);
    return {QString::fromLatin1(description.fileName),
            version,
            std::move(description.builders),
            description.errorReport,
            description.backupDate,
            description.passwordProtected,
            {}};
}

QString SuiteSettingsKey(SuiteFile file) {
    return QString::fromLatin1(describe(file).settingsKey);
}

SuiteDatabasePaths SuiteDatabasePaths::inFolder(const QString& folder) {
    SuiteDatabasePaths paths;
    for (SuiteFile file : allFiles)
        paths[file] = QDir(folder).filePath(QString::fromLatin1(describe(file).fileName));
    return paths;
}

bool CreateSuiteDatabases(const SuiteDatabasePaths& paths, const QString& dateDisplay) {
    const BusyCursor busy;
    SetDateFormats();
    removeLeftovers(paths);
    StartPass pass(paths);
    skipPathsHoldingSomethingElse(paths, pass);
    skipReadOnlyFiles(paths, pass);
    skipFilesOfANewerVersion(paths, pass);
    const SampleContext context{dateDisplay, SamplePicturePath(),
                                QCoreApplication::applicationName()};
    // Known before the missing files are made: they are made current, and
    // the main database is not among them.
    const bool mainOutdated =
        !pass.skipped(SuiteFile::Main) && GetDatabaseVersion(paths[SuiteFile::Main]) < SuiteVersion;
    const auto inspected = inspectFiles(paths, pass);
    const bool upgradeDue =
        mainOutdated || std::any_of(inspected.begin(), inspected.end(), [](const auto& file) {
            return file.second.declaredByAnEarlierLayer;
        });
    createMissingFiles(paths, pass, context, upgradeDue);
    if (!pass.stopped() && upgradeDue)
        upgradeAllFiles(paths, pass, context);
    else if (!pass.stopped())
        offerDamagedFiles(paths, pass, context, inspected);
    pass.putMadeFilesInPlace();
    // Stopped by the file system (said once) before there is a main
    // database, the program has nothing to run on and ends.
    if (pass.stopped())
        return !pass.cancelled() && QFileInfo(paths[SuiteFile::Main]).isFile();
    addDefaultAndSampleRows(paths, context, pass);
    return true;
}
