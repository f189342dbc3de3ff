/*
 * Turns table and index definitions into SQLite statements and reads them back from the schema.
 * columnSql() writes what SQLite can enforce as clauses and named CHECK constraints, and adds a
 * comment with properties those clauses can't give back; parseColumn() reads both, so the two must
 * be changed together. Indexes go the same way through createIndexSql() and parseIndex(), with
 * their flags held in a comment. Reading starts in readTableStatements(), which fetches the stored
 * statements, and goes on to parsedTable(), which parses them only when its process-wide cache has
 * no equal ones.
 */
#include "platform/dao/Schema.h"

#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/SqlTokens.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace dao {
namespace {

using Kind = SqlToken::Kind;

constexpr int kDefaultTextSize = 50;
const QString kMetaPrefix = QStringLiteral("/*dao:");

QString declaredType(const Field& f) {
    switch (f.Type()) {
    case dbBoolean:
        return QStringLiteral("YESNO");
    case dbByte:
        return QStringLiteral("BYTE");
    case dbInteger:
        return QStringLiteral("SMALLINT");
    case dbLong:
        return f.isAutoIncrement() ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                   : QStringLiteral("LONG");
    case dbCurrency:
        return QStringLiteral("CURRENCY");
    case dbSingle:
        return QStringLiteral("SINGLE");
    case dbDouble:
        return QStringLiteral("DOUBLE");
    case dbDate:
        return QStringLiteral("DATETIME");
    case dbText:
        return QStringLiteral("TEXT(%1)").arg(f.Size());
    case dbMemo:
        return QStringLiteral("MEMO");
    default:
        raiseError(daoerr::InvalidFieldType);
    }
}

// The DEFAULT clause SQLite can apply for a default value as the engine
// keeps it: a number, True/False, or a quoted text. Other expressions are
// kept as text only.
QString defaultClause(const QString& value) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*-?\d+(\.\d+)?\s*$)"));
    const QString v = value.trimmed();
    if (number.match(v).hasMatch())
        return QStringLiteral(" DEFAULT ") + v;
    if (v.compare(u"True", Qt::CaseInsensitive) == 0 || v.compare(u"Yes", Qt::CaseInsensitive) == 0)
        return QStringLiteral(" DEFAULT -1");
    if (v.compare(u"False", Qt::CaseInsensitive) == 0 || v.compare(u"No", Qt::CaseInsensitive) == 0)
        return QStringLiteral(" DEFAULT 0");
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return QStringLiteral(" DEFAULT ") + quoteLiteral(v.mid(1, v.size() - 2));
    return {};
}

// Gives names such as Name$size, Name$zl and Name$rule. The $zl ending is what parseColumn() looks
// for to learn that zero-length text is refused, so it cannot be changed for files that exist
// already.
QString constraint(const Field& f, const char* kind, const QString& check) {
    return QStringLiteral(" CONSTRAINT ") +
           quoteName(f.Name() + QLatin1Char('$') + QLatin1String(kind)) +
           QStringLiteral(" CHECK (") + check + QLatin1Char(')');
}

QString metaComment(const Field& f) {
    QStringList parts;
    auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            parts << QLatin1String(key) + QLatin1Char('=') +
                         QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    add("DefaultValue", f.DefaultValue());
    // A Yes/No column is NOT NULL whatever the field says; its Required rides here.
    if (f.Type() == dbBoolean && f.Required())
        add("Required", QStringLiteral("1"));
    add("ValidationRule", f.ValidationRule());
    add("ValidationText", f.ValidationText());
    return parts.isEmpty() ? QString()
                           : QLatin1Char(' ') + kMetaPrefix + parts.join(QLatin1Char(';')) +
                                 QStringLiteral("*/");
}

// Text compares ignoring case under SQLite's own collation name, so every
// SQLite tool can query and check the file; our connections register the
// engine's comparison of every letter under that name.
const QString kTextCollation = QStringLiteral("NOCASE");

// A Yes/No is False in a new row and never Null: a Null written to it
// becomes its default.
const QString kYesNoConstraint = QStringLiteral(" NOT NULL ON CONFLICT REPLACE");

QString columnSql(const Field& f) {
    const QString name = quoteName(f.Name());
    QString sql = name + QLatin1Char(' ') + declaredType(f);
    if (f.isText())
        sql += QStringLiteral(" COLLATE ") + kTextCollation;
    if (f.Type() == dbBoolean)
        sql += kYesNoConstraint;
    else if (f.Required())
        sql += QStringLiteral(" NOT NULL");
    if (!f.DefaultValue().isEmpty())
        sql += defaultClause(f.DefaultValue());
    else if (f.Type() == dbBoolean)
        sql += QStringLiteral(" DEFAULT 0");
    if (f.Type() == dbText)
        sql += constraint(f, "size", QStringLiteral("length(%1)<=%2").arg(name).arg(f.Size()));
    // Null passes this check and the one on length, since SQLite refuses a row only when a CHECK
    // is false and a comparison with Null is Null. Keeping Null out is the work of NOT NULL above.
    if (f.isText() && !f.AllowZeroLength())
        sql += constraint(f, "zl", name + QStringLiteral("<>''"));
    // The rule is written straight after the column's name, so it has to begin with its operator:
    // for a column Qty, ">0" becomes a check of Qty >0.
    if (!f.ValidationRule().isEmpty())
        sql += constraint(f, "rule",
                          name + QLatin1Char(' ') + translateJetSql(f.ValidationRule()).sql);
    return sql + metaComment(f);
}

// ---- Reading ----

std::vector<std::vector<SqlToken>> splitTopLevel(const std::vector<SqlToken>& tokens,
                                                 std::size_t from) {
    // Reading starts just after an opening bracket and ends at the bracket that closes it, where
    // depth falls below 0. Commas within inner brackets do not split: "a TEXT(50), b CHECK (b IN
    // (1,2)))" gives two parts. There is at least one part, which is empty when there are no
    // tokens.
    std::vector<std::vector<SqlToken>> parts(1);
    int depth = 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        if (t.isSymbol("("))
            ++depth;
        if (t.isSymbol(")") && --depth < 0)
            break;
        if (depth == 0 && t.isSymbol(","))
            parts.emplace_back();
        else
            parts.back().push_back(t);
    }
    return parts;
}

bool isConstraintWord(const SqlToken& t) {
    for (const char* w : {"PRIMARY", "NOT", "NULL", "DEFAULT", "CHECK", "CONSTRAINT", "COLLATE",
                          "UNIQUE", "REFERENCES", "AUTOINCREMENT"})
        if (t.isWord(w))
            return true;
    return false;
}

void readMeta(Field& f, const QString& comment) {
    const QString body = comment.mid(kMetaPrefix.size(), comment.size() - kMetaPrefix.size() - 2);
    for (const QString& part : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        const QString value =
            QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 1).toLatin1());
        if (key == u"DefaultValue")
            f.setDefaultValue(value);
        else if (key == u"Required")
            f.setRequired(true);
        else if (key == u"ValidationRule")
            f.setValidationRule(value);
        else if (key == u"ValidationText")
            f.setValidationText(value);
    }
}

std::optional<Field> parseColumn(const std::vector<SqlToken>& def) {
    std::vector<SqlToken> t;
    QString meta;
    for (const SqlToken& token : def) {
        if (token.kind == Kind::Comment && token.text.startsWith(kMetaPrefix))
            meta = token.text;
        if (token.significant())
            t.push_back(token);
    }
    if (t.empty() || t[0].isWord("CONSTRAINT") || t[0].isWord("PRIMARY") || t[0].isWord("UNIQUE") ||
        t[0].isWord("CHECK") || t[0].isWord("FOREIGN"))
        return std::nullopt;
    Field f;
    f.setName(t[0].value());
    std::size_t i = 1;
    QString type;
    int size = 0;
    // For TEXT(50) this collects "TEXT " and the size 50; for DECIMAL(10,2) only the 10 is kept as
    // the size. The inner loop stops on the closing bracket and the step after it moves past.
    while (i < t.size() && !isConstraintWord(t[i])) {
        if (t[i].isSymbol("(")) {
            if (i + 1 < t.size())
                size = t[i + 1].text.toInt();
            while (i < t.size() && !t[i].isSymbol(")"))
                ++i;
        } else {
            type += t[i].text + QLatin1Char(' ');
        }
        ++i;
    }
    f.setType(fieldTypeOfDeclared(type.toUtf8().constData()));
    // A type that isn't recognised is read as text, and a text without a size gets 255. That
    // differs from a new Field with no size, which Size() reports as 50.
    if (f.Type() == 0)
        f.setType(dbText);
    if (f.Type() == dbText)
        f.setSize(size > 0 ? size : 255);
    f.setAllowZeroLength(f.isText());
    const bool yesNo = f.Type() == dbBoolean;
    bool notNull = false;
    QString collation;
    for (; i < t.size(); ++i) {
        if (t[i].isWord("AUTOINCREMENT")) {
            f.setType(dbLong);
            f.setAttributes(dbAutoIncrField);
        } else if (t[i].isWord("NOT") && i + 1 < t.size() && t[i + 1].isWord("NULL")) {
            notNull = true;
        } else if (t[i].isWord("COLLATE") && i + 1 < t.size()) {
            collation = t[i + 1].value();
        } else if (t[i].isWord("DEFAULT") && i + 1 < t.size()) {
            // A negative number comes as two tokens, so DEFAULT -1 is put together from - and 1. A
            // quoted text is kept in double quotes, a form defaultClause() takes again when the
            // table is written anew.
            const bool negative = t[i + 1].isSymbol("-") && i + 2 < t.size();
            const SqlToken& v = t[i + 1 + (negative ? 1 : 0)];
            const QString sign = negative ? QStringLiteral("-") : QString();
            f.setDefaultValue(v.kind == Kind::String
                                  ? QString(QLatin1Char('"') + v.value() + QLatin1Char('"'))
                                  : QString(sign + v.text));
        } else if (t[i].isWord("CONSTRAINT") && i + 1 < t.size() &&
                   t[i + 1].value().endsWith(QLatin1String("$zl"))) {
            f.setAllowZeroLength(false);
        }
    }
    // A Yes/No's NOT NULL and DEFAULT 0 belong to its type; its own
    // Required and default ride in the comment.
    f.setRequired(notNull && !yesNo);
    if (yesNo && f.DefaultValue() == u"0")
        f.setDefaultValue({});
    // The comment comes last because it holds the properties as they were given: a default of True
    // reads back from DEFAULT as -1, and the comment restores True. A Yes/No's Required is set
    // here too, after it was cleared above.
    if (!meta.isEmpty())
        readMeta(f, meta);
    // Marks a text column without the engine's collation, or a Yes/No that admits Null, as
    // declared otherwise than columnSql() would.
    f.setDeclarationOutdated(
        (f.isText() && collation.compare(kTextCollation, Qt::CaseInsensitive) != 0) ||
        (yesNo && !notNull));
    return f;
}

// For a table Orders, the index Orders$ByDate gets the name ByDate. One without the prefix counts
// as external and keeps its full name, so physicalIndexName() gives back the name the file has.
Index parseIndex(const QString& table, const QString& physicalName, const QString& sql) {
    const QString prefix = table + QLatin1Char('$');
    const bool ours = physicalName.startsWith(prefix, Qt::CaseInsensitive);
    Index index(ours ? physicalName.mid(prefix.size()) : physicalName);
    index.setExternal(!ours);
    const std::vector<SqlToken> tokens = tokenizeSql(sql);
    // 0 means no bracket seen yet; a real position is at least 1, as it lies after the bracket.
    // Only the first bracket opens the column list.
    std::size_t open = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isWord("UNIQUE"))
            index.setUnique(true);
        if (tokens[i].isSymbol("(") && !open)
            open = i + 1;
        if (tokens[i].kind == Kind::Comment && tokens[i].text.contains(u"Primary"))
            index.setPrimary(true);
        if (tokens[i].kind == Kind::Comment && tokens[i].text.contains(u"Required"))
            index.setRequired(true);
    }
    for (const auto& part : splitTopLevel(tokens, open)) {
        // The first name of each part is the column; the break leaves out what follows it, as in
        // Name COLLATE NOCASE DESC. Only the name is read here: the dbText is not looked up from
        // the table.
        for (const SqlToken& t : part) {
            if (t.kind == Kind::Bracketed || (t.kind == Kind::Word && !t.isWord("ASC") &&
                                              !t.isWord("DESC") && !t.isWord("COLLATE"))) {
                index.Fields().Append(Field(t.value(), dbText));
                break;
            }
        }
    }
    return index;
}

// A table's own statement and its indexes' names and statements, in the
// order they were made.
struct TableStatements {
    QString name;
    QString sql;
    std::vector<std::pair<QString, QString>> indexes;

    bool operator==(const TableStatements&) const = default;
};

TableDef parseTable(const TableStatements& statements) {
    TableDef table(statements.name);
    const std::vector<SqlToken> tokens = tokenizeSql(statements.sql);
    std::size_t open = 0;
    while (open < tokens.size() && !tokens[open].isSymbol("("))
        ++open;
    for (const auto& def : splitTopLevel(tokens, open + 1))
        if (std::optional<Field> f = parseColumn(def))
            table.Fields().Append(*f);
    for (const auto& [name, sql] : statements.indexes)
        table.Indexes().Append(parseIndex(statements.name, name, sql));
    return table;
}

// The statements of the file's user tables (or of the one named), read from
// the schema in one pass.
std::vector<TableStatements> readTableStatements(Connection& c, const QString& onlyTable = {}) {
    // Indexes SQLite makes by itself, for UNIQUE say, have no SQL and are left out, as are its own
    // sqlite_ tables. A Null ?1 lets all tables through; tbl_name, not name, is compared so that a
    // table's indexes come along with it.
    CachedStatement schema = c.prepare(QStringLiteral(
        "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
        "substr(name,1,7)<>'sqlite_' AND (?1 IS NULL OR tbl_name=?1 COLLATE NOCASE) "
        "ORDER BY rowid"));
    schema.bind(1, onlyTable.isNull() ? Value() : Value(onlyTable));
    std::vector<TableStatements> tables;
    std::vector<std::tuple<QString, QString, QString>> indexes; // table, name, sql
    while (schema.step() == SQLITE_ROW) {
        if (schema.column(0).toString() == u"table")
            tables.push_back({schema.column(1).toString(), schema.column(3).toString(), {}});
        else if (schema.column(0).toString() == u"index")
            indexes.emplace_back(schema.column(2).toString(), schema.column(1).toString(),
                                 schema.column(3).toString());
    }
    // Matched only once every row is read, so an index finds its table wherever it stands in the
    // schema.
    for (const auto& [table, name, sql] : indexes)
        for (TableStatements& t : tables)
            if (t.name == table)
                t.indexes.emplace_back(name, sql);
    return tables;
}

// A definition follows from its statements alone, so each is parsed once in
// the process: the connections a program opens to one file share it, and a
// synchronisation reading the tables after every change parses only what changed.
TableDef parsedTable(const TableStatements& statements) {
    constexpr std::size_t kKeptLimit = 1024; // far more tables than the suite's files hold
    static std::unordered_multimap<QString, std::pair<TableStatements, TableDef>> parsed;
    // Only the table's own SQL is the key, so statements that differ just in their indexes share a
    // key; the full comparison tells them apart, and an added index leads to a new parse.
    const auto [first, last] = parsed.equal_range(statements.sql);
    for (auto it = first; it != last; ++it)
        if (it->second.first == statements)
            return it->second.second;
    // At the limit the whole cache goes, not the oldest entries; later calls parse again.
    if (parsed.size() >= kKeptLimit)
        parsed.clear();
    TableDef table = parseTable(statements);
    parsed.emplace(statements.sql, std::pair(statements, table));
    return table;
}

} // namespace

// The size of a text is in characters, as the length() check in columnSql() uses it, and that of
// the number, date and Yes/No types in bytes; a memo gives 0.
int Field::Size() const {
    switch (type_) {
    case dbText:
        return size_ > 0 ? size_ : kDefaultTextSize;
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return 8;
    default:
        return 0;
    }
}

Field::Field(const QString& name, int type, int size) : name_(name), type_(type), size_(size) {}

// Index names are shared by a whole SQLite database, so the table's name in front lets two tables
// each have an index called PrimaryKey. parseIndex() takes the prefix off again.
QString physicalIndexName(const QString& table, const QString& index) {
    return table + QLatin1Char('$') + index;
}

QString physicalIndexName(const QString& table, const Index& index) {
    return index.external() ? index.Name() : physicalIndexName(table, index.Name());
}

QString createTableSql(const TableDef& table) {
    if (table.Fields().Count() == 0)
        raiseError(daoerr::NoFieldDefined);
    QStringList columns;
    for (const Field& f : table.Fields())
        columns << columnSql(f);
    return QStringLiteral("CREATE TABLE ") + quoteName(table.Name()) + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList createIndexSql(const QString& table, const NamedList<Index>& indexes) {
    QStringList statements;
    for (const Index& index : indexes) {
        if (index.Fields().Count() == 0)
            raiseError(daoerr::NoFieldDefined);
        QStringList fields;
        for (const Field& f : index.Fields())
            fields << quoteName(f.Name());
        // SQLite keeps a statement's text with its comments, so the flag written inside the
        // brackets is there for parseIndex() to read. Primary goes before Required: an index with
        // both is written, and read back, as Primary only.
        QString flags;
        if (index.Primary())
            flags = QStringLiteral(" /*Primary*/");
        else if (index.Required())
            flags = QStringLiteral(" /*Required*/");
        // All arguments go into one arg() call, which fills the places in one pass, so a %1 within
        // a name is left as it is.
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4%5)")
                          .arg(index.Unique() ? QStringLiteral("UNIQUE ") : QString(),
                               quoteName(physicalIndexName(table, index)), quoteName(table),
                               fields.join(QStringLiteral(", ")), flags);
    }
    return statements;
}

std::vector<TableDef> readTableDefs(Connection& connection) {
    std::vector<TableDef> result;
    for (const TableStatements& statements : readTableStatements(connection))
        result.push_back(parsedTable(statements));
    return result;
}

std::optional<TableDef> readTableDef(Connection& connection, const QString& name) {
    for (const TableStatements& statements : readTableStatements(connection, name))
        if (statements.name.compare(name, Qt::CaseInsensitive) == 0)
            return parsedTable(statements);
    return std::nullopt;
}

} // namespace dao
