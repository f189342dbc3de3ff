#pragma once

#include <QString>
#include <QUrl>

// A link a record holds, as the programs may open it: http, https or mailto
// only; a bare "www." address gets "http://". An empty URL for anything else
// (local files, programs, other schemes).
QUrl WebLinkUrl(const QString& text);

// A web page a record holds: as WebLinkUrl, but http and https only.
QUrl WebPageUrl(const QString& text);
