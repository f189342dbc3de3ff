#include "platform/dao/Connection.h"
#include "platform/dao/DBEngine.h"

#include "platform/vb/VbError.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace dao {
namespace {

const QString kEngine = QStringLiteral("DAO.DBEngine");

std::vector<ErrorItem>& errorList() {
    static std::vector<ErrorItem> errors;
    return errors;
}

[[noreturn]] void raiseListed(std::vector<ErrorItem> items) {
    const ErrorItem last = items.back();
    errorList() = std::move(items);
    throw VbError(last.Number, last.Description, last.Source);
}

// The engine's number for an SQL text SQLite refused, by the statement's kind.
int syntaxErrorNumber(const QString& sql) {
    const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (verb == u"INSERT")
        return 3134;
    if (verb == u"UPDATE")
        return 3144;
    if (verb == u"CREATE")
        return 3290;
    if (verb == u"DROP")
        return 3295;
    if (verb == u"SELECT" || verb == u"DELETE" || verb.isEmpty())
        return 3075;
    return 3129;
}

struct Mapped {
    int number;
    QString description;
};

Mapped mapConstraint(const QString& message) {
    static const QString check = QStringLiteral("CHECK constraint failed: ");
    static const QString notNull = QStringLiteral("NOT NULL constraint failed: ");
    if (message.startsWith(check)) {
        const QString name = message.mid(check.size());
        const QString field = name.section(QLatin1Char('$'), 0, -2);
        const QString kind = name.section(QLatin1Char('$'), -1);
        if (kind == u"size")
            return {3163, describe(3163)};
        if (kind == u"zl")
            return {3315, describe(3315, field)};
        return {3317, describe(3317, field)};
    }
    if (message.startsWith(notNull))
        return {3314, describe(3314, message.mid(notNull.size()))};
    return {3022, describe(3022)};
}

Mapped mapError(int rc, const QString& message, const QString& sql) {
    // A schema statement this engine cannot parse (a table a newer engine
    // wrote, such as a STRICT one): a format it does not know, not damage.
    if ((rc & 0xff) == SQLITE_CORRUPT && message.startsWith(u"malformed database schema") &&
        message.contains(u"syntax error"))
        return {3343, describe(3343)};
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        return mapConstraint(message);
    case SQLITE_NOTADB:
        return {3343, describe(3343)};
    case SQLITE_CORRUPT:
        return {3049, describe(3049)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {3218, describe(3218)};
    case SQLITE_READONLY:
        return {3027, describe(3027)};
    case SQLITE_CANTOPEN:
        return {3024, describe(3024)};
    case SQLITE_IOERR:
        return {3043, describe(3043)};
    case SQLITE_FULL:
        return {3026, describe(3026)};
    case SQLITE_MISMATCH:
        return {3464, describe(3464)};
    default:
        break;
    }
    static const QString noTable = QStringLiteral("no such table: ");
    if (message.startsWith(noTable))
        return {3078, describe(3078, message.mid(noTable.size()).section(QLatin1Char('.'), -1))};
    if (message.startsWith(u"no such column: "))
        return {3061, message};
    if (message.startsWith(u"no such function: "))
        return {3085, message};
    if (message.contains(u"already exists"))
        return {3010, message};
    return {syntaxErrorNumber(sql), message};
}

} // namespace

QString describe(int number, const QString& detail) {
    switch (number) {
    case 3010:
        return QStringLiteral("Table '%1' already exists.").arg(detail);
    case 3020:
        return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case 3021:
        return QStringLiteral("No current record.");
    case 3022:
        return QStringLiteral("The changes you requested to the table were not successful because "
                              "they would create duplicate values in the index, primary key, or "
                              "relationship. Change the data in the field or fields that contain "
                              "duplicate data, remove the index, or redefine the index to permit "
                              "duplicate entries and try again.");
    case 3024:
        return QStringLiteral("Could not find file '%1'.").arg(detail);
    case 3026:
        if (!detail.isEmpty())
            return QStringLiteral("Not enough space on disk for the file '%1'.").arg(detail);
        return QStringLiteral("Not enough space on disk.");
    case 3027:
        if (!detail.isEmpty())
            return QStringLiteral("The file '%1' is read-only.").arg(detail);
        return QStringLiteral("Cannot update. Database or object is read-only.");
    case 3031:
        return QStringLiteral("Not a valid password.");
    case 3043:
        if (!detail.isEmpty())
            return QStringLiteral("Disk or network error on '%1'.").arg(detail);
        return QStringLiteral("Disk or network error.");
    case 3044:
        return QStringLiteral("'%1' isn't a valid path.").arg(detail);
    case 3045:
        return QStringLiteral("Could not use '%1'; file already in use.").arg(detail);
    case 3049:
        return QStringLiteral("Cannot open database '%1'. It may not be a database that your "
                              "application recognizes, or the file may be corrupt.")
            .arg(detail);
    case 3078:
        return QStringLiteral("The database engine cannot find the input table or query '%1'. "
                              "Make sure it exists and that its name is spelled correctly.")
            .arg(detail);
    case 3163:
        return QStringLiteral("The field is too small to accept the amount of data you attempted "
                              "to add. Try inserting or pasting less data.");
    case 3191:
        return QStringLiteral("Cannot define field more than once.");
    case 3204:
        return QStringLiteral("Database already exists.");
    case 3218:
        return QStringLiteral("Could not update; currently locked.");
    case 3265:
        return QStringLiteral("Item not found in this collection.");
    case 3314:
        return QStringLiteral("The field '%1' cannot contain a Null value because the Required "
                              "property for this field is set to True. Enter a value in this "
                              "field.")
            .arg(detail);
    case 3315:
        return QStringLiteral("Field '%1' cannot be a zero-length string.").arg(detail);
    case 3317:
        return QStringLiteral("One or more values are prohibited by the validation rule set for "
                              "'%1'. Enter a value that the expression for this field can accept.")
            .arg(detail);
    case 3343:
        return QStringLiteral("Unrecognized database format '%1'.").arg(detail);
    case 3356:
        return QStringLiteral("You attempted to open a database that is already opened "
                              "exclusively by another user ('%1'). Try again when the database "
                              "is available.")
            .arg(detail);
    case 3420:
        return QStringLiteral("Object invalid or no longer set.");
    case 3421:
        return QStringLiteral("Data type conversion error.");
    case 3464:
        return QStringLiteral("Data type mismatch in criteria expression.");
    default:
        return detail;
    }
}

void raise(int number, const QString& description, const QString& source) {
    raiseListed({{source.isEmpty() ? kEngine : source, number, description}});
}

void raiseSqlite(sqlite3* db, int rc, const QString& sql) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    Mapped mapped = mapError(rc, message, sql);
    const char* name = sqlite3_db_filename(db, "main");
    const QString file = QString::fromUtf8(name ? name : "");
    if (mapped.number == 3343 || mapped.number == 3049 || mapped.number == 3024) {
        // A file that is there but may not be written (or whose journal may
        // not be made beside it) cannot be opened: it is read-only, not missing.
        if (mapped.number == 3024 && QFileInfo(file).isFile() &&
            (IsReadOnlyFile(file) || !QFileInfo(QFileInfo(file).absolutePath()).isWritable()))
            mapped.number = 3027;
        mapped.description = describe(mapped.number, file);
    }
    // A disk fault names the file and, when the system said so, a full disk.
    if (mapped.number == 3043 || mapped.number == 3026) {
        const int code = sqlite3_system_errno(db);
        if (code == ENOSPC || code == EDQUOT)
            mapped.number = 3026;
        mapped.description = describe(mapped.number, file);
        if (mapped.number == 3043 && code != 0)
            mapped.description +=
                QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code)));
    }
    raiseListed({{QStringLiteral("SQLite"), sqlite3_extended_errcode(db), message},
                 {kEngine, mapped.number, mapped.description}});
}

void raiseFileError(int error, const QString& path) {
    int number = 57;
    QString kind = QStringLiteral("Device I/O error");
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        number = 61;
        kind = QStringLiteral("Disk full");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        number = 75;
        kind = QStringLiteral("Path/File access error");
        break;
    case ENOENT:
    case ENOTDIR:
        number = 76;
        kind = QStringLiteral("Path not found");
        break;
    default:
        break;
    }
    raise(number,
          kind + QStringLiteral(": '") + path + QStringLiteral("' (") +
              QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char(')'),
          QStringLiteral("VBA"));
}

const std::vector<ErrorItem>& DBEngine::Errors() {
    return errorList();
}

} // namespace dao
