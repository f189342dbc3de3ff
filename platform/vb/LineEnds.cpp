/*
 * Turns line ends into CR LF for storing and splits stored texts back into lines.
 */
#include "platform/vb/LineEnds.h"

namespace vb {

QString StoredLineEnds(const QString& typed) {
    QString stored = typed;
    // CR LF is first reduced to LF, or the next step would make it CR CR LF.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return stored;
}

QStringList SplitStoredLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace vb
