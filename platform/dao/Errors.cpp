/*
 * Turns failures into VbError exceptions and keeps the list of what went wrong that
 * DBEngine::Errors() hands out. An SQLite failure enters through raiseSqlite, where mapError picks
 * an engine number from the result code and message, and describe() supplies the text once the
 * file name is known. Failures found by the suite itself enter through raise or raiseError, and
 * those of the file system through raiseFileError. All of them end in raiseListed, which replaces
 * the shared list and throws its last item, so the list holds the latest failure and stays as it
 * is until the next one.
 */
#include "platform/dao/Connection.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"

#include "platform/vb/VbError.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace dao {
namespace {

// The source named when a caller of raise gives none, and that of the engine's own item after an
// SQLite failure.
const QString kEngine = QStringLiteral("DAO.DBEngine");

// A function-local static is built on first use, so the list exists however early in the program
// an error is raised.
std::vector<ErrorItem>& errorList() {
    static std::vector<ErrorItem> errors;
    return errors;
}

// The items run from the lowest layer up to the engine, and the last one becomes the exception.
// The list must not be empty, since back() needs an element. That item is copied before the move,
// which leaves nothing dependable in the parameter.
[[noreturn]] void raiseListed(std::vector<ErrorItem> items) {
    const ErrorItem last = items.back();
    errorList() = std::move(items);
    throw VbError(last.Number, last.Description, last.Source);
}

// The engine's number for an SQL text SQLite refused, by the statement's kind.
int syntaxErrorNumber(const QString& sql) {
    // Leading white space is dropped and case ignored, so "  insert into T" gives INSERT.
    const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (verb == u"INSERT")
        return daoerr::SyntaxErrorInInsert;
    if (verb == u"UPDATE")
        return daoerr::SyntaxErrorInUpdate;
    if (verb == u"CREATE")
        return daoerr::SyntaxErrorInCreate;
    if (verb == u"DROP")
        return daoerr::SyntaxErrorInDrop;
    // An empty text lands here too, so a failure with no statement to show reports 3075.
    if (verb == u"SELECT" || verb == u"DELETE" || verb.isEmpty())
        return daoerr::SyntaxErrorInExpression;
    // Any other verb, such as ALTER or a misspelt one, gives 3129.
    return daoerr::InvalidSqlStatement;
}

// Number and text travel together, so raiseSqlite can still correct either before raising.
struct Mapped {
    int number;
    QString description;
};

// Tells the broken rule from SQLite's message. A CHECK constraint is expected to be named field,
// "$", kind: "City$size" gives field "City" and kind "size". The split is at the last "$", so a
// field name may hold one itself: "A$B$zl" gives "A$B" and "zl". Constraint names in the table
// definitions must keep to this form for the right error to come out.
Mapped mapConstraint(const QString& message) {
    static const QString check = QStringLiteral("CHECK constraint failed: ");
    static const QString notNull = QStringLiteral("NOT NULL constraint failed: ");
    if (message.startsWith(check)) {
        const QString name = message.mid(check.size());
        const QString field = name.section(QLatin1Char('$'), 0, -2);
        const QString kind = name.section(QLatin1Char('$'), -1);
        if (kind == u"size")
            return {daoerr::FieldTooSmall, describe(daoerr::FieldTooSmall)};
        if (kind == u"zl")
            return {daoerr::ZeroLengthText, describe(daoerr::ZeroLengthText, field)};
        return {daoerr::ValidationRuleBroken, describe(daoerr::ValidationRuleBroken, field)};
    }
    // SQLite puts table and column after the prefix, so the text names the field as
    // "Customers.City".
    if (message.startsWith(notNull))
        return {daoerr::NullInRequiredField,
                describe(daoerr::NullInRequiredField, message.mid(notNull.size()))};
    // Whatever is left, UNIQUE and PRIMARY KEY but FOREIGN KEY as well, is reported as a
    // duplicate; the text speaks of relationships too.
    return {daoerr::DuplicateKey, describe(daoerr::DuplicateKey)};
}

// The result code decides first. The message is read only for codes the switch does not list,
// chiefly the general SQLITE_ERROR, which SQLite uses for missing tables and bad syntax alike. The
// schema test has to come before the switch, whose SQLITE_CORRUPT case would otherwise report
// damage.
Mapped mapError(int rc, const QString& message, const QString& sql) {
    // A schema statement this engine cannot parse (a table a newer engine
    // wrote, such as a STRICT one): a format it does not know, not damage.
    if ((rc & 0xff) == SQLITE_CORRUPT && message.startsWith(u"malformed database schema") &&
        message.contains(u"syntax error"))
        return {daoerr::UnrecognizedFormat, describe(daoerr::UnrecognizedFormat)};
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067,
    // becomes 19, SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        return mapConstraint(message);
    case SQLITE_NOTADB:
        // No file name is known here; raiseSqlite writes this text anew with it, as it does for
        // the other errors that concern the file.
        return {daoerr::UnrecognizedFormat, describe(daoerr::UnrecognizedFormat)};
    case SQLITE_CORRUPT:
        return {daoerr::CannotOpenDatabase, describe(daoerr::CannotOpenDatabase)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {daoerr::Locked, describe(daoerr::Locked)};
    case SQLITE_READONLY:
        return {daoerr::ReadOnly, describe(daoerr::ReadOnly)};
    case SQLITE_CANTOPEN:
        return {daoerr::FileNotFound, describe(daoerr::FileNotFound)};
    case SQLITE_IOERR:
        return {daoerr::DiskError, describe(daoerr::DiskError)};
    case SQLITE_FULL:
        return {daoerr::DiskFull, describe(daoerr::DiskFull)};
    case SQLITE_MISMATCH:
        return {daoerr::CriteriaTypeMismatch, describe(daoerr::CriteriaTypeMismatch)};
    default:
        break;
    }
    // A schema prefix is cut off: "no such table: main.Orders" names 'Orders'.
    static const QString noTable = QStringLiteral("no such table: ");
    if (message.startsWith(noTable))
        return {daoerr::TableNotFound,
                describe(daoerr::TableNotFound,
                         message.mid(noTable.size()).section(QLatin1Char('.'), -1))};
    // The engine takes a name it cannot resolve for a parameter without a value, hence this
    // number. SQLite's message is kept because it names the column and no count of parameters is
    // known.
    if (message.startsWith(u"no such column: "))
        return {daoerr::TooFewParameters, message};
    if (message.startsWith(u"no such function: "))
        return {daoerr::UnknownFunction, message};
    // The name stands before these words, so they are looked for anywhere in the message. An index
    // that exists already gets this number too.
    if (message.contains(u"already exists"))
        return {daoerr::TableExists, message};
    return {syntaxErrorNumber(sql), message};
}

} // namespace

// Fills the detail into the texts that have a place for it; the others ignore it. What the detail
// means depends on the number: a file, a field, a table, a count or an expression.
QString describe(int number, const QString& detail) {
    switch (number) {
    case daoerr::TableExists:
        return QStringLiteral("Table '%1' already exists.").arg(detail);
    case daoerr::NoEditInProgress:
        return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case daoerr::NoCurrentRecord:
        return QStringLiteral("No current record.");
    case daoerr::DuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because "
                              "they would create duplicate values in the index, primary key, or "
                              "relationship. Change the data in the field or fields that contain "
                              "duplicate data, remove the index, or redefine the index to permit "
                              "duplicate entries and try again.");
    case daoerr::FileNotFound:
        return QStringLiteral("Could not find file '%1'.").arg(detail);
    case daoerr::DiskFull:
        // Without a file name the shorter text avoids showing empty quotes; the read-only and disk
        // error cases do the same.
        if (!detail.isEmpty())
            return QStringLiteral("Not enough space on disk for the file '%1'.").arg(detail);
        return QStringLiteral("Not enough space on disk.");
    case daoerr::ReadOnly:
        if (!detail.isEmpty())
            return QStringLiteral("The file '%1' is read-only.").arg(detail);
        return QStringLiteral("Cannot update. Database or object is read-only.");
    case daoerr::InvalidPassword:
        return QStringLiteral("Not a valid password.");
    case daoerr::NoTransaction:
        return QStringLiteral("You tried to commit or rollback a transaction without first "
                              "beginning a transaction.");
    case daoerr::DiskError:
        if (!detail.isEmpty())
            return QStringLiteral("Disk or network error on '%1'.").arg(detail);
        return QStringLiteral("Disk or network error.");
    case daoerr::InvalidPath:
        return QStringLiteral("'%1' isn't a valid path.").arg(detail);
    case daoerr::FileInUse:
        return QStringLiteral("Could not use '%1'; file already in use.").arg(detail);
    case daoerr::CannotOpenDatabase:
        return QStringLiteral("Cannot open database '%1'. It may not be a database that your "
                              "application recognizes, or the file may be corrupt.")
            .arg(detail);
    case daoerr::TooFewParameters:
        return QStringLiteral("Too few parameters. Expected %1.").arg(detail);
    case daoerr::CannotExecuteSelect:
        return QStringLiteral("Cannot execute a select query.");
    case daoerr::SyntaxErrorInExpression:
        return QStringLiteral("Syntax error in query expression '%1'.").arg(detail);
    case daoerr::TableNotFound:
        return QStringLiteral("The database engine cannot find the input table or query '%1'. "
                              "Make sure it exists and that its name is spelled correctly.")
            .arg(detail);
    case daoerr::InvalidName:
        return QStringLiteral("'%1' isn't a valid name.").arg(detail);
    case daoerr::InvalidSqlStatement:
        if (!detail.isEmpty())
            return QStringLiteral("Invalid SQL statement; %1.").arg(detail);
        return QStringLiteral("Invalid SQL statement.");
    case daoerr::InvalidBookmark:
        return QStringLiteral("Not a valid bookmark.");
    case daoerr::FieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data you attempted "
                              "to add. Try inserting or pasting less data.");
    case daoerr::FieldNotUpdatable:
        return QStringLiteral("Field cannot be updated.");
    case daoerr::RecordDeleted:
        return QStringLiteral("Record is deleted.");
    case daoerr::FieldDefinedTwice:
        return QStringLiteral("Cannot define field more than once.");
    case daoerr::DatabaseExists:
        return QStringLiteral("Database already exists.");
    case daoerr::Locked:
        return QStringLiteral("Could not update; currently locked.");
    case daoerr::InvalidFieldType:
        return QStringLiteral("Invalid field data type.");
    case daoerr::NoFieldDefined:
        return QStringLiteral("No field defined--cannot append TableDef or Index.");
    case daoerr::ItemNotFound:
        return QStringLiteral("Item not found in this collection.");
    case daoerr::NullInRequiredField:
        return QStringLiteral("The field '%1' cannot contain a Null value because the Required "
                              "property for this field is set to True. Enter a value in this "
                              "field.")
            .arg(detail);
    case daoerr::ZeroLengthText:
        return QStringLiteral("Field '%1' cannot be a zero-length string.").arg(detail);
    case daoerr::ValidationRuleBroken:
        return QStringLiteral("One or more values are prohibited by the validation rule set for "
                              "'%1'. Enter a value that the expression for this field can accept.")
            .arg(detail);
    case daoerr::UnrecognizedFormat:
        return QStringLiteral("Unrecognized database format '%1'.").arg(detail);
    case daoerr::OpenedExclusively:
        return QStringLiteral("You attempted to open a database that is already opened "
                              "exclusively by another user ('%1'). Try again when the database "
                              "is available.")
            .arg(detail);
    case daoerr::ObjectExists:
        return QStringLiteral("Cannot append. An object with that name already exists in the "
                              "collection.");
    case daoerr::ObjectInvalid:
        return QStringLiteral("Object invalid or no longer set.");
    case daoerr::ConversionError:
        return QStringLiteral("Data type conversion error.");
    case daoerr::CriteriaTypeMismatch:
        return QStringLiteral("Data type mismatch in criteria expression.");
    // Numbers with no text here, such as SyntaxErrorInInsert, give back the detail, so the
    // caller's message becomes the whole description.
    default:
        return detail;
    }
}

// Leaves a list of one item, so details of an earlier SQLite failure do not linger beside an
// unrelated error.
void raise(int number, const QString& description, const QString& source) {
    raiseListed({{source.isEmpty() ? kEngine : source, number, description}});
}

void raiseError(int number, const QString& detail) {
    raise(number, describe(number, detail));
}

QString describeDateSyntaxError(const QString& expression) {
    return QStringLiteral("Syntax error in date in query expression '%1'.").arg(expression);
}

// Call it right after the failing SQLite call, with the handle still open: message, system error
// and extended code are all read from the connection, and another call on it may replace them.
void raiseSqlite(sqlite3* db, int rc, const QString& sql) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    Mapped mapped = mapError(rc, message, sql);
    // SQLite may return null here, and for a database in memory the name is empty; both give an
    // empty file name.
    const char* name = sqlite3_db_filename(db, "main");
    const QString file = QString::fromUtf8(name ? name : "");
    if (mapped.number == daoerr::UnrecognizedFormat ||
        mapped.number == daoerr::CannotOpenDatabase || mapped.number == daoerr::FileNotFound) {
        // A file that is there but may not be written (or whose journal may
        // not be made beside it) cannot be opened: it is read-only, not missing.
        if (mapped.number == daoerr::FileNotFound && QFileInfo(file).isFile() &&
            (IsReadOnlyFile(file) || !QFileInfo(QFileInfo(file).absolutePath()).isWritable()))
            mapped.number = daoerr::ReadOnly;
        // Built only now, since the test above may have changed the number: 3024 for a file that
        // exists in a folder closed to writing becomes 3027, with the read-only text.
        mapped.description = describe(mapped.number, file);
    }
    // A disk fault names the file and, when the system said so, a full disk.
    if (mapped.number == daoerr::DiskError || mapped.number == daoerr::DiskFull) {
        // SQLite may report a full disk or an exceeded quota as a plain I/O error. The system's
        // code tells them apart and turns 3043 into 3026.
        const int code = sqlite3_system_errno(db);
        if (code == ENOSPC || code == EDQUOT)
            mapped.number = daoerr::DiskFull;
        mapped.description = describe(mapped.number, file);
        // Code 0 means the system gave no reason, so nothing is added. A full disk needs no
        // addition, as its text already says it.
        if (mapped.number == daoerr::DiskError && code != 0)
            mapped.description +=
                QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code)));
    }
    // The order matters: SQLite's own code and message come first as background, and the engine's
    // item comes last because that is the one thrown.
    raiseListed({{QStringLiteral("SQLite"), sqlite3_extended_errcode(db), message},
                 {kEngine, mapped.number, mapped.description}});
}

// Takes an errno value the caller has saved and raises a runtime error, not an engine one. EACCES
// on /data/a.txt gives number 75 and "Path/File access error: '/data/a.txt' (Permission denied)",
// the last part in the system's wording.
void raiseFileError(int error, const QString& path) {
    // Stays in force for each code the switch does not name.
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
    // A missing file and a missing folder both give ENOENT, so both report 76.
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

// The reference stays valid, but the next error raised replaces what it shows; copy the items to
// keep them. A call that succeeds does not empty the list.
const std::vector<ErrorItem>& DBEngine::Errors() {
    return errorList();
}

} // namespace dao
