/*
 * Reaches the desktop's own programs for the suite: finds a word processor, opens mail and web
 * links, and checks which office programs are available. The word processor search asks xdg-mime
 * for a desktop file, takes the program from its Exec line, and falls back to a fixed list. The
 * opening routines return false after telling the user, so callers need no message of their own.
 */
#include "shared/library/SystemUtilities.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/MailCompose.h"
#include "platform/services/OutlookSession.h"
#include "platform/vb/VbError.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace {

void sayNoMailProgram() {
    MsgBox(QStringLiteral("No e-mail program could be started: install one, or set the "
                          "desktop's default mail program."),
           vbExclamation);
}

// The desktop file the desktop opens RTF files with, as xdg-mime names it;
// empty when there is no association or no xdg-mime.
QString rtfDesktopFile() {
    // Without xdg-mime the search simply moves on to the fixed list.
    const QString xdgMime = findProgram(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("application/rtf")});
    // Blocks the caller for at most five seconds; a process that could not start also ends here,
    // as the wait then returns false.
    if (!query.waitForFinished(5000) || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The program a desktop file starts: the first word of its Exec line, found
// as any program is; empty when the file or the program is missing.
QString desktopFileProgram(const QString& desktopFile) {
    // Accepts a bare file name only, since a slash could lead the lookup out of the applications
    // folders.
    if (desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/')))
        return {};
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // The first Exec line decides, even when its program is not found. "Exec=lowriter %U"
        // loses its first five characters and splits into "lowriter" and "%U"; the first word is
        // then looked up.
        if (line.startsWith(QLatin1String("Exec="))) {
            const QStringList words = QProcess::splitCommand(line.mid(5));
            return words.isEmpty() ? QString() : findProgram(words.first());
        }
    }
    return {};
}

} // namespace

QString WordProcessorPath() {
    if (const QString program = desktopFileProgram(rtfDesktopFile()); !program.isEmpty())
        return program;
    // Without an association: the word processors known to read RTF.
    static const char* const kWordProcessors[] = {"lowriter", "abiword", "calligrawords"};
    // The order is the preference: the first one installed wins.
    for (const char* program : kWordProcessors) {
        const QString path = findProgram(QLatin1String(program));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString FindWordProcessor() {
    const QString path = WordProcessorPath();
    if (path.isEmpty())
        MsgBox(QStringLiteral("A word processor was not found: install one that opens RTF "
                              "documents."),
               vbExclamation);
    return path;
}

void StartMailProgram() {
    // A bare "mailto:" carries no recipient; OpenWebAddress reports a failure, so nothing is
    // checked here.
    OpenWebAddress(QUrl(QStringLiteral("mailto:")));
}

bool SendToMailProgram(const MailDraft& draft) {
    if (composeMail(draft))
        return true;
    sayNoMailProgram();
    return false;
}

bool OpenWebAddress(const QUrl& url) {
    if (LauncherSeam::get().openUrl(url))
        return true;
    // QUrl keeps schemes in lower case, so a link typed as "MAILTO:" matches too.
    if (url.scheme() == QLatin1String("mailto"))
        sayNoMailProgram();
    else
        MsgBox(QStringLiteral("No web browser could be started to open the page:\r\n") +
                   url.toString(),
               vbExclamation);
    return false;
}

bool DetectOfficeApps(short app) {
    switch (app) {
    case WordProcessorApp:
        return !WordProcessorPath().isEmpty();
    case OutlookApp:
        // A VbError from opening the session means "not available" here; other exceptions pass to
        // the caller.
        try {
            return OutlookSeam::get().getNamespace(QStringLiteral("MAPI")) != nullptr;
        } catch (const VbError&) {
            return false;
        }
    default:
        return false;
    }
}

void MakeWindowTransparent(QWidget* box) {
    if (!box)
        return;
    // Works on a copy of the palette, which takes effect only through setPalette. Base is the
    // usual background of text boxes, Window that of plain widgets.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    box->setPalette(palette);
    box->setAutoFillBackground(false);
    // A scroll area shows its content in a separate viewport widget, which would go on filling its
    // own background.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        area->viewport()->setAutoFillBackground(false);
        area->viewport()->setPalette(palette);
    }
}
