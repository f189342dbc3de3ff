/*
 * Turns a refused settings write into a message box and the user's answer, and stays silent when
 * there is no failure.
 */
#include "shared/library/SettingsFailures.h"

#include "platform/forms/MessageBox.h"

namespace {
QString failureText(const FileWriteFailure& failure) {
    return failure.message(QStringLiteral("The settings could not be saved to\r\n%1\r\n%2"));
}
} // namespace

bool SettingsSaved(const std::optional<FileWriteFailure>& failure, const QString& title) {
    if (failure)
        MsgBox(failureText(*failure), vbExclamation, title);
    return !failure;
}

bool MayCloseAfterSettingsWrite(const std::optional<FileWriteFailure>& failure,
                                const QString& title) {
    // No is the default button, so pressing Enter straight away keeps the window open.
    return !failure ||
           MsgBox(failureText(*failure) +
                      QStringLiteral("\r\n\r\nClose the window without saving the settings?"),
                  vbYesNo | vbExclamation | vbDefaultButton2, title) == vbYes;
}

void TellSettingFailureOnce(const std::optional<FileWriteFailure>& failure, const QString& title) {
    static bool told = false;
    if (failure && !told)
        MsgBox(failureText(*failure), vbExclamation, title);
    // Set on every call, so a success rearms the message: of fail, fail, succeed, fail, the first
    // and fourth are told. All callers share the one flag.
    told = failure.has_value();
}
