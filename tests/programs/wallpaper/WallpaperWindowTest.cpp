#include "platform/forms/Twips.h"
#include "programs/wallpaper/frmWallpaper.h"
#include "programs/wallpaper/frmWallpaperSetup.h"
#include "shared/library/Settings.h"
#include "shared/library/WallpaperList.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Golden.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/RefusedSettings.h"
#include "tests/support/TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class WallpaperWindow : public ::testing::Test {
protected:
    WallpaperWindow() { QDir(folder_.path()).mkdir("pics"); }

    QString picture(const QString& name, QSize size = {40, 30}) {
        return SaveTestPicture(folder_.file("pics/" + name), size);
    }
    void list(const QStringList& entries) {
        ASSERT_TRUE(WriteWallpaperList(folder_.file("Wallpaper.txt"), entries));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(folder_.file("ZQM.ini"), "Settings", key, value);
    }
    QString setting(const QString& key) {
        return ReadIniValue(folder_.file("ZQM.ini"), "Settings", key, "<none>");
    }
    frmWallpaper& open() {
        window_ = std::make_unique<frmWallpaper>();
        window_->Form_Load();
        return *window_;
    }
    QString shownFolder() { return window_->Dir1Path(); }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
    RecordingWallpaper desktop_;
    std::unique_ptr<frmWallpaper> window_;
};

TEST_F(WallpaperWindow, LoadKeepsExistingPicturesAndSelectsTheCurrentWallpaper) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    const QString other = picture("other.jpg", {80, 60});
    const QString missing = folder_.file("pics/gone.jpg");
    struct Case {
        const char* name;
        QString current;
        int selected;
        QString previewed; // SelectedPicture
    } cases[] = {
        {"third existing entry", c, 2, c},
        {"not listed", other, 0, other},
        {"missing file", missing, 0, a},
    };
    for (const Case& c : cases) {
        list({a, missing, b, this->picture("c.jpg")});
        setting("WallpaperCurrent", c.current);
        frmWallpaper& w = open();
        EXPECT_EQ(w.listEntries(), (QStringList{a, b, this->picture("c.jpg")})) << c.name;
        EXPECT_EQ(w.lstAuto->currentRow(), c.selected) << c.name;
        EXPECT_EQ(w.lblFiles->text(), "3") << c.name;
        EXPECT_EQ(w.cmdCurrent->text(), c.current) << c.name;
        EXPECT_EQ(w.SelectedPicture, c.previewed) << c.name;
        EXPECT_FALSE(w.picImage->pixmap().isNull()) << c.name;
        // The browser shows the selected entry's folder.
        EXPECT_EQ(shownFolder(), folder_.file("pics")) << c.name;
    }
}

TEST_F(WallpaperWindow, AnEmptyListShowsNoneAndIsSavedEmpty) {
    list({"", "   "});
    setting("WallpaperCurrent", folder_.file("pics/gone.jpg"));
    frmWallpaper& w = open();
    EXPECT_EQ(w.lblFiles->text(), "0");
    EXPECT_EQ(w.lstAuto->currentRow(), -1);
    EXPECT_TRUE(w.picImage->pixmap().isNull());
    EXPECT_TRUE(w.HeldPicture.isEmpty());
    w.close();
    QFile saved(folder_.file("Wallpaper.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), 0);
}

TEST_F(WallpaperWindow, LoadThenSaveWritesTheGoldenList) {
    list({"", picture("Sea, blue.jpg"), folder_.file("pics/gone.jpg"), "  ", picture("b.jpg")});
    open().close();
    expectGolden(neutralFileText(folder_.path(), "Wallpaper.txt"),
                 "tests/programs/wallpaper/Wallpaper.txt");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(WallpaperWindow, AListThatCannotBeSavedIsReportedByItsFile) {
    frmWallpaper& w = open();
    w.WallpaperListFile = folder_.file("no folder/Wallpaper.txt");
    EXPECT_FALSE(w.SaveWallpaperList());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(w.WallpaperListFile));
}

// An edited list that a full disk refuses: closing says why and the window
// stays with the list as edited; once there is room, closing saves it.
TEST_F(WallpaperWindow, AnEditedListThatCannotBeSavedKeepsTheWindowOpen) {
    QStringList pictures;
    for (int i = 0; i < 60; ++i)
        pictures << picture(QStringLiteral("picture number %1 of the list.jpg").arg(i));
    list(pictures.mid(0, 1));
    frmWallpaper& w = open();
    w.show();
    dialogs_.answer(vbYes);
    w.cmdAll->click();
    const QStringList edited = w.listEntries();
    ASSERT_EQ(edited.size(), pictures.size());
    {
        const FileSizeLimit limit(2048);
        EXPECT_FALSE(w.close());
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.listEntries(), edited);
    ASSERT_EQ(dialogs_.messages.size(), 2u); // the question of Select All, then why
    EXPECT_EQ(dialogs_.messages[1].prompt, "The wallpaper list could not be saved to " +
                                               w.WallpaperListFile +
                                               ": File too large The list saved before is kept.");
    EXPECT_EQ(ReadWallpaperList(w.WallpaperListFile), pictures.mid(0, 1));

    EXPECT_TRUE(w.close());
    EXPECT_EQ(ReadWallpaperList(w.WallpaperListFile), edited);
}

TEST_F(WallpaperWindow, EditingTheList) {
    QStringList pictures;
    for (int i = 1; i <= 12; ++i)
        pictures << picture(QString("p%1.jpg").arg(i, 2, 10, QChar('0')));
    const QString first = pictures[0];

    struct Case {
        const char* name;
        QStringList listed;
        std::function<void(frmWallpaper&)> act;
        QStringList after;
        int selected;
        QString previewed = {}; // when not the selected entry
    } cases[] = {
        {"add the first entry again",
         {first},
         [](frmWallpaper& w) {
             w.File1->setCurrentRow(0);
             w.cmdAdd->click();
         },
         {first},
         0},
        {"Select All of 12 with 3 listed",
         {pictures[4], pictures[0], pictures[11]},
         [this](frmWallpaper& w) {
             dialogs_.answer(vbYes);
             w.cmdAll->click();
         },
         QStringList{pictures[4], pictures[0], pictures[11]} + pictures.mid(1, 3) +
             pictures.mid(5, 6),
         0},
        {"Select All answered No",
         {first},
         [this](frmWallpaper& w) {
             dialogs_.answer(vbNo);
             w.cmdAll->click();
         },
         {first},
         0},
        {"remove the last of five", pictures.mid(0, 5),
         [](frmWallpaper& w) {
             w.lstAuto->setCurrentRow(4);
             w.cmdRemove->click();
         },
         pictures.mid(0, 4), 3},
        {"remove the second by the Delete key", pictures.mid(0, 5),
         [](frmWallpaper& w) {
             w.lstAuto->setCurrentRow(1);
             QTest::keyClick(w.lstAuto, Qt::Key_Delete);
         },
         QStringList{pictures[0]} + pictures.mid(2, 3), 1},
        {"Remove All answered No", pictures.mid(0, 2),
         [this](frmWallpaper& w) {
             dialogs_.answer(vbNo);
             w.cmdRemoveAll->click();
         },
         pictures.mid(0, 2), 0},
        {"Remove All answered Yes",
         pictures.mid(0, 2),
         [this](frmWallpaper& w) {
             dialogs_.answer(vbYes);
             w.cmdRemoveAll->click();
         },
         {},
         -1},
        {"Random of one entry",
         {pictures[3]},
         [](frmWallpaper& w) {
             w.SelectedPicture.clear();
             w.cmdRandom->click();
         },
         {pictures[3]},
         0},
        {"current wallpaper not listed", pictures.mid(0, 2),
         [&](frmWallpaper& w) {
             w.cmdCurrent->setText(pictures[7]);
             w.cmdCurrent->click();
         },
         QStringList{pictures[0], pictures[1], pictures[7]}, 0, pictures[7]},
        {"current wallpaper listed", pictures.mid(0, 3),
         [&](frmWallpaper& w) {
             w.cmdCurrent->setText(pictures[2]);
             w.cmdCurrent->click();
         },
         pictures.mid(0, 3), 2},
    };
    for (const Case& c : cases) {
        list(c.listed);
        frmWallpaper& w = open();
        w.Dir1_Change(folder_.file("pics"));
        c.act(w);
        EXPECT_EQ(w.listEntries(), c.after) << c.name;
        EXPECT_EQ(w.lblFiles->text(), QString::number(c.after.size())) << c.name;
        EXPECT_EQ(w.lstAuto->currentRow(), c.selected) << c.name;
        if (c.selected >= 0) {
            EXPECT_EQ(w.SelectedPicture, c.previewed.isEmpty() ? c.after[c.selected] : c.previewed)
                << c.name;
        }
    }
}

TEST_F(WallpaperWindow, FilesOfAnyLetterCaseAreOfferedAndARootPictureHasOneSlash) {
    for (const char* name : {"a.JPG", "b.Bmp", "c.gif", "d.TIF", "e.png", "f.jpeg"})
        QFile(folder_.file(QString("pics/") + name)).open(QIODevice::WriteOnly);
    frmWallpaper& w = open();
    w.Dir1_Change(folder_.file("pics"));
    QStringList offered;
    for (int row = 0; row < w.File1->count(); ++row)
        offered << w.File1->item(row)->text();
    EXPECT_EQ(offered, (QStringList{"a.JPG", "b.Bmp", "c.gif", "d.TIF"}));

    // A pipe or a device under a picture's name is never offered: choosing
    // it would wait on it for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder_.file("pics/pipe.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder_.file("pics/pipe.jpg"), folder_.file("pics/link.jpg")));
    ASSERT_TRUE(QFile::link("/dev/zero", folder_.file("pics/zero.bmp")));
    w.Dir1_Change(folder_.path());
    w.Dir1_Change(folder_.file("pics"));
    offered.clear();
    for (int row = 0; row < w.File1->count(); ++row)
        offered << w.File1->item(row)->text();
    EXPECT_EQ(offered, (QStringList{"a.JPG", "b.Bmp", "c.gif", "d.TIF"}));

    const QString rootPicture = "/velmo-wallpaper-test.jpg";
    QFile root(rootPicture);
    if (!root.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the root folder cannot be written here";
    root.close();
    w.Dir1_Change("/");
    const auto found = w.File1->findItems("velmo-wallpaper-test.jpg", Qt::MatchExactly);
    if (!found.isEmpty()) {
        w.File1->setCurrentItem(found[0]);
        w.cmdAdd->click();
    }
    QFile::remove(rootPicture);
    EXPECT_EQ(w.listEntries(), QStringList{rootPicture});
}

TEST_F(WallpaperWindow, SetupWritesTheSwitchAndThePeriodAsShownWhenClosed) {
    struct Case {
        bool on;
        QString period;
        const char* written;
        QString readBack; // the settings file's reader drops surrounding blanks
    } cases[] = {
        {true, "Weekly", "TRUE", "Weekly"},
        {false, "  ", "FALSE", ""},
        {true, "every so often", "TRUE", "every so often"},
    };
    open();
    setting("Wallpaper", "maybe");
    {
        frmWallpaperSetup setup;
        EXPECT_FALSE(setup.chkWallpaper->isChecked()) << "no truth word is off";
    }
    for (const Case& c : cases) {
        frmWallpaperSetup setup;
        setup.chkWallpaper->setChecked(c.on);
        setup.cboWallpaper->setEditText(c.period);
        setup.show();
        setup.close();
        EXPECT_EQ(setting("Wallpaper"), c.written);
        QFile file(folder_.file("ZQM.ini"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            file.readAll().contains(QByteArray("WallpaperPeriod=").append(c.period.toLatin1())));
        frmWallpaperSetup again;
        EXPECT_EQ(again.chkWallpaper->isChecked(), c.on);
        EXPECT_EQ(again.cboWallpaper->currentText(), c.readBack);
        again.close();
    }
}

TEST_F(WallpaperWindow, ARefusedSetupWriteIsToldAndKeepsTheWindowOpen) {
    open();
    frmWallpaperSetup setup;
    setup.show();
    setup.chkWallpaper->setChecked(true);
    setup.cboWallpaper->setEditText("Weekly");
    ExpectRefusedSettingsKeepTheWindowOpen(setup, dialogs_, folder_.file("ZQM.ini"), [&] {
        EXPECT_TRUE(setup.chkWallpaper->isChecked());
        EXPECT_EQ(setup.cboWallpaper->currentText(), "Weekly");
    });
}

// A fixed tool window: its title bar offers Close only.
TEST_F(WallpaperWindow, SetupHasNoMinimiseOrMaximiseBox) {
    frmWallpaperSetup setup;
    EXPECT_TRUE(setup.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "no buttons but close";
    EXPECT_FALSE(setup.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(setup.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(WallpaperWindow, SetMakesThePreviewedPictureTheWallpaper) {
    const QString jpeg = picture("sea.jpg", {64, 48});
    QFile original(jpeg);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    list({jpeg});
    frmWallpaper& w = open();

    w.cmdSetWallpaper->click();
    w.cmdSetWallpaper->click(); // a second time replaces TempWall.bmp
    EXPECT_EQ(desktop_.set, QStringList(2, folder_.file("TempWall.bmp")));
    QFile bitmap(folder_.file("TempWall.bmp"));
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    EXPECT_EQ(bitmap.read(2), "BM");
    EXPECT_EQ(QImage(folder_.file("TempWall.bmp")).size(), QSize(64, 48));
    EXPECT_EQ(setting("WallpaperCurrent"), jpeg);
    EXPECT_EQ(w.cmdCurrent->text(), jpeg);
    QFile after(jpeg);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(setting("WallpaperDate"), "<none>");
}

TEST_F(WallpaperWindow, ARefusedOrMissingPictureChangesNoKey) {
    const QString jpeg = picture("sea.jpg");
    setting("WallpaperCurrent", "/p/earlier.jpg");
    list({jpeg});
    frmWallpaper& w = open();
    desktop_.succeeds = false;
    w.cmdSetWallpaper->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // The message says where the picture went and what the desktop did.
    EXPECT_EQ(dialogs_.messages[0].prompt, "Error changing wallpaper\r\n\r\nThe picture was "
                                           "written to " +
                                               folder_.file("TempWall.bmp") + ".\r\nrefused");
    EXPECT_EQ(setting("WallpaperCurrent"), "/p/earlier.jpg");
    EXPECT_EQ(w.cmdCurrent->text(), "/p/earlier.jpg");

    // An unreadable picture leaves nothing held, so nothing is set.
    QFile text(folder_.file("pics/notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    w.Dir1_Change(folder_.file("pics"));
    w.File1->setCurrentItem(w.File1->findItems("notes.jpg", Qt::MatchExactly).at(0));
    EXPECT_TRUE(w.picImage->pixmap().isNull());
    desktop_.set.clear();
    w.cmdSetWallpaper->click();
    EXPECT_TRUE(desktop_.set.isEmpty());
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(WallpaperWindow, ThePreviewFitsTheBoxWithoutEnlarging) {
    struct Case {
        QSizeF picture;
        QSizeF shown;
    } cases[] = {
        {{1000, 800}, {1000, 800}},
        {{4000, 3000}, {2750, 2062.5}},
        {{3000, 4000}, {2032.5, 2710}},
        {{30000, 1000}, {2750, 2750.0 / 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPreviewSize(c.picture, {2750, 2710}), c.shown) << c.picture.width();

    list({picture("wide.jpg", {400, 300})});
    frmWallpaper& w = open();
    EXPECT_EQ(w.picImage->size(), QSize(twipsToPixels(2750), twipsToPixels(2062.5)));
}

TEST_F(WallpaperWindow, ThePreviewOpensTheLargerPictureAndTheLogoTheHub) {
    const QString jpeg = picture("sea.jpg", {900, 600});
    list({jpeg});
    frmWallpaper& w = open();
    QTest::mouseClick(w.picImage, Qt::LeftButton);
    auto* larger = w.findChild<QDialog*>("frmLargerPicture");
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->windowTitle(), jpeg);
    EXPECT_EQ(larger->findChild<QLabel*>("picImage")->size(),
              QSize(twipsToPixels(8000), twipsToPixels(8000 * 600.0 / 900)));
    larger->close();

    RecordingLauncher launcher;
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    EXPECT_TRUE(launcher.started.empty()) << "no hub in the program folder";
    QFile hub(folder_.file("VelmoReminderPro"));
    ASSERT_TRUE(hub.open(QIODevice::WriteOnly));
    hub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    hub.close();
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, folder_.file("VelmoReminderPro"));
}

} // namespace
