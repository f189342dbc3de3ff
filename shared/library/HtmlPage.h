#pragma once

// The HTML pages the programs write into the program folder and open in the
// web browser: Windows-1252 text with CR LF line ends, record text escaped.

#include <QString>
#include <QStringList>

// Record text as page text: markup characters escaped, and characters the
// page's code page lacks written as character references.
QString htmlText(const QString& text);

// A picture as a quoted file address for a src attribute; empty when the
// file is missing.
QString htmlPictureReference(const QString& pictureFile);

// Writes the lines, after a line declaring the code page, as the program
// folder's page of that name, replacing the
// previous page whole, and returns its path; VbError 75 with the path as its
// source when the file cannot be written.
QString writeHtmlPage(const QString& name, const QStringList& lines);

// Opens the written page in the web browser; where none can be started, a
// message says where the page is.
void ShowHtmlPage(const QString& path);
