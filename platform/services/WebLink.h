#pragma once

#include <QString>
#include <QUrl>

// A link a record holds, as the programs may open it: http, https or mailto
// only; a bare "www." address gets "http://". An empty URL for anything else
// (local files, programs, other schemes).
QUrl WebLinkUrl(const QString& text);

// Opens the record's link with the desktop's handler; false when it is no
// web link or cannot be opened.
bool OpenWebLink(const QString& text);

// Opens a web page a record holds: as OpenWebLink, but http and https only.
bool OpenWebPage(const QString& text);
