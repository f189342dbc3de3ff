#include "shared/database/basDatabase.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PrivateTemp.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kBracketedVersionTable = QStringLiteral("[Database Info]");
const QString kErrorLog = QStringLiteral("DBERROR.LOG");
// The line that ends every entry of the log (an entry holds empty lines).
const QByteArray kEntryEnd = QByteArray(40, '-') + QByteArrayLiteral("\r\n");
const QString kVersionField = QStringLiteral("[Version]");

// A file is there when it is there, whatever its name (a leading dot
// hides nothing from this program).
bool isNormalFile(const QString& path) {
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

std::optional<QString>& commandLineOverride() {
    static std::optional<QString> commandLine;
    return commandLine;
}

dao::Field& appendField(dao::TableDef& table, const QString& name, int type, int size = 0) {
    table.Fields().Append(table.CreateField(name, type, size));
    return table.Fields()[table.Fields().Count() - 1];
}

} // namespace

short GetDatabaseVersion(const QString& path) {
    if (!isNormalFile(path))
        return 0;
    short version = 0;
    tryStep([&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        version = ReadVersion(db);
        db.Close();
    });
    return version;
}

short ReadVersion(const dao::Database& db) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + kVersionField +
                                             QStringLiteral(" FROM ") + kBracketedVersionTable,
                                         dao::dbOpenSnapshot);
    const short version = rs.isEOF() || rs[0].isNull() ? 0 : static_cast<short>(rs[0].toLong());
    rs.Close();
    return version;
}

void StampVersion(const dao::Database& db, short version) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + kBracketedVersionTable;
    std::optional<std::int64_t> rows;
    try {
        rows = db.OpenRecordset(count, dao::dbOpenSnapshot)[0].toLong();
    } catch (const VbError& error) {
        if (error.number() != 3078)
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

void SetDatabaseVersion(const QString& path, short version) {
    if (!isNormalFile(path))
        return;
    tryStep([&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        StampVersion(db, version);
        db.Close();
    });
}

void AddTextField(dao::TableDef& table, const QString& name, short size) {
    if (size < 1 || size > 255)
        throw VbError(3047, QStringLiteral("Invalid field size for '%1'.").arg(name));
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

QString commandLineOf(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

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

bool BeforeUpdate(dao::Database&, short, short) {
    return true;
}

bool AfterUpdate(dao::Database&, short, short) {
    return true;
}

bool AppendToDatabaseErrorLog(const QString& entry) {
    const QString path = programFile(kErrorLog);
    QFile old(path);
    QByteArray log = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    QString text = entry;
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    log +=
        toCp1252(vb::Format(vb::Now()) + QStringLiteral("\r\n") + text + QStringLiteral("\r\n")) +
        kEntryEnd;
    // The oldest entries go first, whole, once the log outgrows its bound.
    if (log.size() > DatabaseErrorLogLimit) {
        const qsizetype cut = log.indexOf(kEntryEnd, log.size() - DatabaseErrorLogLimit);
        log = cut < 0 ? QByteArray() : log.mid(cut + kEntryEnd.size());
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(log) == log.size() && file.commit();
}

void ShowDatabaseError(const VbError& error, const QString& procedure) {
    ShowDatabaseError(error, procedure, dao::DBEngine::Errors());
}

void ShowDatabaseError(const VbError& error, const QString& procedure,
                       const std::vector<dao::ErrorItem>& errors) {
    QString message = QStringLiteral("Error in ") + procedure + QStringLiteral(": ") +
                      QString::number(error.number()) + QStringLiteral("\r\n") +
                      error.description();
    if (errors.size() > 1 && errors.back().Number == error.number()) {
        QString entry = message + QStringLiteral("\r\n");
        for (const dao::ErrorItem& item : errors)
            entry += QStringLiteral("\r\nSource: ") + item.Source + QStringLiteral("\r\nNumber: ") +
                     QString::number(item.Number) + QStringLiteral("\r\nDescription: ") +
                     item.Description + QStringLiteral("\r\n");
        if (!AppendToDatabaseErrorLog(entry))
            throw VbError(75, QStringLiteral("Path/File access error"));
        message += QStringLiteral("\r\n\r\nFor more details, refer to the file: ") +
                   programFile(kErrorLog);
    }
    MsgBox(message, vbCritical | vbOKOnly);
}
