#include "tests/programs/profile/ProfileFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/AlbumRows.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using ProfileAlbum = ProfileWindowFixture;

// Save writes the album as the user left it: the profile program does not
// repack, so sort numbers stay as typed and a set without pictures keeps
// its captions.
TEST_F(ProfileAlbum, SaveLeavesTheAlbumAsStored) {
    const int id = addProfile("Abel");
    const QString a = SaveTestPicture(folder_.file("a.jpg"), QSize(40, 30));
    addRow("PROFILEDATA", {{"ID", id}, {"PICFILE1", a}, {"PIC1SORTNUM", 5.0}});
    addRow("PROFILEDATA", {{"ID", id}, {"PICFILE1CAPTION", "Kept caption"}, {"PIC1SORTNUM", 2.0}});
    const auto album = [this, id] {
        const QString rows = "FROM [PROFILEDATA] WHERE [ID]=? ORDER BY [PIC1SORTNUM]";
        return column("SELECT [PIC1SORTNUM] " + rows, {dao::Value(id)}) +
               column("SELECT [PICFILE1CAPTION] " + rows, {dao::Value(id)});
    };
    const QStringList before = album();
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(2);
    QTest::mouseClick(window.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(album(), before);
    EXPECT_EQ(before, QStringList({"2", "5", "Kept caption", ""}));
}

TEST_F(ProfileAlbum, APictureForAnEmptySlotTakesTheNextNumber) {
    CurrentRecordID = addProfile("Abel");
    addRow("PROFILEDATA", {{"ID", CurrentRecordID},
                           {"PICFILE1", "a"},
                           {"PIC1SORTNUM", 0.0},
                           {"PICFILE2", "b"},
                           {"PIC2SORTNUM", 3.0}});
    EXPECT_EQ(NextAlbumSortNumber(), 4);
}

// A further set, which the album's order files first, shows its empty slots.
TEST_F(ProfileAlbum, AFurtherSetShowsItsEmptySlots) {
    const int id = addProfile("Abel");
    const AlbumRowsTable album{ProfileDBPath, "PROFILEDATA", "ID"};
    AddAlbumRow(album, id, {{SaveTestPicture(folder_.file("a.jpg"), QSize(40, 30)), 1}});
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(2);
    dialogs_.answer(vbYes);
    window.cmdNew_Click();
    ExpectTheNewSetShown(album, id, *window.picPictures,
                         [&window] { QTest::mouseClick(window.cmdUpdate, Qt::LeftButton); });
}

// A caption box shows the edit colour while it has the focus and the
// window's colour again when left.
TEST_F(ProfileAlbum, ACaptionShowsTheEditColourWhileFocused) {
    const int id = addProfile("Abel");
    addRow("PROFILEDATA", {{"ID", id}, {"PICFILE1", "a"}, {"PIC1SORTNUM", 1.0}});
    EditColour = QString::number(0x00FF00); // green
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(2);
    const QColor windowColour = window.palette().color(QPalette::Window);
    QLineEdit* caption = window.picPictures->txtCaption[1];
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(caption, &in);
    EXPECT_EQ(caption->palette().color(QPalette::Base), QColor(0, 255, 0));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(caption, &out);
    EXPECT_EQ(caption->palette().color(QPalette::Base), windowColour);
}

// Opening the sample film actor points his picture at the folder's file,
// stored with the next save.
TEST_F(ProfileAlbum, TheSampleActorsPictureIsFoundInTheFolder) {
    const int id = addRow("PROFILE", {{"Surname", "DORRIMER"},
                                      {"OtherNames", "alwin"},
                                      {"FILENAME", "/elsewhere/dorrimer.jpg"}});
    QFile picture(folder_.file("dorrimer.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    frmProfile& window = open();
    EXPECT_EQ(window.lblPictureFile->text(), folder_.file("dorrimer.jpg"));
    window.cmdUpdate_Click();
    EXPECT_EQ(column("SELECT [FILENAME] FROM [PROFILE] WHERE [ID]=?", {dao::Value(id)}),
              QStringList{folder_.file("dorrimer.jpg")});
}

} // namespace
