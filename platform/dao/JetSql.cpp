#include "platform/dao/JetSql.h"

#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/SqlTokens.h"

#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

namespace dao {
namespace {

using Kind = SqlToken::Kind;

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of a literal opened at start by quote, where a doubled quote stands
// for the quote itself; -1 when it never closes.
qsizetype closingQuote(const QString& sql, qsizetype start, QChar quote) {
    for (qsizetype i = start + 1; i < sql.size(); ++i) {
        if (sql[i] != quote)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote && quote != u'#' && quote != u']') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

[[noreturn]] void unterminated(const QString& sql) {
    raiseError(daoerr::SyntaxErrorInExpression, sql);
}

// "#03/31/2025 #", "#3/7/2006 21:05#", "#03/07/2006 9:05:00 PM#": month
// first whatever the user's format.
QString isoOfDateLiteral(const QString& literal, const QString& sql) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(literal.mid(1, literal.size() - 2));
    if (!m.hasMatch())
        raise(daoerr::SyntaxErrorInExpression, describeDateSyntaxError(sql));
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString half = m.captured(7).toUpper();
    if (half == u"PM" && hour < 12)
        hour += 12;
    if (half == u"AM" && hour == 12)
        hour = 0;
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid() || year < 100) // "#1/2/020#": before the engine's dates
        raise(daoerr::SyntaxErrorInExpression, describeDateSyntaxError(sql));
    return dateToIso(VbDate::fromDateTime(QDateTime(date, time)));
}

bool isComparison(const SqlToken& t) {
    static const QStringList ops{"=", "<>", "<", ">", "<=", ">=", "!="};
    return (t.kind == Kind::Symbol && ops.contains(t.text)) || t.isWord("BETWEEN");
}

// Output built token by token; a date literal reaching back to wrap the
// column it is compared with.
class Output {
public:
    void add(Kind kind, const QString& text) {
        if (!tokens_.empty() && wouldJoin(tokens_.back().text, text))
            addSpace();
        tokens_.push_back({kind, text});
    }
    void addSpace() { add(Kind::Space, QStringLiteral(" ")); }

    // "[col] = #d#", "[t].[col] BETWEEN #d# AND ...", "[col] NOT BETWEEN #d#":
    // the column's value is read as a date before the comparison, so a text
    // column holding dates in the user's format compares as dates too.
    void wrapComparedColumn() {
        const int end = comparedColumnEnd();
        if (end < 0)
            return;
        int start = end;
        while (true) {
            const int dot = previousSignificant(start);
            if (dot < 0 || !tokens_[dot].isSymbol("."))
                break;
            const int owner = previousSignificant(dot);
            if (owner < 0 || !isColumnPart(tokens_[owner]))
                break;
            start = owner;
        }
        tokens_.insert(tokens_.begin() + end + 1, {Kind::Symbol, QStringLiteral(")")});
        const QString call = QStringLiteral("JETDATE(");
        if (start > 0 && wouldJoin(tokens_[start - 1].text, call))
            tokens_.insert(tokens_.begin() + start++, {Kind::Space, QStringLiteral(" ")});
        tokens_.insert(tokens_.begin() + start, {Kind::Word, call});
    }

    // Whether what comes next is compared with a column just written
    // ("[col] = ", "[T].[col] NOT BETWEEN ").
    bool followsComparedColumn() const { return comparedColumnEnd() >= 0; }

    QString text() const {
        QString out;
        for (const SqlToken& t : tokens_)
            out += t.text;
        return out.trimmed();
    }

private:
    // Two tokens that SQLite would read as one: what the translation writes
    // beside the input's tokens ('2025-03-31' then 'x', "-" then -1 for
    // True, a word after COLLATE NOCASE) must keep them apart.
    static bool wouldJoin(const QString& before, const QString& after) {
        if (before.isEmpty() || after.isEmpty())
            return false;
        const QChar last = before.back();
        const QChar first = after.front();
        return (isWordChar(last) && isWordChar(first)) ||
               (last == first && (last == u'\'' || last == u'-' || last == u'|'));
    }
    static bool isColumnPart(const SqlToken& t) {
        return t.kind == Kind::Bracketed || (t.kind == Kind::Word && !t.text.front().isDigit());
    }
    // The last token of the column before the comparison just written; -1
    // when no column stands there.
    int comparedColumnEnd() const {
        const int i = previousSignificant(static_cast<int>(tokens_.size()));
        if (i < 0 || !isComparison(tokens_[i]))
            return -1;
        int end = previousSignificant(i);
        if (end >= 0 && tokens_[end].isWord("NOT"))
            end = previousSignificant(end);
        return end >= 0 && isColumnPart(tokens_[end]) ? end : -1;
    }
    int previousSignificant(int before) const {
        for (int i = before - 1; i >= 0; --i)
            if (tokens_[i].significant())
                return i;
        return -1;
    }
    std::vector<SqlToken> tokens_;
};

QString singleQuoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// A text literal or parameter compares ignoring case.
void addCollation(Output& out, bool definition) {
    if (definition)
        return;
    out.add(Kind::Word, QStringLiteral(" COLLATE NOCASE"));
}

} // namespace

bool SqlToken::isWord(const char* word) const {
    return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString SqlToken::value() const {
    switch (kind) {
    case Kind::Bracketed:
        return text.mid(1, text.size() - 2);
    case Kind::String:
        return text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    case Kind::QuotedText:
        return text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    default:
        return text;
    }
}

std::vector<SqlToken> tokenizeSql(const QString& sql) {
    std::vector<SqlToken> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    auto take = [&](Kind kind, qsizetype end) {
        tokens.push_back({kind, sql.mid(i, end - i)});
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < n && sql[j].isSpace())
                ++j;
            take(Kind::Space, j);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype eol = sql.indexOf(QLatin1Char('\n'), i);
            take(Kind::Comment, eol < 0 ? n : eol);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (close < 0)
                unterminated(sql);
            take(Kind::Comment, close + 2);
        } else if (c == u'[' || c == u'\'' || c == u'"' || c == u'#') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = closingQuote(sql, i, close);
            if (end < 0)
                unterminated(sql);
            const Kind kind = c == u'['    ? Kind::Bracketed
                              : c == u'\'' ? Kind::String
                              : c == u'"'  ? Kind::QuotedText
                                           : Kind::DateLiteral;
            take(kind, end + 1);
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && (isWordChar(sql[j]) ||
                             (sql[j] == u'.' && c.isDigit() && j + 1 < n && sql[j + 1].isDigit())))
                ++j;
            take(Kind::Word, j);
        } else if (c == u'?') {
            take(Kind::Parameter, i + 1);
        } else {
            static const QStringList pairs{"<>", "<=", ">=", "!=", "==", "||"};
            const bool pair = i + 1 < n && pairs.contains(sql.mid(i, 2));
            take(Kind::Symbol, i + (pair ? 2 : 1));
        }
    }
    return tokens;
}

namespace {

TranslatedSql translated(const QString& jetSql) {
    const std::vector<SqlToken> tokens = tokenizeSql(jetSql);
    const bool definition = !tokens.empty() && [&] {
        for (const SqlToken& t : tokens)
            if (t.significant())
                return t.isWord("CREATE") || t.isWord("ALTER") || t.isWord("DROP");
        return false;
    }();

    Output out;
    TranslatedSql result;
    bool distinctOrUnion = false;
    bool ordered = false;
    int depth = 0;
    std::vector<int> isNullAt; // depths whose closing parenthesis ends an ISNULL(...)
    const SqlToken* previous = nullptr;

    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const SqlToken& t = tokens[k];
        const SqlToken* next = nullptr;
        for (std::size_t j = k + 1; j < tokens.size() && !next; ++j)
            if (tokens[j].significant())
                next = &tokens[j];
        const bool call = next && next->isSymbol("(");

        const bool qualified = previous && previous->isSymbol("."); // [T].True: a name
        if (t.kind == Kind::Word && !qualified && (t.isWord("TRUE") || t.isWord("FALSE"))) {
            out.add(Kind::Word, t.isWord("TRUE") ? QStringLiteral("-1") : QStringLiteral("0"));
            // "True.6": the number must not take the dot that followed the word
            if (k + 1 < tokens.size() && tokens[k + 1].text.startsWith(QLatin1Char('.')))
                out.addSpace();
        } else if (t.kind == Kind::Word && call && (t.isWord("LEFT$") || t.isWord("LEFT"))) {
            out.add(Kind::Word, QStringLiteral("JETLEFT"));
        } else if (t.kind == Kind::Word && call && t.text.endsWith(QLatin1Char('$'))) {
            out.add(Kind::Word, t.text.chopped(1));
        } else if (t.kind == Kind::Word && call && t.isWord("ISNULL")) {
            out.add(Kind::Symbol, QStringLiteral("("));
            isNullAt.push_back(depth + 1);
        } else if (t.isSymbol("*") && previous && previous->isWord("DELETE")) {
            // "DELETE * FROM": the engine's form of "DELETE FROM"
            if (k + 1 < tokens.size() && tokens[k + 1].kind == Kind::Space)
                ++k;
        } else if (t.kind == Kind::DateLiteral) {
            out.wrapComparedColumn();
            out.add(Kind::String, singleQuoted(isoOfDateLiteral(t.text, jetSql)));
        } else if (t.kind == Kind::QuotedText || t.kind == Kind::String) {
            out.add(Kind::String, singleQuoted(t.value()));
            addCollation(out, definition);
        } else if (t.kind == Kind::Parameter) {
            // Compared straight with a column, the value takes the column's
            // own rule (text columns ignore case already), so the column's
            // index serves the look-up.
            const bool againstColumn = out.followsComparedColumn();
            out.add(Kind::Parameter, t.text);
            if (!againstColumn)
                addCollation(out, definition);
        } else if (t.isSymbol("(")) {
            ++depth;
            out.add(Kind::Symbol, t.text);
        } else if (t.isSymbol(")")) {
            out.add(Kind::Symbol, t.text);
            if (!isNullAt.empty() && isNullAt.back() == depth) {
                isNullAt.pop_back();
                out.add(Kind::Word, QStringLiteral(" IS NULL)"));
            }
            --depth;
        } else if (t.isSymbol("&")) {
            out.add(Kind::Symbol, QStringLiteral("||")); // text concatenation
        } else if (t.isSymbol(";") && !next) {
            // a closing semicolon
        } else {
            if (depth == 0 && (t.isWord("DISTINCT") || t.isWord("UNION")))
                distinctOrUnion = true;
            if (depth == 0 && t.isWord("ORDER"))
                ordered = true;
            out.add(t.kind, t.text);
        }
        if (t.significant())
            previous = &t;
    }
    result.sql = out.text();
    result.sortByAllColumns = distinctOrUnion && !ordered;
    return result;
}

} // namespace

TranslatedSql translateJetSql(const QString& jetSql) {
    // Callers run a statement, or a few in turn (a record and its detail
    // rows), row after row: the last few translations are kept.
    constexpr std::size_t kept = 4;
    thread_local std::array<std::optional<std::pair<QString, TranslatedSql>>, kept> last;
    thread_local std::size_t oldest = 0;
    for (const auto& translation : last)
        if (translation && translation->first == jetSql)
            return translation->second;
    auto& made = last[oldest];
    oldest = (oldest + 1) % kept;
    made.emplace(jetSql, translated(jetSql));
    return made->second;
}

} // namespace dao
