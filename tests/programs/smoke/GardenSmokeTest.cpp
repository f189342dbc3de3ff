#include "platform/forms/DataControl.h"
#include "programs/garden/frmGarden.h"
#include "programs/garden/frmGardenStart.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The garden program started from a fresh program folder as a user starts
// it, with its sample plant; outside programs and sounds are recorded, not
// run.
class GardenSmoke : public ::testing::Test {
protected:
    frmGarden& start() {
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.mainWindow() || start_.mainWindow()->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmGardenStart start_;
};

TEST_F(GardenSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmGarden& main = start();
    ASSERT_TRUE(main.isVisible());
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);
    int run = PressEveryCommand(main, *main.TabStrip1, *main.TB, watchdog);
    // The windows the pictures and the guide open: the picture dialog for
    // the main picture and a slot of a new album row, the memo box of a
    // caption, the guide's list.
    const std::function<void()> commands[] = {
        [&] { QTest::mouseClick(main.picImage, Qt::LeftButton); },
        [&] {
            main.TabStrip1->setCurrentIndex(2);
            main.cmdNew_Click(); // "Add More Pictures?" answered by the watchdog
            QTest::mouseClick(main.picPictures->imgOther[0], Qt::LeftButton);
        },
        [&] { QTest::mouseDClick(main.picPictures->txtCaption[0], Qt::LeftButton); },
        [&] {
            main.TabStrip1->setCurrentIndex(3);
            main.cboPlantGuide->setEditText(QString());
            main.cmdPlantGuide_Click();
        },
    };
    for (const auto& command : commands) {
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
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmGardenSetup").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmCalendar").size() > 0);
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmList").size() > 0);
    main.close();
}

} // namespace
