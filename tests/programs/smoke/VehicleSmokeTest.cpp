/*
 * Drives the vehicle program through its real widgets, with a freshly started window in each test.
 * The long test first saves a vehicle with a picture, then works through menus, tabs, buttons,
 * pictures, date boxes and the print panel, settling after the commands. Its order matters: later
 * steps act on the record made at the start, so deleting comes last. The closing checks read what
 * piled up on the way, such as the windows seen and the error log. The short test types new rows
 * into the grids.
 */
#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/vehicle/frmVehicle.h"
#include "programs/vehicle/frmVehicleStart.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/basVelmo.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The vehicle program started from a fresh program folder as a user starts
// it, its start form making HOWTO.MDB through the real schema code.
using VehicleSmoke = StartedProgramSmoke<frmVehicleStart, frmVehicle>;

TEST_F(VehicleSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmVehicle& main = start();
    ASSERT_TRUE(main.isVisible());
    // The design size holds for a window in its normal state, so any maximized state is left first
    // and the events are processed before measuring.
    main.showNormal();
    QCoreApplication::processEvents();
    // At 15 twips to the pixel this is 783 by 378 pixels.
    const QSize design(twipsToPixels(11745), twipsToPixels(5670));
    EXPECT_EQ(main.inner->size(), design);
    EXPECT_LE(main.frameGeometry().width(), 1366);
    EXPECT_LE(main.frameGeometry().height(), 768);

    // The captions of the vehicle window's own pages; the shared windows it
    // opens have their own tests.
    QStringList captionProblems;
    WindowWatchdog watchdog(&main, nullptr);
    main.cmdNew_Click(); // a vehicle to work on
    main.txtMake->setText("Smoke");
    // A picture and an album row with it, so the picture commands have work.
    const QString picture = SaveTestPicture(folder_.file("smoke.jpg"), {640, 480});
    main.lblPictureFile->setText(picture);
    main.cmdUpdate_Click();
    // The id is kept because the clicks below move between records; FindFirst uses it later to
    // come back to the vehicle that has the picture.
    const int smokeId = main.currentId();
    dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
    db.Execute("INSERT INTO [VehiclePictures] ([ID],[PICFILE1],[PICFILE1CAPTION],[PIC1SORTNUM]) "
               "VALUES (?,?,'Smoke',1)",
               {dao::Value(main.currentId()), dao::Value(picture)});
    db.Close();
    // The album row went in through a separate connection, so the data control has to read its
    // rows again before the picture commands are enabled.
    main.dtaPictures->Refresh();
    main.EnablePictures();

    const auto settle = [&](const QString& what) { settleAfter(watchdog, main, what); };
    chooseEveryMenuItem(watchdog, main);
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        main.TabStrip1->setCurrentIndex(tab);
        captionProblems << CaptionsThatDoNotFit(main);
        // Visibility is tested at each button's turn, not when the list is made, because an
        // earlier click can hide or disable a later button. A button that shows on several tabs is
        // clicked once on each.
        const auto buttons = main.findChildren<QToolButton*>();
        for (QToolButton* button : buttons) {
            // Delete comes last, the arrows of the navigators are moves.
            if (!button->isVisible() || !button->isEnabled() || button == main.cmdDelete ||
                button->objectName().isEmpty())
                continue;
            button->click();
            settle(button->objectName());
        }
    }
    // The pictures: the vehicle's, two album slots, a caption's memo box, the
    // overview and the buttons of the page.
    ASSERT_TRUE(main.dtaVehicleData->FindFirst("ID=?", {dao::Value(smokeId)}));
    main.TabStrip1->setCurrentIndex(5);
    // These may have been clicked in the loop above on some other record; here the vehicle with
    // the picture is current.
    for (QToolButton* button : {main.cmdSlideShow, main.cmdThumbnails, main.cmdView}) {
        button->click();
        settle(button->objectName());
    }
    for (PictureBox* box :
         {main.picImage, main.picPictures->imgOther[0], main.picPictures->imgOther[1]}) {
        QTest::mouseClick(box, Qt::LeftButton);
        settle(box->objectName());
    }
    QTest::mouseDClick(main.picPictures->txtCaption[0], Qt::LeftButton);
    settle(QStringLiteral("a caption's double-click"));
    main.mnuViewAllPictures->trigger();
    settle(main.mnuViewAllPictures->objectName());
    EXPECT_TRUE(QFile::exists(folder_.file("VEHICLE.HTML")));

    // The due-date boxes with dates, and the print panel's period options.
    main.TabStrip1->setCurrentIndex(0);
    // The dates go in before the boxes are clicked, so each click finds a date to work with. The
    // 25 can only be a day, which rules out reading the text month first.
    for (DateBox* date : {main.txtInsuranceExpiryDate, main.txtRegoExpiryDate,
                          main.txtNextServiceDate, main.txtLeaseExpiryDate})
        date->setText("25/12/2003");
    for (QCheckBox* box : {main.chkInsuranceExpiryDate, main.chkRegistrationExpiryDate,
                           main.chkNextServiceDate, main.chkLeaseExpiryDate}) {
        box->click();
        settle(QStringLiteral("a due-date box"));
    }
    main.TabStrip1->setCurrentIndex(4);
    main.cmdPrint->click();
    for (QRadioButton* option : main.OPT_Period) {
        option->click();
        main.cmdPrintLog->click();
        settle(option->text());
    }
    // Left out of the button loop because it removes the record that the steps in between need.
    main.cmdDelete->click();
    settle(QStringLiteral("cmdDelete"));

    // A lower bound that fails the test if the loops quietly skipped their buttons and tested next
    // to nothing.
    EXPECT_GT(run_, 40);
    RecordProperty("commands", run_);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_EQ(main.inner->size(), design);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    // The filter matches part of a name, so an entry that merely contains the window's name counts
    // as well.
    for (const char* window : {"frmCalendar", "frmVehicleDataPath", "frmThumbs", "frmVehicleEdit",
                               "frmVehiclePictureSort"})
        EXPECT_TRUE(watchdog.windowsSeen.filter(window).size() > 0)
            << window << ": " << watchdog.windowsSeen.join(", ").toStdString();
}

TEST_F(VehicleSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmVehicle& main = start();
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    // Sorted so that the comparison does not hang on the order in which the grids were visited.
    // The match is exact: a further grid that takes rows, or one that loses them, fails here.
    typed.sort();
    EXPECT_EQ(typed, QStringList({"grdExpenses", "grdLog"}));
}

} // namespace
