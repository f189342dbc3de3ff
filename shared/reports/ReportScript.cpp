#include "shared/reports/ReportScript.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"

#include <bit>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace {
QString withoutLeadingBlank(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// Writing a number in the general form and reading it back is slow (an
// int's text alone costs an allocation): the texts of the first values
// written are kept, found by the value's bits (so 0 and -0 stay apart). The
// map's entries never move, so every number written from one shares it.
template <class Value, class Write> const ScriptNumber::Written* kept(Value value, Write write) {
    using Bits = std::conditional_t<sizeof(Value) == 4, quint32, quint64>;
    constexpr std::size_t kKeptTexts = 4096;
    static std::unordered_map<Bits, ScriptNumber::Written> written;
    const auto bits = std::bit_cast<Bits>(value);
    if (const auto found = written.find(bits); found != written.end())
        return &found->second;
    if (written.size() >= kKeptTexts)
        return nullptr;
    QString text = withoutLeadingBlank(write(value));
    const double readBack = ReadScriptNumber(text);
    return &written.emplace(bits, ScriptNumber::Written{std::move(text), readBack}).first->second;
}

QString singleText(float value) {
    return withoutLeadingBlank(vb::StrSingle(value));
}
QString doubleText(double value) {
    return withoutLeadingBlank(vb::Str(value));
}
QString intText(int value) {
    return QString::number(value);
}
} // namespace

ScriptNumber::ScriptNumber(float value) : kept_(kept(value, singleText)) {
    if (!kept_)
        text_ = singleText(value);
}
ScriptNumber::ScriptNumber(double value) : kept_(kept(value, doubleText)) {
    if (!kept_)
        text_ = doubleText(value);
}
// Every int reads back as itself.
ScriptNumber::ScriptNumber(int value) : kept_(kept(value, intText)) {
    if (!kept_) {
        text_ = intText(value);
        value_ = value;
    }
}
ScriptNumber::ScriptNumber(const QString& text) : text_(text) {}

double ScriptNumber::value() const {
    if (kept_)
        return kept_->value;
    return value_ ? *value_ : ReadScriptNumber(text_);
}

QString GetCommandWord(const QString& line) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return (blank < 0 ? line : line.left(blank)).toUpper();
}

double ReadScriptNumber(const QString& field) {
    return vb::Val(field);
}

ScriptLines::ScriptLines(QByteArray bytes) : bytes_(std::move(bytes)) {
    const QByteArrayView all(bytes_);
    qsizetype start = 0;
    for (qsizetype cr = all.indexOf('\r'); cr >= 0; cr = all.indexOf('\r', start)) {
        spans_.push_back({start, cr - start});
        start = cr + 1 < all.size() && all[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
    if (start < all.size())
        spans_.push_back({start, all.size() - start});
}

QString ScriptLines::operator[](qsizetype i) const {
    // A line with a character the code page lacks was written in UTF-8.
    return fromUtf8OrCp1252(bytes(i));
}

QByteArrayView ScriptLines::bytes(qsizetype i) const {
    const Span& span = spans_[std::size_t(i)];
    return QByteArrayView(bytes_).sliced(span.start, span.length);
}

QByteArrayView StoredCommandWord(QByteArrayView line, bool trimmed) {
    if (trimmed)
        while (line.startsWith(' '))
            line = line.sliced(1);
    const qsizetype blank = line.indexOf(' ');
    return blank < 0 ? line : line.first(blank);
}

bool IsKeyword(QByteArrayView word, QLatin1StringView keyword) {
    return word.size() == keyword.size() &&
           QLatin1StringView(word).compare(keyword, Qt::CaseInsensitive) == 0;
}
