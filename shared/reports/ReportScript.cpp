#include "shared/reports/ReportScript.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"

#include <QHash>

#include <bit>
#include <type_traits>

namespace {
QString withoutLeadingBlank(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// A number's text and that text read back.
struct WrittenNumber {
    QString text;
    double value = 0;
};

// A report writes the same few positions on every page, and writing a number
// in the general form and reading it back is slow (an int's text alone costs
// an allocation): each value's text is kept, found by the value's bits (so 0
// and -0 stay apart).
template <class Value, class Write> const WrittenNumber& kept(Value value, Write write) {
    using Bits = std::conditional_t<sizeof(Value) == 4, quint32, quint64>;
    constexpr qsizetype kKeptTexts = 4096;
    static QHash<Bits, WrittenNumber> written;
    const auto bits = std::bit_cast<Bits>(value);
    if (const auto found = written.constFind(bits); found != written.cend())
        return *found;
    if (written.size() >= kKeptTexts)
        written.clear();
    const QString text = withoutLeadingBlank(write(value));
    return *written.insert(bits, {text, ReadScriptNumber(text)});
}
} // namespace

ScriptNumber::ScriptNumber(float value) {
    const WrittenNumber& number = kept(value, [](float v) { return vb::StrSingle(v); });
    text_ = number.text;
    value_ = number.value;
}
ScriptNumber::ScriptNumber(double value) {
    const WrittenNumber& number = kept(value, [](double v) { return vb::Str(v); });
    text_ = number.text;
    value_ = number.value;
}
// Every int reads back as itself.
ScriptNumber::ScriptNumber(int value) {
    const WrittenNumber& number = kept(value, [](int v) { return QString::number(v); });
    text_ = number.text;
    value_ = number.value;
}
ScriptNumber::ScriptNumber(const QString& text) : text_(text) {}

double ScriptNumber::value() const {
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
    return fromCp1252(bytes(i));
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
