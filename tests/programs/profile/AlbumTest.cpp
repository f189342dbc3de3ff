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
#include <QTabBar>

namespace {

using ProfileAlbum = ProfileWindowFixture;

using Slot = std::pair<const char*, double>; // file, sort number

// Each row of the album after the save: its files and sort numbers.
QStringList albumOf(int id) {
    dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
    dao::Recordset rs =
        db.OpenRecordset("SELECT * FROM [PROFILEDATA] WHERE [ID]=? ORDER BY VAL([PIC1SORTNUM])",
                         dao::dbOpenSnapshot, {dao::Value(id)});
    QStringList rows;
    for (; !rs.isEOF(); rs.MoveNext()) {
        QStringList slots;
        for (int n = 1; n <= 6; ++n)
            slots << rs[QString("PICFILE%1").arg(n)].toString() + ":" +
                         rs[QString("PIC%1SORTNUM").arg(n)].toString();
        rows << slots.join(' ') + " " + rs["PASSWORD"].toString();
    }
    db.Close();
    return rows;
}

// The save pass packs the album: pictures by their sort numbers (equal
// numbers in the order read), numbered by position, empty sets gone, the
// other columns kept; IDs beyond 16 bits too.
TEST_F(ProfileAlbum, TheSavePassPacksTheAlbum) {
    frmProfile& window = open();
    const struct {
        std::vector<std::vector<Slot>> sets;
        QStringList expected;
    } cases[] = {
        {{{{"a", 1}, {"", 0}, {"c", 3}}, {{"", 0}, {"b", 2}}}, {"a:1 b:2 c:3 :4 :5 :6 kept"}},
        {{{{"a", 2}, {"b", -4}}}, {"b:1 a:2 :3 :4 :5 :6 kept"}},
        {{{{"x", 5}, {"y", 5}}, {{"z", 5}, {"w", 9}}}, {"x:1 y:2 z:3 w:4 :5 :6 kept"}},
    };
    for (const int id : {7, 40000})
        for (const auto& c : cases) {
            {
                dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
                db.Execute("DELETE FROM [PROFILEDATA]");
                db.Close();
            }
            for (const auto& set : c.sets) {
                dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
                dao::Recordset rs = db.OpenRecordset("SELECT * FROM [PROFILEDATA]");
                rs.AddNew();
                rs.setValue("ID", id);
                rs.setValue("PASSWORD", "kept");
                int n = 1;
                for (const auto& [file, sort] : set) {
                    rs.setValue(QString("PICFILE%1").arg(n), QString::fromLatin1(file));
                    rs.setValue(QString("PIC%1SORTNUM").arg(n), sort);
                    ++n;
                }
                rs.Update();
                db.Close();
            }
            window.SavePictures(id);
            EXPECT_EQ(albumOf(id), c.expected) << id;
        }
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
    // Save packs the album, a set without pictures gone: the set is written
    // as leaving it would.
    ExpectTheNewSetShown(album, id, *window.picPictures,
                         [&window] { window.dtaPictures->UpdateRecord(); });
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
