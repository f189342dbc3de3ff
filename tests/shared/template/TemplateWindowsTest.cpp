/*
 * Checks the table of record programs against expected names, modes and sizes, then drives the
 * windows built from its rows: information text, memo box, picture chooser with slide show, and
 * picture overview. A window test usually fetches a row by its program code, builds the window
 * from it and reads the result back from widgets, files in a temporary folder or labels owned by
 * the caller. The tests share global state, such as the current category, record ID and clipboard,
 * so the fixture resets part of it before a test body runs. Modal windows go through a helper that
 * takes one callback to open the window and one to inspect it while it is open. Scripted dialogs
 * and fake volumes must exist before the click that needs them.
 */
#include "platform/forms/DataControl.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/basVelmo.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/ProgramPictureSort.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramEdit.h"
#include "shared/template/frmProgramInfo.h"
#include "tests/shared/pictures/AlbumFixture.h"
#include "tests/shared/pictures/PictureDoubles.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

// The lookup result is dereferenced without a check, so the code must be one that the table holds.
// The reference leads to the table's own row, not to a copy.
const RecordProgram& row(const char* code) {
    return *FindRecordProgram(code);
}

// Every program's template windows in one table: a wrong name, title, mode
// or size sends a program to the wrong file, label or album.
TEST(TemplateWindowRows, NameEachProgramsWindowsAndTheirValues) {
    // Joined strings let one comparison cover a whole group of values, and a failure prints them
    // together. A program without a picture path window still yields "||||0|0": four empty fields
    // followed by two false flags.
    struct Expected {
        const char* code;
        const char* main;
        const char* info; // the first information window: window|title|file
        int infoWindows;
        const char* edit;
        const char* dataPath; // window|picture mode|slot mode|slots|allots picture|allots slots
        const char* overview; // window|caption|image|frame|gap|note panel|shared viewer
    } rows[] = {
        {"MV", "frmVehicle", "frmVehicleInfo|VEHICLE INFORMATION|INFOVEHICLE.RTF", 1,
         "frmVehicleEdit", "frmVehicleDataPath|Vehicle Picture|Vehicle Other Picture |6|0|0",
         "frmVehiclePictureSort|View All Pictures - |140|150|20|0|0"},
        {"P", "frmContacts", "", 0, "frmContactEdit", "||||0|0", ""},
        {"R", "frmRecipes", "frmRecipeInfo|RECIPE INFORMATION|INFORECIPE.RTF", 1, "", "||||0|0",
         ""},
        {"EX", "frmVelmoExpenses", "frmVelmoExpensesInfo|EXPENSES INFORMATION|", 2, "", "||||0|0",
         ""},
        {"O", "frmHealth", "frmHealthInfo|HEALTH INFORMATION|INFOHEALTH.RTF", 1, "frmHealthEdit",
         "frmHealthDataPath|Health Picture|Health Picture |10|0|0",
         "frmHealthPictureSort|View All Pictures - |140|150|20|0|0"},
        {"Q", "frmGolf", "frmGolfInfo|GOLF INFORMATION|INFOSPORT.RTF", 1, "frmGolfEdit",
         "frmGolfDataPath|Sport Picture|Sport Picture |10|1|1",
         "frmThumbnails|Thumbnail View|80|90|20|1|1"},
        {"L", "frmProfile", "frmProfileInfo|PROFILE INFORMATION|INFOPROFILE.RTF", 1,
         "frmProfileEdit", "frmProfileDataPath|Profile Picture|Profile Other Picture |6|0|0", ""},
        {"Z", "frmGarden", "frmGardenInfo|GARDEN INFORMATION|INFOGARDEN.RTF", 1, "frmGardenEdit",
         "frmGardenDataPath|Garden Picture|Garden Other Picture |6|0|0", ""},
        {"M", "frmGifts", "frmGiftsInfo|GIFTS INFORMATION|INFOGIFTS.RTF", 1, "", "||||0|0", ""},
        {"I", "frmInventory", "frmAssetsInfo|ASSET INFORMATION|", 1, "", "||||0|0", ""},
        {"K", "frmBooks", "frmBooksInfo|BOOKS INFORMATION|", 1, "",
         "frmBooksDataPath|Book Picture|||1|0", ""},
        {"V", "frmMovies", "frmMovieInfo|MOVIES INFORMATION|", 1, "",
         "frmMovieDataPath|Movie Picture|||1|0", ""},
        {"U", "frmMusic", "frmMusicInfo|MUSIC INFORMATION|INFOMUSIC.RTF", 1, "",
         "frmMusicDataPath|Music Picture|||1|0", ""},
    };
    // The loop below looks up just the codes listed here, so a program added to the table alone
    // would go unchecked without this count.
    ASSERT_EQ(RecordPrograms().size(), std::size(rows));
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.code);
        const TemplateWindows& w = row(e.code).windows;
        EXPECT_EQ(w.mainWindow, e.main);
        // Stops here on a wrong count, because front() on an empty list is undefined. A program
        // that expects 0 windows skips the comparison below.
        ASSERT_EQ(int(w.info.size()), e.infoWindows);
        if (e.infoWindows > 0) {
            const InfoWindowValues& info = w.info.front();
            EXPECT_EQ(QStringList({info.window, info.title, info.file}).join('|'), e.info);
        }
        EXPECT_EQ(w.editWindow, e.edit);
        // A slot count of 0 is written as an empty field. K therefore reads "frmBooksDataPath|Book
        // Picture|||1|0": no slot mode, no slots, the picture allotted, the slots not. The space
        // at the end of a slot mode counts, since the slot number follows it directly, as in
        // "Vehicle Other Picture 3".
        const DataPathValues& d = w.dataPath;
        EXPECT_EQ(QStringList({d.window, d.pictureMode, d.slotMode,
                               d.slots ? QString::number(d.slots) : QString(),
                               QString::number(d.allotsPicture), QString::number(d.allotsSlots)})
                      .join('|'),
                  e.dataPath);
        const OverviewValues& o = w.overview;
        // Without a window the result is an empty string, not a row of separators and zeros, so
        // programs without an overview can expect "".
        const QString overview =
            o.window.isEmpty()
                ? QString()
                : QStringList({o.window, o.caption, QString::number(o.imageSize),
                               QString::number(o.frameSize), QString::number(o.frameGap),
                               QString::number(o.notePanel), QString::number(o.sharedViewer)})
                      .join('|');
        EXPECT_EQ(overview, e.overview);
        // A note and an overview window go together: a row has both or neither.
        EXPECT_EQ(o.window.isEmpty(), o.note.isEmpty());
    }
    // EX is the program with two information windows; the loop compared the first, so the second
    // is checked here.
    EXPECT_EQ(row("EX").windows.info[1].title, "INVOICE INFORMATION");
}

// The target is -1 for the main picture, the slot number for an album slot, and nothing when the
// mode is not handed over. Q has ten slots counted from 0, so 9 is accepted and 10 is not. "04" is
// refused although it reads as 4. MV allots neither kind, so even its own modes give nothing, and
// K refuses another program's mode.
TEST(TemplateWindowRows, ApplyHandsOverOnlyTheRowsModes) {
    const struct {
        const char* code;
        const char* mode;
        std::optional<int> target;
    } cases[] = {
        {"Q", "Sport Picture", -1},
        {"Q", "Sport Picture 4", 4},
        {"Q", "Sport Picture 9", 9},
        {"Q", "Sport Picture 10", std::nullopt},
        {"Q", "Sport Picture 04", std::nullopt},
        {"Q", "Sport Picture x", std::nullopt},
        {"MV", "Vehicle Picture", std::nullopt},
        {"MV", "Vehicle Other Picture 2", std::nullopt},
        {"K", "Book Picture", -1},
        {"K", "Movie Picture", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllotTarget(row(c.code).windows.dataPath, c.mode), c.target)
            << c.code << " " << c.mode;
}

// A temporary program folder with the vehicle program running.
class TemplateWindowTest : public AlbumFixture {
protected:
    // The base set-up runs first, then the globals are overwritten for the vehicle program. Tests
    // that need another category must switch it themselves before they add album rows or open
    // windows.
    void SetUp() override {
        AlbumFixture::SetUp();
        SettingsFilePath = folder.file("ZQM.ini");
        CurrentCategory = "MV";
        // DefaultS.jpg is the file that stands in for a missing picture in the Apply tests, so the
        // default pictures are real files from the start.
        for (const char* name : {"DefaultS.jpg", "DefaultL.jpg"})
            picture(name);
        // With an empty clipboard, text found there later must come from the window under test and
        // not from an earlier test.
        QApplication::clipboard()->clear();
    }

    // The path may name a subfolder, as in "Camera/ute.jpg". The default of 60 by 40 serves tests
    // where the size does not matter.
    QString picture(const QString& relative, QSize size = {60, 40}) {
        return SaveTestPicture(folder.file(relative), size);
    }
    // The bytes are written unchanged. The file object closes when it goes out of scope on return,
    // so the content is on disk before a window reads it.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.file(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Reads raw bytes, so a comparison also catches a change in the RTF codes that leaves the
    // visible text alone.
    static QByteArray read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

TEST_F(TemplateWindowTest, TheInformationWindowShowsTheRowsFileAndKeepsItUnchanged) {
    const QByteArray rtf = "{\\rtf1\\ansi {\\b\\i Vehicle} help text\\par}";
    const QString path = writeFile("INFOVEHICLE.RTF", rtf);
    QWidget main;
    // The expected size of 900 by 300 belongs to an active main window of 1000 by 600; changing
    // this size may change what the information window should measure.
    main.resize(1000, 600);
    main.show();
    QApplication::setActiveWindow(&main);
    QString title, text;
    // DisplayInfo blocks until its window closes, so the checks and edits run in the second
    // callback while it is open. Results needed afterwards are copied into title and text, since
    // the window may be gone by then.
    const QString shown = RunClosingModal([] { DisplayInfo(row("MV")); },
                                          [&](QWidget& window) {
                                              auto& info = static_cast<frmProgramInfo&>(window);
                                              title = info.windowTitle();
                                              text = info.txtInfo->toPlainText();
                                              EXPECT_EQ(info.objectName(), "frmVehicleInfo");
                                              EXPECT_EQ(info.size(), QSize(900, 300));
                                              // The text is cleared and replaced before the window
                                              // closes. A window that saved its content on closing
                                              // would alter the file and fail the byte comparison
                                              // below.
                                              info.txtInfo->setFocus();
                                              info.txtInfo->selectAll();
                                              info.mnuClear->trigger();
                                              info.txtInfo->insertPlainText("typed");
                                          });
    // The returned name is the class, shared by the programs, while the object name checked above
    // is the row's own frmVehicleInfo.
    EXPECT_EQ(shown, "frmProgramInfo");
    EXPECT_EQ(title, "VEHICLE INFORMATION");
    // The closing \par can leave a line break at the end of the text, hence the trim.
    EXPECT_EQ(text.trimmed(), "Vehicle help text");
    EXPECT_EQ(read(path), rtf);

    // Without its file nothing opens.
    EXPECT_TRUE(RunClosingModal([] { DisplayInfo(row("Q")); }).isEmpty());
    // Q names INFOSPORT.RTF, which was not written to the folder, whereas K's row has no file
    // name. Both cases end without a window.
    EXPECT_TRUE(RunClosingModal([] { DisplayInfo(row("K")); }).isEmpty());
}

// One window goes through the whole chain, and the steps depend on each other: the right click
// fills the clipboard that the paste uses later, and the selection made for the font actions has
// to be dropped before that paste.
TEST_F(TemplateWindowTest, ARightClickInTheInformationCopiesItAllAndShowsTheFormatMenu) {
    frmProgramInfo info(row("MV").windows.info.front());
    info.txtInfo->setHtml("<b><i>Bold italic</i></b> and plain");
    info.show();
    QApplication::setActiveWindow(&info);
    info.txtInfo->setFocus();
    // Text edits receive mouse events on their viewport, so the click goes there. Nothing is
    // selected beforehand, which shows that the copy takes the whole text.
    QTest::mouseClick(info.txtInfo->viewport(), Qt::RightButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Bold italic and plain");
    EXPECT_TRUE(info.mnuFormat->isVisible());
    // An open popup menu takes mouse and key input, so it is hidden before the next steps.
    info.mnuFormat->hide();

    // Font Normal takes the bold only; Cancel in either dialog changes nothing.
    QTextCursor cursor = info.txtInfo->textCursor();
    // Positions 0 to 4 cover the word "Bold". Keeping the anchor turns the second move into a
    // selection.
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection takes effect once it is set back on the text
    // box.
    info.txtInfo->setTextCursor(cursor);
    // No answer is scripted, so the colour and font dialogs both come back as cancelled. The
    // object must exist before the two actions run; it also records the title and flags the font
    // dialog was opened with.
    ScriptedCommonDialogs cancelled;
    info.mnuFontColour->trigger();
    info.mnuFontGeneral->trigger();
    EXPECT_EQ(cancelled.fontTitle, "Choose a font");
    EXPECT_EQ(cancelled.fontFlags, 259);
    info.mnuFontNormal->trigger();
    // Three things are read from one format: the weight is back to normal, the italic survived,
    // and the colour is still the palette's text colour, so the cancelled colour dialog left no
    // trace.
    const QTextCharFormat format = info.txtInfo->textCursor().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Normal);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_EQ(format.foreground().color(), info.txtInfo->palette().text().color());

    // Paste right away inserts the whole text, plain.
    info.txtInfo->moveCursor(QTextCursor::End);
    // Moving the cursor to the end dropped the selection, so the paste adds to the text and does
    // not replace "Bold". The clipboard still holds the text of the right click, which is why it
    // appears twice with nothing between.
    info.mnuPaste->trigger();
    EXPECT_EQ(info.txtInfo->toPlainText(), "Bold italic and plainBold italic and plain");
    info.mnuClear->trigger();
    EXPECT_TRUE(info.txtInfo->toPlainText().isEmpty());
}

// Three kinds of box, two ways of closing, and edited or unchanged text give twelve runs, each
// with a new memo window.
TEST_F(TemplateWindowTest, TheMemoBoxWritesIntoItsBoxHoweverItCloses) {
    QWidget main;
    auto* line = new QLineEdit(&main);
    auto* plain = new QPlainTextEdit(&main);
    auto* rich = new RichTextBox(&main);
    // The three box classes have different calls for their text, so these helpers pick the call by
    // comparing pointers.
    const auto textOf = [&](QWidget* box) {
        if (box == line)
            return line->text();
        return box == plain ? plain->toPlainText() : rich->toPlainText();
    };
    const auto setText = [&](QWidget* box, const QString& text) {
        if (box == line)
            line->setText(text);
        else if (box == plain)
            plain->setPlainText(text);
        else
            rich->setPlainText(text);
    };
    // Lambdas without captures convert to plain function pointers, so the ways of closing fit in a
    // table and take the window as argument.
    const struct {
        const char* name;
        void (*close)(frmEdit&);
    } ways[] = {
        {"close box", [](frmEdit& e) { e.close(); }},
        {"double-click",
         [](frmEdit& e) { QTest::mouseDClick(e.txtEdit->viewport(), Qt::LeftButton); }},
    };
    for (QWidget* box :
         {static_cast<QWidget*>(line), static_cast<QWidget*>(plain), static_cast<QWidget*>(rich)}) {
        for (const auto& way : ways) {
            for (const bool edited : {true, false}) {
                SCOPED_TRACE(std::string(box->metaObject()->className()) + " " + way.name +
                             (edited ? " edited" : " unchanged"));
                setText(box, "Red paint");
                // The memo takes its text from the box when it is built, so the box has to be
                // filled first.
                frmProgramEdit edit(box, &main);
                EXPECT_EQ(edit.objectName(), "frmVehicleEdit");
                EXPECT_EQ(edit.txtEdit->toPlainText(), "Red paint");
                edit.show();
                // The box changes after the memo has read it. If an unedited memo wrote back on
                // closing, "Red paint" would return and give the write away.
                setText(box, "changed meanwhile");
                if (edited)
                    edit.txtEdit->appendPlainText("second line");
                way.close(edit);
                EXPECT_FALSE(edit.isVisible());
                // An edit goes back with CR LF line ends; no edit, nothing.
                const QString written =
                    box == line ? "Red paint\r\nsecond line" : "Red paint\nsecond line";
                // The single-line box returns the CR LF just as it was set, while the two
                // multi-line boxes report a line end as a single LF. The same write therefore
                // reads back in two forms.
                EXPECT_EQ(textOf(box), edited ? written : "changed meanwhile");
            }
        }
    }
    // The hub's box takes nothing back.
    line->setText("kept");
    // This base window gets a parent but no box to write to, so its typed text must not reach the
    // line edit, which is a child of the same parent.
    frmEdit hub(&main);
    hub.txtEdit->setPlainText("typed");
    hub.show();
    hub.close();
    EXPECT_EQ(line->text(), "kept");
}

class ProgramDataPathTest : public TemplateWindowTest {
protected:
    // The window is shown before it is returned because a child widget counts as visible only when
    // its window is. The caller owns the dialog, and the title "Ford Falcon" is the text that
    // tests look for in its information label.
    std::unique_ptr<frmProgramDataPath> open(const char* code, const QString& mode,
                                             const QString& file) {
        auto dialog = std::make_unique<frmProgramDataPath>(row(code), file);
        dialog->openFor(mode, file, "Ford Falcon");
        dialog->show();
        return dialog;
    }
};

// A record without an album row has its caption boxes disabled: a double-click
// there opens no memo box, whose text would have no row to be saved in.
TEST(AlbumCaptions, OnlyAnEnabledCaptionBoxOpensTheMemoBox) {
    DataControl album;
    AlbumPage page(&album);
    page.show();
    int opened = 0;
    QObject::connect(&page, &AlbumPage::captionDoubleClicked, [&opened] { ++opened; });
    page.txtCaption[0]->setEnabled(false);
    QTest::mouseDClick(page.txtCaption[0], Qt::LeftButton);
    EXPECT_EQ(opened, 0);
    page.txtCaption[0]->setEnabled(true);
    // The same box and the same double-click now count, which proves that the zero above came from
    // the disabled state and not from a click that missed.
    QTest::mouseDClick(page.txtCaption[0], Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

// The spaces at the ends of captions and tips are part of the expected text, and the & in "&Apply"
// marks its shortcut key.
TEST_F(ProgramDataPathTest, CarriesTheRecordProgramsCaptionsAndTips) {
    auto dialog = open("MV", "Vehicle Picture", "");
    EXPECT_EQ(dialog->objectName(), "frmVehicleDataPath");
    EXPECT_EQ(dialog->windowTitle(), "Vehicle Picture");
    const struct {
        QToolButton* button;
        const char* caption;
        const char* tip;
    } buttons[] = {
        {dialog->cmdSearch, "Search", " Search for a Picture "},
        {dialog->cmdAutoSearch, "Auto Search",
         " Provided you have not renamed the file this option will search for the file listed "
         "above "},
        {dialog->cmdTransfer, " Copy ",
         " Transfer the Selected Picture File to the Velmo Reminder Folder "},
        {dialog->cmdInfo, "Info", " Displays or Closes Information "},
        {dialog->cmdRemove, "Remove", "Remove this picture "},
        {dialog->cmdApply, "&Apply", " Apply this picture selection "},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), b.tip);
    }
    EXPECT_EQ(dialog->cmdColor->toolTip(), " Change Page Colour ");
    EXPECT_FALSE(dialog->cmdAutoSearch->isEnabled()); // no file to look for
    EXPECT_EQ(dialog->lblInfo->text(), "Ford Falcon");
    EXPECT_TRUE(dialog->lblInfo->isVisible());
    // Auto Search needs a file name, not an existing file: gone.jpg is not in the folder, yet the
    // button is enabled.
    EXPECT_TRUE(open("MV", "Vehicle Picture", folder.file("gone.jpg"))->cmdAutoSearch->isEnabled());
}

// Without a picture to preview, the empty picture box stays below the two
// paths, and the window has no header strip of the hub's picture dialog.
TEST_F(ProgramDataPathTest, TheEmptyPictureBoxLeavesThePathsInSight) {
    // No file is given, and "Picture" is not a mode of these rows, so the bare layout is measured
    // for three different programs.
    for (const char* code : {"MV", "O", "Q"}) {
        auto dialog = open(code, "Picture", "");
        EXPECT_FALSE(dialog->panInfo1->isVisible()) << code;
        for (const QLabel* label : {dialog->lblTitle[0], dialog->lblTitle[1],
                                    dialog->lblCurrentPath, dialog->lblSelectedPath})
            EXPECT_FALSE(dialog->picImage->geometry().intersects(label->geometry()))
                << code << " " << label->objectName().toStdString();
    }
}

TEST_F(ProgramDataPathTest, AnAlbumSlotBrowsesTheProgramFolderAndCopiesIntoItsPictureFolder) {
    // The target folder of the copy is made in advance, so the test covers the copying and not the
    // creation of the folder.
    QDir(folder.path()).mkpath("VehiclePictures");
    const QString browsed = picture("Camera/ute.jpg");
    ScriptedFileDialogs files;
    files.answers.push_back(browsed);
    // The mode is the row's slot mode followed by the slot number, here 3.
    auto dialog = open("MV", "Vehicle Other Picture 3", "");
    dialog->cmdSearch->click();
    ASSERT_EQ(files.requests.size(), 1u);
    // For an album slot the search starts in the program folder itself, not in VehiclePictures,
    // although the copy goes there.
    EXPECT_EQ(files.requests[0].folder, folder.path());
    dialog->cmdTransfer->click();
    const QString copy = folder.file("VehiclePictures/ute.jpg");
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(dialog->lblSelectedPath->text(), copy);
    dialog->close();
    EXPECT_EQ(dialog->chosenFile(), browsed); // the copy reaches the caller through Apply only
}

// The file chosen is handed back for both programs, but labels are written only where the row
// allots them. With Q and "Sport Picture 4", album label 4 gets the path and the other nine and
// the picture label keep "before". With MV, no label changes.
TEST_F(ProgramDataPathTest, ApplyWritesTheRowsModesIntoTheCallersLabels) {
    const QString chosen = picture("Golf/drive.jpg");
    const struct {
        const char* code;
        const char* mode;
        int label; // -2: none, -1: the picture label, n: album label n
    } cases[] = {
        {"Q", "Sport Picture 4", 4},
        {"Q", "Sport Picture", -1},
        {"MV", "Vehicle Other Picture 4", -2},
        {"MV", "Vehicle Picture", -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QLabel pictureLabel("before");
        std::vector<std::unique_ptr<QLabel>> owned;
        std::vector<QLabel*> album;
        // Ten labels match Q's ten slots. One list owns them and the other passes plain pointers,
        // so the owning list must outlive the dialog's use of them.
        for (int i = 0; i < 10; ++i) {
            owned.push_back(std::make_unique<QLabel>("before"));
            album.push_back(owned.back().get());
        }
        auto dialog = open(c.code, c.mode, chosen);
        // The labels have to be known before Apply is clicked, because that click writes into
        // them.
        dialog->setAllotLabels(&pictureLabel, album);
        dialog->cmdApply->click();
        EXPECT_EQ(dialog->chosenFile(), chosen);
        EXPECT_EQ(pictureLabel.text(), c.label == -1 ? chosen : "before");
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(album[i]->text(), i == c.label ? chosen : "before") << i;
    }
    // A missing file comes back as the no-picture file.
    auto dialog = open("Q", "Sport Picture", folder.file("gone.jpg"));
    // No labels were set on this dialog, so Apply also has to work when the caller passes none.
    dialog->cmdApply->click();
    EXPECT_EQ(dialog->chosenFile(), folder.file("DefaultS.jpg"));
}

TEST_F(ProgramDataPathTest, ACatalogueApplyHandsTheSelectionToItsWindowsPictureLabel) {
    const QString jpg = picture("Books/cover.jpg");
    const QString png = picture("Books/cover.png");
    const struct {
        const char* name;
        QString selected;
        QString handed;
    } cases[] = {
        {"an existing picture", jpg, jpg},
        {"a missing file", folder.file("gone.jpg"), folder.file("DefaultS.jpg")},
        {"no selection", "", ""},
        {"a PNG picture", png, png},
    };
    // These three catalogue programs allot the picture but have no slots, so the mode comes from
    // the row and the album list is empty.
    for (const char* code : {"K", "V", "U"}) {
        const QString mode = row(code).windows.dataPath.pictureMode;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(code) + " " + c.name);
            QLabel lblPictureFile("before");
            auto dialog = open(code, mode, c.selected);
            dialog->setAllotLabels(&lblPictureFile, {});
            // click() does nothing on a disabled button, so Apply is enabled by hand to let cases
            // such as the empty selection reach its handler.
            dialog->cmdApply->setEnabled(true);
            dialog->cmdApply->click();
            // An empty selection stays empty and clears the label, while a named but missing file
            // turns into DefaultS.jpg. The PNG is passed on unchanged, although the search test
            // below shows that picking one there does not change the chosen file.
            EXPECT_EQ(dialog->chosenFile(), c.handed);
            EXPECT_EQ(lblPictureFile.text(), c.handed);
        }
    }
}

TEST_F(ProgramDataPathTest, ACatalogueSearchStartsInItsPictureFolderAndPreviewsOnlyItsKinds) {
    const QString kept = picture("old.jpg");
    // A one-pixel GIF, which the picture library reads but does not write.
    const QString gif = writeFile(
        "y.GIF",
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw=="));
    // An answer without a value is a cancelled dialog. The mixed case in x.Jpg and y.GIF checks
    // that the extension is matched without regard to case.
    const struct {
        const char* name;
        QString current;
        std::optional<QString> answer;
        QString startFolder; // empty: opens on the current file
        QString selected;
        bool copyShown;
        QString handed; // the chosen file after the search
    } cases[] = {
        {"no picture yet", "", picture("a/x.Jpg"), folder.file("BookPictures"),
         folder.file("a/x.Jpg"), true, folder.file("a/x.Jpg")},
        {"a gone picture", folder.file("gone.jpg"), gif, folder.file("BookPictures"), gif, true,
         gif},
        {"an existing picture", kept, picture("a/z.png"), "", folder.file("a/z.png"), false, kept},
        {"a cancel", kept, std::nullopt, "", kept, true, kept},
        {"a pattern", kept, QString("*.jpg"), "", "", false, kept},
        {"a missing name", kept, folder.file("typed.jpg"), "", folder.file("typed.jpg"), false,
         kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFileDialogs files;
        files.answers.push_back(c.answer);
        auto dialog = open("K", "Book Picture", c.current);
        dialog->cmdSearch->click();
        ASSERT_EQ(files.requests.size(), 1u);
        // Both paths are cleaned so that a trailing slash or a doubled separator does not count as
        // a difference.
        EXPECT_EQ(QDir::cleanPath(files.requests[0].folder), QDir::cleanPath(c.startFolder));
        EXPECT_EQ(files.requests[0].filter, "Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
        // The selected path and the chosen file can part ways. After picking z.png the label shows
        // it, but Copy is hidden and the chosen file is still old.jpg. The pattern "*.jpg" even
        // empties the label and still leaves the chosen file alone.
        EXPECT_EQ(dialog->lblSelectedPath->text(), c.selected);
        EXPECT_EQ(dialog->cmdTransfer->isVisible(), c.copyShown);
        EXPECT_EQ(dialog->chosenFile(), c.handed);
        // A previewed picture becomes the chosen file during the search itself, and closing
        // without Apply does not take it back. A caller therefore cannot tell from chosenFile()
        // alone whether Apply was used.
        dialog->reject(); // closed without Apply: the record keeps its picture
        EXPECT_EQ(dialog->chosenFile(), c.handed);
    }
}

// The volume order decides, not the depth: c/ is empty, d/ has the file one folder down and e/ has
// it at the top, and the one in d/ wins. The copy under net/, given in the second list, must not
// be the result.
TEST_F(ProgramDataPathTest, AutoSearchGoesOverEveryLocalVolumeInOrder) {
    const QString c = folder.file("c/"), d = folder.file("d/"), e = folder.file("e/");
    const QString first = picture("d/Pics/truck.jpg");
    picture("e/truck.jpg");
    QDir(folder.path()).mkpath("c");
    FakeVolumes volumes({c, d, e}, {folder.file("net/")});
    picture("net/truck.jpg");

    // Just the file name of the old path matters. It is cut out of a Windows path with
    // backslashes, so truck.jpg is looked for and C:\Old is ignored.
    auto dialog = open("MV", "Vehicle Picture", "C:\\Old\\truck.jpg");
    dialog->cmdAutoSearch->click();
    EXPECT_FALSE(dialog->fraAutoSearch->isVisible());
    // The find takes effect at once: it is the chosen file and the current path before Apply is
    // clicked.
    EXPECT_EQ(dialog->chosenFile(), first);
    EXPECT_EQ(dialog->lblCurrentPath->text(), first);
    EXPECT_TRUE(dialog->cmdApply->isEnabled());

    // Nothing found: the message; nothing to look for: nothing changes.
    auto missing = open("MV", "Vehicle Picture", folder.file("gone.jpg"));
    missing->cmdAutoSearch->click();
    EXPECT_EQ(missing->txtCaption->toPlainText(), " Sorry Picture Not Found ");
    EXPECT_TRUE(missing->txtCaption->isVisible());
    // A path that ends in a slash has no file name, so there is neither a search nor a "Sorry"
    // message, and the selected path stays as it was.
    auto bare = open("MV", "Vehicle Picture", folder.path() + "/");
    bare->cmdAutoSearch->click();
    EXPECT_FALSE(bare->txtCaption->isVisible());
    EXPECT_EQ(bare->lblSelectedPath->text(), folder.path() + "/");
}

TEST_F(ProgramDataPathTest, EscapeAsksAndOnlyYesStopsTheSearchSilently) {
    const QString c = folder.file("c/");
    const QString found = picture("c/Deep/truck.jpg");
    FakeVolumes volumes({c});
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        ScriptedDialogs dialogs;
        dialogs.answer(answer);
        auto dialog = open("MV", "Vehicle Picture", "/old/truck.jpg");
        // The click runs the whole search before it returns, so the key press is queued in advance
        // and meets the search when it handles events. Qt takes ownership of the posted event and
        // deletes it.
        QCoreApplication::postEvent(
            qApp, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        dialog->cmdAutoSearch->click();
        // One key press leads to one question, also after No, when the search goes on.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to stop processing?");
        // After No the search continues and finds c/Deep/truck.jpg; after Yes the old path stays.
        EXPECT_EQ(dialog->lblCurrentPath->text(), answer == vbNo ? found : "/old/truck.jpg");
        EXPECT_FALSE(dialog->txtCaption->isVisible()); // no "Sorry" after a stop
    }
}

TEST_F(ProgramDataPathTest, InfoShowsThePickerHelpInTheProgramsInformationWindow) {
    // The picker's help has its own file, and the row's INFOVEHICLE.RTF is not written here. The
    // title still comes from the vehicle row.
    writeFile("INFOFILEPATH.RTF", "{\\rtf1 Choosing a picture\\par}");
    auto dialog = open("MV", "Vehicle Picture", "");
    QString title;
    const QString shown = RunClosingModal([&] { dialog->cmdInfo->click(); },
                                          [&](QWidget& w) { title = w.windowTitle(); });
    EXPECT_EQ(shown, "frmProgramInfo");
    EXPECT_EQ(title, "VEHICLE INFORMATION");
}

TEST_F(ProgramDataPathTest, TheSlideShowShowsTheVehiclesExistingPicturesInSlotOrder) {
    const QString a = picture("a.jpg"), b = picture("b.jpg"), c = picture("c.jpg");
    // Five slots give three slides, since the missing file and the empty slot are left out. The
    // order is the position in the row, not the number given to the slot: 3, 2 and 9 appear as
    // "third", "first" and "second".
    addRow(9, {Slot::make(c, 3, "third"), Slot::make(folder.file("gone.jpg"), 1),
               Slot::make(a, 2, "first"), Slot{}, Slot::make(b, 9, "second")});
    CurrentRecordID = 0; // the vehicle's slide show takes the ID it is given
    frmProgramDataPath dialog(row("MV"), a);
    dialog.show();
    dialog.GetSlideShowFiles(nullptr, 9);
    EXPECT_EQ(dialog.lblNum->text(), "1/3");
    EXPECT_EQ(dialog.txtCaption->toPlainText(), "third");
    EXPECT_TRUE(dialog.Timer1->isActive());
    // The button is enabled by hand because a click on a disabled one has no effect.
    dialog.cmdPrevious->setEnabled(true);
    dialog.cmdPrevious->click();
    // Going back from the first slide wraps round to the last. Stepping by hand also stops the
    // timer, so the slides no longer advance by themselves.
    EXPECT_EQ(dialog.lblNum->text(), "3/3");
    EXPECT_EQ(dialog.txtCaption->toPlainText(), "second");
    EXPECT_FALSE(dialog.Timer1->isActive());

    frmProgramDataPath empty(row("MV"), a);
    empty.show();
    // Record 10 has no album row, so the message appears in place of a slide and the timer does
    // not start.
    empty.GetSlideShowFiles(nullptr, 10);
    EXPECT_EQ(empty.txtCaption->toPlainText(), "NO PICTURES TO VIEW");
    EXPECT_FALSE(empty.Timer1->isActive());
}

class PictureOverviewTest : public TemplateWindowTest {};

// A picture is scaled down to fit the row's image size and keeps its proportions, but is not
// enlarged. At 140, 300 by 200 becomes 140 by 93 and 100 by 60 stays as it is; at 80 they become
// 80 by 53 and 80 by 48.
TEST_F(PictureOverviewTest, ShowsTheRecordsPicturesAtTheRowsSizes) {
    const QString wide = picture("wide.jpg", {300, 200});
    const QString small = picture("small.jpg", {100, 60});
    addRow(5, {Slot::make(wide, 1), Slot::make(small, 2), Slot::make(wide, 3)});
    // A second album row for the same record, with a gap in the middle. The overview has to join
    // both rows and skip the gap: 3 + 2 = 5 pictures.
    addRow(5, {Slot::make(small, 4), Slot{}, Slot::make(wide, 5)});
    const struct {
        const char* code;
        const char* name;
        const char* caption;
        const char* viewer;
        int frame;
        QSize wideShown;
        QSize smallShown;
        bool panel;
    } cases[] = {
        {"MV",
         "Ford Falcon",
         "View All Pictures - Ford Falcon",
         "frmProgramDataPath",
         150,
         {140, 93},
         {100, 60},
         false},
        {"Q", "", "Thumbnail View", "frmDataPath", 90, {80, 53}, {80, 48}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The category is switched before the pictures for Q are added. Q then shows its own three
        // and not the vehicle's five as well.
        CurrentCategory = c.code;
        const OverviewValues& values = row(c.code).windows.overview;
        if (QString(c.code) == "Q")
            addRow(5, {Slot::make(wide, 1), Slot::make(small, 2), Slot::make(wide, 3)});
        const auto view = ProgramPictureSort(row(c.code), 5, c.name);
        EXPECT_EQ(view->objectName(), values.window);
        EXPECT_EQ(view->windowTitle(), c.caption);
        // Opening the overview also sets the global record ID, which later code can read.
        EXPECT_EQ(CurrentRecordID, 5);
        ASSERT_EQ(view->cellPictures.size(), QString(c.code) == "Q" ? 3u : 5u);
        const auto* first = static_cast<QLabel*>(view->cellPictures[0]);
        EXPECT_EQ(first->pixmap().size(), c.wideShown);
        // The label has the frame size, not the picture size, so a smaller picture sits centred in
        // it.
        EXPECT_EQ(first->size(), QSize(c.frame, c.frame));
        EXPECT_EQ(first->alignment(), Qt::AlignCenter);
        EXPECT_EQ(static_cast<QLabel*>(view->cellPictures[1])->pixmap().size(), c.smallShown);
        // The number labels are found by their opening bracket, and there must be as many as
        // pictures. For MV, "(5) " shows that the numbers reach into the second album row.
        QStringList numbers;
        for (const QLabel* label : view->findChildren<QLabel*>())
            if (label->text().startsWith('('))
                numbers << label->text();
        EXPECT_EQ(numbers.size(), int(view->cellPictures.size()));
        EXPECT_TRUE(numbers.contains("(5) ") || QString(c.code) == "Q");
        ASSERT_NE(view->lblInfo, nullptr);
        EXPECT_EQ(view->lblInfo->text(), values.note);
        // The note label exists for both programs, but the panel pointer is set only where the row
        // asks for a panel.
        EXPECT_EQ(view->panInfo != nullptr, c.panel);

        // A left press shows the picture in the program's dialog as a viewer.
        view->show();
        QString viewed;
        // The press blocks while the viewer is open, so its path is read in the second callback.
        // The cast uses the base class because the viewer is frmProgramDataPath for MV and
        // frmDataPath for Q.
        const QString shown = RunClosingModal(
            [&] { QTest::mousePress(view->cellPictures[0], Qt::LeftButton); },
            [&](QWidget& w) { viewed = static_cast<frmDataPath&>(w).lblCurrentPath->text(); });
        EXPECT_EQ(shown, c.viewer);
        EXPECT_EQ(viewed, wide);
    }
}

// Shows each window on the screen and saves the screen, when asked to.
TEST_F(PictureOverviewTest, ScreenshotsOfTheTemplateWindows) {
    // The variable names an existing folder for the images; saving does not create it. When it is
    // empty the test is skipped.
    const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "no folder for screenshots";
    // The whole screen is grabbed, not the window alone, so open menus are caught too. The window
    // is therefore raised first and given 400 ms to be painted.
    const auto save = [&](QWidget& window, const char* name) {
        window.show();
        window.raise();
        window.activateWindow();
        QTest::qWait(400);
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/" + name + ".png");
    };
    const QString car = picture("VehiclePictures/car.jpg", {640, 400});
    const QString side = picture("side.jpg", {300, 200});
    addRow(5, {Slot::make(car, 1, "Front"), Slot::make(side, 2, "Side"), Slot::make(car, 3)});
    addRow(5, {Slot::make(side, 4), Slot::make(car, 5)});

    frmProgramDataPath dialog(row("MV"), car);
    dialog.openFor("Vehicle Other Picture 3", car, "Ford Falcon");
    save(dialog, "datapath-file");
    dialog.close();

    frmProgramDataPath slides(row("MV"), car);
    slides.setWindowTitle("Slide Show - Ford Falcon");
    slides.Picture1->show();
    slides.GetSlideShowFiles(nullptr, 5);
    // Without this stop the slide could change during the wait before the grab.
    slides.Timer1->stop();
    save(slides, "datapath-slides");
    slides.close();

    frmProgramInfo info(row("MV").windows.info.front());
    info.txtInfo->setHtml("<h3>Vehicle</h3><p>Keep each vehicle's purchase, service and "
                          "<i>pictures</i> here.</p>");
    info.resize(700, 300);
    info.show();
    QTest::qWait(300);
    // The format menu is left open on purpose so that the next image includes it, and is hidden
    // before the window closes.
    QTest::mouseClick(info.txtInfo->viewport(), Qt::RightButton, {}, {60, 60});
    save(info, "info-menu");
    info.mnuFormat->hide();
    info.close();

    QLineEdit caption("Front view, after the respray");
    frmProgramEdit edit(&caption);
    save(edit, "memo");
    edit.close();

    const auto overview = ProgramPictureSort(row("MV"), 5, "Ford Falcon");
    overview->resize(800, 500);
    save(*overview, "overview");
    overview->close();
    // The vehicle overview is finished by now. The switch must come before the new row so that the
    // pictures go to Q's album.
    CurrentCategory = "Q";
    addRow(5, {Slot::make(side, 1), Slot::make(car, 2)});
    const auto thumbnails = ProgramPictureSort(row("Q"), 5, "");
    thumbnails->resize(600, 400);
    save(*thumbnails, "thumbnails");
}

} // namespace
