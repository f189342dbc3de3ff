#pragma once

#include <QString>

#include <vector>

namespace dao {

// A token of an SQL text, in either dialect.
struct SqlToken {
    enum class Kind {
        Space,
        Comment,
        Word,        // names, keywords and numbers; "$" may end a word (LEFT$)
        Bracketed,   // [name]
        String,      // 'text'
        QuotedText,  // "text": a text in the engine's dialect
        DateLiteral, // #mm/dd/yyyy#
        Parameter,   // ?
        Symbol       // operators and punctuation, one or two characters
    };
    Kind kind;
    QString text; // as written

    bool isWord(const char* word) const;
    bool isSymbol(const char* symbol) const {
        return kind == Kind::Symbol && text == QLatin1String(symbol);
    }
    bool significant() const { return kind != Kind::Space && kind != Kind::Comment; }
    // The name a Word or Bracketed token stands for; the text a String or
    // QuotedText token holds.
    QString value() const;
};

// Raises 3075 for an unterminated literal or name.
std::vector<SqlToken> tokenizeSql(const QString& sql);

} // namespace dao
