#include "shared/database/SchemaSync.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SchemaCompare.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kProcedure = QStringLiteral("CreateDatabase");
const QString kVersionTable = QStringLiteral("Database Info");
const QString kRetryText = QStringLiteral(
    "Click on retry to try again or cancel to abort the update and close the program.");
const QString kInUseText =
    QStringLiteral("The database is currently in use by someone else and cannot be updated, find "
                   "out who else is running the program and get them to close it.");

// The engine's "file in use" errors, which the user can retry once the
// other program has closed the file.
bool isInUse(int number) {
    return number == vberr::PermissionDenied || number == 3356 || number == 3045;
}

bool isNormalFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void removeQuietly(const QString& path) {
    runSteps({[&] { QFile::remove(path); }, [&] { QFile::remove(path + QStringLiteral("-wal")); },
              [&] { QFile::remove(path + QStringLiteral("-shm")); }});
}

// Leaves the routine at its clean-up; the result stays false.
struct Ended {};

class Synchronisation {
public:
    Synchronisation(const DatabaseInstance& instance, const QString& path)
        : instance_(instance), path_(path) {
        if (instance.passwordProtected)
            connect_ = DatabaseConnectText();
    }

    bool run() {
        try {
            synchronise();
        } catch (const Ended&) {
        }
        cleanUp();
        return result_;
    }

private:
    // Runs one step; a file in use elsewhere asks Retry or Cancel and Retry
    // runs the same step again; any other error is reported and ends.
    template <class Step> auto attempt(Step&& step) -> decltype(step()) {
        for (;;) {
            try {
                return step();
            } catch (const VbError& error) {
                if (!isInUse(error.number())) {
                    reportConstructionError(error);
                    throw Ended{};
                }
                if (MsgBox(inUseMessage(error), vbExclamation | vbRetryCancel) != vbRetry)
                    throw Ended{};
            }
        }
    }

    static QString inUseMessage(const VbError& error) {
        const QString first = error.number() == 3356 ? error.description() : kInUseText;
        return first + QStringLiteral("\r\n\r\n") + kRetryText;
    }

    void reportConstructionError(const VbError& error) {
        if (instance_.errorReport == ConstructionErrorReport::MessageThenDetails)
            MsgBox(error.description() +
                       QStringLiteral("\r\nYou have encountered a database construction error"),
                   vbOKOnly);
        runSteps({[&] { ShowDatabaseError(error, kProcedure); }});
    }

    void synchronise() {
        working_ = attempt([] { return MakeTempFileName(QStringLiteral("cdb")); });
        oldVersion_ = instance_.passwordProtected ? GetProtectedDatabaseVersion(path_)
                                                  : GetDatabaseVersion(path_);
        existing_ = isNormalFile(path_) && repairOrRestore();
        database_ = existing_ ? backUpAndCompact() : createWorkingDatabase();
        if (!attempt([&] { return BeforeUpdate(database_, oldVersion_, instance_.version); }))
            throw Ended{};
        attempt([&] { dropSavedQueries(); });
        attempt([&] { saveTables(); });
        buildDefinitions();
        if (existing_)
            applyToExistingFile();
        else
            for (const dao::TableDef& definition : definitions_)
                attempt([&] { database_.TableDefs().Append(definition); });
        attempt([&] { dropRelations(); });
        if (!attempt([&] { return AfterUpdate(database_, oldVersion_, instance_.version); }))
            throw Ended{};
        attempt([&] { replaceFile(); });
    }

    // The repair, and the questions when it leaves no file. False when the
    // file is to be created anew.
    bool repairOrRestore() {
        const QString backup = backupPath();
        attempt([&] { dao::DBEngine::RepairDatabase(path_, connect_); });
        if (!isNormalFile(path_) && isNormalFile(backup) && askRestore(backup)) {
            attempt([&] { replaceDatabaseFile(backup, path_); });
            attempt([&] { dao::DBEngine::RepairDatabase(path_, connect_); });
        }
        if (isNormalFile(path_))
            return true;
        const QString question =
            QStringLiteral("Database was corrupted beyond repair and should be recreated.\r\n"
                           "If you have a backup you should restore the file: ") +
            path_ + QStringLiteral("\r\n\r\nWould you like to create a new database?");
        if (MsgBox(question, vbQuestion | vbYesNo) != vbYes)
            throw Ended{};
        return false;
    }

    bool askRestore(const QString& backup) const {
        const QString question = QStringLiteral("Database was corrupted beyond repair.\r\n"
                                                "A backup has been found dated: ") +
                                 backupDate(backup) +
                                 QStringLiteral("\r\nWould you like to restore this copy?");
        return MsgBox(question, vbQuestion | vbYesNo) == vbYes;
    }

    QString backupDate(const QString& backup) const {
        const VbDate changed = VbDate::fromDateTime(QFileInfo(backup).lastModified());
        if (instance_.backupDate == BackupDateText::GeneralDate)
            return vb::Format(changed);
        return vb::Format(changed.datePart(), ShortDateFormat);
    }

    // The same path with its extension replaced by ".BAK" ("VELMO.MDB" gives
    // "VELMO.BAK"); a name without one gets ".BAK" added. Only the file
    // name counts, so a dot in a folder name changes nothing.
    QString backupPath() const {
        const QFileInfo info(path_);
        const QString name = info.fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > 0 ? name.left(dot) : name;
        return info.dir().filePath(base + QStringLiteral(".BAK"));
    }

    dao::Database backUpAndCompact() {
        attempt([&] { replaceDatabaseFile(path_, backupPath()); });
        removeQuietly(working_);
        attempt([&] {
            dao::DBEngine::CompactDatabase(path_, working_, QString::fromLatin1(dao::dbLangGeneral),
                                           dao::dbVersion30, connect_);
        });
        return openWorkingDatabase();
    }

    dao::Database createWorkingDatabase() {
        removeQuietly(working_);
        attempt([&] {
            dao::DBEngine::CreateDatabase(
                working_, QString::fromLatin1(dao::dbLangGeneral) + connect_, dao::dbVersion30)
                .Close();
        });
        dao::Database db = openWorkingDatabase();
        db.setQueryTimeout(60);
        return db;
    }

    // The working copy is this run's alone: opened exclusively, it is
    // rebuilt without taking the file's locks for every statement.
    dao::Database openWorkingDatabase() {
        return attempt(
            [&] { return dao::DBEngine::OpenDatabase(working_, true, false, connect_); });
    }

    void dropSavedQueries() {
        for (dao::QueryDefs queries = database_.QueryDefs(); queries.Count() > 0;
             queries = database_.QueryDefs())
            queries.Delete(queries[0].Name());
    }

    void dropRelations() {
        for (dao::Relations relations = database_.Relations(); relations.Count() > 0;
             relations = database_.Relations())
            relations.Delete({});
    }

    void saveTables() {
        const dao::TableDefs tables = database_.TableDefs();
        for (int i = 0; i < tables.Count(); ++i) {
            dao::TableDef table = tables[i];
            if (table.Attributes() != 0)
                continue;
            savedNames_.push_back(table.Name());
            table.setName(SavedTableName(table.Name()));
        }
    }

    void buildDefinitions() {
        for (const TableBuilder& builder : instance_.builders)
            definitions_.push_back(attempt([&] { return builder(database_); }));
    }

    bool hasDefinition(const QString& name) const {
        return std::any_of(definitions_.begin(), definitions_.end(), [&](const dao::TableDef& d) {
            return d.Name().compare(name, Qt::CaseInsensitive) == 0;
        });
    }

    // The version table is made anew by the stamp; any other table that no
    // definition names belongs to another program and is kept as it was.
    void restoreTablesWithoutDefinition() {
        for (const QString& name : savedNames_) {
            if (hasDefinition(name))
                continue;
            if (name.compare(kVersionTable, Qt::CaseInsensitive) == 0)
                attempt([&] { database_.TableDefs().Delete(SavedTableName(name)); });
            else
                attempt([&] { database_.TableDefs()[SavedTableName(name)].setName(name); });
        }
    }

    void applyToExistingFile() {
        restoreTablesWithoutDefinition();
        std::vector<bool> existedBefore;
        std::vector<bool> toAppend;
        for (const dao::TableDef& definition : definitions_) {
            const bool existed = attempt([&] {
                return database_.TableDefs().find(SavedTableName(definition.Name())) != nullptr;
            });
            existedBefore.push_back(existed);
            toAppend.push_back(!existed ||
                               attempt([&] { return TableChanged(database_, definition); }));
        }
        for (std::size_t i = 0; i < definitions_.size(); ++i) {
            const dao::TableDef& definition = definitions_[i];
            const QString saved = SavedTableName(definition.Name());
            if (!toAppend[i]) {
                attempt([&] {
                    dao::TableDef table = database_.TableDefs()[saved];
                    table.setName(table.Name().mid(2));
                });
                continue;
            }
            attempt([&] { database_.TableDefs().Append(definition); });
            if (existedBefore[i]) {
                attempt([&] { CopyTableRows(database_, definition); });
                attempt([&] { database_.TableDefs().Delete(saved); });
            }
        }
    }

    // Stamps the rebuilt working file and puts it in the file's place.
    // A failed stamp leaves the version as it was, as the version routines do.
    void replaceFile() {
        runSteps({[&] { StampVersion(database_, instance_.version); }});
        database_.Close();
        replaceDatabaseFile(working_, path_);
        result_ = true;
    }

    void cleanUp() {
        runSteps({[&] { database_.Close(); }, [&] { definitions_.clear(); },
                  [&] {
                      if (!working_.isEmpty())
                          removeQuietly(dao::lockFilePath(working_));
                  },
                  [&] {
                      if (!working_.isEmpty())
                          removeQuietly(working_);
                  },
                  [&] { savedNames_.clear(); }});
    }

    const DatabaseInstance& instance_;
    const QString path_;
    QString connect_;
    QString working_;
    short oldVersion_ = 0;
    bool existing_ = false;
    dao::Database database_;
    std::vector<dao::TableDef> definitions_;
    QStringList savedNames_;
    bool result_ = false;
};

} // namespace

bool CreateDatabase(const DatabaseInstance& instance, const QString& path) {
    return Synchronisation(instance, path).run();
}
