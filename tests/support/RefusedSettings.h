#pragma once

#include "platform/forms/MessageBox.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

// Closes a window that saves its settings as it closes while the sync of the
// settings file is refused: the refusal is told once with the file and the
// cause, the window stays open with what the test changed (checked by
// `kept`) and the file is as it was; answered Yes, the window then closes
// without the settings.
inline void ExpectRefusedSettingsKeepTheWindowOpen(QWidget& window, ScriptedDialogs& dialogs,
                                                   const QString& settingsFile,
                                                   const std::function<void()>& kept) {
    const QByteArray before = wholeFileBytes(settingsFile);
    const FailingCommit refused(FailingCommit::Call::Sync, EIO, QFileInfo(settingsFile).fileName());
    dialogs.messages.clear();
    window.close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "The settings could not be saved to\r\n" + settingsFile +
                  "\r\nInput/output error\r\n\r\nClose the window without saving the settings?");
    EXPECT_TRUE(window.isVisible());
    kept();
    EXPECT_EQ(wholeFileBytes(settingsFile), before);
    dialogs.answer(vbYes);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(wholeFileBytes(settingsFile), before);
}
