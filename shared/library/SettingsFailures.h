#pragma once

#include "platform/vb/WholeFile.h"

#include <QString>

#include <optional>

// How a window tells the user that the settings file refused a write. The
// file is as it was; the window decides what stays open.

// Tells why the settings were not saved; true when nothing failed.
bool SettingsSaved(const std::optional<FileWriteFailure>& failure, const QString& title);

// For a window that saves what was typed as it closes: true when it may
// close, nothing having failed or the user, told why, choosing to close
// without the settings. False keeps it open with what was typed.
bool MayCloseAfterSettingsWrite(const std::optional<FileWriteFailure>& failure,
                                const QString& title);

// For a setting written in passing (a window's place as it moves): a
// failure is told once, not at every write, until a write succeeds again.
void TellSettingFailureOnce(const std::optional<FileWriteFailure>& failure, const QString& title);
