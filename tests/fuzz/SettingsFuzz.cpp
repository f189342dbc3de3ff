// The settings reader: any file reads without crashing, and writing back
// each value it read leaves every key reading the same value.
#include "platform/vb/Cp1252.h"
#include "shared/library/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Enough names to reach every part of a real settings file; more only slows
// a run, and writes (each a locked, synced replacement of the file) most.
constexpr std::size_t kMaxNames = 32;
constexpr std::size_t kMaxWrites = 6;

struct Name {
    QString section;
    QString key;
};

// The section and key names the file seems to hold, found by a reading of
// its own so the reader under test is not checked against itself.
std::vector<Name> namesIn(const QByteArray& bytes) {
    std::vector<Name> names;
    QString section;
    bool inSection = false;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : fromCp1252(bytes).split(lineEnd)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            section = trimmed.mid(1, close < 0 ? -1 : close - 1);
            inSection = true;
        } else if (const qsizetype equals = line.indexOf(u'='); inSection && equals > 0) {
            names.push_back({section, line.left(equals)});
        }
        if (names.size() == kMaxNames)
            break;
    }
    return names;
}

const QString kAbsent = QStringLiteral("(no such key)");

std::vector<QString> readAll(const QString& file, const std::vector<Name>& names) {
    std::vector<QString> values;
    for (const Name& name : names)
        values.push_back(ReadIniValue(file, name.section, name.key, kAbsent));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString file = fuzzFolder() + QStringLiteral("/ZQM.ini");
    writeFuzzFile(file, data, size);
    const std::vector<Name> names = namesIn(bytes);
    const std::vector<QString> before = readAll(file, names);
    for (std::size_t i = 0; i < std::min(names.size(), kMaxWrites); ++i) {
        QString value = before[i];
        if (value != kAbsent)
            WriteIniValue(file, names[i].section, names[i].key, value);
    }
    if (readAll(file, names) != before)
        fuzzFailure("a value written back reads the same, and so does every other key");

    const QString section = QStringLiteral("Fuzz");
    QString added = QStringLiteral("added");
    WriteIniValue(file, section, QStringLiteral("Added"), added);
    if (ReadIniValue(file, section, QStringLiteral("Added"), {}) != added)
        fuzzFailure("a new key reads what was written");
    const std::vector<QString> after = readAll(file, names);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (after[i] != before[i] &&
            names[i].section.trimmed().compare(section, Qt::CaseInsensitive))
            fuzzFailure("a new key leaves every other key as it was");
    return 0;
}
