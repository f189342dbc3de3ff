#include "platform/services/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

class XdgShortcutFolders final : public ShortcutFolders {
public:
    QString desktop() override {
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    QString applications() override {
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    }
    QString autostart() override {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/autostart");
    }
};

// An argument of the Exec key: inside double quotes a backslash, a quote, a
// backquote and a dollar sign are escaped; "%" is doubled, since a lone one
// starts a field code.
QString quotedExecArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A string value of the file: backslashes and line breaks escaped.
QString entryValue(QString value) {
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

} // namespace

template <> ShortcutFolders& Seam<ShortcutFolders>::defaultInstance() {
    static XdgShortcutFolders folders;
    return folders;
}

QString desktopEntryText(const DesktopEntry& entry) {
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + entryValue(entry.name) + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + entryValue(entry.comment) + QLatin1Char('\n');
    text +=
        QStringLiteral("Exec=") + entryValue(quotedExecArgument(entry.program)) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + entryValue(entry.workingDirectory) + QLatin1Char('\n');
    if (!entry.icon.isEmpty())
        text += QStringLiteral("Icon=") + entryValue(entry.icon) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text;
}

std::optional<FileWriteFailure> writeDesktopEntry(const QString& path, const DesktopEntry& entry) {
    return WriteWholeFile(path, desktopEntryText(entry).toUtf8(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::ReadOther);
}
