// The translation of the engine's SQL: any text either translates or raises
// the engine's error, and a translation that SQLite prepares holds no name,
// text or symbol that the input did not (beyond the translation's own
// words), so no input can make a statement do more than it says.
#include "platform/dao/Connection.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/SqlTokens.h"
#include "platform/vb/VbError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

using dao::SqlToken;
using Kind = SqlToken::Kind;

// Tables and a view for statements to name, so that many of them prepare.
const char* const kSchema = "CREATE TABLE Contacts (ID INTEGER PRIMARY KEY, LastName TEXT(50), "
                            "Birthday DATETIME, Active YESNO, Amount CURRENCY);"
                            "CREATE TABLE Events (ID INTEGER, ContactID INTEGER, Title MEMO, "
                            "EventDate DATETIME);"
                            "CREATE VIEW qryEvents AS SELECT * FROM Events;";

dao::Connection& connection() {
    static const std::unique_ptr<dao::Connection> db = [] {
        auto c = std::make_unique<dao::Connection>(fuzzFolder() + QStringLiteral("/fuzz.mdb"),
                                                   dao::Connection::Locking::Exclusive, false,
                                                   QString(), dao::Connection::Opening::NewFile);
        c->exec(QString::fromLatin1(kSchema));
        return c;
    }();
    return *db;
}

// Whether SQLite prepares the text's first statement; rest: what follows it.
bool prepares(const QString& sql, QString& rest) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(connection().handle(), utf8.constData(),
                                      static_cast<int>(utf8.size()), &stmt, &tail);
    sqlite3_finalize(stmt);
    if (tail)
        rest = QString::fromUtf8(tail, utf8.constData() + utf8.size() - tail);
    return rc == SQLITE_OK && stmt != nullptr;
}

bool holdsStatement(const std::vector<SqlToken>& tokens) {
    return std::ranges::any_of(tokens, [](const SqlToken& t) { return t.significant(); });
}

// What a token stands for, in a form both dialects share.
QString key(const SqlToken& t) {
    switch (t.kind) {
    case Kind::Word:
    case Kind::Bracketed:
        return QStringLiteral("n:") + t.value().toUpper();
    case Kind::String:
    case Kind::QuotedText:
        return QStringLiteral("t:") + t.value();
    default:
        return QStringLiteral("s:") + t.text;
    }
}

// What the translation itself adds: its functions, the collation of texts,
// Yes/No values, ISNULL's test, "||" for "&".
const QSet<QString>& ownWords() {
    static const QSet<QString> words = {
        QStringLiteral("n:JETDATE"), QStringLiteral("n:JETLEFT"), QStringLiteral("n:COLLATE"),
        QStringLiteral("n:NOCASE"),  QStringLiteral("n:IS"),      QStringLiteral("n:NULL"),
        QStringLiteral("n:1"),       QStringLiteral("n:0"),       QStringLiteral("s:-"),
        QStringLiteral("s:("),       QStringLiteral("s:)"),       QStringLiteral("s:||")};
    return words;
}

QSet<QString> inputKeys(const std::vector<SqlToken>& tokens) {
    QSet<QString> keys;
    for (const SqlToken& t : tokens) {
        if (!t.significant())
            continue;
        keys.insert(key(t));
        if (t.kind == Kind::Word && t.text.endsWith(u'$')) // LEFT$ -> LEFT
            keys.insert(key({Kind::Word, t.text.chopped(1)}));
    }
    return keys;
}

// A date literal's ISO text is the one text the translation writes itself.
bool isIsoDate(const SqlToken& t) {
    static const QRegularExpression iso(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2})?$)"));
    return t.kind == Kind::String && iso.match(t.value()).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    connection();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString jet = QString::fromUtf8(fuzzBytes(data, size));
    dao::TranslatedSql translated;
    try {
        translated = dao::translateJetSql(jet);
    } catch (const VbError& e) {
        if (e.number() != 3075)
            fuzzFailure("a text that does not translate raises 3075");
        return 0;
    }
    // SQLite reads a statement up to its first NUL character.
    const QString sql = translated.sql.left(translated.sql.indexOf(QChar(0)));
    QString rest;
    if (!prepares(sql, rest))
        return 0;
    const std::vector<SqlToken> input = dao::tokenizeSql(jet);
    std::vector<SqlToken> output;
    std::vector<SqlToken> after;
    try {
        output = dao::tokenizeSql(sql);
        after = dao::tokenizeSql(rest);
    } catch (const VbError&) {
        return 0; // a comment left open at the end, which SQLite accepts
    }
    const QSet<QString> allowed = inputKeys(input);
    for (const SqlToken& t : output) {
        if (t.significant() && !allowed.contains(key(t)) && !ownWords().contains(key(t)) &&
            !isIsoDate(t)) {
            std::fprintf(stderr, "fuzz: %s\nfuzz: token %s\n", qPrintable(sql), qPrintable(key(t)));
            fuzzFailure("a prepared translation holds only what the input held");
        }
    }
    // Where the translation saw one statement, SQLite must see the same one:
    // a literal that SQLite reads as something else could hide a statement.
    const bool severalStatements =
        std::ranges::any_of(input, [](const SqlToken& t) { return t.isSymbol(";"); });
    if (!severalStatements && holdsStatement(after))
        fuzzFailure("SQLite reads the statement the translation read");
    return 0;
}
