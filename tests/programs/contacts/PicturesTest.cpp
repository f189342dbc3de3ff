/*
 * Plays a user at the album page of the contacts window: the tests click slots and buttons, then
 * compare what the boxes show with the rows of CONTACTDATA. A test normally stores a contact and
 * its album rows first and opens the window on that contact afterwards; the test that adds rows
 * later calls cmdRefresh_Click. Dialogs open in the middle of a click, so their answers are queued
 * in script_, dataPath_ or dialogs_ beforehand, and what the dialogs were given is checked while
 * they are open or once the click has returned. ContactPageWindow uses the same set-up for a
 * contact's HTML page.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/frmContacts.h"
#include "shared/dialogs/frmEdit.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/AlbumRows.h"
#include "tests/support/Golden.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>

namespace {

class Pictures : public ContactsWindowFixture {
protected:
    Pictures() { setProgramFolder(folder_.path()); }

    // Writes a real JPG of one colour into the test's folder and returns its path. The default
    // size has the proportions 4:3, which the scaling checks count on. QImage::save creates no
    // folders, so a name with a subfolder needs that folder made first.
    QString picture(const QString& name, int width = 400, int height = 300) {
        const QString path = folder_.file(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "JPG");
        return path;
    }
    void addAlbumRow(std::int64_t id, const AlbumSlots& slots) { AddAlbumRow(album_, id, slots); }
    // The album as stored: path and sort number of every slot with a path,
    // rows in stored order.
    std::vector<std::pair<QString, int>> storedAlbum(std::int64_t id) {
        return StoredAlbum(album_, id, "[IDNUM]");
    }
    // The window on the contact, its Pictures page shown.
    frmContacts& openOnPictures(std::int64_t id) {
        // The contact must be stored already, as FindFirst moves the window's data control to its
        // row. The search is checked with EXPECT because an ASSERT macro returns without a value
        // and cannot stand in a function that returns a reference.
        frmContacts& w = open();
        EXPECT_TRUE(w.dtaContactsData->FindFirst("ID=?", {dao::Value(id)}));
        w.SSTab1->setCurrentIndex(6);
        w.cmdNew->setText("Pics"); // as the page switcher names it on this page
        return w;
    }
    void clickSlot(frmContacts& w, int index) {
        QTest::mouseClick(w.imgOther[index], Qt::LeftButton);
    }

    // Members are built in this order, before the constructor's body runs: album_ takes
    // ContactsDBPath as the base fixture left it, and dataPath_ needs a finished script_, which is
    // also destroyed after it.
    const AlbumRowsTable album_{ContactsDBPath, "CONTACTDATA", "ID"};
    ModalScript script_;
    RecordingDataPath dataPath_{script_};
};

// The new number is the highest saved one plus one, not the count of pictures or the slot's
// position: 1, 2 and 5 give 6. An album row without pictures gives 0 rather than 1. The clicked
// slot 2 is empty in both cases, so the dialog gets no current path and does not search by itself.
TEST_F(Pictures, ApplyGivesTheSlotTheNextSortNumberOfTheSavedAlbum) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    const QString chosen = picture("chosen.jpg");
    const struct {
        AlbumSlots saved;
        QString number;
    } cases[] = {{{{a, 1}, {b, 2}, {"", 0}, {c, 5}}, "6"}, {{}, "0"}};
    for (const auto& test : cases) {
        const auto id = addContact({{"SORTNAME", "BROWN, Anna"}, {"Fullname", "BROWN, Anna"}});
        addAlbumRow(id, test.saved);
        frmContacts& w = openOnPictures(id);
        ASSERT_FALSE(w.PicturesChanged);
        dataPath_.apply(chosen);
        clickSlot(w, 2);
        ASSERT_EQ(dataPath_.seen.size(), 1u);
        const DataPathSeen& seen = dataPath_.seen.back();
        EXPECT_EQ(seen.caption, "Contact Other Picture 2");
        EXPECT_EQ(seen.currentPath, "");
        EXPECT_FALSE(seen.autoSearch);
        EXPECT_EQ(seen.info, "BROWN, Anna");
        EXPECT_TRUE(seen.infoShown);
        EXPECT_EQ(w.lblOtherPicture[2]->text(), chosen);
        EXPECT_EQ(w.txtPicNum[2]->text(), test.number);
        EXPECT_TRUE(w.PicturesChanged);
        EXPECT_EQ(w.imgOther[2]->BorderStyle(), 0);
        EXPECT_GT(w.picPictures->OtherPicWidth[2], 0);
        // Both cases share one fixture. Without clearing the record the second case would count
        // two dialogs, and the window goes so that the next contact is opened in a new one.
        dataPath_.seen.clear();
        window_.reset();
    }
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(Pictures, RemoveEmptiesTheSlotAndClosingChangesNothing) {
    const QString a = picture("a.jpg"), b = picture("b.jpg");
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(id, {{a, 1}, {b, 2}});
    frmContacts& w = openOnPictures(id);

    // Closing the dialog without a choice must leave path, number and both change marks alone. It
    // comes before the removal because PicturesChanged, once set by the removal, could no longer
    // show that closing left it false.
    dataPath_.close();
    clickSlot(w, 1);
    EXPECT_EQ(dataPath_.seen.back().currentPath, b);
    EXPECT_TRUE(dataPath_.seen.back().autoSearch);
    EXPECT_EQ(w.lblOtherPicture[1]->text(), b);
    EXPECT_EQ(w.txtPicNum[1]->text(), "2");
    EXPECT_FALSE(w.PicturesChanged);
    EXPECT_FALSE(w.dtaGeneral->DataChanged());

    // Removing clears the slot at once on screen: the path goes, the number falls back to 0 and
    // the drawing is dropped. The album counts as changed although nothing has been saved yet.
    dataPath_.remove();
    clickSlot(w, 0);
    EXPECT_EQ(w.lblOtherPicture[0]->text(), "");
    EXPECT_EQ(w.txtPicNum[0]->text(), "0");
    EXPECT_TRUE(w.imgOther[0]->drawing().isNull());
    EXPECT_TRUE(w.PicturesChanged);
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(Pictures, SaveAfterAnAlbumChangeRepacksAndShowsTheSameContactUncomposed) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    const auto id = addContact({{"SORTNAME", "brown, anna"}, {"LastName", "brown"}});
    addAlbumRow(id, {{a, 3}, {b, 1}, {"", 0}, {c, 2}});
    frmContacts& w = openOnPictures(id);
    // The row shows the slots as stored.
    EXPECT_EQ(w.lblOtherPicture[0]->text(), a);

    // Picture c had number 2 and now gets at least 9, so the order turns from b, c, a into b, a,
    // c. The key press follows setText so that the box also sees real typing, and PicturesChanged
    // is checked right after it.
    w.txtPicNum[3]->setText("9");
    QTest::keyClick(w.txtPicNum[3], Qt::Key_9);
    EXPECT_TRUE(w.PicturesChanged);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_FALSE(w.PicturesChanged);
    // Saving sorts by number, closes the gaps and drops the empty slot: b 1, a 3 and c with its
    // high number are stored as 1, 2, 3. The window then shows the repacked order, so slot 0 has
    // changed from a to b.
    EXPECT_EQ(storedAlbum(id), (std::vector<std::pair<QString, int>>{{b, 1}, {a, 2}, {c, 3}}));
    EXPECT_EQ(w.lblIDNum->text(), QString::number(id));
    EXPECT_EQ(w.txtSurname->text(), "brown"); // no names composed
    EXPECT_EQ(stored(id, "LastName").toString(), "brown");
    EXPECT_EQ(w.lblOtherPicture[0]->text(), b);
    EXPECT_EQ(w.txtPicNum[2]->text(), "3");
}

// Widths grow by 100 from file to file at one height: files[0] is 200 x 300 and files[6] is 800 x
// 300. The first row holds six pictures and the second two, so paging must also empty slot 2,
// which showed files[2] before.
TEST_F(Pictures, TheArrowsPageToTheSecondAlbumRow) {
    QStringList files;
    for (int i = 0; i < 8; ++i)
        files << picture(QStringLiteral("p%1.jpg").arg(i), 200 + 100 * i, 300);
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(
        id,
        {{files[0], 1}, {files[1], 2}, {files[2], 3}, {files[3], 4}, {files[4], 5}, {files[5], 6}});
    addAlbumRow(id, {{files[6], 7}, {files[7], 8}});
    frmContacts& w = openOnPictures(id);
    const short firstHeight = w.picPictures->OtherPicHeight[0];
    EXPECT_GT(firstHeight, 0);
    QTest::mouseClick(w.dtaGeneralNavigator->nextButton(), Qt::LeftButton);
    EXPECT_EQ(w.lblOtherPicture[0]->text(), files[6]);
    EXPECT_EQ(w.lblOtherPicture[1]->text(), files[7]);
    EXPECT_EQ(w.lblOtherPicture[2]->text(), "");
    // The second row's picture fitted: a wider picture, so a lower one in
    // the same box whichever side the box limits.
    EXPECT_LT(w.picPictures->OtherPicHeight[0], firstHeight);
    EXPECT_EQ(w.imgOther[2]->BorderStyle(), 1);
}

// A further set, which the album's order files first, shows its empty slots.
TEST_F(Pictures, AFurtherSetShowsItsEmptySlots) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(id, {{picture("a.jpg"), 1}});
    frmContacts& w = openOnPictures(id);
    // On the Pictures page this adds an album row to the contact shown instead of a new contact.
    // The save is handed to the helper as a callback, so the helper decides when it happens.
    w.cmdNew_Click();
    ExpectTheNewSetShown(album_, id, *w.picPictures, [&w] { w.cmdUpdate_Click(); });
}

TEST_F(Pictures, ADeletedFileShowsAnEmptyBoxWithoutBorderAnEmptySlotOneWithBorder) {
    const QString kept = picture("kept.jpg"), deleted = picture("deleted.jpg", 900, 300);
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(id, {{kept, 1}, {deleted, 2}});
    // The file goes after its path is stored and before the window loads it, so the row names a
    // picture that cannot be read. That is a different state from an empty slot: the box stays
    // visible without a border and keeps its path, while an empty slot has a border.
    ASSERT_TRUE(QFile::remove(deleted));
    frmContacts& w = openOnPictures(id);
    // A box can hold its image as picture or as drawing, so it counts as empty when both are null.
    const auto empty = [](PictureBox* box) {
        return box->picture().isNull() && box->drawing().isNull();
    };
    EXPECT_FALSE(empty(w.imgOther[0]));
    EXPECT_EQ(w.imgOther[0]->BorderStyle(), 0);
    EXPECT_TRUE(empty(w.imgOther[1]));
    EXPECT_EQ(w.imgOther[1]->BorderStyle(), 0);
    EXPECT_TRUE(w.imgOther[1]->isVisible());
    EXPECT_EQ(w.lblOtherPicture[1]->text(), deleted); // the path stays stored
    EXPECT_TRUE(empty(w.imgOther[2]));
    EXPECT_EQ(w.imgOther[2]->BorderStyle(), 1);
    // A picture larger than its box is scaled down with its proportions kept.
    const double boxWidth = pixelsToTwips(w.picPictures->width()) / 3 - 50;
    EXPECT_LE(w.imgOther[0]->Width(), boxWidth);
    EXPECT_NEAR(w.imgOther[0]->Width() / w.imgOther[0]->Height(), 4.0 / 3.0, 0.01);
}

TEST_F(Pictures, AnEmptySortNumberBecomesZeroAndACaptionOpensTheEditWindow) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(id, {{picture("a.jpg"), 1}});
    frmContacts& w = openOnPictures(id);
    w.txtPicNum[0]->clear();
    // The event is sent straight to the box, so the check does not depend on which widget really
    // has the focus when the test runs.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(w.txtPicNum[0], &leave);
    EXPECT_EQ(w.txtPicNum[0]->text(), "0");

    w.txtCaption[0]->setText("Beach");
    // This step runs while the double click is still waiting for the edit window. An ASSERT in it
    // leaves the step only, not the test. Closing the window is enough to hand the changed text
    // back to the caption; no button is pressed.
    script_.then([](QWidget& window) {
        auto* edit = qobject_cast<frmEdit*>(&window);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->windowTitle(), " Enlarged Edit Feature");
        EXPECT_EQ(edit->txtEdit->toPlainText(), "Beach");
        edit->txtEdit->setPlainText("Beach at dawn");
        edit->close();
    });
    QTest::mouseDClick(w.txtCaption[0], Qt::LeftButton);
    EXPECT_EQ(w.txtCaption[0]->text(), "Beach at dawn");
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(Pictures, ASlotWithoutAContactOpensNothing) {
    // openOnPictures cannot be used here, since its search expects a stored contact. Neither the
    // slot nor the import button may open a dialog, and both tables must stay empty, so no album
    // row without an owner is created.
    frmContacts& w = open();
    w.SSTab1->setCurrentIndex(6);
    w.cmdNew->setText("Pics");
    clickSlot(w, 0);
    QTest::mouseClick(w.cmdImportAll, Qt::LeftButton);
    EXPECT_EQ(script_.unexpected, 0);
    EXPECT_EQ(contactCount(), 0);
    EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [CONTACTDATA]"), 0);
}

TEST_F(Pictures, ClickingAnEmptyAlbumAddsItsFirstRow) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    frmContacts& w = openOnPictures(id);
    EXPECT_FALSE(w.dtaGeneral->hasCurrentRow());
    const QString chosen = picture("chosen.jpg");
    dataPath_.apply(chosen);
    clickSlot(w, 4);
    // The test never saves, so the row counted here was written by the click itself. It is a
    // single row although the picture went into the fifth slot.
    EXPECT_EQ(
        count(ContactsDBPath, "SELECT COUNT(*) FROM [CONTACTDATA] WHERE [ID]=?", {dao::Value(id)}),
        1);
    EXPECT_EQ(w.lblOtherPicture[4]->text(), chosen);
    EXPECT_EQ(w.txtPicNum[4]->text(), "0"); // nothing saved yet
}

TEST_F(Pictures, ImportAddsTheCheckedFilesAndRepacks) {
    QDir(folder_.path()).mkdir("import");
    const QString one = picture("import/one.jpg"), two = picture("import/two.jpg");
    const QString a = picture("a.jpg");
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}});
    addAlbumRow(id, {{"", 0}, {a, 4}});
    frmContacts& w = openOnPictures(id);
    // This caption is typed but not saved. The import must not lose it, and it has to move with
    // its picture: a stands in slot 1 now and in slot 0 after repacking, where the caption is
    // looked for below.
    w.txtCaption[1]->setText("typed before the import");
    dialogs_.answer(vbYes);
    ImportEveryPictureOf(script_, folder_.file("import"), 2);
    QTest::mouseClick(w.cmdImportAll, Qt::LeftButton);
    EXPECT_TRUE(script_.allAnswered());
    // The empty slot disappears, a falls from 4 to 1 and the imported files follow with 2 and 3.
    EXPECT_EQ(storedAlbum(id), (std::vector<std::pair<QString, int>>{{a, 1}, {one, 2}, {two, 3}}));
    EXPECT_EQ(w.lblIDNum->text(), QString::number(id));
    EXPECT_EQ(w.lblOtherPicture[0]->text(), a);
    EXPECT_EQ(w.txtCaption[0]->text(), "typed before the import");
    EXPECT_EQ(w.lblOtherPicture[2]->text(), two);
}

TEST_F(Pictures, ThumbsSavesFirstAndTheSlideShowNeedsAnAlbum) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"Fullname", "BROWN, Anna"},
                                {"LastName", "BROWN"},
                                {"FirstName", "Anna"}});
    frmContacts& w = openOnPictures(id);
    // A disabled button ignores the mouse, so the handler is also called directly to show that it
    // opens nothing by itself when there is no album row.
    QTest::mouseClick(w.cmdSlideShow, Qt::LeftButton); // disabled: no album row
    w.cmdSlideShow_Click();
    EXPECT_EQ(script_.unexpected, 0);

    addAlbumRow(id, {{picture("a.jpg"), 1}, {picture("b.jpg"), 2}});
    // The rows were written past the window, which has to read them before the two buttons can
    // work on them.
    w.cmdRefresh_Click();
    w.txtSpouse->setText("Bob");
    script_.then([&](QWidget& window) {
        auto* thumbs = qobject_cast<frmThumbs*>(&window);
        ASSERT_NE(thumbs, nullptr);
        EXPECT_EQ(thumbs->windowTitle(), "View All Pictures - BROWN, Anna");
        // The database is read while the thumbnails are still open; a check after the click could
        // not tell a save before the window from one after it.
        EXPECT_EQ(stored(id, "Spouse").toString(), "Bob"); // saved before the thumbnails
        EXPECT_EQ(thumbs->optThumb.size(), 2u);
        thumbs->close();
    });
    QTest::mouseClick(w.cmdThumbnails, Qt::LeftButton);
    // focusWidget of the window names the child that would get the focus, so this holds even if
    // the test window is not the active one.
    EXPECT_EQ(w.focusWidget(), w.txtSearch);

    script_.then([&](QWidget& window) {
        auto* show = qobject_cast<frmDataPath*>(&window);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->windowTitle(), "Slide Show - BROWN, Anna");
        EXPECT_EQ(show->SlideCount, 2);
        show->reject();
    });
    QTest::mouseClick(w.cmdSlideShow, Qt::LeftButton);
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(script_.unexpected, 0);
}

TEST_F(Pictures, TheContactsPictureIsChosenThroughTheDialog) {
    const QString old = picture("old.jpg"), chosen = picture("chosen.jpg", 600, 200);
    const auto id =
        addContact({{"SORTNAME", "BROWN, Anna"}, {"Fullname", "BROWN, Anna"}, {"FILENAME", old}});
    frmContacts& w = open();
    ASSERT_TRUE(w.dtaContactsData->FindFirst("ID=?", {dao::Value(id)}));
    dataPath_.apply(chosen);
    QTest::mouseClick(w.picImage, Qt::LeftButton);
    ASSERT_EQ(dataPath_.seen.size(), 1u);
    EXPECT_EQ(dataPath_.seen[0].caption, "Contact Picture");
    EXPECT_EQ(dataPath_.seen[0].currentPath, old);
    EXPECT_EQ(dataPath_.seen[0].selectedPath, old);
    EXPECT_TRUE(dataPath_.seen[0].autoSearch);
    EXPECT_EQ(w.lblPictureFile->text(), chosen);
    // The old file is 4:3 and the new one 600 x 200, so a ratio near 3 shows that the size was
    // taken from the new picture. The tolerance leaves room for rounding.
    EXPECT_NEAR(double(w.MainPicWidth) / w.MainPicHeight, 3.0, 0.05);
    w.cmdUpdate_Click();
    EXPECT_EQ(stored(id, "FILENAME").toString(), chosen);
}

// Gives the page tests a suite name of their own while keeping the album helpers and the scripted
// dialogs of Pictures.
class ContactPageWindow : public Pictures {};

TEST_F(ContactPageWindow, TheViewButtonWritesWhatTheBoxesShowAndOpensThePage) {
    RecordingLauncher launcher;
    const QString a = picture("a.jpg"), g = picture("g.jpg");
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"}, {"HomeAddressStreet", "1 Main St"}});
    addAlbumRow(id, {{a, 1}});
    addAlbumRow(id, {{g, 7}});
    frmContacts& w = openOnPictures(id);
    // Neither this text nor the caption is saved by the test, so the page must take both from the
    // boxes. The angle brackets show the escaping: <New> has to arrive as &lt;New&gt;.
    qobject_cast<QLineEdit*>(w.fieldBox("HomeAddressStreet"))->setText("2 <New> St");
    w.txtCaption[0]->setText("Caption one");
    QTest::mouseClick(w.cmdView, Qt::LeftButton);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(folder_.file("CONTACT.HTML")));
    // The text is compared with the test's folder replaced by FOLDER, so the expected links do not
    // depend on where that folder lies.
    const QString page = neutralFileText(folder_.path(), "CONTACT.HTML");
    EXPECT_TRUE(page.contains("2 &lt;New&gt; St")) << page.toStdString();
    EXPECT_TRUE(page.contains("file://FOLDER/a.jpg"));
    EXPECT_TRUE(page.contains("file://FOLDER/g.jpg")); // the second row too
    EXPECT_TRUE(page.contains("Caption one"));
    EXPECT_EQ(w.lblOtherPicture[0]->text(), a); // back on the first row
    EXPECT_EQ(dialogs_.messages.size(), 0u);

    // A page that cannot be written: a message naming it, and nothing opened.
    ASSERT_TRUE(QFile::remove(folder_.file("CONTACT.HTML")));
    // A directory under the page's name makes writing fail without changing any permissions. The
    // earlier launch stays the single one, and the wait cursor must be gone after the failure too.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("CONTACT.HTML"));
    QTest::mouseClick(w.cmdView, Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith(
        "The page could not be written: " + folder_.file("CONTACT.HTML") + "\r\n"));
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
