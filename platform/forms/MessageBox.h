#pragma once

#include "platform/vb/Seam.h"

#include <QString>

#include <optional>

// VB's MsgBox flags and answers, so callers read as the texts they show.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Message and input boxes: real dialogs in the program, a scripted double in tests.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const QString& prompt, int flags, const QString& title) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
};

using DialogSeam = Seam<DialogService>;

// The title defaults to the application's name, as VB's App.Title does.
int MsgBox(const QString& prompt, int flags = vbOKOnly, const QString& title = {});
std::optional<QString> InputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});

// From now on, for a program that is ending: the open message or input box
// and every later one are answered as the Escape key would (no, cancel, or
// the only button), so nothing is done on the user's behalf and nothing
// waits for an answer.
void EscapeEveryQuestion();
