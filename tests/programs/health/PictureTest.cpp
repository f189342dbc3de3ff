/*
 * Drives the pictures page of the health window from click to database: a click on a slot opens a
 * modal dialog, the test answers it, and Save carries the result into the person's GENERALHEALTH
 * row, which is read back. A modal dialog holds up its caller, so a callback handed to
 * RunClosingModal acts on it while it is up. Rows go in before the window opens, or the data
 * control is refreshed afterwards, so that the window sees them. Slots count from 0 in the window
 * and from 1 in the column names, so slot 0 is PICFILE1.
 */
#include "tests/programs/health/HealthFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "shared/dialogs/frmEdit.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmThumbs.h"
#include "tests/support/AlbumRows.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TestPictures.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

class HealthPictures : public HealthWindowFixture {
protected:
    // The returned path is what the tests later compare with the stored field, so it must travel
    // through dialog and row unchanged.
    QString picture(const char* name) {
        return SaveTestPicture(folder_.file(name), QSize(300, 200));
    }
    // The window on the person's pictures tab.
    frmHealth& openOnPictures(int id) {
        frmHealth& w = open();
        // FindFirst makes the person the current record. The tab index counts from 0, so 4 is the
        // fifth tab.
        w.dtaHealth->FindFirst("ID=?", {dao::Value(id)});
        w.TabStrip1->setCurrentIndex(4);
        return w;
    }
    // Clicks the slot's picture; the dialog is answered by act.
    QString clickSlot(frmHealth& w, int index, const std::function<void(frmDataPath&)>& act) {
        // Filled inside the modal callback and read after it. It stays empty when the expected
        // dialog did not open, so a check of the caption fails as well.
        QString caption;
        RunClosingModal(
            [&] { QTest::mouseClick(w.picPictures->imgOther[std::size_t(index)], Qt::LeftButton); },
            [&](QWidget& modal) {
                auto* dialog = qobject_cast<frmDataPath*>(&modal);
                // A failed ASSERT returns from this lambda only: act is skipped, but the test body
                // goes on.
                ASSERT_NE(dialog, nullptr);
                caption = dialog->windowTitle();
                act(*dialog);
            });
        return caption;
    }

    const AlbumRowsTable album_{HowToDBPath, "GENERALHEALTH", "IDNUM", 10};
};

// Sets the path label and calls the Apply handler directly, so no file list has to be worked
// through.
void applyFile(frmDataPath& dialog, const QString& path) {
    dialog.lblSelectedPath->setText(path);
    dialog.cmdApply_Click();
}

// The caption uses the index from 0 and the column the number from 1: box 9 is "Health Picture 9"
// but is stored in PICFILE10. A slip of one between the two would show here.
TEST_F(HealthPictures, ASlotTakesTheFileAppliedInItsDialog) {
    const QString chosen = picture("chosen.jpg");
    const struct {
        int box;
        const char* caption;
        const char* field;
    } cases[] = {{0, "Health Picture 0", "PICFILE1"}, {9, "Health Picture 9", "PICFILE10"}};
    for (const auto& c : cases) {
        // Each round adds another Ann with her own id and album row, so the second case does not
        // start with the first one's picture.
        const int ann = addPerson("Ann");
        addRow("GENERALHEALTH", {{"IDNUM", ann}, {"USERNAME", "Ann"}});
        frmHealth& w = openOnPictures(ann);
        EXPECT_EQ(clickSlot(w, c.box, [&](frmDataPath& d) { applyFile(d, chosen); }), c.caption);
        // A box with a picture has border style 0; the removal test below expects 1 on an emptied
        // box.
        EXPECT_EQ(w.picPictures->imgOther[std::size_t(c.box)]->BorderStyle(), 0);
        w.cmdUpdate_Click();
        EXPECT_EQ(generalField(ann, c.field), chosen) << c.caption;
        // Drops the window, so the next round opens one that loads the new person's row.
        window_.reset();
    }
}

// The health program numbers only when it repacks: a chosen picture keeps
// its slot's sort number.
TEST_F(HealthPictures, AChosenPictureKeepsItsSlotsSortNumber) {
    // Slot 1 is empty but already has sort number 1, while slot 0 has 4. Numbering by position
    // would make it 2, and numbering after the highest would make it 5; it has to stay 1.
    const QString chosen = picture("chosen.jpg");
    const int ann = addPerson("Ann");
    addRow("GENERALHEALTH", {{"IDNUM", ann},
                             {"PICFILE1", picture("a.jpg")},
                             {"PIC1SORTNUM", 4.0},
                             {"PIC2SORTNUM", 1.0}});
    frmHealth& w = openOnPictures(ann);
    clickSlot(w, 1, [&](frmDataPath& d) { applyFile(d, chosen); });
    EXPECT_EQ(w.picPictures->txtPicNum[1]->text(), "1");
    w.cmdUpdate_Click();
    EXPECT_EQ(generalField(ann, "PICFILE2"), chosen);
    EXPECT_EQ(generalField(ann, "PIC2SORTNUM"), "1");
}

TEST_F(HealthPictures, RemoveEmptiesTheSlotAndClosingKeepsIt) {
    const QString kept = picture("kept.jpg");
    const int ann = addPerson("Ann");
    addRow("GENERALHEALTH", {{"IDNUM", ann}, {"PICFILE1", kept}, {"PICFILE2", kept}});
    frmHealth& w = openOnPictures(ann);
    // Closing the dialog without a choice must leave slot 0 alone, although the same Save stores
    // the removal in slot 1.
    clickSlot(w, 0, [](frmDataPath& d) { d.reject(); });
    clickSlot(w, 1, [](frmDataPath& d) { d.cmdRemove_Click(); });
    w.cmdUpdate_Click();
    EXPECT_EQ(generalField(ann, "PICFILE1"), kept);
    EXPECT_EQ(generalField(ann, "PICFILE2"), "");
    // The border is checked after a reload, so it follows from the emptied field and not from what
    // the dialog left in the box.
    w.LoadOtherPics();
    EXPECT_EQ(w.picPictures->imgOther[1]->BorderStyle(), 1);
}

// A person without an album row: the picture makes their row, so it is kept.
TEST_F(HealthPictures, APictureForAPersonWithoutAnAlbumRowMakesTheRow) {
    // Ann has no album row at this point. Slot 3 must end up in PICFILE4 of a new row that also
    // carries her name, and the count of 1 shows that choosing and saving do not add a row each.
    const QString chosen = picture("chosen.jpg");
    const int ann = addPerson("Ann");
    frmHealth& w = openOnPictures(ann);
    clickSlot(w, 3, [&](frmDataPath& d) { applyFile(d, chosen); });
    w.cmdUpdate_Click();
    EXPECT_EQ(generalField(ann, "PICFILE4"), chosen);
    EXPECT_EQ(generalField(ann, "USERNAME"), "Ann");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH]"), 1);
}

TEST_F(HealthPictures, ACaptionTypedForAPersonWithoutAnAlbumRowIsKept) {
    const int ann = addPerson("Ann");
    frmHealth& w = openOnPictures(ann);
    // Key events are used instead of setText: Qt emits textEdited only for typed input, so this
    // takes the path of real typing.
    QLineEdit* caption = w.picPictures->txtCaption[0];
    caption->setFocus();
    QTest::keyClicks(caption, "Beach");
    w.cmdUpdate_Click();
    EXPECT_EQ(generalField(ann, "PICFILE1CAPTION"), "Beach");
}

// A further set, which the album's order files before the sets with
// pictures, shows its empty slots: what is typed next goes into it.
TEST_F(HealthPictures, AFurtherSetShowsItsEmptySlots) {
    const int ann = addPerson("Ann");
    AddAlbumRow(album_, ann, {{picture("a.jpg"), 1}});
    frmHealth& w = openOnPictures(ann);
    // The answer is queued first, because the question comes up inside cmdNew_Click.
    dialogs_.answer(vbYes);
    w.cmdNew_Click();
    // Save is handed over as a callback, so the shared check decides when the window writes.
    ExpectTheNewSetShown(album_, ann, *w.picPictures, [&w] { w.cmdUpdate_Click(); });
}

// Any key, Tab too, marks the album for its repack; an emptied box shows 0;
// the repack keeps the meals of the row.
TEST_F(HealthPictures, TheSortNumbersRepackTheAlbumOnSave) {
    const QString a = picture("a.jpg");
    const QString b = picture("b.jpg");
    const int ann = addPerson("Ann");
    addRow("GENERALHEALTH", {{"IDNUM", ann},
                             {"PICFILE1", a},
                             {"PIC1SORTNUM", 1.0},
                             {"PICFILE2", b},
                             {"PIC2SORTNUM", 2.0},
                             {"LUNCHMONDAY", "Soup"}});
    frmHealth& w = openOnPictures(ann);
    QLineEdit* first = w.picPictures->txtPicNum[0];
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(w.SortNumbersEdited);
    // Tab has moved the focus on, so it is taken back before the box is emptied.
    first->setFocus();
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Delete);
    // The loss of focus is sent by hand, so it does not depend on which window the desktop has
    // active.
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(first, &leave);
    EXPECT_EQ(first->text(), "0");
    // With 5 for the first picture against 2 for the second, the repack swaps them: b goes to
    // PICFILE1 and a to PICFILE2. setText sends no key press, but the Tab above has already set
    // the flag.
    first->setText("5");
    w.cmdUpdate_Click();
    EXPECT_FALSE(w.SortNumbersEdited);
    EXPECT_EQ(generalField(ann, "PICFILE1"), b);
    EXPECT_EQ(generalField(ann, "PICFILE2"), a);
    EXPECT_EQ(generalField(ann, "LUNCHMONDAY"), "Soup");
}

TEST_F(HealthPictures, ASortNumberThatIsNoNumberIsRefusedAndKept) {
    const QString a = picture("a.jpg");
    const int ann = addPerson("Ann");
    addRow("GENERALHEALTH", {{"IDNUM", ann}, {"PICFILE1", a}, {"PIC1SORTNUM", 1.0}});
    frmHealth& w = openOnPictures(ann);
    QLineEdit* number = w.picPictures->txtPicNum[0];
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, "two");
    // Save gives one message and does not repack: the typed text stays in the box, the stored
    // number stays 1 and the flag stays set.
    w.cmdUpdate_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(number->text(), "two");
    EXPECT_EQ(generalField(ann, "PIC1SORTNUM"), "1");
    EXPECT_TRUE(w.SortNumbersEdited) << "the repack waits for a number";
}

TEST_F(HealthPictures, ADoubleClickedCaptionOpensTheEnlargedEditBox) {
    const int ann = addPerson("Ann");
    addRow("GENERALHEALTH", {{"IDNUM", ann}, {"PICFILE1CAPTION", "short"}});
    frmHealth& w = openOnPictures(ann);
    QString seen;
    // The returned text identifies the dialog that opened, here frmProgramEdit although the class
    // is frmEdit. It is empty when none opened, which the slide show test uses.
    const QString shown = RunClosingModal([&] { w.txtCaption_DblClick(0); },
                                          [&](QWidget& modal) {
                                              auto* edit = qobject_cast<frmEdit*>(&modal);
                                              ASSERT_NE(edit, nullptr);
                                              seen = edit->txtEdit->toPlainText();
                                              // The text is only set, with no button pressed here;
                                              // once the dialog has closed it must be in the
                                              // caption box.
                                              edit->txtEdit->setPlainText("a longer caption");
                                          });
    EXPECT_EQ(shown, "frmProgramEdit");
    EXPECT_EQ(seen, "short");
    EXPECT_EQ(w.picPictures->txtCaption[0]->text(), "a longer caption");
}

TEST_F(HealthPictures, TheSlideShowListsTheExistingPicturesOnly) {
    const int ann = addPerson("Ann");
    frmHealth& w = openOnPictures(ann);
    // No album row: nothing opens.
    EXPECT_EQ(RunClosingModal([&] { w.cmdSlideShow_Click(); }), "");
    // The row names a file that was never made, so there is an album row to open for but no
    // picture to list.
    addRow("GENERALHEALTH", {{"IDNUM", ann}, {"PICFILE1", folder_.file("gone.jpg")}});
    // The row was added while the window was open; the data control has to read again to find it.
    w.dtaGeneral->Refresh();
    QString caption, text;
    RunClosingModal([&] { w.cmdSlideShow_Click(); },
                    [&](QWidget& modal) {
                        auto& dialog = static_cast<frmDataPath&>(modal);
                        caption = dialog.windowTitle();
                        text = dialog.txtCaption->toPlainText();
                    });
    EXPECT_EQ(caption, "Slide Show - Ann");
    EXPECT_EQ(text, "NO PICTURES TO VIEW");
}

TEST_F(HealthPictures, ThumbsSavesThePersonFirst) {
    const int ann = addPerson("Ann");
    frmHealth& w = openOnPictures(ann);
    // The name is changed but Save is not pressed: the thumbnails handler itself has to write it.
    w.txtName->setText("Anna");
    QString caption;
    RunClosingModal([&] { w.cmdThumbnails_Click(); },
                    [&](QWidget& modal) { caption = modal.windowTitle(); });
    EXPECT_EQ(caption, "View All Pictures - Anna");
    EXPECT_EQ(stored(ann, "USERNAME").toString(), "Anna");
}

} // namespace
