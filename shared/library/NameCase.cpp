#include "shared/library/NameCase.h"

#include "platform/vb/Strings.h"
#include "shared/library/ProgramSettings.h"

#include <algorithm>

namespace {

// Upper-cases the character after the first occurrence of the marker.
void capitaliseAfterFirst(QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    const qsizetype next = at + marker.size();
    if (at >= 0 && next < text.size())
        text[next] = text[next].toUpper();
}

} // namespace

QString ProperCaseName(QString& name) {
    if (name.isEmpty())
        return name;
    vb::ProperCaseInPlace(name);
    if (CurrentCategory == QLatin1String("I"))
        return name;
    // Every rule begins at a capital M, O or J or at a hyphen: most names
    // have none of them.
    if (std::none_of(name.cbegin(), name.cend(),
                     [](QChar c) { return c == u'M' || c == u'O' || c == u'J' || c == u'-'; }))
        return name;
    capitaliseAfterFirst(name, QStringLiteral("Mc"));
    capitaliseAfterFirst(name, QStringLiteral("O'"));
    capitaliseAfterFirst(name, QStringLiteral("O`"));
    capitaliseAfterFirst(name, QStringLiteral("-"));
    const qsizetype jp = name.indexOf(QLatin1String("Jp"));
    if (jp >= 0)
        name[jp + 1] = 'P';
    return name;
}

QString InNameCase(const QString& text) {
    QString name = text;
    return UseUpperCaseNames ? vb::UCase(name) : ProperCaseName(name);
}

QString MakeSortKey(QString& name) {
    name = vb::UCase(vb::Trim(name).remove(' ').remove(','));
    return name;
}
