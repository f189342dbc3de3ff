/*
 * Opens a recordset, and restarts or ends its reading. The constructor turns a table name into a
 * SELECT, prepares the statement once as a probe to learn its columns and whether they all come
 * from one table, may add _rowid_ to it, and then calls load(). load() drops the rows held, starts
 * a new reader and moves to the first row; outside WAL mode it reads the rest at once, while in
 * WAL mode a reader with rows left stays open and is registered with the connection. stopReading()
 * undoes both.
 */
#include "platform/dao/RecordsetData.h"

#include "platform/dao/Database.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"
#include "platform/dao/SqlTokens.h"

#include "platform/vb/VbError.h"

#include <QStringList>

// A recordset's opening: the statement is read to learn whether its rows are
// one table's, which makes them editable, and the rows are read.
namespace dao {
namespace {

// Text that begins neither with SELECT nor with a bracket is taken for a table name by the
// constructor.
bool isSelect(const QString& text) {
    return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1Char('('));
}

// Whether the statement reads the rows of one table as they are, so each
// result row is one row of that table.
bool readsOneTable(const std::vector<SqlToken>& tokens) {
    // Words inside brackets do not count, so a subquery in the column list may join tables without
    // changing the answer. Commas count only from FROM to WHERE or ORDER: "SELECT a, b FROM t
    // ORDER BY a, b" passes, "SELECT a FROM t, u" does not.
    int depth = 0;
    bool inFrom = false;
    for (const SqlToken& t : tokens) {
        if (t.isSymbol("("))
            ++depth;
        if (t.isSymbol(")"))
            --depth;
        if (depth != 0)
            continue;
        for (const char* word :
             {"DISTINCT", "GROUP", "UNION", "JOIN", "HAVING", "INTERSECT", "EXCEPT"})
            if (t.isWord(word))
                return false;
        if (t.isWord("FROM"))
            inFrom = true;
        if (t.isWord("WHERE") || t.isWord("ORDER"))
            inFrom = false;
        if (inFrom && t.isSymbol(","))
            return false;
    }
    return true;
}

// Whether the statement reads from the table itself, "FROM [table]", not
// through a view or a subquery: then its rows' ids are the table's.
bool readsFromTableItself(const std::vector<SqlToken>& tokens, const QString& table) {
    std::vector<const SqlToken*> words;
    for (const SqlToken& t : tokens)
        if (t.significant())
            words.push_back(&t);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i]->isSymbol("("))
            return false; // a subquery, or a FROM inside a column's expression
        if (words[i]->isWord("FROM")) {
            const SqlToken& name = *words[i + 1];
            const bool plainName =
                name.kind == SqlToken::Kind::Word || name.kind == SqlToken::Kind::Bracketed;
            const bool followed = i + 2 < words.size() &&
                                  (words[i + 2]->isSymbol(".") || words[i + 2]->isSymbol("("));
            return plainName && !followed && name.value().compare(table, Qt::CaseInsensitive) == 0;
        }
    }
    return false;
}

} // namespace

RecordsetData::RecordsetData(std::shared_ptr<Connection> connection, const QString& sqlOrTable,
                             int type, int options, const Params& boundParams)
    : conn(std::move(connection)), params(boundParams) {
    QString text = sqlOrTable.trimmed();
    if (!isSelect(text)) {
        // The brackets go before quoteName() puts its own quoting on, so [Order Items] and Order
        // Items open the same table.
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            text = text.mid(1, text.size() - 2);
        text = QStringLiteral("SELECT * FROM ") + quoteName(text);
    }
    const TranslatedSql translated = translateJetSql(text);
    sql = translated.sql;

    Connection& c = *conn;
    std::optional<TableDef> tableDef;
    int columnCount = 0;
    {
        CachedStatement probe = c.prepare(sql);
        sqlite3_stmt* s = probe.get();
        columnCount = sqlite3_column_count(s);
        if (columnCount == 0)
            raiseError(
                daoerr::InvalidSqlStatement,
                QStringLiteral("expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'"));
        const std::vector<SqlToken> tokens = tokenizeSql(sql);
        bool oneTable = readsOneTable(tokens);
        // SQLite names no table for a computed column, so "SELECT a, a+1 FROM t" does not count as
        // one table's rows. The first column sets the table's name and the others must agree with
        // it.
        for (int i = 0; i < columnCount && oneTable; ++i) {
            const char* t = sqlite3_column_table_name(s, i);
            if (!t)
                oneTable = false;
            else if (i == 0)
                table = QString::fromUtf8(t);
            else
                oneTable = table.compare(QString::fromUtf8(t), Qt::CaseInsensitive) == 0;
        }
        if (oneTable)
            tableDef = readTableDef(c, table);
        for (int i = 0; i < columnCount; ++i) {
            Column column;
            column.utf8Name = sqlite3_column_name(s, i);
            column.name = QString::fromUtf8(column.utf8Name);
            column.type = fieldTypeOfDeclared(sqlite3_column_decltype(s, i));
            if (tableDef) {
                // The field is looked up by the column's own name in the table, not the name shown
                // in the result: for "SELECT Name AS N" the column is called N and takes the field
                // Name.
                if (const Field* f = tableDef->Fields().find(
                        QString::fromUtf8(sqlite3_column_origin_name(s, i)))) {
                    column.field = *f;
                    column.fromTable = true;
                    column.type = f->Type();
                }
            }
            columns.push_back(column);
        }
        // An AutoNumber is the table's INTEGER PRIMARY KEY: its row id.
        if (tableDef && readsFromTableItself(tokens, table))
            for (std::size_t i = 0; i < columns.size() && rowidColumn < 0; ++i)
                if (columns[i].fromTable && columns[i].field.isAutoIncrement())
                    rowidColumn = int(i);
    }
    if (tableDef) {
        hasRowIds = true;
        // Without a column that is the row id, the id is read as an extra first column: "SELECT a
        // FROM t" becomes "SELECT _rowid_, a FROM t". The 6 is the length of SELECT, and
        // firstValueColumn shifts the value columns by one.
        if (rowidColumn < 0) {
            const qsizetype select = sql.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
            sql = sql.left(select + 6) + QStringLiteral(" _rowid_,") + sql.mid(select + 6);
            firstValueColumn = 1;
        }
        readOnly = type == dbOpenSnapshot || (options & dbReadOnly) != 0 || c.readOnly();
    }
    if (translated.sortByAllColumns) {
        QStringList positions;
        for (int i = 1; i <= columnCount; ++i)
            positions << QString::number(i);
        sql += QStringLiteral(" ORDER BY ") + positions.join(QLatin1Char(','));
    }
    changed.assign(columns.size(), false);
    load();
}

RecordsetData::~RecordsetData() {
    stopReading();
}

void RecordsetData::load() {
    stopReading();
    clearRows();
    addedAlongside.clear();
    rowidsAscending = true;
    Connection& c = connection();
    reader.emplace(c.prepare(sql));
    // A failed bind must not leave a reader behind, or a later readAll() would step a statement
    // without its parameters.
    try {
        reader->bind(params);
    } catch (...) {
        stopReading();
        throw;
    }
    pos = 0;
    maxVisited = -1;
    liveVisited = 0;
    liveAddedBeyond = 0;
    editMode = Editing::None;
    if (readTo(0))
        moveTo(0);
    if (!c.inWalMode())
        readAll();
    else if (reader)
        c.setPendingReader(this);
}

void RecordsetData::readAll() {
    // readRow() drops the reader once no row is left, which ends the loop.
    while (reader)
        readRow();
}

void RecordsetData::stopReading() {
    if (!reader)
        return;
    reader.reset();
    // conn is used here and not connection(), which raises an error on a closed connection; the
    // destructor comes through here too.
    conn->dropPendingReader(this);
}

Connection& RecordsetData::connection() const {
    requireOpen();
    if (!conn->isOpen())
        raiseError(daoerr::ObjectInvalid);
    return *conn;
}

void RecordsetData::raiseClosed() {
    raiseError(daoerr::ObjectInvalid);
}

void RecordsetData::requery() {
    lastModified = -1;
    load();
}

void RecordsetData::close() {
    stopReading();
    open = false;
    clearRows();
}

} // namespace dao
