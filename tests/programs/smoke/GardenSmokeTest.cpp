#include "platform/forms/DataControl.h"
#include "programs/garden/frmGarden.h"
#include "programs/garden/frmGardenStart.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The garden program with its sample plant.
using GardenSmoke = RecordProgramSmoke<frmGardenStart, frmGarden>;

TEST_F(GardenSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmGarden& main = start();
    ASSERT_TRUE(main.isVisible());
    // The windows the pictures and the guide open: the picture dialog for
    // the main picture and a slot of a new album row, the memo box of a
    // caption, the guide's list.
    const QStringList windowsSeen = pressEverything(
        main, {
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
              });
    EXPECT_TRUE(windowsSeen.filter("frmGardenSetup").size() > 0)
        << windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(windowsSeen.filter("frmCalendar").size() > 0);
    EXPECT_TRUE(windowsSeen.filter("frmList").size() > 0);
    main.close();
}

} // namespace
