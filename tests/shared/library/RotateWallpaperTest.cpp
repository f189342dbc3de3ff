#include "shared/library/RotateWallpaper.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"
#include "shared/library/Settings.h"
#include "shared/library/WallpaperList.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Today is 15 March 2005; dates read day first.
class Rotation : public ::testing::Test {
protected:
    Rotation() : clock_(QDateTime(QDate(2005, 3, 15), QTime(10, 30))) {
        // The dates in the tests depend on this order: 08/03/2005 has to mean 8 March, a week
        // before the fixed day, and not 3 August, which would lie ahead of it.
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
    }

    QString picture(const QString& name) { return SaveTestPicture(folder_.file(name), {8, 6}); }
    void list(const QStringList& entries) {
        ASSERT_TRUE(WriteWallpaperList(folder_.file("Wallpaper.txt"), entries));
    }
    // The value is taken by copy because WriteIniValue works on the caller's own string and may
    // change its text.
    void setting(const QString& key, QString value) {
        WriteIniValue(folder_.file("ZQM.ini"), "Settings", key, value);
    }
    QString setting(const QString& key) {
        return ReadIniValue(folder_.file("ZQM.ini"), "Settings", key, "<none>");
    }
    // Any WallpaperDate before the fixed day, or none at all, makes a change due after this.
    void dueDaily() {
        setting("Wallpaper", "TRUE");
        setting("WallpaperPeriod", "Daily");
    }

    TempProgramFolder folder_;
    FixedClock clock_;
    RecordingWallpaper desktop_;
    QLabel picHidden_;
};

TEST_F(Rotation, ChangesOnlyWhenSwitchedOnAndThePeriodHasPassed) {
    struct Case {
        const char* on;
        const char* period;
        const char* lastChange; // nullptr: no key
        bool changes;
    } cases[] = {
        {nullptr, "Weekly", nullptr, false},
        {"maybe", "Weekly", nullptr, false},
        {"yes", "Weekly", nullptr, true},        // read as every Yes/No setting
        {"TRUE", "Weekly", "08/03/2005", true},  // seven days ago
        {"TRUE", "Weekly", "09/03/2005", false}, // six days ago
        {"True", "Weekly", nullptr, true},
        {"True", "weekly", nullptr, false},
        {"True", "  ", nullptr, false},
        {"True", "Daily", "15/03/2005", false}, // changed earlier today
        {"True", "Daily", "not a date", true},
        {"True", "Annually", "15/03/2004", true}, // 365 days across 29 February
    };
    // With a single picture in the list the draw can have one result, so WallpaperCurrent can be
    // compared exactly.
    const QString only = picture("only.jpg");
    list({only});
    for (const Case& c : cases) {
        // Each case starts without a settings file; otherwise the date recorded by one case would
        // decide whether the next is due.
        QFile::remove(folder_.file("ZQM.ini"));
        if (c.on)
            setting("Wallpaper", c.on);
        setting("WallpaperPeriod", c.period);
        if (c.lastChange)
            setting("WallpaperDate", c.lastChange);
        desktop_.set.clear();
        RotateWallpaper(picHidden_);
        const std::string what = std::string(c.period) + " " + (c.lastChange ? c.lastChange : "-");
        EXPECT_EQ(!desktop_.set.isEmpty(), c.changes) << what;
        // A change replaces the date with the clock's day. Without a change the stored text must
        // stay as it was, so a missing key is not created either.
        EXPECT_EQ(setting("WallpaperDate"),
                  c.changes ? "15/03/2005" : (c.lastChange ? c.lastChange : "<none>"))
            << what;
        EXPECT_EQ(setting("WallpaperCurrent"), c.changes ? only : "<none>") << what;
    }
}

TEST_F(Rotation, DrawsOnlyReadablePicturesAndChangesNothingWithoutOne) {
    // This file exists and has a picture's name but holds plain text, so checking for existence
    // alone would not rule it out.
    QFile text(folder_.file("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // The blank in the folder name checks that a list entry with a space in it comes through the
    // list file whole.
    const QString blank = picture("My Pictures/sea.jpg");
    struct Case {
        const char* name;
        QStringList entries;
        QString chosen; // empty: no change
    } cases[] = {
        {"one of two missing", {folder_.file("gone.jpg"), blank}, blank},
        {"unreadable passed over", {folder_.file("notes.jpg"), blank}, blank},
        {"all missing", {folder_.file("gone.jpg"), folder_.file("gone2.jpg")}, {}},
        {"only unreadable", {folder_.file("notes.jpg")}, {}},
        {"empty list", {}, {}},
    };
    for (const Case& c : cases) {
        list(c.entries);
        // One draw could hit the good picture by luck. If a bad entry had an even chance of being
        // taken, five draws would all miss it only once in 32 runs.
        for (int draw = 0; draw < 5; ++draw) {
            QFile::remove(folder_.file("ZQM.ini"));
            dueDaily();
            desktop_.set.clear();
            RotateWallpaper(picHidden_);
            if (c.chosen.isEmpty()) {
                EXPECT_TRUE(desktop_.set.isEmpty()) << c.name;
                EXPECT_EQ(setting("WallpaperDate"), "<none>") << c.name;
                EXPECT_EQ(setting("WallpaperCurrent"), "<none>") << c.name;
                continue;
            }
            EXPECT_EQ(desktop_.set, QStringList{folder_.file("TempWall.bmp")}) << c.name;
            EXPECT_EQ(setting("WallpaperCurrent"), c.chosen) << c.name;
            // The size is the 8 by 6 that picture() saves, which shows that the bitmap was really
            // made from the chosen file.
            EXPECT_EQ(QImage(folder_.file("TempWall.bmp")).size(), QSize(8, 6)) << c.name;
            EXPECT_TRUE(picHidden_.pixmap().isNull()) << c.name;
        }
    }
    // The settings left by the last case still say that a daily change is due and hold no date, so
    // only the absent list can stop this call.
    QFile::remove(folder_.file("Wallpaper.txt"));
    RotateWallpaper(picHidden_);
    EXPECT_EQ(setting("WallpaperDate"), "<none>") << "no list file";
}

TEST_F(Rotation, ADesktopThatRefusesThePictureLeavesTheKeys) {
    list({picture("only.jpg")});
    dueDaily();
    setting("WallpaperDate", "01/03/2005");
    setting("WallpaperCurrent", "/p/earlier.jpg");
    desktop_.succeeds = false;
    RotateWallpaper(picHidden_);
    // The one entry shows that the desktop was asked and refused; the date, fourteen days old, did
    // make the change due.
    EXPECT_EQ(desktop_.set.size(), 1);
    EXPECT_EQ(setting("WallpaperDate"), "01/03/2005");
    EXPECT_EQ(setting("WallpaperCurrent"), "/p/earlier.jpg");
}

// A GNOME desktop without a session bus: gsettings fails, so the change is
// not recorded and the next start tries again.
class GnomeDesktop final : public WallpaperSetter {
public:
    GnomeDesktop() : override_(*this) {}
    WallpaperOutcome setWallpaper(const QString& pictureFile) override {
        // The desktop name is fixed here, so the path taken does not depend on the session the
        // tests run in.
        return setDesktopWallpaper("GNOME", pictureFile);
    }

private:
    WallpaperSeam::Override override_;
};

TEST_F(Rotation, AFailedGsettingsIsNotRecordedAsAChange) {
    list({picture("only.jpg")});
    dueDaily();
    setting("WallpaperDate", "01/03/2005");
    setting("WallpaperCurrent", "/p/earlier.jpg");
    GnomeDesktop gnome;
    ScriptedDesktopTools tools;
    // Whatever command is run gets the same failure: exit status 1 and an error text.
    tools.answer = [](const QString&, const QStringList&) {
        return ToolRun{true, 1, {}, "failed to commit changes to dconf"};
    };
    RotateWallpaper(picHidden_);
    // The first failed command ends the attempt, since no second one is run.
    ASSERT_EQ(tools.runs.size(), 1u);
    EXPECT_EQ(tools.runs[0].program, "gsettings");
    EXPECT_EQ(setting("WallpaperDate"), "01/03/2005");
    EXPECT_EQ(setting("WallpaperCurrent"), "/p/earlier.jpg");

    // The next start tries again; the desktop now keeps the picture.
    const QString uri = "'" + QUrl::fromLocalFile(folder_.file("TempWall.bmp")).toString() + "'";
    // A "get" is answered with the picture's address in single quotes, as gsettings prints a
    // string; other commands succeed without output.
    tools.answer = [uri](const QString&, const QStringList& arguments) {
        return ToolRun{true, 0, arguments[0] == "get" ? uri : QString(), {}};
    };
    RotateWallpaper(picHidden_);
    // The list of runs is not emptied in between, so the count is the one failed command plus the
    // five of the second attempt.
    EXPECT_EQ(tools.runs.size(), 1u + 5u);
    EXPECT_NE(setting("WallpaperDate"), "01/03/2005");
    EXPECT_EQ(setting("WallpaperCurrent"), folder_.file("only.jpg"));
}

} // namespace
