/*
 * Opens the setup window on a running note, clicks its boxes and closes it, then looks at what
 * that left behind: launcher files, keys in the settings file and the shared SmallPopup flag.
 * Shortcut boxes act at the click, while the mail settings are written when the window closes, so
 * those tests have to show and close it. Refused writes are forced to see what the user is told.
 */
#include "StickyFixture.h"

#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmStickySetup.h"
#include "shared/library/Shortcuts.h"
#include "tests/support/RefusedSettings.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

namespace {

using StickySetup = StickyTest;

TEST_F(StickySetup, ShortcutBoxesShowAndMakeTheLauncherFiles) {
    ASSERT_TRUE(SetSuiteShortcut(StickyDesktopShortcut, true)); // made by the hub's setup
    auto note = start();
    // The boxes take their state from the launcher files when the window is built, so the desktop
    // file has to exist before this line.
    frmStickySetup setup(note.get());
    EXPECT_TRUE(setup.chkDesktopSticky->isChecked());
    EXPECT_FALSE(setup.chkStickyStartup->isChecked());
    const QString autostart = shortcuts_.file("autostart", "Velmo Sticky Note 2006.desktop");
    setup.chkStickyStartup->click();
    EXPECT_TRUE(QFile::exists(autostart));
    EXPECT_TRUE(setup.chkStickyStartup->isChecked());
    setup.chkDesktopSticky->click();
    EXPECT_FALSE(QFile::exists(shortcuts_.file("Desktop", "Velmo Sticky Note 2006.desktop")));
    setup.chkStickyStartup->click();
    EXPECT_FALSE(QFile::exists(autostart));
}

TEST_F(StickySetup, ClosingWritesBothMailKeysAndTheNoteFollowsThem) {
    auto note = start();
    {
        frmStickySetup setup(note.get());
        // isVisibleTo() asks whether the box would show once its parent does, so it can be checked
        // before show().
        EXPECT_FALSE(setup.chkSmallPopup->isVisibleTo(&setup));
        setup.show();
        setup.close();
    }
    EXPECT_EQ(ini("EmailNotification"), "FALSE");
    EXPECT_EQ(ini("EmailSmall"), "FALSE");
    {
        frmStickySetup setup(note.get());
        setup.chkEmailNotification->click();
        EXPECT_TRUE(setup.chkSmallPopup->isVisibleTo(&setup));
        EXPECT_TRUE(setup.lblSmallPopup->isVisibleTo(&setup));
        setup.chkSmallPopup->click();
        setup.show();
        setup.close();
    }
    EXPECT_EQ(ini("EmailNotification"), "TRUE");
    EXPECT_EQ(ini("EmailSmall"), "TRUE");
    EXPECT_TRUE(SmallPopup);
    // The running note is told to read the keys the window has just written, and with
    // EmailNotification at TRUE it must have Timer3 running.
    note->ReadMailSetting();
    EXPECT_TRUE(note->Timer3.isActive());
    {
        frmStickySetup setup(note.get());
        EXPECT_TRUE(setup.chkSmallPopup->isChecked());
        setup.chkEmailNotification->click(); // clearing it clears the small pop-up too
        EXPECT_FALSE(setup.chkSmallPopup->isChecked());
        setup.show();
        setup.close();
    }
    EXPECT_EQ(ini("EmailSmall"), "FALSE");
    EXPECT_FALSE(SmallPopup);
}

TEST_F(StickySetup, ARefusedSettingsWriteIsToldAndKeepsTheWindowOpen) {
    auto note = start();
    frmStickySetup setup(note.get());
    setup.show();
    setup.chkEmailNotification->click();
    // The lambda adds this window's own check: the tick made before the refusal must still be
    // there.
    ExpectRefusedSettingsKeepTheWindowOpen(setup, dialogs_, StickySettingsFile, [&] {
        EXPECT_TRUE(setup.chkEmailNotification->isChecked());
    });
}

// The note's place is written at every minimise: a refusal is told once,
// not at each, and told again after a write that succeeded.
TEST_F(StickySetup, ARefusedPlaceOfTheNoteIsToldOnce) {
    auto note = start();
    // The place is kept only in a settings file that is there already.
    QFile settings(StickySettingsFile);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Settings]\r\n");
    settings.close();
    note->move(note->pos() + QPoint(10, 10));
    dialogs_.messages.clear();
    {
        // Only the sync of this one settings file fails, with EIO, which supplies the
        // "Input/output error" in the message.
        const FailingCommit refused(FailingCommit::Call::Sync, EIO, "velmostickynotes.ini");
        for (int i = 0; i < 3; ++i) {
            // The move gives every pass a new place to save. Three writes are refused, yet one
            // message is expected.
            note->move(note->pos() + QPoint(1, 0));
            note->showMinimized();
            note->showNormal();
        }
    }
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "The settings could not be saved to\r\n" +
                                               StickySettingsFile + "\r\nInput/output error");
}

TEST_F(StickySetup, TheLogoOpensTheProductsPage) {
    auto note = start();
    frmStickySetup setup(note.get());
    // A release by itself is sent straight to the picture, with no press before it. The launcher
    // double records the address, so no browser opens.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(setup.Image1, &release);
    ASSERT_EQ(launcher_.opened.size(), 1U);
    EXPECT_EQ(launcher_.opened[0].scheme(), "https");
}

} // namespace
