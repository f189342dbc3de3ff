#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"

#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The profile program started from a fresh program folder as a user starts
// it, with its example profiles; outside programs and sounds are recorded,
// not run.
class ProfileSmoke : public ::testing::Test {
protected:
    frmProfile& start() {
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.mainWindow() || start_.mainWindow()->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmProfileStart start_;
};

TEST_F(ProfileSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmProfile& main = start();
    ASSERT_TRUE(main.isVisible());
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);
    int run = PressEveryCommand(main, *main.TabStrip1, *main.TB, watchdog);
    // The windows the pictures open, on the example with an album: the
    // picture dialog for the main picture and a slot, the memo box of a
    // caption; and the sound file dialog of the grid.
    main.dtaProfileData->FindFirst(QStringLiteral("ID=?"), {dao::Value(4)});
    main.TabStrip1->setCurrentIndex(2);
    const std::function<void()> pictureCommands[] = {
        [&] { QTest::mouseClick(main.picImage, Qt::LeftButton); },
        [&] { QTest::mouseClick(main.picPictures->imgOther[0], Qt::LeftButton); },
        [&] { QTest::mouseDClick(main.picPictures->txtCaption[0], Qt::LeftButton); },
        [&] {
            main.TabStrip1->setCurrentIndex(3);
            QTableView* view = main.grdSounds->view();
            view->setCurrentIndex(view->model()->index(0, 4));
            main.grdSounds_DblClick();
        },
    };
    for (const auto& command : pictureCommands) {
        command();
        EXPECT_TRUE(watchdog.settle());
        ++run;
    }
    EXPECT_GT(run, 40);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmProfileSetup").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmCalendar").size() > 0);
    EXPECT_TRUE(watchdog.windowsSeen.filter("DataPath").size() > 0);
    main.close();
}

} // namespace
