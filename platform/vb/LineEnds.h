#pragma once

#include <QString>
#include <QStringList>

// Line ends of stored texts: the samples and every text the programs store
// end their lines with CR LF; older rows and outside files may hold a bare LF.
namespace vb {
// A typed text with its line ends as stored texts hold them: CR LF.
QString StoredLineEnds(const QString& typed);
// The lines of a stored text, ended by CR LF or by a bare LF alike.
QStringList SplitStoredLines(const QString& text);
} // namespace vb
