#include "shared/library/HtmlPage.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "shared/library/SmallRoutines.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

QString htmlText(const QString& text) {
    QString out;
    for (const QChar c : text.toHtmlEscaped()) {
        if (c.unicode() < 0x80 || fromCp1252(toCp1252(QString(c))) == c)
            out += c;
        else
            out += QStringLiteral("&#") + QString::number(c.unicode()) + QLatin1Char(';');
    }
    return out;
}

QString htmlPictureReference(const QString& pictureFile) {
    if (ShortPathName(pictureFile).isEmpty())
        return {};
    QString url = QString::fromLatin1(QUrl::fromLocalFile(pictureFile).toEncoded());
    url.replace(QLatin1Char('\''), QStringLiteral("%27"));
    url.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return QLatin1Char('\'') + url + QLatin1Char('\'');
}

void ShowHtmlPage(const QString& path) {
    if (!LauncherSeam::get().openUrl(QUrl::fromLocalFile(path)))
        MsgBox(QStringLiteral("No web browser could be started to show the page. It was "
                              "written to:\r\n") +
                   QDir::toNativeSeparators(path),
               vbInformation);
}

QString writeHtmlPage(const QString& name, const QStringList& lines) {
    const QString path = programFile(name);
    // The page says its code page first, so a browser never reads an accented
    // name as another encoding.
    QString text = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=windows-1252\">\r\n");
    // A value's own line breaks end their lines like every other line.
    text += lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(toCp1252(text));
        if (file.commit())
            return path;
    }
    throw VbError(75, QStringLiteral("Path/File access error"), path);
}
