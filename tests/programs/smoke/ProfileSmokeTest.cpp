#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The profile program with its example profiles.
using ProfileSmoke = RecordProgramSmoke<frmProfileStart, frmProfile>;

TEST_F(ProfileSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmProfile& main = start();
    ASSERT_TRUE(main.isVisible());
    // The windows the pictures open, on the example with an album: the
    // picture dialog for the main picture and a slot, the memo box of a
    // caption; and the sound file dialog of the grid.
    const QStringList windowsSeen = pressEverything(
        main, {
                  [&] {
                      main.dtaProfileData->FindFirst(QStringLiteral("ID=?"), {dao::Value(4)});
                      main.TabStrip1->setCurrentIndex(2);
                      QTest::mouseClick(main.picImage, Qt::LeftButton);
                  },
                  [&] { QTest::mouseClick(main.picPictures->imgOther[0], Qt::LeftButton); },
                  [&] { QTest::mouseDClick(main.picPictures->txtCaption[0], Qt::LeftButton); },
                  [&] {
                      main.TabStrip1->setCurrentIndex(3);
                      QTableView* view = main.grdSounds->view();
                      view->setCurrentIndex(view->model()->index(0, 4));
                      main.grdSounds_DblClick();
                  },
              });
    EXPECT_TRUE(windowsSeen.filter("frmProfileSetup").size() > 0)
        << windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(windowsSeen.filter("frmCalendar").size() > 0);
    EXPECT_TRUE(windowsSeen.filter("DataPath").size() > 0);
    main.close();
}

TEST_F(ProfileSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmProfile& main = start();
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    typed.sort();
    EXPECT_EQ(typed, QStringList({"grdSounds"}));
    main.close();
}

} // namespace
