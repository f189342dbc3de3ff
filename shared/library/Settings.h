#pragma once

#include "platform/vb/WholeFile.h"

#include <QString>

#include <optional>

#include <vector>

// The suite's settings file, in the private-profile format ("[Section]" lines
// and "key=value" lines, Windows-1252). Every call goes to the file: nothing
// is cached, so what one program writes is what the next read sees.

// The stored value of the key, or the default when the file, the section or
// the key is missing. A key with nothing after "=" gives the empty text.
// Section and key names match without regard to case; the result is cut to
// 254 characters.
QString ReadIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue);

// Writes the text as the key's value, creating the file, the section and the
// key as needed. Carriage returns and line feeds become blanks, in the
// caller's variable too. A write the system refuses leaves the file as it
// was and says why, as WriteIniValues does.
std::optional<FileWriteFailure> WriteIniValue(const QString& file, const QString& section,
                                              const QString& key, QString& text);

// The program's own settings file (SettingsFilePath), section "Settings".
QString ReadSetting(const QString& key, const QString& defaultValue);
std::optional<FileWriteFailure> WriteSetting(const QString& key, QString value);
// A Yes/No text as settings hold it: "True"/"False" and "Yes"/"No" in any
// case, or a number (0 false, any other true), blanks around ignored;
// nothing for any other text.
std::optional<bool> YesNoValue(const QString& text);
// A Yes/No setting, the one reading of every Boolean key: the stored value
// read by YesNoValue, else the default (a text read the same way).
bool ReadBoolSetting(const QString& key, const QString& defaultValue);

// One key's new value, for writing several keys at once.
struct IniEntry {
    QString section;
    QString key;
    QString text;
};

// Writes the keys in order as WriteIniValue does, in one replace of the file:
// a window that saves all its settings holds the lock once and never leaves
// the file half written. A write the system refuses (a full disk) leaves the
// file as it was; why, for a window that lists what it could not save.
std::optional<FileWriteFailure> WriteIniValues(const QString& file, std::vector<IniEntry> entries);
