/*
 * Drives the golf window's pictures page and slide show against picture files and album rows
 * written to a temporary program folder. A test adds its golfer and album rows, opens the window,
 * queues what the coming dialog is to do, and then clicks. The queueing has to come first, because
 * a click that opens a modal window does not return until that window closes. Results are read
 * twice, from the page's widgets and from the stored rows, with AlbumChanged telling whether the
 * page holds changes not yet saved.
 */
#include "tests/programs/golf/GolfFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/AlbumRows.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

class GolfPictures : public GolfWindowFixture {
protected:
    // The base class has already built folder_ when this body runs, and the folder is set before a
    // test opens the window.
    GolfPictures() { setProgramFolder(folder_.path()); }

    // Writes a real JPEG, so the window has an image it can load. A name may hold a subfolder, but
    // QImage does not create folders, so that one must be made beforehand.
    QString picture(const QString& name) {
        const QString path = folder_.file(name);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPG");
        return path;
    }
    void addAlbumRow(int golfer, const AlbumSlots& slots) { AddAlbumRow(album_, golfer, slots); }
    // Path and sort number of every stored slot with a path, rows by ID.
    std::vector<std::pair<QString, int>> storedAlbum(int golfer) const {
        return StoredAlbum(album_, golfer, "[ID]");
    }
    frmGolf& onPictures() {
        frmGolf& w = open();
        w.TabStrip1->setCurrentIndex(2);
        return w;
    }
    void clickSlot(frmGolf& w, int index) {
        QTest::mouseClick(w.picPictures->imgOther[index], Qt::LeftButton);
    }

    const AlbumRowsTable album_{SportsDBPath, "PERSONAL", "IDNUM", 10};
    ModalScript script_;
    // Takes script_ by reference, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    RecordingDataPath dataPath_{script_};
};

// The new number is one above the highest saved, not the count of pictures: 1, 2 and 5 give 6.
// Saving then repacks the numbers without gaps, so the picture just added comes last and its
// number equals the album's size, 4 in the first case and 1 in the second.
TEST_F(GolfPictures, ApplyFillsTheSlotWithTheNextSortNumberOfTheSavedAlbum) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    const QString chosen = picture("chosen.jpg");
    const struct {
        AlbumSlots saved;
        int slot;
        const char* number;
    } cases[] = {
        {{{a, 1}, {b, 2}, {"", 0}, {c, 5}}, 9, "6"},
        {{}, 0, "0"}, // no album: its first row comes with the picture
    };
    for (const auto& t : cases) {
        // The cases share one fixture, so each starts from a new database file and no golfer or
        // album is left from the case before.
        QFile::remove(SportsDBPath);
        createDatabase();
        const int golfer = addGolfer("Sam O'Neil");
        if (!t.saved.empty())
            addAlbumRow(golfer, t.saved);
        frmGolf& w = onPictures();
        dataPath_.apply(chosen);
        clickSlot(w, t.slot);
        ASSERT_EQ(dataPath_.seen.size(), 1u) << t.slot;
        EXPECT_EQ(dataPath_.seen[0].caption, QString("Sport Picture %1").arg(t.slot));
        EXPECT_EQ(w.picPictures->lblOtherPicture[t.slot]->text(), chosen);
        EXPECT_EQ(w.picPictures->txtPicNum[t.slot]->text(), t.number);
        // A filled slot has border style 0, an empty one 1, as the removal test below shows.
        EXPECT_EQ(w.picPictures->imgOther[t.slot]->BorderStyle(), 0);
        EXPECT_TRUE(w.AlbumChanged);
        w.cmdUpdate->click(); // links the row to the golfer and repacks it
        EXPECT_FALSE(w.AlbumChanged);
        const auto album = storedAlbum(golfer);
        ASSERT_FALSE(album.empty()) << t.slot;
        EXPECT_EQ(album.back().first, chosen) << t.slot;
        EXPECT_EQ(album.back().second, int(album.size())) << t.slot;
        // Cleared so that the next case again finds its own dialog as the single entry at index 0.
        dataPath_.seen.clear();
        // The window is destroyed before the next case deletes and remakes the database it works
        // on.
        window_.reset();
    }
}

// A further set, which the album's order files first, shows its empty slots.
TEST_F(GolfPictures, AFurtherSetShowsItsEmptySlots) {
    const int golfer = addGolfer("Alpha");
    addAlbumRow(golfer, {{picture("a.jpg"), 1}});
    frmGolf& w = onPictures();
    dialogs_.answer(vbYes);
    w.cmdNew->click();
    // The save is handed over as a function, so the helper decides when it happens between its
    // checks.
    ExpectTheNewSetShown(album_, golfer, *w.picPictures, [&w] { w.cmdUpdate->click(); });
}

// The closed dialog is tried first, while AlbumChanged is still false. After a removal the flag is
// set and could no longer show that closing left it alone.
TEST_F(GolfPictures, RemoveEmptiesTheSlotAndAClosedDialogChangesNothing) {
    const QString a = picture("a.jpg");
    const int golfer = addGolfer("Sam");
    addAlbumRow(golfer, {{a, 1}});
    frmGolf& w = onPictures();
    dataPath_.close();
    clickSlot(w, 0);
    EXPECT_EQ(w.picPictures->lblOtherPicture[0]->text(), a);
    EXPECT_FALSE(w.AlbumChanged);
    dataPath_.remove();
    clickSlot(w, 0);
    EXPECT_EQ(w.picPictures->lblOtherPicture[0]->text(), "");
    EXPECT_EQ(w.picPictures->txtPicNum[0]->text(), "0");
    EXPECT_EQ(w.picPictures->imgOther[0]->BorderStyle(), 1);
    EXPECT_TRUE(w.AlbumChanged);
    EXPECT_TRUE(script_.allAnswered());
}

// The saved album has an empty slot and then a picture numbered 4. After the import the old
// picture is 1 and the two new files follow as 2 and 3.
TEST_F(GolfPictures, ImportAddsTheFilesRepacksAndClearsTheChange) {
    QDir(folder_.path()).mkdir("import");
    const QString one = picture("import/one.jpg"), two = picture("import/two.jpg");
    const QString a = picture("a.jpg");
    const int golfer = addGolfer("Sam");
    addAlbumRow(golfer, {{"", 0}, {a, 4}});
    frmGolf& w = onPictures();
    // Set by hand, so that the false at the end shows the import itself cleared it.
    w.AlbumChanged = true;
    dialogs_.answer(vbYes);
    ImportEveryPictureOf(script_, folder_.file("import"), 2);
    w.cmdImportAll->click();
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(storedAlbum(golfer),
              (std::vector<std::pair<QString, int>>{{a, 1}, {one, 2}, {two, 3}}));
    EXPECT_FALSE(w.AlbumChanged);
    // The picture was saved in the second slot and now shows in the first, so the page has been
    // loaded again from the repacked row.
    EXPECT_EQ(w.picPictures->lblOtherPicture[0]->text(), a);
}

TEST_F(GolfPictures, TheSlideShowTakesTheGolfersAlbumByIdAndByName) {
    const int golfer = addGolfer("Sam");
    const int other = addGolfer("");
    addAlbumRow(other, {{picture("other.jpg"), 1}});
    frmGolf& w = open();
    w.cmdSlideShow->click(); // no album row: nothing opens
    EXPECT_EQ(script_.unexpected, 0);

    const struct {
        AlbumSlots slots;
        int count;
        bool timerRuns;
        const char* caption;
    } cases[] = {
        {{{folder_.file("missing.jpg"), 1}}, 0, false, "NO PICTURES TO VIEW"},
        {{{picture("one.jpg"), 1}}, 1, false, nullptr}, // one picture stops the timer
        {{{picture("one.jpg"), 2}, {picture("two.jpg"), 1}}, 2, true, nullptr},
    };
    for (const auto& c : cases) {
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        // Removes this golfer's rows but leaves the other golfer's, which must stay out of the
        // show in every case.
        db.Execute("DELETE FROM [PERSONAL] WHERE [IDNUM]=?", {golfer});
        db.Close();
        addAlbumRow(golfer, c.slots);
        w.dtaSport->FindFirst("ID=?", {golfer});
        // Runs while the slide show is open and has to close it, or the click below would not
        // return. A failing ASSERT in here leaves just the lambda, not the test.
        script_.then([&](QWidget& window) {
            auto* show = qobject_cast<frmDataPath*>(&window);
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(show->windowTitle(), "Slide Show - Sam");
            EXPECT_EQ(show->SlideCount, c.count);
            EXPECT_EQ(show->Timer1->isActive(), c.timerRuns);
            if (c.caption) {
                EXPECT_EQ(show->txtCaption->toPlainText(), c.caption);
            }
            show->reject();
        });
        w.cmdSlideShow->click();
        EXPECT_TRUE(script_.allAnswered()) << c.count;
    }

    // A row stored under the golfer's name joins the show; the other
    // golfer's row, of no name, stays out.
    const QString named = picture("named.jpg");
    {
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        // The row's number, 999, is not the golfer's, so it can join the show through USERNAME
        // alone.
        db.Execute("INSERT INTO [PERSONAL] ([IDNUM],[USERNAME],[PICFILE1],[PIC1SORTNUM]) "
                   "VALUES (?,?,?,?)",
                   {999, "Sam", named, 1});
        db.Close();
    }
    script_.then([&](QWidget& window) {
        auto* show = qobject_cast<frmDataPath*>(&window);
        ASSERT_NE(show, nullptr);
        // Two pictures remain from the last case above, and the named one makes three.
        EXPECT_EQ(show->SlideCount, 3);
        EXPECT_TRUE(show->SlideFiles.contains(named));
        EXPECT_FALSE(show->SlideFiles.contains(folder_.file("other.jpg")));
        show->reject();
    });
    w.cmdSlideShow->click();
    EXPECT_TRUE(script_.allAnswered());
}

} // namespace

namespace {

// One Backspace in a sort number box is enough to mark the album as changed. The name is edited
// but not saved by the test, and the thumbnail window's title must already carry it.
TEST_F(GolfPictures, SortNumberKeysMarkTheAlbumAndThumbsSavesFirst) {
    const int golfer = addGolfer("Sam");
    addAlbumRow(golfer, {{picture("a.jpg"), 1}, {picture("b.jpg"), 2}});
    frmGolf& w = onPictures();
    QTest::keyClick(w.picPictures->txtPicNum[1], Qt::Key_Backspace);
    EXPECT_TRUE(w.AlbumChanged);
    w.txtName->setText("Sam Snead");
    script_.then([&](QWidget& window) {
        // Compared by class name, which needs no declaration of the window's type here.
        EXPECT_EQ(window.metaObject()->className(), QByteArray("frmThumbs"));
        EXPECT_EQ(window.windowTitle(), "View All Pictures - Sam Snead");
        window.close();
    });
    w.cmdThumbnails->click();
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_FALSE(w.AlbumChanged); // the pictures page's Save repacked the album
    // Both pictures are still stored, although the number of one was edited.
    EXPECT_EQ(storedAlbum(golfer).size(), 2u);
}

} // namespace
