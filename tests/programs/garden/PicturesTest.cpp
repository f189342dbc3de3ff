#include "tests/programs/garden/GardenFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/AlbumRows.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

namespace {

class GardenPictures : public GardenWindowFixture {
protected:
    QString picture(const QString& name) {
        return SaveTestPicture(folder_.file(name), QSize(40, 30), Qt::darkGreen);
    }
    void addAlbumRow(int plant, const AlbumSlots& slots) { AddAlbumRow(album_, plant, slots); }
    // "file:number" of every stored slot with a file, the file by its name,
    // in sort order.
    QStringList storedAlbum(int plant) {
        QStringList slots;
        for (const auto& [file, number] : StoredAlbum(album_, plant, "VAL([PIC1SORTNUM])"))
            slots << QFileInfo(file).fileName() + ":" + QString::number(number);
        return slots;
    }
    frmGarden& onPictures() {
        frmGarden& w = open();
        w.TabStrip1->setCurrentIndex(2);
        return w;
    }
    // The file names the album page shows.
    QStringList shownFiles(frmGarden& w) {
        QStringList files;
        for (int i = 0; i < AlbumPage::Slots; ++i)
            files << QFileInfo(w.picPictures->lblOtherPicture[i]->text()).fileName();
        return files;
    }

    const AlbumRowsTable album_{GardenDBPath, "GARDENDATA", "ID"};
    ModalScript script_;
    RecordingDataPath dataPath_{script_};
};

// Without an album row a slot offers a new one: after No nothing opens, as
// the picture could not be stored; after Yes the dialog opens on the new row.
TEST_F(GardenPictures, ASlotWithoutAnAlbumRowOffersOne) {
    const int plant = addPlant("Rose");
    const QString chosen = picture("chosen.jpg");
    frmGarden& w = onPictures();
    dialogs_.answer(vbNo);
    w.imgOther_Click(0);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Add More Pictures?");
    EXPECT_TRUE(dataPath_.seen.empty());
    EXPECT_EQ(script_.unexpected, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GARDENDATA]"), 0);

    dialogs_.answer(vbYes);
    dataPath_.apply(chosen);
    w.imgOther_Click(1);
    ASSERT_EQ(dataPath_.seen.size(), 1u);
    EXPECT_EQ(dataPath_.seen[0].caption, "Garden Other Picture 1");
    EXPECT_EQ(w.picPictures->lblOtherPicture[1]->text(), chosen);
    EXPECT_EQ(column("SELECT [ID] FROM [GARDENDATA]"), QStringList{QString::number(plant)});
}

// A further set, which the album's order files first, shows its empty slots.
TEST_F(GardenPictures, AFurtherSetShowsItsEmptySlots) {
    const int plant = addPlant("Rose");
    addAlbumRow(plant, {{picture("a.jpg"), 1}});
    frmGarden& w = onPictures();
    dialogs_.answer(vbYes);
    w.cmdNew->click();
    ExpectTheNewSetShown(album_, plant, *w.picPictures, [&w] { w.cmdUpdate->click(); });
}

// Choosing pictures leaves the sort numbers as typed; an edited number marks
// the album, an emptied box reads "0" when left, and Update on the Pictures
// page repacks the album and shows its first row.
TEST_F(GardenPictures, OnlyUpdateAfterANumberEditRenumbers) {
    const int plant = addPlant("Rose");
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    addAlbumRow(plant, {{"", 7}, {"", 3}});
    frmGarden& w = onPictures();
    dataPath_.apply(a);
    dataPath_.apply(b);
    w.imgOther_Click(0);
    w.imgOther_Click(1);
    EXPECT_EQ(w.picPictures->txtPicNum[0]->text(), "7");
    EXPECT_EQ(w.picPictures->txtPicNum[1]->text(), "3");
    EXPECT_FALSE(w.AlbumChanged);
    dataPath_.apply(c);
    w.imgOther_Click(2);
    QLineEdit* number = w.picPictures->txtPicNum[2];
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_TRUE(w.AlbumChanged);
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(number, &leave);
    EXPECT_EQ(number->text(), "0");
    w.cmdUpdate_Click();
    EXPECT_FALSE(w.AlbumChanged);
    // A number pasted with the mouse is an edit too.
    QApplication::clipboard()->setText("9");
    w.picPictures->txtPicNum[3]->paste();
    EXPECT_TRUE(w.AlbumChanged);
    w.picPictures->txtPicNum[3]->undo();
    w.cmdUpdate_Click();
    EXPECT_FALSE(w.AlbumChanged);
    EXPECT_EQ(storedAlbum(plant), QStringList({"c.jpg:1", "b.jpg:2", "a.jpg:3"}));
    EXPECT_EQ(shownFiles(w), QStringList({"c.jpg", "b.jpg", "a.jpg", "", "", ""}));
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(GardenPictures, ImportRepacksAndShowsTheFirstRow) {
    const QString one = picture("import/one.jpg"), two = picture("import/two.jpg");
    const QString a = picture("a.jpg");
    const int plant = addPlant("Rose");
    addAlbumRow(plant, {{"", 0}, {a, 4}});
    frmGarden& w = onPictures();
    dialogs_.answer(vbYes);
    ImportEveryPictureOf(script_, folder_.file("import"), 2);
    w.cmdImportAll_Click();
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(storedAlbum(plant), QStringList({"a.jpg:1", "one.jpg:2", "two.jpg:3"}));
    EXPECT_FALSE(w.AlbumChanged);
    EXPECT_EQ(shownFiles(w), QStringList({"a.jpg", "one.jpg", "two.jpg", "", "", ""}));
}

TEST_F(GardenPictures, TheSlideShowShowsTheFilesThatExist) {
    const int plant = addPlant("Rose");
    frmGarden& w = open();
    w.cmdSlideShow_Click(); // no album row: nothing opens
    EXPECT_EQ(script_.unexpected, 0);
    addAlbumRow(plant, {{picture("one.jpg"), 1}, {folder_.file("gone.jpg"), 2}});
    addAlbumRow(plant, {{picture("two.jpg"), 3}});
    w.dtaGarden->Refresh();
    const QString main = picture("main.jpg");
    w.lblPictureFile->setText(main);
    script_.then([&](QWidget& window) {
        auto* show = qobject_cast<frmDataPath*>(&window);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->windowTitle(), "Slide Show - Rose");
        EXPECT_EQ(show->SlideCount, 2);
        // The plant's own picture beside the slides, in the window's colour.
        EXPECT_EQ(show->chosenFile(), main);
        EXPECT_EQ(show->palette().color(QPalette::Window), w.palette().color(QPalette::Window));
        show->reject();
    });
    w.cmdSlideShow_Click();
    EXPECT_TRUE(script_.allAnswered());
}

// The plant's picture hangs from the top of the band above the tree, fitted
// 20 twips inside the tree's width and centred over it.
TEST_F(GardenPictures, TheMainPictureHangsFromTheTopOfItsBand) {
    addPlant("Rose");
    frmGarden& w = open();
    w.lblPictureFile->setText(
        SaveTestPicture(folder_.file("wide.jpg"), QSize(400, 100), Qt::darkGreen));
    w.ShowPic();
    const double treeWidth = pixelsToTwips(w.TreeView->width());
    EXPECT_EQ(w.picImage->y(), 0);
    EXPECT_LE(w.picImage->Width(), treeWidth - 20);
    EXPECT_GT(w.picImage->Width(), treeWidth - 40);
    EXPECT_NEAR(w.picImage->x() + w.picImage->width() / 2.0,
                w.TreeView->x() + w.TreeView->width() / 2.0, 1);
}

// Closing the window writes the album row shown with the plant: a chosen
// picture and a typed caption are not lost.
TEST_F(GardenPictures, ClosingKeepsTheAlbumRowsEdits) {
    const int plant = addPlant("Rose");
    addAlbumRow(plant, {{picture("a.jpg"), 1}});
    frmGarden& w = onPictures();
    w.picPictures->txtCaption[0]->setText("Zo\u00eb's rose");
    w.close();
    EXPECT_EQ(
        column("SELECT [PICFILE1CAPTION] FROM [GARDENDATA] WHERE [ID]=?", {dao::Value(plant)}),
        QStringList{"Zo\u00eb's rose"});
}

// The captions of the first three slots take 255 characters, the others
// 200, and say so when full.
TEST_F(GardenPictures, TheCaptionsStopAtTheirSizes) {
    const int plant = addPlant("Rose");
    addAlbumRow(plant, {{picture("a.jpg"), 1}});
    frmGarden& w = onPictures();
    for (int i = 0; i < AlbumPage::Slots; ++i) {
        const int limit = i < 3 ? 255 : 200;
        QLineEdit* caption = w.picPictures->txtCaption[i];
        caption->setText(QString(limit - 1, 'x'));
        caption->setFocus();
        caption->end(false);
        QTest::keyClicks(caption, "yz");
        EXPECT_EQ(caption->text().size(), limit) << i;
        EXPECT_EQ(QToolTip::text(), QString("This box holds at most %1 characters.").arg(limit));
    }
}

// The thumbnails open on the album as the Update before them saved it.
TEST_F(GardenPictures, TheThumbnailsFollowTheRepack) {
    const int plant = addPlant("Rose");
    const QString a = picture("a.jpg"), b = picture("b.jpg");
    addAlbumRow(plant, {{a, 1}, {b, 2}});
    frmGarden& w = onPictures();
    QTest::keyClick(w.picPictures->txtPicNum[1], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.picPictures->txtPicNum[1], "-1");
    EXPECT_TRUE(w.AlbumChanged);
    QStringList seen;
    script_.then([&](QWidget& window) {
        EXPECT_EQ(window.metaObject()->className(), QByteArray("frmThumbs"));
        EXPECT_EQ(window.windowTitle(), "View All Pictures - Rose");
        seen = storedAlbum(plant);
        window.close();
    });
    w.cmdThumbnails_Click();
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(seen, QStringList({"b.jpg:1", "a.jpg:2"}));
    EXPECT_FALSE(w.AlbumChanged);
    EXPECT_EQ(w.focusWidget(), w.txtSearch);
}

} // namespace
