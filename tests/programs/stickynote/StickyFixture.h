#pragma once

// A program folder for the sticky note with every outside service answered
// by a double: dialogs, printer, sounds, launcher, shortcuts folders and the
// mailbox. Today is Thursday 15 December 2005, dates read day first.

#include "platform/services/MailStatus.h"
#include "platform/vb/VbDate.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmSticky.h"
#include "programs/stickynote/frmStickyInfo.h"
#include "shared/library/DateTexts.h"
#include "shared/library/Settings.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/ShortcutFolderDouble.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

// A mailbox whose unread count the test sets; nothing means no mailbox.
class FakeMail final : public MailStatus {
public:
    FakeMail() : override_(*this) {}
    std::optional<int> unreadInboxCount() override { return count; }
    std::optional<int> count;

private:
    MailStatusSeam::Override override_;
};

class StickyTest : public ::testing::Test {
protected:
    StickyTest() : clock_(QDateTime(QDate(2005, 12, 15), QTime(9, 5))) {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        StickySettingsFile = folder_.file("velmostickynotes.ini");
        InfoWindowShown = false;
        LastAnimation = 0;
        SmallPopup = false;
    }
    // The pop-ups and the reminder list live on their own, as in the program.
    ~StickyTest() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!window->parent() && window->objectName().startsWith("frmEmail"))
                delete window;
        CloseStickyInfo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The note started from the program folder and shown.
    std::unique_ptr<frmSticky> start() {
        auto note = std::make_unique<frmSticky>();
        EXPECT_TRUE(note->Form_Load());
        note->show();
        return note;
    }

    QString ini(const QString& key) const {
        return ReadIniValue(folder_.file("velmostickynotes.ini"), "Settings", key, "<none>");
    }
    void setIni(const QString& key, QString value) {
        WriteIniValue(folder_.file("velmostickynotes.ini"), "Settings", key, value);
    }
    // One of the program's delivered pictures, copied into the program folder.
    void deliver(const QString& name) {
        QFile::copy(QStringLiteral(VELMO_SOURCE_DIR "/assets/files/") + name, folder_.file(name));
    }

    TempProgramFolder folder_;
    FixedClock clock_;
    ScriptedDialogs dialogs_;
    ScriptedCommonDialogs common_;
    TestPrinters printers_;
    RecordingSounds sounds_;
    RecordingLauncher launcher_;
    FakeMail mail_;
    TemporaryShortcutFolders shortcuts_;
    RecordingWallpaper wallpaper_;
};
