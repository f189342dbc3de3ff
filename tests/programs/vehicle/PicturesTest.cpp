/*
 * Checks the pictures of a vehicle: its main picture, the slots of its album rows, and the slide
 * show, thumbnails, overview and HTML page made from them. Tests write picture files into the test
 * folder, insert the vehicle and its album rows, open the window and click as a user would. Modal
 * dialogs are answered by a script that must be filled before the click, since the click returns
 * only when the dialog has closed. Afterwards the tests compare the widgets, the records of what
 * the dialogs were given, and the stored rows.
 */
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/vehicle/VehiclePage.h"
#include "shared/dialogs/frmEdit.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmPictureSort.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/vehicle/VehicleFixture.h"
#include "tests/support/AlbumRows.h"
#include "tests/support/DataPathScript.h"
#include "tests/support/Golden.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A slot of an album row: its path, caption and sort number.
struct Slot {
    QString path;
    QString caption;
    int sortNumber = 0;
};

class VehiclePictures : public VehicleFixture {
protected:
    // The default pictures are put in place here, before a test opens its window.
    VehiclePictures() {
        for (const char* name : {"DefaultS.jpg", "DefaultL.jpg"})
            picture(name);
    }

    // Returns the full path, which is what the tests store in the database and expect back from
    // the window. The size matters where proportions are checked.
    QString picture(const QString& name, QSize size = {400, 300}) {
        return SaveTestPicture(folder_.file(name), size);
    }
    // Slot i fills PICFILE, its CAPTION and its SORTNUM under the number i + 1. Two slots give 1 +
    // 2 x 3 = 7 fields and as many question marks. Fields and values are appended in the same
    // order, which has to stay so, because the values are bound by position. Slots beyond the list
    // are not named in the INSERT.
    void addAlbumRow(int id, const std::vector<Slot>& slots) {
        QStringList fields{"[ID]"};
        dao::Params values{dao::Value(id)};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const QString n = QString::number(i + 1);
            fields << "[PICFILE" + n + "]"
                   << "[PICFILE" + n + "CAPTION]"
                   << "[PIC" + n + "SORTNUM]";
            values.insert(values.end(), {dao::Value(slots[i].path), dao::Value(slots[i].caption),
                                         dao::Value(slots[i].sortNumber)});
        }
        run(QStringLiteral("INSERT INTO [VehiclePictures] (%1) VALUES (%2)")
                .arg(fields.join(','), QStringList(fields.size(), "?").join(',')),
            values);
    }
    // The window on the vehicle's Pictures page.
    frmVehicle& openOnPictures(int id) {
        frmVehicle& w = open();
        EXPECT_TRUE(w.dtaVehicleData->FindFirst("ID=?", {dao::Value(id)}));
        w.TabStrip1->setCurrentIndex(5);
        return w;
    }
    // Sends a real mouse click, so a disabled slot would not react; a direct call of
    // imgOther_Click would get past that.
    void clickSlot(frmVehicle& w, int index) {
        QTest::mouseClick(w.picPictures->imgOther[index], Qt::LeftButton);
    }

    // Must stay above dataPath_, which takes a reference to it: members are built in the order of
    // their declaration.
    ModalScript script_;
    RecordingDataPath dataPath_{script_};
};

TEST_F(VehiclePictures, WithoutAnAlbumRowTheSlotsAndTheSlideShowDoNothing) {
    const int id = add("Ford", "Falcon");
    frmVehicle& w = openOnPictures(id);
    for (int i = 0; i < AlbumPage::Slots; ++i) {
        EXPECT_FALSE(w.picPictures->imgOther[i]->isEnabled());
        EXPECT_FALSE(w.picPictures->txtCaption[i]->isEnabled());
        // The handler is called directly because Qt gives no mouse clicks to a disabled widget; it
        // has to do nothing by itself as well.
        w.imgOther_Click(i);
    }
    w.cmdSlideShow_Click();
    // Gives a window that opens late, through the event loop, time to appear and be counted as
    // unexpected.
    QTest::qWait(30);
    EXPECT_EQ(script_.unexpected, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [VehiclePictures]"), 0);
}

// A further set, which the album's order files first, shows its empty slots.
TEST_F(VehiclePictures, AFurtherSetShowsItsEmptySlots) {
    const int id = add("Ford", "Falcon");
    addAlbumRow(id, {{picture("a.jpg"), "", 1}});
    frmVehicle& w = openOnPictures(id);
    // The answer is in place before cmdNew_Click(), which asks its question and waits.
    dialogs_.answer(vbYes);
    w.cmdNew_Click();
    ExpectTheNewSetShown({HowToDBPath, "VEHICLEPICTURES", "ID"}, id, *w.picPictures,
                         [&w] { w.cmdUpdate_Click(); });
}

TEST_F(VehiclePictures, TheMainPictureIsChosenThroughTheVehiclesDialog) {
    // The chosen picture is 600 by 200, so its ratio of 3 differs clearly from the 4:3 of the old
    // one. The size check below can then pass only if the new picture was measured.
    const QString old = picture("old.jpg"), chosen = picture("chosen.jpg", {600, 200});
    const int id =
        addVehicle({{"VEHICLEMAKE", "Ford"}, {"VEHICLEMODEL", "Falcon"}, {"FILENAME", old}});
    frmVehicle& w = open();
    ASSERT_EQ(w.currentId(), id);
    dataPath_.apply(chosen);
    QTest::mouseClick(w.picImage, Qt::LeftButton);
    ASSERT_EQ(dataPath_.seen.size(), 1u);
    const DataPathSeen& seen = dataPath_.seen[0];
    EXPECT_EQ(seen.window, "frmVehicleDataPath");
    EXPECT_EQ(seen.caption, "Vehicle Picture");
    // The dialog opens with the present picture as both the current and the selected path.
    EXPECT_EQ(seen.currentPath, old);
    EXPECT_EQ(seen.selectedPath, old);
    EXPECT_TRUE(seen.autoSearch);
    EXPECT_EQ(seen.info, "Ford Falcon");
    EXPECT_TRUE(seen.infoShown);
    EXPECT_EQ(w.lblPictureFile->text(), chosen);
    EXPECT_NEAR(double(w.MainPictureWidth) / w.MainPictureHeight, 3.0, 0.05);
    // Up to here the choice shows in the window; the check after this line is the one that proves
    // it was stored.
    w.cmdUpdate_Click();
    EXPECT_EQ(stored(id, "FILENAME").toString(), chosen);
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(VehiclePictures, ASlotTakesItsPictureThroughTheDialogAndRemoveEmptiesIt) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), chosen = picture("chosen.jpg");
    const int id = add("Ford", "Falcon");
    // The third slot is empty and the fourth repeats a file, so the three clicks below meet a
    // filled slot left alone, an empty one filled and a filled one emptied.
    addAlbumRow(id, {{a, "", 1}, {b, "", 2}, {}, {b, "", 3}});
    frmVehicle& w = openOnPictures(id);
    AlbumPage& page = *w.picPictures;
    EXPECT_TRUE(page.imgOther[0]->isEnabled());

    dataPath_.close();
    clickSlot(w, 1);
    // Closing the dialog without a choice must leave the slot as it was, and must not mark the
    // order as changed, which would call for a repack.
    EXPECT_EQ(page.lblOtherPicture[1]->text(), b);
    EXPECT_FALSE(w.PictureOrderChanged);

    // A chosen or removed picture keeps its slot's sort number: Save repacks.
    const QString emptySlotNumber = page.txtPicNum[2]->text();
    dataPath_.apply(chosen);
    clickSlot(w, 2);
    EXPECT_EQ(page.lblOtherPicture[2]->text(), chosen);
    EXPECT_EQ(page.txtPicNum[2]->text(), emptySlotNumber);
    EXPECT_EQ(page.imgOther[2]->BorderStyle(), 0);
    EXPECT_TRUE(w.PictureOrderChanged);

    dataPath_.remove();
    clickSlot(w, 3);
    EXPECT_EQ(page.lblOtherPicture[3]->text(), "");
    EXPECT_EQ(page.txtPicNum[3]->text(), "3");
    EXPECT_TRUE(page.imgOther[3]->drawing().isNull());
    EXPECT_EQ(page.imgOther[3]->BorderStyle(), 1);

    ASSERT_EQ(dataPath_.seen.size(), 3u);
    // The number in the caption is the slot's index counted from 0, so a click on index 1 gives
    // "Picture 1". The search starts by itself where the slot already has a picture.
    const struct {
        const char* caption;
        QString current;
        bool autoSearch;
    } expected[] = {{"Vehicle Other Picture 1", b, true},
                    {"Vehicle Other Picture 2", "", false},
                    {"Vehicle Other Picture 3", b, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const DataPathSeen& seen = dataPath_.seen[i];
        EXPECT_EQ(seen.window, "frmVehicleDataPath");
        EXPECT_EQ(seen.caption, expected[i].caption);
        EXPECT_EQ(seen.currentPath, expected[i].current);
        EXPECT_EQ(seen.autoSearch, expected[i].autoSearch);
        EXPECT_EQ(seen.info, "Ford Falcon");
    }

    // Save repacks by the sort numbers: the chosen picture kept the empty
    // slot's number, below the others'.
    ASSERT_EQ(emptySlotNumber, "0");
    w.cmdUpdate_Click();
    dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
    dao::Recordset rows = db.OpenRecordset("SELECT [PICFILE1],[PICFILE2],[PICFILE3],[PICFILE4] "
                                           "FROM [VehiclePictures]");
    // Before Save the slots hold a with 1, b with 2, the chosen picture with 0 and an emptied slot
    // with 3. Sorted by number this gives chosen, a, b and the empty slot last.
    EXPECT_EQ(QStringList(
                  {rows[0].toString(), rows[1].toString(), rows[2].toString(), rows[3].toString()}),
              QStringList({chosen, a, b, ""}));
    db.Close();
    EXPECT_TRUE(script_.allAnswered());
}

// Tells three states apart: a path whose file is gone has neither drawing nor border, a file that
// exists is drawn, and a slot without a path has the border. The path of the lost file still
// stands in the label.
TEST_F(VehiclePictures, ADeletedFileShowsAnEmptySlotWithoutABorder) {
    const int id = add("Ford", "Falcon");
    addAlbumRow(id, {{folder_.file("deleted.jpg"), "Gone", 1}, {picture("a.jpg"), "", 2}});
    frmVehicle& w = openOnPictures(id);
    const AlbumPage& page = *w.picPictures;
    EXPECT_EQ(page.lblOtherPicture[0]->text(), folder_.file("deleted.jpg"));
    EXPECT_TRUE(page.imgOther[0]->drawing().isNull());
    EXPECT_EQ(page.imgOther[0]->BorderStyle(), 0);
    EXPECT_FALSE(page.imgOther[1]->drawing().isNull());
    EXPECT_EQ(page.imgOther[2]->BorderStyle(), 1); // an empty slot shows where to click
}

TEST_F(VehiclePictures, ACaptionTakesTheEditColourAndIsEditedInTheMemoBox) {
    // The setting is a decimal text, here "65280". Pure green sits in the middle byte, so the
    // check does not depend on whether red or blue comes first.
    EditColour = QString::number(0x00FF00);
    const int id = add("Ford", "Falcon");
    addAlbumRow(id, {{picture("a.jpg"), "Front", 1}});
    frmVehicle& w = openOnPictures(id);
    QLineEdit* caption = w.picPictures->txtCaption[0];
    caption->setFocus();
    EXPECT_EQ(caption->palette().color(QPalette::Base), QColor(0, 255, 0));
    // Moving the focus away must give the caption the window's own colour back.
    w.txtSearch->setFocus();
    EXPECT_EQ(caption->palette().color(QPalette::Base), w.palette().color(QPalette::Window));

    // Scripted ahead of the double click because the memo box holds up the click until it closes.
    // The new text is handed back to the caption when the box is closed, with no separate
    // confirmation.
    script_.then([](QWidget& window) {
        auto* edit = qobject_cast<frmEdit*>(&window);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->objectName(), "frmVehicleEdit");
        EXPECT_EQ(edit->txtEdit->toPlainText(), "Front");
        edit->txtEdit->setPlainText("Front, after the respray");
        edit->close();
    });
    QTest::mouseDClick(caption, Qt::LeftButton);
    EXPECT_EQ(caption->text(), "Front, after the respray");
    // Closing the window writes the album row, as Save does.
    w.close();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [VehiclePictures] WHERE [PICFILE1CAPTION]=?",
                    {dao::Value(QString("Front, after the respray"))}),
              1);
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(VehiclePictures, SlideShowThumbnailsAndOverviewShowTheStoredAlbum) {
    const int id = addVehicle(
        {{"VEHICLEMAKE", "Ford"}, {"VEHICLEMODEL", "Falcon"}, {"FILENAME", picture("falcon.jpg")}});
    // The second file is never created. Of the three paths in the two rows two can be shown, which
    // is why the slide show counts "1/2" and the thumbnails number 2.
    addAlbumRow(id, {{picture("a.jpg"), "first", 1}, {folder_.file("gone.jpg"), "", 2}});
    addAlbumRow(id, {{picture("b.jpg"), "second", 3}});
    frmVehicle& w = openOnPictures(id);
    // Changed in the window and not saved, so that the slide show can prove it writes the row
    // before reading the album.
    w.picPictures->txtCaption[0]->setText("first, edited");

    script_.then([](QWidget& window) {
        auto* show = qobject_cast<frmDataPath*>(&window);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->objectName(), "frmVehicleDataPath");
        EXPECT_EQ(show->windowTitle(), "Slide Show - Ford Falcon");
        EXPECT_EQ(show->lblNum->text(), "1/2");
        EXPECT_EQ(show->txtCaption->toPlainText(), "first, edited"); // written first
        EXPECT_FALSE(show->Picture1->drawing().isNull());            // the vehicle, small
        show->reject();
    });
    QTest::mouseClick(w.cmdSlideShow, Qt::LeftButton);

    // The thumbnails do not wait.
    QTest::mouseClick(w.cmdThumbnails, Qt::LeftButton);
    auto* thumbs = w.findChild<frmThumbs*>();
    ASSERT_NE(thumbs, nullptr);
    EXPECT_TRUE(thumbs->isVisible());
    EXPECT_EQ(CurrentRecordID, id);
    EXPECT_EQ(thumbs->optThumb.size(), 2u);
    // A second click brings the open view back as it was loaded.
    addAlbumRow(id, {{picture("c.jpg"), "third", 4}});
    thumbs->showMinimized();
    QTest::mouseClick(w.cmdThumbnails, Qt::LeftButton);
    EXPECT_EQ(w.findChildren<frmThumbs*>().size(), 1);
    EXPECT_FALSE(thumbs->isMinimized());
    EXPECT_EQ(thumbs->optThumb.size(), 2u);
    thumbs->close();
    // Carries out pending deferred deletes at once. A closed view still waiting for its deletion
    // would be found by findChild() below in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(w.cmdThumbnails, Qt::LeftButton); // closed: a new view, the album anew
    thumbs = w.findChild<frmThumbs*>();
    ASSERT_NE(thumbs, nullptr);
    EXPECT_EQ(thumbs->optThumb.size(), 3u);
    thumbs->close();

    script_.then([](QWidget& window) {
        auto* overview = qobject_cast<frmPictureSort*>(&window);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(overview->objectName(), "frmVehiclePictureSort");
        EXPECT_EQ(overview->windowTitle(), "View All Pictures - Ford Falcon");
        overview->close();
    });
    // The overview hangs on the page's single action, so it is triggered by position.
    ASSERT_EQ(w.picPictures->actions().size(), 1);
    w.picPictures->actions()[0]->trigger();
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(script_.unexpected, 0);
}

class VehiclePage : public VehiclePictures {
protected:
    // Writes the page and compares it with a stored copy. The test folder's path is replaced by a
    // fixed word first, as it would otherwise differ between runs.
    void expectPage(const VehiclePageRequest& request, const QString& golden) {
        WriteVehiclePage(request);
        expectGolden(neutralFileText(folder_.path(), "VEHICLE.HTML"),
                     "tests/programs/vehicle/page/" + golden);
    }
};

TEST_F(VehiclePage, LinesForTheDefaultPictureNotesAndAnAlbumOfTwoRows) {
    VehiclePageRequest r;
    r.make = "Ford";
    // The angle brackets here and the ampersand in the category check that text is escaped for
    // HTML.
    r.model = "Falcon <XR6>";
    r.category = "Car & Ute";
    r.notes = "First\r\nSecond\r\nThird";
    r.pictureFile = programFile("DefaultS.jpg");
    r.mainPictureWidth = 2700;
    r.mainPictureHeight = 2000;
    const QStringList lines = VehiclePageLines(r);
    EXPECT_EQ(lines.first(), "<address>"); // the default picture is no picture
    EXPECT_EQ(lines.filter("</address> <address>").size(), 3);
    EXPECT_EQ(lines.last(), "<p>");
    expectPage(r, "default-picture.html");

    // The album's rows in the window's order, a blank slot left out.
    r.pictureFile = picture("main's picture.jpg");
    // Covers markup characters, both quotes, a letter outside ASCII and a line break at the very
    // end.
    r.notes = "<&\"'\u00e9>\r\n";
    r.album = {{picture("one.jpg"), "Front\r\nLeft side", 1234, 925},
               {" ", "blank", 10, 10},
               {picture("two.jpg"), "", 1235, 1000},
               {picture("three.jpg"), "<b>", 2000, 1500},
               {picture("four.jpg"), "", 900, 1200},
               {picture("five.jpg"), "Row two", 1111, 999}};
    expectPage(r, "album.html");
    r.maximised = true;
    // 216 / 2700 and 160 / 2000 are both 0.08, so the enlarged picture keeps its proportions.
    EXPECT_TRUE(VehiclePageLines(r).first().contains("width=216 height=160"))
        << VehiclePageLines(r).first().toStdString();

    // Numbers keep their decimal point in a German locale.
    const QLocale before;
    // The default locale holds for the whole process, so it is put back at the end. German writes
    // a decimal comma, which would make the page differ from the very same stored copy.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    r.maximised = false;
    expectPage(r, "album.html");
    QLocale::setDefault(before);
}

TEST_F(VehiclePage, TheViewButtonWritesWhatTheWindowShowsAndOpensThePage) {
    // Has to exist before the button is clicked; it records the addresses that are opened, for the
    // checks below.
    RecordingLauncher launcher;
    const QString a = picture("a.jpg"), b = picture("b.jpg");
    const int id = addVehicle({{"VEHICLEMAKE", "Ford"},
                               {"VEHICLEMODEL", "Falcon"},
                               {"CATEGORY", "Cars"},
                               {"FILENAME", picture("main.jpg", {600, 400})}});
    addAlbumRow(id, {{a, "Front", 1}});
    addAlbumRow(id, {{b, "Back", 2}});
    frmVehicle& w = open(); // on the first page: the album is fitted for the page
    ASSERT_EQ(w.currentId(), id);
    // Typed but not saved: the page has to follow the window, not the stored record.
    w.txtModel->setText("Falcon <XR6>");
    QTest::mouseClick(w.cmdView, Qt::LeftButton);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(folder_.file("VEHICLE.HTML")));
    const QString page = neutralFileText(folder_.path(), "VEHICLE.HTML");
    EXPECT_TRUE(page.contains("Ford Falcon &lt;XR6&gt;")) << page.toStdString();
    EXPECT_TRUE(page.contains("file://FOLDER/main.jpg"));
    EXPECT_TRUE(page.contains("file://FOLDER/a.jpg"));
    EXPECT_TRUE(page.contains("file://FOLDER/b.jpg")); // the second row too
    // A width of 0 would mean that a picture went to the page without having been measured.
    EXPECT_FALSE(page.contains("width=0 ")) << "every picture fitted";
    EXPECT_TRUE(page.contains("Back"));
    EXPECT_EQ(w.picPictures->lblOtherPicture[0]->text(), a); // back on the first row
    EXPECT_TRUE(dialogs_.messages.empty());

    // A page that cannot be written: a message naming it, and nothing opened.
    ASSERT_TRUE(QFile::remove(folder_.file("VEHICLE.HTML")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir("VEHICLE.HTML"));
    QTest::mouseClick(w.cmdView, Qt::LeftButton);
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts()[0].startsWith(
        "The page could not be written: " + folder_.file("VEHICLE.HTML") + "\r\n"));
    // Still the one page from the first click.
    EXPECT_EQ(launcher.opened.size(), 1u);
    // No wait cursor may be left standing after the failed write.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
