/*
 * Drives the import window through widget events on folders of small pictures made on disk, then
 * checks its file list, drive box and preview. SetUp() fills the folders and points the settings
 * file into the fixture's folder. Each test then calls open(), which stores the last folder before
 * it constructs the window, so the window starts from the settings, and reads its list back
 * through listed(). Later moves go through setFolder(), the folder list or the drive box.
 */
#include "AlbumFixture.h"
#include "PictureDoubles.h"

#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmImportAllPics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two folders of pictures beside the album, and the settings file.
class ImportAllPics : public AlbumFixture {
protected:
    void SetUp() override {
        AlbumFixture::SetUp();
        SettingsFilePath = folder.file("ZQM.ini");
        // All seven files hold real picture data, so d.gif, e.jpeg, f.txt and g.jpg.bak can be
        // left out of the window's list only because of their names.
        for (const char* name :
             {"b.bmp", "A.JPG", "c.Jpg", "d.gif", "e.jpeg", "f.txt", "g.jpg.bak"})
            picture(first + '/' + name, {80, 40});
        picture(second + "/only.jpg", {40, 80});
        // picture() makes the folders it writes into; this one gets no picture, so it has to be
        // made here.
        QDir().mkpath(empty);
    }
    void picture(const QString& path, QSize size) const {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The format is named outright because the suffix may not fit the contents. Only the first
        // letter counts, in lower case: b.bmp and g.jpg.bak become bitmaps, A.JPG and f.txt become
        // JPEG data.
        image.save(path, QFileInfo(path).suffix().startsWith("b") ? "BMP" : "JPG");
    }
    std::unique_ptr<frmImportAllPics> open(const QString& lastFolder) {
        QString value = lastFolder;
        WriteIniValue(SettingsFilePath, "Settings", "LastFolder", value);
        auto dialog = std::make_unique<frmImportAllPics>();
        dialog->show();
        return dialog;
    }
    // Names come in row order, so comparing with a list checks the sorting as well as the
    // contents.
    static QStringList listed(const frmImportAllPics& dialog) {
        QStringList names;
        for (int i = 0; i < dialog.lstfiles->count(); ++i)
            names << dialog.lstfiles->item(i)->text();
        return names;
    }
    static QString lastFolder() {
        // The default is no folder path, so a missing entry fails the comparison instead of
        // passing for a folder.
        return ReadIniValue(SettingsFilePath, "Settings", "LastFolder", "<none>");
    }

    const QString first = folder.file("Pictures/Holiday");
    const QString second = folder.file("Pictures/Garden");
    const QString empty = folder.file("Pictures/Empty");
    // Both volumes are leading parts of the picture folders' paths, so the drive box has to settle
    // on the closer one, the album folder, and not on "/".
    FakeVolumes volumes{{"/", folder.path()}};
};

TEST_F(ImportAllPics, TheLastFolderOpensListingItsJpegAndBitmapFilesInAnyCase) {
    auto dialog = open(first);
    EXPECT_EQ(dialog->folderPath(), first);
    EXPECT_EQ(listed(*dialog), QStringList({"A.JPG", "b.bmp", "c.Jpg"}));
    EXPECT_EQ(dialog->drvList->currentText(), folder.path()); // the drive follows the folder
    dialog->setFolder(second);
    dialog->close();
    // open() had stored the first folder, so reading the second one back shows that the window
    // wrote it.
    EXPECT_EQ(lastFolder(), second); // written on closing, nothing applied
}

TEST_F(ImportAllPics, AFolderChangeClearsTheMarksTheSelectBoxAndTheCount) {
    auto dialog = open(first);
    QTest::mouseClick(dialog->chkSelect, Qt::LeftButton);
    ASSERT_TRUE(dialog->chkSelect->isChecked());
    for (int i = 0; i < dialog->lstfiles->count(); ++i)
        EXPECT_EQ(dialog->lstfiles->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->lstfiles->currentRow(), 0);
    // No import runs in this test, so the count is shown by hand to make its disappearance
    // visible.
    dialog->lblImported->show();
    dialog->setFolder(second);
    EXPECT_EQ(listed(*dialog), QStringList{"only.jpg"});
    EXPECT_EQ(dialog->lstfiles->item(0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog->chkSelect->isChecked());
    EXPECT_FALSE(dialog->lblImported->isVisibleTo(dialog.get()));
}

TEST_F(ImportAllPics, SelectOnAnEmptyListChangesNothing) {
    auto dialog = open(empty);
    const QSize design = dialog->picImage->size();
    EXPECT_TRUE(listed(*dialog).isEmpty());
    QTest::mouseClick(dialog->chkSelect, Qt::LeftButton);
    EXPECT_EQ(dialog->lstfiles->currentRow(), -1);
    QTest::keyClick(dialog->lstfiles, Qt::Key_Down); // a key released in the empty list
    EXPECT_EQ(dialog->picImage->size(), design);     // shows nothing
}

TEST_F(ImportAllPics, ThePreviewFollowsEveryKeyAndMouseReleaseInTheList) {
    auto dialog = open(first);
    const QSize design = dialog->picImage->size(); // the preview shrinks it to the picture
    // Selecting from code sends no key or mouse release to the list.
    dialog->lstfiles->setCurrentRow(1);            // a change alone previews nothing
    EXPECT_EQ(dialog->picImage->size(), design);
    QTest::keyClick(dialog->lstfiles, Qt::Key_Down);
    EXPECT_EQ(dialog->lstfiles->currentRow(), 2);
    const QSize shown = dialog->picImage->size();
    // Row 2 is c.Jpg, 80 by 40, hence a ratio of 2; the tolerance absorbs rounding to whole
    // pixels.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.1); // proportions kept

    dialog->setFolder(second);
    const QRect entry = dialog->lstfiles->visualItemRect(dialog->lstfiles->item(0));
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates too.
    QTest::mouseClick(dialog->lstfiles->viewport(), Qt::LeftButton, {}, entry.center());
    const QSize tall = dialog->picImage->size();
    EXPECT_NEAR(double(tall.width()) / tall.height(), 0.5, 0.1);
}

TEST_F(ImportAllPics, AHighlightedFolderOpensOnlyWhenTheFolderListIsLeft) {
    auto dialog = open(first);
    auto* model = static_cast<QFileSystemModel*>(dialog->dirList->model());
    dialog->dirList->setCurrentIndex(model->index(second));
    EXPECT_EQ(dialog->folderPath(), first);
    QFocusEvent leaving(QEvent::FocusOut);
    // Sent straight to the list, the event is handled before the next line and needs no real
    // keyboard focus.
    QCoreApplication::sendEvent(dialog->dirList, &leaving);
    EXPECT_EQ(dialog->folderPath(), second);
    EXPECT_EQ(listed(*dialog), QStringList{"only.jpg"});
}

TEST_F(ImportAllPics, AnUnreadableDriveLeavesTheListsAndTheDriveOnTheFolder) {
    auto dialog = open(first);
    const int gone = dialog->drvList->count();
    dialog->drvList->addItem(folder.file("NoSuchDrive"));
    dialog->drvList->setCurrentIndex(gone);
    // A combo box emits textActivated only for a user's choice, so setCurrentIndex() alone would
    // not reach the window's handler.
    Q_EMIT dialog->drvList->textActivated(dialog->drvList->currentText());
    EXPECT_EQ(dialog->folderPath(), first);
    EXPECT_EQ(dialog->drvList->currentText(), folder.path());
}

// A folder holding a named pipe, a link to one and a device under picture
// names: the window lists and previews only the real pictures, and waits on
// none of the others (a read of a pipe would wait for good).
TEST_F(ImportAllPics, AFolderWithAPipeOrADeviceListsItsPicturesWithoutWaiting) {
    const QString odd = folder.file("Pictures/Odd");
    picture(odd + "/real.jpg", {40, 80});
    ASSERT_EQ(::mkfifo(QFile::encodeName(odd + "/pipe.jpg").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(odd + "/pipe.jpg", odd + "/link to pipe.jpg"));
    ASSERT_TRUE(QFile::link("/dev/zero", odd + "/zero.bmp"));
    ::alarm(20); // a wait on the pipe ends the tests instead of hanging them
    auto dialog = open(second);
    dialog->setFolder(odd);
    EXPECT_EQ(listed(*dialog), QStringList({"real.jpg"}));
    for (int row = 0; row < dialog->lstfiles->count(); ++row) {
        dialog->lstfiles->setCurrentRow(row);
        dialog->PreviewImportFile();
    }
    // Gives queued work time to run while the alarm is still set, so a late read of the pipe is
    // caught too.
    QTest::qWait(200);
    ::alarm(0);
}

} // namespace
