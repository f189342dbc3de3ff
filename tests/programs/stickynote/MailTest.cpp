/*
 * Tests the pop-ups that announce mail. Each check sets the number of messages in a mail double,
 * runs the check and looks among the application's windows for the pop-up it left. The cases tell
 * a pop-up that is merely hidden when the mail is gone from one closed by the pointer, because
 * only a new opening beeps and picks another animation. The last test covers the setting that
 * switches the note's timer.
 */
#include "StickyFixture.h"

#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "programs/stickynote/frmEmailNotification.h"
#include "programs/stickynote/frmEmailSmall.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

class Mail : public StickyTest {
protected:
    Mail() {
        for (int n = 1; n <= 5; ++n)
            deliver(QStringLiteral("email_default%1.gif").arg(n));
    }
    // Hidden windows are still top-level widgets, so isOpen tells a pop-up in use from one that
    // was closed. A null result means that none of this kind is open.
    template <class Popup> static Popup* popup() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Popup*>(window); found && found->isOpen())
                return found;
        return nullptr;
    }
    // What a check with this count leaves: the pop-up shown or not, and its animation.
    template <class Popup> std::pair<bool, QString> check(std::optional<int> count) {
        mail_.count = count;
        CheckOutlookMail();
        Popup* shown = popup<Popup>();
        return {shown && shown->isVisible(), shown ? shown->animationFile() : QString()};
    }
    template <class Popup> static void pointerOver() {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(popup<Popup>(), &move);
    }
};

TEST_F(Mail, TheLargePopUpComesGoesAndBeepsOncePerOpening) {
    EXPECT_FALSE(check<frmEmailNotification>(0).first);
    const auto first = check<frmEmailNotification>(1);
    EXPECT_TRUE(first.first);
    EXPECT_TRUE(first.second.startsWith(folder_.file("email_default")));
    EXPECT_EQ(sounds_.played.size(), 1);
    EXPECT_EQ(check<frmEmailNotification>(1), first) << "still shown, no second beep";
    EXPECT_EQ(sounds_.played.size(), 1);

    // Moving the pointer over the pop-up closes it for good, so the next check opens a new one
    // with its own beep.
    pointerOver<frmEmailNotification>();
    EXPECT_EQ(popup<frmEmailNotification>(), nullptr);
    const auto second = check<frmEmailNotification>(1);
    EXPECT_TRUE(second.first);
    EXPECT_NE(second.second, first.second) << "never the same animation twice running";
    EXPECT_EQ(sounds_.played.size(), 2);

    // With no mail the pop-up is hidden but not closed, so new mail brings back the same animation
    // without a sound.
    EXPECT_FALSE(check<frmEmailNotification>(0).first);
    EXPECT_EQ(check<frmEmailNotification>(1), second) << "shown again as it was, silently";
    EXPECT_EQ(sounds_.played.size(), 2);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Mail, NoMailboxShowsNothing) {
    EXPECT_FALSE(check<frmEmailNotification>(std::nullopt).first);
    EXPECT_TRUE(sounds_.played.isEmpty());
}

TEST_F(Mail, AMissingAnimationShowsTheWordsOnly) {
    // The fifth animation stays in place, which shows that the large pop-up does not fall back on
    // it.
    for (int n = 1; n <= 4; ++n)
        QFile::remove(folder_.file(QStringLiteral("email_default%1.gif").arg(n)));
    const auto shown = check<frmEmailNotification>(1);
    EXPECT_TRUE(shown.first);
    EXPECT_EQ(shown.second, "");
    EXPECT_EQ(popup<frmEmailNotification>()->Label1->text(), "You have Mail");
}

TEST_F(Mail, TheSmallPopUpStandsInTheCornerSilently) {
    SmallPopup = true;
    const auto shown = check<frmEmailSmall>(1);
    EXPECT_TRUE(shown.first);
    EXPECT_EQ(shown.second, folder_.file("email_default5.gif"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect at = popup<frmEmailSmall>()->frameGeometry();
    // The gap is measured between the last pixels of the screen area and of the frame; 20 twips
    // are little more than one pixel.
    EXPECT_EQ(area.right() - at.right(), twipsToPixels(20));
    EXPECT_EQ(area.bottom() - at.bottom(), twipsToPixels(20));
    EXPECT_TRUE(sounds_.played.isEmpty());
    EXPECT_FALSE(check<frmEmailSmall>(0).first);
    EXPECT_EQ(popup<frmEmailNotification>(), nullptr);
}

TEST_F(Mail, TheSettingStartsAndStopsTheCheck) {
    auto note = start();
    EXPECT_FALSE(note->Timer3.isActive());
    // The count is set before the setting is read, because switching on runs a check at once and
    // does not wait for the timer.
    mail_.count = 2;
    setIni("EmailNotification", "TRUE");
    note->ReadMailSetting();
    EXPECT_TRUE(note->Timer3.isActive());
    EXPECT_NE(popup<frmEmailNotification>(), nullptr) << "one check at once";
    // A value that is not TRUE counts as off, so the running timer stops.
    setIni("EmailNotification", "maybe");
    note->ReadMailSetting();
    EXPECT_FALSE(note->Timer3.isActive());
}

} // namespace
