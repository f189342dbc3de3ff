#include "shared/database/SuiteDatabases.h"

#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/TableBuilders.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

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

// A hidden or system file counts as missing, as the directory search sees it.
bool fileIsThere(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void synchronise(SuiteFile file, const QString& path) {
    reportingErrors([&] { CreateDatabase(SuiteDatabaseInstance(file), path); });
}

void createMissingFiles(const SuiteDatabasePaths& paths) {
    for (SuiteFile file : creationOrder) {
        if (!fileIsThere(paths[file]))
            synchronise(file, paths[file]);
    }
}

// True when a table the file's definitions name is still declared as an
// earlier version of the database layer declared it. A file that cannot be
// read counts as current: the synchronisation meets it in its own way.
bool declaredByAnEarlierLayer(SuiteFile file, const QString& path) {
    const DatabaseInstance instance = SuiteDatabaseInstance(file);
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(
            path, false, true, instance.passwordProtected ? DatabaseConnectText() : QString());
        const dao::TableDefs tables = db.TableDefs();
        const bool outdated = std::any_of(
            instance.builders.begin(), instance.builders.end(), [&](const TableBuilder& builder) {
                const dao::TableDef* table = tables.find(builder(db).Name());
                return table && table->declarationOutdated();
            });
        db.Close();
        return outdated;
    } catch (const VbError&) {
        return false;
    }
}

bool anyFileDeclaredByAnEarlierLayer(const SuiteDatabasePaths& paths) {
    return std::any_of(std::begin(allFiles), std::end(allFiles), [&](SuiteFile file) {
        return fileIsThere(paths[file]) && declaredByAnEarlierLayer(file, paths[file]);
    });
}

// The full upgrade: every file rebuilt in order, every one but the two
// protected compacted after its rebuild.
void upgradeAllFiles(const SuiteDatabasePaths& paths) {
    for (SuiteFile file : allFiles) {
        synchronise(file, paths[file]);
        if (!SuiteDatabaseInstance(file).passwordProtected)
            reportingErrors([&] { CompactDatabaseFile(paths[file]); });
    }
}

QString samplePicturePath() {
    const QString path = resolveFileIgnoringCase(programFile(QStringLiteral("orvane2.jpg")));
    return fileIsThere(path) ? path : QString();
}

// The default and sample rows, block by block. Blocks on the same file share
// one connection; each block's error is reported and the next block runs.
void addDefaultAndSampleRows(const SuiteDatabasePaths& paths, const SampleContext& context) {
    dao::Database db;
    std::optional<SuiteFile> openFile;
    for (const SampleBlock& block : SuiteSampleBlocks()) {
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

DatabaseInstance SuiteDatabaseInstance(SuiteFile file, short version) {
    FileDescription description = describe(file);
    return {QString::fromLatin1(description.fileName),
            version,
            std::move(description.builders),
            description.errorReport,
            description.backupDate,
            description.passwordProtected};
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

void CreateSuiteDatabases(const SuiteDatabasePaths& paths, const QString& dateDisplay) {
    const BusyCursor busy;
    SetDateFormats();
    createMissingFiles(paths);
    if (GetDatabaseVersion(paths[SuiteFile::Main]) < SuiteVersion ||
        anyFileDeclaredByAnEarlierLayer(paths))
        upgradeAllFiles(paths);
    const SampleContext context{dateDisplay, samplePicturePath(),
                                QCoreApplication::applicationName()};
    addDefaultAndSampleRows(paths, context);
}
