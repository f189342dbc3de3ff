/*
 * Tests the dialog that lets a user choose, copy, find or remove the picture file of a record, and
 * that also serves as slide show and viewer. A caller passes a path in, names the mode through the
 * window title, shows the dialog and reads chosenFile() after it ends. Most tests follow that path
 * through open(), while the slide show and viewer tests build the dialog themselves. File dialogs,
 * message boxes, drives and the image editor are replaced by scripted or recording doubles, so
 * clicks run to their end without a user.
 */
#include "AlbumFixture.h"
#include "PictureDoubles.h"

#include "shared/library/FileSearch.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmDataPath.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class DataPathTest : public AlbumFixture {
protected:
    // The base class comes first because it makes the database that the slide show tests fill. The
    // Contact and Sports folders are made here, but no Garden folder, so that the transfer test
    // can see one being created.
    void SetUp() override {
        AlbumFixture::SetUp();
        SettingsFilePath = folder.file("ZQM.ini");
        photo = image("Photos/dog.jpg");
        image("DefaultS.jpg");
        image("DefaultL.jpg");
        QDir(folder.path()).mkpath("ContactPictures");
        QDir(folder.path()).mkpath("SportsPictures");
    }

    // Writes JPEG data whatever the extension says, so "ring.wav" is a real image under a sound's
    // name. Missing folders on the way are created, since saving does not make them.
    QString image(const QString& relative, QSize size = {60, 40}) {
        const QString path = folder.file(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path, "JPG");
        return path;
    }

    // The caller's side: the file, the mode, both labels, then the show.
    std::unique_ptr<frmDataPath> open(const QString& mode, const QString& file) {
        auto dialog = std::make_unique<frmDataPath>(file);
        dialog->setWindowTitle(mode);
        dialog->setCurrentFile(file);
        dialog->show();
        return dialog;
    }

    QString photo;
};

// The path the caller hands in: NoPicture is the existing DefaultS.jpg that stands for having no
// picture, while Missing names a file that is not on the disk.
enum class In { Empty, Picture, NoPicture, Missing };
// What the user does in the file dialog. None leaves the search button alone, Cancel opens the
// dialog and gives up, and TypedMissing returns the name of a file that does not exist.
enum class Browse { None, Cancel, Picture, Wave, FourLetterJpeg, TypedMissing };
enum class End { Apply, Remove, Close };

// One row of the protocol table: the path in, the state of the two buttons right after opening,
// the user's steps, and the path out.
struct ProtocolCase {
    const char* name;
    In in;
    bool applyAtOpen;
    bool transferAtOpen;
    Browse browse;
    End end;
    const char* out; // "in", "", "browsed", "DefaultS.jpg"
};

class DataPathProtocolTest : public DataPathTest,
                             public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(DataPathProtocolTest, PathInButtonsPathOut) {
    const ProtocolCase& c = GetParam();
    const QString in = c.in == In::Empty       ? QString()
                       : c.in == In::Picture   ? photo
                       : c.in == In::NoPicture ? folder.file("DefaultS.jpg")
                                               : folder.file("Photos/moved.jpg");
    ScriptedFileDialogs files;
    QString browsed;
    switch (c.browse) {
    case Browse::Picture:
        browsed = image("Elsewhere/cat.jpg");
        break;
    case Browse::Wave:
        browsed = image("Elsewhere/ring.wav");
        break;
    case Browse::FourLetterJpeg:
        browsed = image("Elsewhere/photo.JPEG");
        break;
    case Browse::TypedMissing:
        browsed = folder.file("Elsewhere/typo.jpg");
        break;
    default:
        break;
    }
    // The answer is queued before the click, because the click asks for it at once. An empty
    // optional stands for cancelling.
    if (c.browse != Browse::None)
        files.answers.push_back(c.browse == Browse::Cancel ? std::nullopt : std::optional(browsed));

    auto dialog = open("Contact Picture", in);
    EXPECT_EQ(dialog->cmdApply->isEnabled(), c.applyAtOpen);
    EXPECT_EQ(dialog->cmdTransfer->isVisibleTo(dialog.get()), c.transferAtOpen);
    if (c.browse != Browse::None) {
        dialog->cmdSearch->click();
        // The preview and the transfer button appear just for the .jpg. The .JPEG file holds a
        // real image too but gets neither, yet Apply is enabled for it and gives its path back.
        const bool shown = c.browse == Browse::Picture;
        if (c.browse != Browse::Cancel) {
            EXPECT_EQ(dialog->lblSelectedPath->text(), browsed);
            EXPECT_EQ(dialog->cmdTransfer->isVisibleTo(dialog.get()), shown);
            EXPECT_EQ(dialog->picImage->isVisibleTo(dialog.get()), shown);
            EXPECT_TRUE(dialog->cmdApply->isEnabled());
        }
    }
    switch (c.end) {
    case End::Apply:
        dialog->cmdApply->click();
        break;
    case End::Remove:
        dialog->cmdRemove->click();
        break;
    case End::Close:
        dialog->close();
        break;
    }
    // Turns the table's word into a path: "in" and "browsed" stand for the two paths of this run,
    // an empty word for no path, and anything else is a file in the program folder.
    const QString expected = QString(c.out) == "in"        ? in
                             : QString(c.out) == "browsed" ? browsed
                             : *c.out == 0                 ? QString()
                                                           : folder.file(c.out);
    EXPECT_EQ(dialog->chosenFile(), expected);
    EXPECT_FALSE(dialog->isVisible());
}

// A browsed picture that can be shown is kept even when the dialog is just closed. A wave file
// needs Apply, and closing returns the caller's path instead. A path that does not exist survives
// closing, but Apply turns it into DefaultS.jpg. Removing gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Protocol, DataPathProtocolTest,
    ::testing::Values(
        ProtocolCase{"EmptyClosed", In::Empty, false, false, Browse::None, End::Close, ""},
        ProtocolCase{"NoPictureClosed", In::NoPicture, false, false, Browse::None, End::Close,
                     "in"},
        ProtocolCase{"PictureRemoved", In::Picture, true, true, Browse::None, End::Remove, ""},
        ProtocolCase{"PictureApplied", In::Picture, true, true, Browse::None, End::Apply, "in"},
        ProtocolCase{"MissingClosedKeepsThePath", In::Missing, true, true, Browse::None, End::Close,
                     "in"},
        ProtocolCase{"MissingAppliedGivesTheNoPictureFile", In::Missing, true, true, Browse::None,
                     End::Apply, "DefaultS.jpg"},
        ProtocolCase{"BrowsedPictureClosed", In::Picture, true, true, Browse::Picture, End::Close,
                     "browsed"},
        ProtocolCase{"BrowsedWaveClosed", In::Missing, true, true, Browse::Wave, End::Close, "in"},
        ProtocolCase{"BrowsedWaveApplied", In::Empty, false, false, Browse::Wave, End::Apply,
                     "browsed"},
        ProtocolCase{"FourLetterJpegApplied", In::Empty, false, false, Browse::FourLetterJpeg,
                     End::Apply, "browsed"},
        ProtocolCase{"BrowseCancelledClosed", In::Picture, true, true, Browse::Cancel, End::Close,
                     "in"},
        ProtocolCase{"TypedMissingNameClosedKeepsTheCallersPath", In::Picture, true, true,
                     Browse::TypedMissing, End::Close, "in"},
        ProtocolCase{"TypedMissingNameAppliedGivesTheNoPictureFile", In::Picture, true, true,
                     Browse::TypedMissing, End::Apply, "DefaultS.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataPathTest, TheBrowseStartsWhereTheModeSays) {
    const QString recipes = folder.file("MyRecipes");
    QString value = recipes;
    WriteIniValue(SettingsFilePath, "Settings", "RecipeSearchDefaultFolder", value);
    const QString pictures = "Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif";
    // With no current file the request names a start folder that depends on the mode, and an
    // unknown mode gets the program folder with the picture filter. With a current file, as in the
    // last case, the folder stays empty and the full path is passed as the file name.
    struct Case {
        QString mode, current;
        OpenFileRequest expected;
    } cases[] = {
        {"Contact Picture", "", {"Contact Picture", folder.file("ContactPictures"), "", pictures}},
        {"Contact Other Picture 3", "", {"Contact Other Picture 3", folder.path(), "", pictures}},
        {"Recipe Picture", "", {"Recipe Picture", recipes, "*.*", pictures}},
        {"Sound Path", "", {"Sound Path", folder.path(), "", "Sound(*.wav)|*.wav"}},
        {"Not A Mode", "", {"Not A Mode", folder.path(), "", pictures}},
        {"Contact Picture", photo, {"Contact Picture", "", photo, pictures}},
    };
    for (const Case& c : cases) {
        // A new double for each case, so that requests holds just the one made by this click.
        ScriptedFileDialogs files;
        auto dialog = open(c.mode, c.current);
        dialog->cmdSearch->click();
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0], c.expected) << c.mode.toStdString();
    }
}

TEST_F(DataPathTest, TransferCopiesIntoThePictureFolderOfTheMode) {
    const QString copy = folder.file("ContactPictures/dog.jpg");
    // The order counts: the second case relies on the copy made by the first, and finding it
    // leaves the selection on the original photo.
    struct Case {
        QString mode;
        QString copiedTo; // empty: nothing happens
    } cases[] = {
        {"Contact Picture", copy},
        {"Contact Picture", ""}, // the second press finds the copy
        {"Contact Other Picture 4", ""},
        {"Sport Picture 7", folder.file("SportsPictures/dog.jpg")},
        {"CalcPic", ""},
        {"Garden Picture", folder.file("GardenPictures/dog.jpg")}, // its folder is made
        {"Music Picture", ""}, // a plain file stands where its folder would be
    };
    QFile blocker(folder.file("MusicPictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const Case& c : cases) {
        auto dialog = open(c.mode, photo);
        dialog->cmdTransfer->click();
        // After a copy both labels move to the new file; otherwise both still show the original.
        const QString expected = c.copiedTo.isEmpty() ? photo : c.copiedTo;
        EXPECT_EQ(dialog->lblSelectedPath->text(), expected) << c.mode.toStdString();
        EXPECT_EQ(dialog->lblCurrentPath->text(), expected) << c.mode.toStdString();
        if (!c.copiedTo.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.copiedTo));
        }
    }
    // The failed copy must not leave a file behind either.
    EXPECT_FALSE(QFile::exists(folder.file("MusicPictures/dog.jpg")));

    // a selected name without its folder: nothing copied, nothing changed
    QFile::remove(copy);
    const QString before = QDir::currentPath();
    // From inside Photos the bare name "dog.jpg" does lead to an existing file, so the refusal
    // comes from the missing folder part and not from a missing file.
    QDir::setCurrent(folder.file("Photos"));
    auto dialog = open("Contact Picture", "dog.jpg");
    dialog->cmdTransfer->click();
    // The working directory belongs to the whole process, so it is put back before later tests
    // run.
    QDir::setCurrent(before);
    EXPECT_EQ(dialog->lblSelectedPath->text(), "dog.jpg");
    EXPECT_EQ(dialog->lblCurrentPath->text(), "dog.jpg");
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(DataPathTest, ClickingTheRealPictureStartsTheImageEditorWithTheFile) {
    QFile editor(folder.file("pinta"));
    editor.open(QIODevice::WriteOnly);
    editor.write("#!/bin/sh\n");
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordingLauncher launcher;

    auto dialog = open("Contact Picture", photo);
    EXPECT_EQ(dialog->picImage->toolTip(), " CLICK TO EDIT " + photo + " ");
    QTest::mouseClick(dialog->picImage, Qt::LeftButton);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, folder.file("pinta"));
    EXPECT_EQ(launcher.started[0].arguments, QStringList{photo});

    // The no-picture file offers nothing to edit, so its image takes no clicks and has no hint.
    auto noPicture = open("Contact Picture", folder.file("DefaultS.jpg"));
    EXPECT_FALSE(noPicture->picImage->isEnabled());
    EXPECT_TRUE(noPicture->picImage->toolTip().isEmpty());
}

TEST_F(DataPathTest, TheDriveSearchFindsAMovedPictureStartingWithTheChosenVolume) {
    const QString c = folder.file("c/"), d = folder.file("d/"), e = folder.file("e/");
    const QString moved = image("e/Pics/cat.jpg");
    image("c/Deep/cat.jpg"); // c is searched after e
    QDir(folder.path()).mkpath("d/Photos/Old");
    // The volumes are plain folders inside the program folder, listed as c, d, e, with a further
    // one in the second list.
    FakeVolumes volumes({c, d, e}, {folder.file("net/")});

    auto dialog = open("Contact Picture", d + "Photos/Old/cat.jpg");
    // The first press just opens the panel and preselects the volume of the current path, here d.
    // The second press, after the choice of e, runs the search.
    dialog->cmdAutoSearch->click();
    EXPECT_TRUE(dialog->fraAutoSearch->isVisible());
    EXPECT_EQ(dialog->Drive1->currentText(), d);
    dialog->Drive1->setCurrentText(e);
    dialog->cmdAutoSearch->click();
    // Both c and e hold a cat.jpg, so getting the one on e proves that the chosen volume came
    // first. The result is already the chosen file before Apply is pressed, and closing keeps it.
    EXPECT_EQ(dialog->chosenFile(), moved);
    EXPECT_EQ(dialog->lblCurrentPath->text(), moved);
    EXPECT_EQ(dialog->lblSelectedPath->text(), moved);
    EXPECT_TRUE(dialog->cmdApply->isEnabled());
    EXPECT_FALSE(dialog->fraAutoSearch->isVisible());
    dialog->close();
    EXPECT_EQ(dialog->chosenFile(), moved);
}

TEST_F(DataPathTest, ADriveSearchWithoutResultChangesNothing) {
    FakeVolumes volumes({folder.file("c/")});
    QDir(folder.path()).mkpath("c");
    // The second path ends in a slash and so has no file name to look for: no search runs, and the
    // message box stays hidden. In both cases the panel stays open and the path is kept.
    for (const QString& current : QStringList{folder.file("gone.jpg"), folder.path() + "/"}) {
        auto dialog = open("Contact Picture", current);
        dialog->cmdAutoSearch->click();
        dialog->cmdAutoSearch->click();
        EXPECT_EQ(dialog->lblSelectedPath->text(), current);
        EXPECT_TRUE(dialog->fraAutoSearch->isVisible());
        const bool searched = !current.endsWith('/');
        EXPECT_EQ(dialog->txtCaption->isVisible(), searched);
        if (searched) {
            EXPECT_EQ(dialog->txtCaption->toPlainText(), " Sorry Picture Not Found ");
        }
        dialog->close();
        EXPECT_EQ(dialog->chosenFile(), current);
    }
}

// A text file named like a picture is refused with a message and changes
// nothing: the caller keeps its picture.
TEST_F(DataPathTest, AFileThatIsNoPictureIsRefusedWhereAPictureIsChosen) {
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    // The name passes the picture filter, so the refusal has to come from the content of the file.
    files.answers.push_back(notAPicture("fake.jpg"));
    auto dialog = open("Contact Picture", photo);
    dialog->cmdSearch->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "fake.jpg is not a picture that can be shown.");
    EXPECT_NE(dialog->lblSelectedPath->text(), folder.file("fake.jpg"));
    dialog->close();
    EXPECT_EQ(dialog->chosenFile(), photo);
}

TEST_F(DataPathTest, TheSlideShowPagesThroughTheExistingAlbumPictures) {
    CurrentCategory = "P";
    const QString one = image("one.jpg"), two = image("two.jpg", {30, 60});
    // Two of the four slots count: gone.jpg does not exist and fake.jpg cannot be read as an
    // image. The blanks after the last path do not stop its file from being found, while the
    // blanks in its caption are kept.
    addRow(12, {Slot::make(one, 1, "first"), Slot::make(folder.file("gone.jpg"), 2, "x"),
                Slot::make(notAPicture("fake.jpg"), 3, "unreadable"),
                Slot::make(two + "  ", 4, " second ")});
    frmDataPath dialog(photo);
    dialog.setWindowTitle("Slide Show - Ann");
    dialog.show();
    dialog.GetSlideShowFiles(nullptr, 12);

    EXPECT_EQ(dialog.SlideCount, 2);
    EXPECT_TRUE(dialog.Timer1->isActive());
    EXPECT_FALSE(dialog.cmdApply->isVisible());
    EXPECT_EQ(dialog.lblNum->text(), "1/2");
    EXPECT_EQ(dialog.txtCaption->toPlainText(), "first");
    // Stops the automatic paging, so that the timer cannot move the counter between the clicks
    // below.
    dialog.cmdAuto->click();
    EXPECT_EQ(dialog.cmdAuto->text(), "Auto");
    EXPECT_FALSE(dialog.Timer1->isActive());
    EXPECT_TRUE(dialog.cmdNext->isEnabled());
    // Paging wraps at both ends: next from 2/2 goes to 1/2, and previous from 1/2 goes back to
    // 2/2.
    const char* steps[][2] = {{"next", "2/2"}, {"next", "1/2"}, {"previous", "2/2"}};
    for (const auto& [button, counter] : steps) {
        (QString(button) == "next" ? dialog.cmdNext : dialog.cmdPrevious)->click();
        EXPECT_EQ(dialog.lblNum->text(), counter);
    }
    EXPECT_EQ(dialog.txtCaption->toPlainText(), " second ");
    EXPECT_TRUE(dialog.picImage->isVisible());
}

TEST_F(DataPathTest, ASlideShowWithoutPicturesSaysSo) {
    CurrentCategory = "L";
    CurrentRecordID = 3;
    addRow(3, {Slot::make(folder.file("gone.jpg"), 1, "x")});
    frmDataPath dialog{QString()};
    dialog.show();
    // No picture can turn up: there is no row with key 99, and the one file of record 3 does not
    // exist.
    dialog.GetSlideShowFiles(nullptr, 99);
    EXPECT_EQ(dialog.txtCaption->toPlainText(), "NO PICTURES TO VIEW");
    EXPECT_FALSE(dialog.Timer1->isActive());
    EXPECT_EQ(dialog.lblNum->text(), "");
    dialog.cmdAuto->click();
    EXPECT_EQ(dialog.lblNum->text(), "1/0");
    dialog.cmdPrevious->click();
    EXPECT_EQ(dialog.lblNum->text(), "0/0");
}

TEST_F(DataPathTest, ScreenshotOfTheViewer) {
    const QString picture = image("Photos/sunset.jpg", {640, 400});
    frmDataPath dialog(picture);
    dialog.setViewerMode(picture);
    dialog.lblInfo->setText("SUNSET AT THE BAY");
    dialog.show();
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    EXPECT_TRUE(dialog.picImage->isEnabled()); // a real picture opens the editor
    // The image is saved just when this variable names a folder; without it the test still checks
    // the two states above.
    const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS");
    if (!shots.isEmpty())
        dialog.grab().save(shots + "/datapath-viewer.png");
}

} // namespace
