#include "shared/database/SchemaSync.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/LockFile.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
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

#include <memory>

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
    return number == vberr::PermissionDenied || number == daoerr::OpenedExclusively ||
           number == daoerr::FileInUse || number == daoerr::Locked;
}

void removeQuietly(const QString& path) {
    runSteps({[&] { QFile::remove(path); }, [&] { QFile::remove(path + QStringLiteral("-wal")); },
              [&] { QFile::remove(path + QStringLiteral("-shm")); }});
}

QString damagedNote(const QString& aside) {
    return QStringLiteral("\r\n\r\nThe damaged file will be kept as: ") + aside;
}

// "People.NAME: 2 cut, 1 emptied" for each column that lost values.
QString conversionLines(const ConversionCounts& counts) {
    QString lines;
    for (const ConversionCount& count : counts) {
        QStringList parts;
        if (count.cut > 0)
            parts << QStringLiteral("%1 cut").arg(count.cut);
        if (count.emptied > 0)
            parts << QStringLiteral("%1 emptied").arg(count.emptied);
        if (count.changed > 0)
            parts << QStringLiteral("%1 changed").arg(count.changed);
        lines += QStringLiteral("\r\n") + count.table + QLatin1Char('.') + count.field +
                 QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    }
    return lines;
}

// "People.NAME, ID 12: <the text as it was>" for each value that was cut,
// the first few of each column.
QString cutValueLines(const ConversionCounts& counts) {
    QString lines;
    for (const ConversionCount& count : counts) {
        const QString column = count.table + QLatin1Char('.') + count.field;
        for (const CutValue& value : count.cutValues)
            lines += QStringLiteral("\r\n") + column + QStringLiteral(", ") + value.row +
                     QStringLiteral(": ") + value.whole;
        if (count.cut > static_cast<int>(count.cutValues.size()))
            lines += QStringLiteral("\r\n") + column +
                     QStringLiteral(": %1 more").arg(count.cut - count.cutValues.size());
    }
    return lines.isEmpty() ? lines : QStringLiteral("\r\n\r\nCut, as they were:") + lines;
}

void reportConversions(const QString& path, const ConversionCounts& counts,
                       const QString& datedBackup) {
    const QString report = QStringLiteral("Some values could not be carried over unchanged when ") +
                           path + QStringLiteral(" was brought up to date:") +
                           conversionLines(counts) + cutValueLines(counts) +
                           QStringLiteral("\r\n\r\nThe file as it was before is kept as: ") +
                           datedBackup;
    AppendToDatabaseErrorLog(report);
    MsgBox(report, vbExclamation | vbOKOnly);
}

// Leaves the routine at its clean-up; the result stays false.
struct Ended {};

class Synchronisation {
public:
    Synchronisation(const DatabaseInstance& instance, const QString& path, Compaction compaction,
                    const NewFileRows& newFileRows, FilesPutInPlaceTogether* together)
        : instance_(instance), path_(path), compaction_(compaction), newFileRows_(newFileRows),
          together_(together) {
        if (instance.passwordProtected)
            connect_ = instance.password.isEmpty() ? DatabaseConnectText()
                                                   : QStringLiteral(";pwd=") + instance.password;
    }

    SyncEnd run() {
        try {
            synchronise();
        } catch (const Ended&) {
        }
        cleanUp();
        if (end_ == SyncEnd::Replaced && !conversions_.empty())
            runSteps({[&] { reportConversions(path_, conversions_, datedBackup_); }});
        return end_;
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
                    reportError(error);
                    throw Ended{};
                }
                if (MsgBox(inUseMessage(error), vbExclamation | vbRetryCancel) != vbRetry) {
                    end_ = SyncEnd::Cancelled;
                    throw Ended{};
                }
            }
        }
    }

    QString inUseMessage(const VbError& error) const {
        const QString first =
            error.number() == daoerr::OpenedExclusively ? error.description() : kInUseText;
        return first + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path_) +
               QStringLiteral("\r\n\r\n") + kRetryText;
    }

    // A refusal of the file system is what it is: one box that names the
    // file and the cause, never called a construction error.
    void reportError(const VbError& error) {
        const bool fileError = IsFileError(error.number());
        end_ = fileError ? SyncEnd::FileError : SyncEnd::ConstructionError;
        if (!fileError && instance_.errorReport == ConstructionErrorReport::MessageThenDetails)
            MsgBox(error.description() +
                       QStringLiteral("\r\nYou have encountered a database construction error"),
                   vbOKOnly);
        runSteps({[&] { ShowDatabaseError(error, kProcedure); }});
    }

    void decline() {
        end_ = SyncEnd::Declined;
        throw Ended{};
    }

    void synchronise() {
        oldVersion_ = instance_.passwordProtected ? GetProtectedDatabaseVersion(path_)
                                                  : GetDatabaseVersion(path_);
        hold_ = attempt([&] { return std::make_unique<dao::FileHold>(path_); });
        if (QFileInfo(path_).isFile() && dao::IsReadOnlyFile(path_))
            attempt([&] {
                throw VbError(75, QStringLiteral("The file '%1' is read-only.").arg(path_));
            });
        existing_ = QFileInfo(path_).isFile() ? checkOrRecover() : mayCreate();
        database_ = existing_ ? openInPlace() : createWorkingDatabase();
        if (!attempt([&] { return BeforeUpdate(database_, oldVersion_, instance_.version); }))
            decline();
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
            decline();
        attempt([&] { commit(); });
        if (!existing_ && newFileRows_)
            attempt([&] { newFileRows_(database_); });
        attempt([&] { putInPlace(); });
    }

    // The check of an existing file. True when it is whole (or a backup took
    // its place); false when it is to be created anew. A damaged file stays
    // where it is until the user has answered.
    bool checkOrRecover() {
        if (attempt([&] { return conditionOfFile(); }) == dao::FileCondition::Whole)
            return true;
        const QString backup = NewestBackupOf(path_);
        if (QFileInfo(backup).isFile() && askRestore(backup)) {
            attempt([&] { dao::moveDamagedFileAside(path_); });
            attempt([&] { replaceDatabaseFile(backup, path_); });
            if (attempt([&] { return dao::DBEngine::CheckDatabase(path_, connect_); }) ==
                dao::FileCondition::Whole)
                return true;
            attempt([&] { dao::deleteDatabaseFile(path_); }); // a copy of a damaged backup
        }
        const bool stillThere = QFileInfo(path_).isFile();
        if (!askCreate(stillThere ? damagedNote(dao::damagedFilePath(path_)) : QString()))
            decline();
        if (stillThere)
            attempt([&] { dao::moveDamagedFileAside(path_); });
        return false;
    }

    // A file that is no database at all (not even one of a newer format) is
    // offered the same way on as a damaged one.
    dao::FileCondition conditionOfFile() const {
        try {
            return dao::DBEngine::CheckDatabase(path_, connect_);
        } catch (const VbError& error) {
            if (error.number() == daoerr::UnrecognizedFormat && !dao::IsPlainDatabaseFile(path_))
                return dao::FileCondition::Damaged;
            throw;
        }
    }

    // A missing file is created, unless a damaged copy of it lies beside it
    // and the user would rather look at that first.
    bool mayCreate() {
        const QString damaged = path_ + QStringLiteral(".damaged");
        if (QFileInfo::exists(damaged) &&
            MsgBox(QStringLiteral("The database ") + path_ +
                       QStringLiteral(" is missing; a damaged copy of it is kept as: ") + damaged +
                       QStringLiteral("\r\n\r\nWould you like to create a new database?"),
                   vbQuestion | vbYesNo) != vbYes)
            decline();
        return false;
    }

    bool askCreate(const QString& note) {
        const QString question =
            QStringLiteral("Database was corrupted beyond repair and should be recreated.\r\n"
                           "If you have a backup you should restore the file: ") +
            path_ + QStringLiteral("\r\n\r\nWould you like to create a new database?") + note;
        return MsgBox(question, vbQuestion | vbYesNo) == vbYes;
    }

    bool askRestore(const QString& backup) const {
        const QString question = QStringLiteral("Database was corrupted beyond repair.\r\n"
                                                "A backup has been found dated: ") +
                                 backupDate(backup) +
                                 QStringLiteral("\r\nWould you like to restore this copy?") +
                                 damagedNote(dao::damagedFilePath(path_));
        return MsgBox(question, vbQuestion | vbYesNo) == vbYes;
    }

    QString backupDate(const QString& backup) const {
        const VbDate changed = VbDate::fromDateTime(QFileInfo(backup).lastModified());
        if (instance_.backupDate == BackupDateText::GeneralDate)
            return vb::Format(changed);
        return vb::Format(changed.datePart(), ShortDateFormat);
    }

    // An existing file is rebuilt in itself, in one transaction, under
    // SQLite's own locks: a write of any other client (the sqlite3 shell, a
    // backup tool) lands before the rebuild, waits and lands in the rebuilt
    // file, or is refused as busy; a reader goes on reading the file as it
    // was until the rebuild commits. Killed at any moment, the file is as it
    // was or rebuilt whole. The backup is the file as this connection sees
    // it before the transaction begins.
    dao::Database openInPlace() {
        dao::Database db =
            attempt([&] { return dao::DBEngine::OpenDatabase(path_, false, false, connect_); });
        datedBackup_ = attempt([&] { return BackUpDatabaseFile(db, path_); });
        attempt([&] { db.BeginTrans(); });
        return db;
    }

    // A missing file is made as a private working copy that takes its place
    // whole, so that the path never holds a file half made. The copy is this
    // run's alone: open exclusively, it is built without taking the file's
    // locks for every statement, and without waiting for the disk, since the
    // copy that takes its place is flushed once.
    dao::Database createWorkingDatabase() {
        working_ = attempt([] { return MakeTempFileName(QStringLiteral("cdb")); });
        removeQuietly(working_);
        dao::Database db = attempt([&] {
            return dao::DBEngine::CreateWorkingDatabase(
                working_, QString::fromLatin1(dao::dbLangGeneral) + connect_);
        });
        db.setQueryTimeout(60);
        return db;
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

    // The external indexes that the new table takes over leave the saved
    // table first, since an index name is the file's once.
    void dropExternalIndexes(const dao::TableDef& definition) {
        for (const dao::Index& index : definition.Indexes())
            if (index.external())
                database_.Execute(QStringLiteral("DROP INDEX IF EXISTS [") + index.Name() +
                                  QStringLiteral("]"));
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
            const QString saved = SavedTableName(definitions_[i].Name());
            if (!toAppend[i]) {
                attempt([&] {
                    dao::TableDef table = database_.TableDefs()[saved];
                    table.setName(table.Name().mid(2));
                });
                continue;
            }
            if (!existedBefore[i]) {
                attempt([&] { database_.TableDefs().Append(definitions_[i]); });
                continue;
            }
            const dao::TableDef definition = attempt(
                [&] { return WithKeptColumns(definitions_[i], database_.TableDefs()[saved]); });
            attempt([&] { dropExternalIndexes(definition); });
            attempt([&] { database_.TableDefs().Append(definition); });
            attempt([&] { CopyTableRows(database_, definition, &conversions_); });
            attempt([&] { database_.TableDefs().Delete(saved); });
        }
    }

    // Stamps the rebuilt file and commits it. A failed stamp leaves the
    // version as it was, as the version routines do; a file of a newer
    // version keeps its version.
    void commit() {
        runSteps({[&] { StampVersion(database_, std::max(oldVersion_, instance_.version)); }});
        if (existing_)
            database_.CommitTrans();
        vacuumIfAsked();
    }

    // Closes the rebuilt file, or puts the new working file in its place
    // (or hands it, held, to together).
    void putInPlace() {
        database_.Close();
        if (!existing_) {
            replaceDatabaseFile(working_, path_, together_);
            if (together_)
                together_->holdUntilPlaced(std::move(hold_));
        }
        end_ = SyncEnd::Replaced;
    }

    void vacuumIfAsked() {
        if (compaction_ != Compaction::AfterRebuild)
            return;
        try {
            database_.Execute(QStringLiteral("VACUUM"));
        } catch (const VbError&) {
        }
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
                  [&] { savedNames_.clear(); }, [&] { hold_.reset(); }});
    }

    const DatabaseInstance& instance_;
    const QString path_;
    const Compaction compaction_;
    const NewFileRows& newFileRows_;
    FilesPutInPlaceTogether* const together_;
    QString connect_;
    QString working_;
    std::int64_t oldVersion_ = 0;
    bool existing_ = false;
    std::unique_ptr<dao::FileHold> hold_;
    dao::Database database_;
    std::vector<dao::TableDef> definitions_;
    QStringList savedNames_;
    ConversionCounts conversions_;
    QString datedBackup_;
    SyncEnd end_ = SyncEnd::Declined;
};

} // namespace

SyncEnd SynchroniseDatabase(const DatabaseInstance& instance, const QString& path,
                            Compaction compaction, const NewFileRows& newFileRows,
                            FilesPutInPlaceTogether* together) {
    return Synchronisation(instance, path, compaction, newFileRows, together).run();
}

bool CreateDatabase(const DatabaseInstance& instance, const QString& path) {
    return SynchroniseDatabase(instance, path) == SyncEnd::Replaced;
}

bool AnyDefinedTable(
    const dao::Database& db, const DatabaseInstance& instance,
    const std::function<bool(const dao::TableDef& saved, const dao::TableDef& definition)>& test) {
    const dao::TableDefs tables = db.TableDefs();
    return std::any_of(instance.builders.begin(), instance.builders.end(),
                       [&](const TableBuilder& builder) {
                           const dao::TableDef definition = builder(db);
                           const dao::TableDef* saved = tables.find(definition.Name());
                           return saved && test(*saved, definition);
                       });
}

bool TableLacksAnIndex(const dao::TableDef& saved, const dao::TableDef& definition) {
    return std::any_of(
        definition.Indexes().begin(), definition.Indexes().end(),
        [&](const dao::Index& index) { return !saved.Indexes().find(index.Name()); });
}

bool LacksAnIndex(const dao::Database& db, const DatabaseInstance& instance) {
    try {
        return AnyDefinedTable(db, instance, TableLacksAnIndex);
    } catch (const VbError&) {
        return false;
    }
}

bool IsReadOnlyDatabaseFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() &&
           (dao::IsReadOnlyFile(info.filePath()) || !QFileInfo(info.absolutePath()).isWritable());
}
