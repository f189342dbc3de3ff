#include "platform/forms/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The real boxes as they show: the icon is the one the flags ask for (the
// stop sign on a question about deleting), and a short prompt under a long
// title leaves the box as wide as the title.
TEST(MessageBox, ABoxShowsTheIconItsFlagsAskForAndTheWholeTitle) {
    struct Case {
        int flags;
        QMessageBox::Icon icon;
    };
    const QString title = "Password Change Notification For This User";
    for (const Case& c : {Case{vbYesNo | vbCritical, QMessageBox::Critical},
                          Case{vbYesNoCancel | vbCritical, QMessageBox::Critical},
                          Case{vbYesNo | vbQuestion, QMessageBox::Question},
                          Case{vbOKOnly | vbCritical, QMessageBox::Critical},
                          Case{vbYesNo | vbExclamation, QMessageBox::Warning}}) {
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->icon();
            width = box->width();
            box->buttons().first()->click();
        });
        MsgBox("Ok?", c.flags, title);
        EXPECT_EQ(shown, c.icon) << c.flags;
        EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(title)) << c.flags;
    }
}

// The title bar draws the title in bold beside the window's icon and its
// three buttons: a short prompt under the program's title leaves room for
// them all, so the title is not cut.
TEST(MessageBox, AShortPromptLeavesRoomForTheBoldTitleAndTheTitleBarButtons) {
    const QString title = "Velmo Accounts";
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->buttons().first()->click();
    });
    MsgBox("Source Contact Not Selected", vbOKOnly, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleBarButtons = 4 * 24;
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + titleBarButtons);
}

// Escape and closing a Yes/No/Cancel box answer Cancel, as its Cancel
// button does (the recipe import's question then overwrites all).
TEST(MessageBox, EscapeAndClosingAYesNoCancelBoxAnswerCancel) {
    const auto answerWith = [](const std::function<void(QMessageBox&)>& act) {
        QTimer::singleShot(0, [act] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                act(*box);
        });
        return MsgBox("Overwrite?", vbYesNoCancel + vbQuestion);
    };
    EXPECT_EQ(answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              vbCancel);
    EXPECT_EQ(answerWith([](QMessageBox& box) { box.close(); }), vbCancel);
    EXPECT_EQ(answerWith([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }), vbNo);
}

// A prompt may hold record text: it shows as typed, never as markup (a bold
// x and a picture).
TEST(MessageBox, MessageAndInputBoxesShowTheirPromptsAsTyped) {
    const QString markup = "<b>x</b> <img src=x> &amp;";
    bool messageAsTyped = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        messageAsTyped = box->textFormat() == Qt::PlainText && box->text() == markup;
        box->close();
    });
    MsgBox(markup, vbOKOnly, "Title");
    EXPECT_TRUE(messageAsTyped);

    bool inputAsTyped = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        inputAsTyped = label->textFormat() == Qt::PlainText && label->text() == markup;
        box->setTextValue("typed");
        box->accept();
    });
    EXPECT_EQ(InputBox(markup, "Title", "default"), "typed");
    EXPECT_TRUE(inputAsTyped);
}

// The real boxes, as a program ending on a termination signal meets them:
// the open one and every later one get the Escape key's answer, and none
// waits for the user.
// Last in this file: from here on every box of the process is answered.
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
