/*
 * Runs the wallpaper changer once from its start to its closing, on a temporary folder with three
 * pictures. Doubles stand in for the launcher and the desktop, while a watchdog measures each
 * window it reports and gathers caption problems. The list and the settings are written before the
 * form loads, and the files are checked after it closes.
 */
#include "programs/wallpaper/frmWallpaper.h"
#include "shared/library/Settings.h"
#include "shared/library/WallpaperList.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The wallpaper changer on a program folder with a list of pictures, as a
// user starts it: every command, button and window runs; the hub's start and
// the desktop's wallpaper are recorded, not run.
TEST(WallpaperSmoke, EveryCommandAndEveryWindowRunsAndFits) {
    TempProgramFolder folder;
    RecordingLauncher launcher;
    // Declared before the form, so both doubles are destroyed after it.
    RecordingWallpaper desktop;
    QStringList pictures;
    for (const char* name : {"pics/sea.jpg", "pics/hills.bmp", "pics/town.gif"})
        pictures << SaveTestPicture(folder.file(name), {320, 240});
    ASSERT_TRUE(WriteWallpaperList(folder.file("Wallpaper.txt"), pictures));
    // The middle picture is current, so there is a neighbour on either side of it in the list.
    QString current = pictures[1];
    WriteIniValue(folder.file("ZQM.ini"), "Settings", "WallpaperCurrent", current);

    frmWallpaper main;
    main.Form_Load();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_LE(main.frameGeometry().width(), 1366);
    EXPECT_LE(main.frameGeometry().height(), 768);
    const QSize shownSize = main.size();

    QStringList captionProblems = CaptionsThatDoNotFit(main);
    // The callback adds to the same list as the main window's own check, so one comparison near
    // the end covers both.
    WindowWatchdog watchdog(&main, [&](QWidget& window) {
        captionProblems << CaptionsThatDoNotFit(window);
        EXPECT_LE(window.frameGeometry().width(), 1366) << window.objectName().toStdString();
        EXPECT_LE(window.frameGeometry().height(), 768) << window.objectName().toStdString();
    });

    main.mnuSetup->trigger();
    EXPECT_TRUE(watchdog.settle());
    main.Dir1_Change(folder.file("pics"));
    main.File1->setCurrentRow(0);
    // The click goes to the viewport, which receives a list's mouse events and whose coordinates
    // visualItemRect uses. Row 0 is selected first, so the double-click on row 1 lands on a
    // different row.
    QTest::mouseDClick(main.File1->viewport(), Qt::LeftButton, {},
                       main.File1->visualItemRect(main.File1->item(1)).center());
    for (QLabel* picture : {main.picImage, main.Image1}) {
        QTest::mouseClick(picture, Qt::LeftButton);
        EXPECT_TRUE(watchdog.settle()) << picture->objectName().toStdString();
    }
    QTest::keyClick(main.lstAuto, Qt::Key_Delete);
    int pressed = 0;
    for (QPushButton* button : main.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        EXPECT_TRUE(watchdog.settle()) << button->objectName().toStdString();
        // Stops at once if a button closed the window, since the buttons after it would then count
        // as hidden and be skipped.
        ASSERT_TRUE(main.isVisible()) << button->objectName().toStdString();
        ++pressed;
    }
    // An exact count: a button that is added, hidden or disabled changes it and has to be
    // accounted for here.
    EXPECT_EQ(pressed, 7);
    EXPECT_EQ(main.size(), shownSize);
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmWallpaperSetup").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmLargerPicture").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    // The whole run may leave just this one path with the desktop, the TempWall.bmp of the program
    // folder and not a picture's own file.
    EXPECT_EQ(desktop.set, QStringList{folder.file("TempWall.bmp")});
    EXPECT_EQ(captionProblems, QStringList());

    main.close();
    EXPECT_TRUE(QFile::exists(folder.file("Wallpaper.txt")));
    EXPECT_FALSE(QFile::exists(folder.file("ZQMERROR.TXT")));
}

} // namespace
