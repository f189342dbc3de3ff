/*
 * Parses a record's text as a link and keeps it only when the scheme and the part that scheme
 * needs are present; the page form narrows the link form's result.
 */
#include "platform/services/WebLink.h"

QUrl WebLinkUrl(const QString& text) {
    QString link = text.trimmed();
    if (link.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        link.prepend(QStringLiteral("http://"));
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !url.host().isEmpty();
    // A mailto URL has no host; its address is the path.
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    return url.isValid() && (web || mail) ? url : QUrl();
}

QUrl WebPageUrl(const QString& text) {
    const QUrl url = WebLinkUrl(text);
    return url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? url : QUrl();
}
