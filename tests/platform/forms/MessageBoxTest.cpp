#include "platform/forms/MessageBox.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The real boxes, as a program ending on a termination signal meets them:
// the open one and every later one get the Escape key's answer, and none
// waits for the user.
TEST(MessageBox, EscapingAnswersTheOpenBoxAndEveryLaterOneAsEscapeWould) {
    QTimer::singleShot(0, [] { EscapeEveryQuestion(); });
    EXPECT_EQ(MsgBox("Would you like to create a new database?", vbYesNo + vbQuestion), vbNo);
    struct Case {
        int flags;
        int answer;
    };
    for (const Case& c : {Case{vbYesNo, vbNo}, Case{vbYesNoCancel, vbCancel},
                          Case{vbOKCancel, vbCancel}, Case{vbRetryCancel, vbCancel},
                          Case{vbAbortRetryIgnore, vbAbort}, Case{vbOKOnly + vbCritical, vbOK}})
        EXPECT_EQ(MsgBox("Later question", c.flags), c.answer) << c.flags;
    EXPECT_EQ(InputBox("Name?"), std::nullopt);
}

} // namespace
