#include "shared/library/Settings.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/WholeFile.h"
#include "shared/library/basVelmo.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QStringList>

#include <optional>
#include <utility>

namespace {
// The longest value a read gives back, as the platform's 255-place buffer did.
constexpr qsizetype kMaxValueLength = 254;
// How long a write waits for another program's write to finish.
constexpr int kLockTimeoutMs = 10000;

// Why the file was not written when its lock could not be taken: another
// program kept it, or the lock file itself could not be made, as on a full
// disk (which is then said as such).
FileWriteFailure unlockedFailure(const QString& file, const QLockFile& lock) {
    if (lock.error() == QLockFile::LockFailedError)
        return {file, QStringLiteral("another program kept it locked"), false, {}};
    constexpr qint64 smallestFile = 4096;
    const bool diskFull =
        QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable() < smallestFile;
    return {file, QStringLiteral("its lock file cannot be made"), diskFull, {}};
}

// Lines end at CR LF, LF or a lone CR, so no value read holds a line break
// (which a write could not store).
QStringList splitSettingsLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

// The file's lines; none for a missing file, nothing at all for a file that
// exists but cannot be read (a write must not replace what it cannot see),
// with why in `why`.
std::optional<QStringList> readLines(const QString& file, QString* why = nullptr) {
    QFile in(file);
    if (!in.exists())
        return QStringList();
    if (!in.open(QIODevice::ReadOnly)) {
        if (why)
            *why = in.errorString();
        return std::nullopt;
    }
    return splitSettingsLines(fromUtf8OrCp1252Lines(in.readAll()));
}

QString trimmedBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start).toString();
}

// "[Name]" gives "Name"; any other line gives nothing.
std::optional<QString> sectionName(const QString& line) {
    const QStringView text = QStringView(line).trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    return trimmedBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

bool sameName(const QString& a, const QString& b) {
    return trimmedBlanks(a).compare(trimmedBlanks(b), Qt::CaseInsensitive) == 0;
}

// A "key=value" line of the key; comments and lines without "=" are no keys.
bool isKeyLine(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && !line.startsWith(QLatin1Char(';')) && sameName(line.left(equals), key);
}

bool isKeyLine(const QString& line) {
    return line.indexOf(QLatin1Char('=')) > 0 && !line.startsWith(QLatin1Char(';'));
}

// Where a section's lines run: from its heading to the next heading.
struct SectionSpan {
    qsizetype heading = -1;
    qsizetype end = 0;
};

SectionSpan findSection(const QStringList& lines, const QString& section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        if (span.heading >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(*name, section))
            span.heading = i;
    }
    span.end = lines.size();
    return span;
}

qsizetype findKey(const QStringList& lines, const SectionSpan& span, const QString& key) {
    for (qsizetype i = span.heading + 1; i < span.end; ++i) {
        if (isKeyLine(lines[i], key))
            return i;
    }
    return -1;
}

// The blank lines at the end, which a write leaves out.
QStringList withoutEndingBlanks(QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void setValue(QStringList& lines, const QString& section, const QString& key,
              const QString& value) {
    lines = withoutEndingBlanks(std::move(lines));
    const QString keyLine = trimmedBlanks(key) + QLatin1Char('=') + value;
    const SectionSpan span = findSection(lines, section);
    if (span.heading < 0) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + trimmedBlanks(section) + QLatin1Char(']') << keyLine;
        return;
    }
    if (const qsizetype at = findKey(lines, span, key); at >= 0) {
        // The key keeps the spelling it has in the file.
        lines[at] = lines[at].left(lines[at].indexOf(QLatin1Char('=')) + 1) + value;
        return;
    }
    // After the section's last key, so blank lines before the next heading stay there.
    qsizetype insertAt = span.heading + 1;
    for (qsizetype i = span.heading + 1; i < span.end; ++i) {
        if (isKeyLine(lines[i]))
            insertAt = i + 1;
    }
    lines.insert(insertAt, keyLine);
}
} // namespace

QString ReadIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue) {
    const QStringList lines = readLines(file).value_or(QStringList());
    const SectionSpan span = findSection(lines, section);
    QString value = defaultValue;
    if (span.heading >= 0) {
        if (const qsizetype at = findKey(lines, span, key); at >= 0)
            value =
                trimmedBlanks(QStringView(lines[at]).mid(lines[at].indexOf(QLatin1Char('=')) + 1));
    }
    return value.left(kMaxValueLength);
}

std::optional<FileWriteFailure> WriteIniValue(const QString& file, const QString& section,
                                              const QString& key, QString& text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return WriteIniValues(file, {{section, key, text}});
}

std::optional<FileWriteFailure> WriteIniValues(const QString& file, std::vector<IniEntry> entries) {
    for (IniEntry& entry : entries)
        entry.text.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto withEntries = [&entries](QStringList lines) {
        for (const IniEntry& entry : entries)
            setValue(lines, entry.section, entry.key, entry.text);
        return lines;
    };
    // Values the file already holds are not written again: the programs
    // store some settings at every start, which then costs the disk nothing.
    // The file is only ever replaced whole, so it reads whole without the lock.
    if (const std::optional<QStringList> held = readLines(file);
        held && withEntries(*held) == withoutEndingBlanks(*held))
        return std::nullopt;
    // Several programs write the same file: one write at a time, and each
    // replaces the whole file at once, so a reader never sees half of it.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        return unlockedFailure(file, lock);
    QString unreadable;
    const std::optional<QStringList> lines = readLines(file, &unreadable);
    if (!lines)
        return FileWriteFailure{file, unreadable, false, {}};
    // A write refused part-way (a full disk) leaves the file as it was.
    return WriteWholeFile(file,
                          toCp1252OrUtf8Lines(withEntries(*lines).join(QStringLiteral("\r\n")) +
                                              QStringLiteral("\r\n")));
}

QString ReadSetting(const QString& key, const QString& defaultValue) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key, defaultValue);
}

std::optional<FileWriteFailure> WriteSetting(const QString& key, QString value) {
    return WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), key, value);
}

std::optional<bool> YesNoValue(const QString& text) {
    const QString value = text.trimmed();
    for (const char* yes : {"True", "Yes"})
        if (value.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* no : {"False", "No"})
        if (value.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    // A number is read as the text-to-Boolean conversion reads it: 0 is
    // false, any other number true.
    if (vb::IsNumeric(value))
        return vb::CDbl(value) != 0;
    return std::nullopt;
}

bool ReadBoolSetting(const QString& key, const QString& defaultValue) {
    return YesNoValue(ReadSetting(key, defaultValue))
        .value_or(YesNoValue(defaultValue).value_or(false));
}
