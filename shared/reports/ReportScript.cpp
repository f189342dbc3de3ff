#include "shared/reports/ReportScript.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"

#include <QHash>

namespace {
QString withoutLeadingBlank(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}
} // namespace

ScriptNumber::ScriptNumber(float value) {
    // A report writes the same few positions on every page.
    constexpr qsizetype kKeptTexts = 4096;
    static QHash<float, QString> written;
    if (const auto found = written.constFind(value); found != written.cend()) {
        text_ = *found;
        return;
    }
    if (written.size() >= kKeptTexts)
        written.clear();
    text_ = *written.insert(value, withoutLeadingBlank(vb::StrSingle(value)));
}
ScriptNumber::ScriptNumber(double value) : text_(withoutLeadingBlank(vb::Str(value))) {}
ScriptNumber::ScriptNumber(int value) : text_(QString::number(value)) {}
ScriptNumber::ScriptNumber(const QString& text) : text_(text) {}

double ScriptNumber::value() const {
    return ReadScriptNumber(text_);
}

QString GetCommandWord(const QString& line) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return (blank < 0 ? line : line.left(blank)).toUpper();
}

double ReadScriptNumber(const QString& field) {
    return vb::Val(field);
}

QStringList SplitScriptLines(const QByteArray& bytes) {
    const QString text = fromCp1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}
