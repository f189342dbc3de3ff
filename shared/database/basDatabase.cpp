/*
 * Reads and stamps the version kept inside a database file, appends typed fields to table
 * definitions, and reports engine errors in a box and a log. The path forms of the version
 * routines open the file, hand it to ReadVersion or StampVersion and swallow a VbError, while
 * those two let errors through to callers that opened the database themselves. The field routines
 * share appendField and then set what their kind needs. An error report goes from
 * ShowDatabaseError to AppendToDatabaseErrorLog, which holds a LockedLog while it appends, trims
 * and closes, in that order.
 */
#include "shared/database/basDatabase.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PrivateTemp.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The table name holds a blank, so the SQL below needs it in brackets.
const QString kBracketedVersionTable = QStringLiteral("[Database Info]");
const QString kErrorLog = QStringLiteral("DBERROR.LOG");
// The line that ends every entry of the log (an entry holds empty lines).
const QByteArray kEntryEnd = QByteArray(40, '-') + QByteArrayLiteral("\r\n");
const QString kVersionField = QStringLiteral("[Version]");

// A file is there when it is there, whatever its name (a leading dot
// hides nothing from this program).
bool isNormalFile(const QString& path) {
    // A folder of that name does not count, and a link counts when it leads to a file.
    return QFileInfo(path).isFile();
}

// Ignores the error of one step, as the version routines do throughout.
template <class Step> bool tryStep(Step&& step) {
    try {
        step();
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// Being a function's static, the value is made at first use and is the one copy that
// setCommandLineForTests writes and IsTestDatabaseMode reads.
std::optional<QString>& commandLineOverride() {
    static std::optional<QString> commandLine;
    return commandLine;
}

// Fetches the field back from the end of the collection after appending it, so that the caller
// sets its property on the field the table holds.
dao::Field& appendField(dao::TableDef& table, const QString& name, int type, int size = 0) {
    table.Fields().Append(table.CreateField(name, type, size));
    return table.Fields()[table.Fields().Count() - 1];
}

// The error log, opened and locked against every other program that writes
// it: entries are added at its end, never by rewriting what it holds, so two
// programs logging at once both keep their entries and a refused write
// leaves the log as it was.
class LockedLog {
public:
    // Tries for up to ten seconds to open and lock the file, which is created when missing. On
    // failure fd_ stays -1, which isOpen reports; append and keepWithin need an open log.
    explicit LockedLog(const QByteArray& path) : path_(path) {
        QDeadlineTimer patience(kLockPatienceMs);
        while (!patience.hasExpired()) {
            fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            // A file that cannot be opened ends the attempt at once; only a lock held elsewhere or
            // a replaced file is worth waiting for.
            if (fd_ < 0)
                return;
            // The lock is taken without blocking so that the deadline holds. A lock alone is not
            // enough: keepWithin may have renamed a new file over the path since the open, and
            // entries added to the old one would be lost.
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && isTheNamedFile())
                return;
            // Held elsewhere, or trimmed (replaced) while this waited.
            ::close(std::exchange(fd_, -1));
            QThread::msleep(5);
        }
    }
    ~LockedLog() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockedLog(const LockedLog&) = delete;
    LockedLog& operator=(const LockedLog&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Adds bytes at the end, whole or not at all.
    bool append(const QByteArray& bytes) const {
        // The end is looked up after the lock is held, so no other program using this lock can
        // move it before the write. It is also the length to cut back to when the write fails.
        const off_t end = ::lseek(fd_, 0, SEEK_END);
        if (end < 0)
            return false;
        if (writeAll(fd_, bytes))
            return true;
        // The part written is taken back: the log holds whole entries only.
        [[maybe_unused]] const int undone = ::ftruncate(fd_, end);
        return false;
    }

    // Once the log outgrows limit its oldest entries go, whole: what stays is
    // written beside it and takes its place in one rename, so a refused
    // write leaves the longer log rather than a cut one.
    void keepWithin(qsizetype limit) const {
        struct stat info {};
        // A log of exactly limit bytes stays as it is.
        if (::fstat(fd_, &info) != 0 || info.st_size <= limit)
            return;
        QByteArray log(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
        // Reads by position, leaving the descriptor's offset alone; a short read gives up before
        // anything is changed.
        if (::pread(fd_, log.data(), static_cast<size_t>(log.size()), 0) != info.st_size)
            return;
        // Searches from the first byte that may stay for the end of an entry, and keeps what
        // follows it. With 70000 bytes and a limit of 65536 the search starts at 4464; an entry
        // end found at 5000 is 42 bytes long, so the kept part starts at 5042 and holds 64958
        // bytes. Without a match nothing is kept.
        const qsizetype cut = log.indexOf(kEntryEnd, log.size() - limit);
        const QByteArray kept = cut < 0 ? QByteArray() : log.mid(cut + kEntryEnd.size());
        const QByteArray trimmed = path_ + QByteArrayLiteral(".trimmed");
        // O_TRUNC clears what an interrupted trim may have left, and a newly created file asks for
        // the old log's permission bits.
        const int out = ::open(trimmed.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                               info.st_mode & 0777);
        if (out < 0)
            return;
        // The bytes are forced to disk before the rename, so the log's name is not given to a file
        // whose contents are still unwritten.
        const bool written = writeAll(out, kept) && ::fsync(out) == 0;
        // The close comes first in the condition so that it runs in every case; the rename happens
        // only if write, sync and close all succeeded. After it the lock still sits on the
        // replaced file, which waiting programs notice through isTheNamedFile.
        if (::close(out) != 0 || !written || ::rename(trimmed.constData(), path_.constData()) != 0)
            ::unlink(trimmed.constData());
    }

    // fd_ is set to -1 in the same step, so the destructor does not close the descriptor a second
    // time.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    static constexpr int kLockPatienceMs = 10000;

    // One write call may take only part of the bytes, so the loop goes on from where the last one
    // stopped. A call interrupted by a signal is repeated.
    static bool writeAll(int fd, const QByteArray& bytes) {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n =
                ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    // Compares device and inode of the open descriptor with those of the path; they differ once
    // another file has been renamed over it.
    bool isTheNamedFile() const {
        struct stat held {};
        struct stat named {};
        return ::fstat(fd_, &held) == 0 && ::stat(path_.constData(), &named) == 0 &&
               held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    QByteArray path_;
    int fd_ = -1;
};

} // namespace

// version is set before the close, so a VbError raised by Close does not lose a number already
// read.
std::int64_t GetDatabaseVersion(const QString& path) {
    if (!isNormalFile(path))
        return 0;
    std::int64_t version = 0;
    tryStep([&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        version = ReadVersion(db);
        db.Close();
    });
    return version;
}

std::int64_t ReadVersion(const dao::Database& db) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + kVersionField +
                                             QStringLiteral(" FROM ") + kBracketedVersionTable,
                                         dao::dbOpenSnapshot);
    // The end of the recordset is tested first, because without a row there is no value to ask for
    // Null.
    const std::int64_t version = rs.isEOF() || rs[0].isNull() ? 0 : rs[0].toLong();
    rs.Close();
    return version;
}

// Counts the rows to choose between UPDATE and INSERT. A table just created counts 0 and gets its
// first row; one with rows has them all updated, as the statement has no WHERE.
void StampVersion(const dao::Database& db, std::int64_t version) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + kBracketedVersionTable;
    std::optional<std::int64_t> rows;
    try {
        rows = db.OpenRecordset(count, dao::dbOpenSnapshot)[0].toLong();
    } catch (const VbError& error) {
        // Only a missing table is answered by creating it; every other error goes on to the
        // caller.
        if (error.number() != daoerr::TableNotFound)
            throw;
        db.Execute(QStringLiteral("CREATE TABLE ") + kBracketedVersionTable + QStringLiteral(" (") +
                   kVersionField + QStringLiteral(" INTEGER)"));
        rows = db.OpenRecordset(count, dao::dbOpenSnapshot)[0].toLong();
    }
    const QString value = QString::number(version);
    if (rows.value_or(1) > 0)
        db.Execute(QStringLiteral("UPDATE ") + kBracketedVersionTable + QStringLiteral(" SET ") +
                   kVersionField + QStringLiteral(" = ") + value + QStringLiteral(";"));
    else
        db.Execute(QStringLiteral("INSERT INTO ") + kBracketedVersionTable + QStringLiteral(" (") +
                   kVersionField + QStringLiteral(") VALUES (") + value + QStringLiteral(");"));
}

void SetDatabaseVersion(const QString& path, std::int64_t version) {
    if (!isNormalFile(path))
        return;
    tryStep([&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        StampVersion(db, version);
        db.Close();
    });
}

// The size is checked before the field is created, so a refused size leaves the table definition
// unchanged.
void AddTextField(dao::TableDef& table, const QString& name, short size) {
    if (size < 1 || size > 255)
        throw VbError(daoerr::InvalidFieldSize,
                      QStringLiteral("Invalid field size for '%1'.").arg(name));
    appendField(table, name, dao::dbText, size).setAllowZeroLength(true);
}

void AddMemoField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbMemo).setAllowZeroLength(true);
}

void AddIntegerField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbInteger).setDefaultValue(QStringLiteral("0"));
}

void AddLongField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbLong).setDefaultValue(QStringLiteral("0"));
}

// The column is a Long made self-numbering by its attribute, so unlike AddLongField it gets no
// default.
void AddAutoNumberField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbLong).setAttributes(dao::dbAutoIncrField);
}

void AddDoubleField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbDouble).setDefaultValue(QStringLiteral("0"));
}

void AddCurrencyField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbCurrency).setDefaultValue(QStringLiteral("0"));
}

void AddBooleanField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbBoolean);
}

void AddDateField(dao::TableDef& table, const QString& name) {
    appendField(table, name, dao::dbDate);
}

// The arguments "/opt/app", "/TESTDB" and "x" give "/TESTDB x"; an empty list gives an empty
// string.
QString commandLineOf(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

// A command line set for tests wins, even an empty one. Without an application object there are no
// arguments to read, and the answer is false.
bool IsTestDatabaseMode() {
    const QString commandLine = commandLineOverride().value_or(
        QCoreApplication::instance() ? commandLineOf(QCoreApplication::arguments()) : QString());
    return commandLine.contains(QStringLiteral("/TESTDB"), Qt::CaseInsensitive);
}

void setCommandLineForTests(std::optional<QString> commandLine) {
    commandLineOverride() = std::move(commandLine);
}

QString MakeTempFileName(const QString& prefix) {
    return makePrivateTempFile(prefix);
}

// Both hooks leave the database untouched and let every rebuild go on.
bool BeforeUpdate(dao::Database&, std::int64_t, std::int64_t) {
    return true;
}

bool AfterUpdate(dao::Database&, std::int64_t, std::int64_t) {
    return true;
}

bool AppendToDatabaseErrorLog(const QString& entry) {
    QString text = entry;
    // Trailing line breaks are cut so that exactly one stands between the text and the dashed
    // line, however the entry ended.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const QByteArray bytes = toCp1252OrUtf8Lines(vb::Format(vb::Now()) + QStringLiteral("\r\n") +
                                                 text + QStringLiteral("\r\n")) +
                             kEntryEnd;
    const QByteArray path = QFile::encodeName(programFile(kErrorLog));
    LockedLog log(path);
    if (!log.isOpen() || !log.append(bytes))
        return false;
    // Trimming comes after the entry is written and while the lock is held. Its failure does not
    // change the result, since the entry is already in the log.
    log.keepWithin(DatabaseErrorLogLimit);
    // Closed here rather than by the destructor, so that an error reported at closing makes the
    // result false.
    return log.close();
}

void ShowDatabaseError(const VbError& error, const QString& procedure) {
    ShowDatabaseError(error, procedure, dao::DBEngine::Errors());
}

void ShowDatabaseError(const VbError& error, const QString& procedure,
                       const std::vector<dao::ErrorItem>& errors) {
    QString message = QStringLiteral("Error in ") + procedure + QStringLiteral(": ") +
                      QString::number(error.number()) + QStringLiteral("\r\n") +
                      error.description();
    // A single error is already told in full by the box, so the log is left alone. The last number
    // must match, or the list would describe some other failure.
    if (errors.size() > 1 && errors.back().Number == error.number()) {
        QString entry = message + QStringLiteral("\r\n");
        for (const dao::ErrorItem& item : errors)
            entry += QStringLiteral("\r\nSource: ") + item.Source + QStringLiteral("\r\nNumber: ") +
                     QString::number(item.Number) + QStringLiteral("\r\nDescription: ") +
                     item.Description + QStringLiteral("\r\n");
        // A log the disk refuses never hides the error itself.
        message +=
            (AppendToDatabaseErrorLog(entry)
                 ? QStringLiteral("\r\n\r\nFor more details, refer to the file: ")
                 : QStringLiteral("\r\n\r\nThe details could not be written to the file: ")) +
            programFile(kErrorLog);
    }
    MsgBox(message, vbCritical | vbOKOnly);
}
