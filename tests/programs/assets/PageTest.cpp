/*
 * Checks the HTML page made from the item on screen. One test clicks the view button and compares
 * the written file with a stored copy, one blocks the file name to force the failure path, and the
 * last calls InventoryPageLines directly, where the picture and notes rules can be tried without a
 * window. A recording launcher stands in for the browser, so a test sees what would have been
 * opened.
 */
#include "tests/programs/assets/AssetsFixture.h"

#include "programs/assets/InventoryRules.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "tests/support/Golden.h"
#include "tests/support/TestPictures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class InventoryPageTest : public InventoryWindowFixture {};

TEST_F(InventoryPageTest, TheViewWritesTheItemOnScreenEscapedAndOpensIt) {
    const QString picture = folder_.file("fridge.jpg");
    SaveTestPicture(picture, QSize(400, 300));
    // The name carries the characters HTML gives a meaning to, plus an accented letter, so the
    // stored page shows both escaping and encoding.
    addItem({{"ITEM", "Fridge <&\"> été"},
             {"CATEGORY", "Kitchen"},
             {"MAKE", "ACME"},
             {"MODEL", "X1"},
             {"SERIALNUM", "S-9"},
             {"FILENAME", picture}});
    frmInventory& w = open();
    RecordingLauncher launcher;
    // The notes are typed but not saved; the page has to take them from the screen.
    w.txtNotes->setPlainText("First line\nSecond line\n");
    // The fitted size is shared global state that the page reads, so it must be set before the
    // click. It keeps the picture's 4 to 3 shape.
    FittedPictureWidth = 3000;
    FittedPictureHeight = 2250;
    w.cmdView->click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].toLocalFile(), folder_.file("PROFILE.HTML"));
    expectGolden(neutralFileText(folder_.path(), "PROFILE.HTML"),
                 "tests/programs/assets/golden/PROFILE.HTML");
}

TEST_F(InventoryPageTest, AnUnwritablePageIsNamed) {
    addItem({{"ITEM", "Fridge"}});
    frmInventory& w = open();
    RecordingLauncher launcher;
    // A folder that is not empty takes the page's name, so the file can neither be created nor put
    // in its place.
    ASSERT_TRUE(QDir().mkpath(folder_.file("PROFILE.HTML") + "/in-the-way"));
    dialogs_.answer(vbOK);
    w.cmdView->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(folder_.file("PROFILE.HTML")));
    EXPECT_TRUE(launcher.opened.empty());
}

TEST(InventoryPageLines, ThePictureLineAndTheNotesLines) {
    TempProgramFolder folder;
    // DefaultS.jpg is looked for in the program folder, so that must point at the temporary one.
    // The file really exists there, which shows that it is left out for its name and not for being
    // absent.
    setProgramFolder(folder.path());
    const QString picture = folder.file("p.jpg");
    SaveTestPicture(picture, QSize(40, 30));
    SaveTestPicture(folder.file("DefaultS.jpg"), QSize(40, 30));
    const struct {
        const char* name;
        QString pictureFile;
        const char* notes;
        bool pictureLine;
        int notesLines;
    } cases[] = {
        {"a picture, one line", picture, "one", true, 1},
        {"no-picture file", folder.file("DefaultS.jpg"), "one\r\ntwo", false, 2},
        {"a missing file", folder.file("gone.jpg"), "\r\n", false, 1},
        {"no picture, notes ending in a break", "", "one\r\ntwo\r\n", false, 2},
        {"empty notes", "", "", false, 0},
    };
    for (const auto& c : cases) {
        InventoryPage page;
        page.pictureFile = c.pictureFile;
        page.notes = c.notes;
        page.fittedWidth = 3000;
        page.fittedHeight = 2250;
        const QStringList lines = InventoryPageLines(page);
        EXPECT_EQ(lines.first().startsWith("<p><img"), c.pictureLine) << c.name;
        if (c.pictureLine) {
            // The fitted size is divided by ten for the page: 3000 by 2250 becomes 300 by 225.
            EXPECT_TRUE(lines.first().contains(" width=300 height=225 ")) << c.name;
        }
        const qsizetype notesAt = lines.indexOf("<address align='left'><span style='font-style: "
                                                "normal'><b>NOTES</b>");
        // From the heading on, six lines are fixed and the rest are notes: with the heading at
        // index 10 in a list of 18, two are left. A break at the very end opens no further line,
        // so "one\r\ntwo\r\n" counts 2, a lone break 1 and an empty text 0.
        EXPECT_EQ(lines.size() - notesAt - 3 - 3, c.notesLines) << c.name;
    }
}

} // namespace
