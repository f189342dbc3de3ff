/*
 * Exercises the formatting menu on a rich-text box, and the information window that shows a text.
 * The menu commands are triggered as a user would, and their effect is read from the box, the
 * clipboard or the global ingredient lists. Clipboard, active window, CurrentCategory and those
 * lists are shared by the whole process, so the tests set the state they depend on first.
 */
#include "shared/library/frmModuleInformation.h"

#include "platform/forms/CommonDialogs.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/Doubles.h"
#include "tests/support/ModalWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window with a rich-text box holding "Hello brave world", "brave" selected and focused.
class FormatMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window owns the box and deletes it, so the fixture never does.
        box = new RichTextBox(&window);
        box->setPlainText("Hello brave world");
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        // "Hello " takes positions 0 to 5, so 6 to 11 covers the five letters of "brave".
        select(6, 11);
        QApplication::clipboard()->clear();
    }
    // The first setPosition moves the anchor too; the second keeps it and so spans the selection.
    // textCursor() returns a copy, which has to be set back to take effect.
    void select(int from, int to) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }
    frmModuleInformation& menu() { return FormatMenuOwner(); }

    QWidget window;
    RichTextBox* box = nullptr;
};

TEST_F(FormatMenuTest, ClipboardCommandsActOnTheFocusedControl) {
    menu().mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "brave");
    menu().mnuCut->trigger();
    // Cutting the word leaves both blanks, with the cursor between them, which is where the paste
    // below inserts its text.
    EXPECT_EQ(box->toPlainText(), "Hello  world");

    // Offers the same words as HTML and as plain text; the paste must take the plain one, so no
    // bold may arrive. The clipboard takes ownership of the object.
    auto* rich = new QMimeData;
    rich->setHtml("<b>bold</b> text");
    rich->setText("bold text");
    QApplication::clipboard()->setMimeData(rich);
    menu().mnuPaste->trigger();
    EXPECT_EQ(box->toPlainText(), "Hello bold text world");
    EXPECT_FALSE(box->toHtml().contains("font-weight:700"));

    ScriptedDialogs dialogs;
    auto* picture = new QMimeData;
    // An image without text is refused with a message, and the box keeps its text.
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    menu().mnuPaste->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Clipboard contains unknown data type!");
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_EQ(box->toPlainText(), "Hello bold text world");

    menu().mnuClear->trigger();
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST_F(FormatMenuTest, ACancelledFontOrColourDialogChangesNothing) {
    ScriptedCommonDialogs dialogs;
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontFamilies({"Liberation Serif"});
    // With "brave" still selected, the format goes onto those letters and not just onto text typed
    // later.
    box->mergeCurrentCharFormat(red);
    frmModuleInformation fresh;
    fresh.mnuFontColour->trigger();
    fresh.mnuFontGeneral->trigger();
    // Selects the "r" inside "brave", where the red serif format would show a change.
    select(7, 8);
    EXPECT_EQ(box->textCursor().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(box->textCursor().charFormat().fontFamilies().toStringList().value(0),
              "Liberation Serif");
    // Shows that this menu does reach the box, so the unchanged colour and font above come from
    // the cancelled dialogs.
    fresh.mnuFontBold->trigger();
    EXPECT_EQ(box->textCursor().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(FormatMenuTest, RecipeIngredientsSplitEachLineIntoAmountMeasureAndName) {
    // The three lists stay in step by line: the blank second line adds an empty entry to each. "3
    // eggs" has an amount but no measure, and "Salt" is just a name.
    box->setPlainText("2 cups plain flour\n\n3 eggs\nSalt");
    box->selectAll();
    menu().mnuRecipeIngredient_Click();
    EXPECT_EQ(IngredientAmounts, (QStringList{"2", "", "3", ""}));
    EXPECT_EQ(IngredientMeasures, (QStringList{"cups", "", "", ""}));
    EXPECT_EQ(IngredientNames, (QStringList{"plain flour", "", "eggs", "Salt"}));

    // A selection of blanks is ignored, so the four names from the first call are still there.
    box->setPlainText("   ");
    box->selectAll();
    menu().mnuRecipeIngredient_Click();
    EXPECT_EQ(IngredientNames.size(), 4);
}

TEST(InformationWindowTest, RightClickCopiesTheWholePlainTextAndTheRecipeItemFollowsTheCategory) {
    CurrentCategory = "R";
    // The category is read while the window is built, so it has to be set before the constructor
    // runs.
    frmModuleInformation recipes;
    EXPECT_TRUE(recipes.mnuRecipeIngredient->isVisible());
    CurrentCategory = "P";
    frmModuleInformation viewer;
    EXPECT_FALSE(viewer.mnuRecipeIngredient->isVisible());
    EXPECT_EQ(viewer.windowTitle(), "CONTACTS INFORMATION");
    viewer.txtInfo->setHtml("<b>Bold</b> and plain");
    viewer.show();
    // In a text edit the viewport receives the mouse events, so the click is sent there and not to
    // the edit itself.
    QTest::mouseClick(viewer.txtInfo->viewport(), Qt::RightButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Bold and plain");
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
}

// Opened while no window of the program is active (another one has just
// closed), the viewer still belongs to the program's window: a modal window
// with no owner can end up behind the window it blocks.
TEST(InformationWindowTest, TheViewerBelongsToTheProgramsWindowWhenNoneIsActive) {
    QTemporaryDir folder;
    QFile file(folder.filePath("INFO.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Help text");
    file.close();
    QWidget main;
    main.resize(600, 400);
    main.show();
    {
        // Shown after main and destroyed at the end of the block, which leaves main open but not
        // active.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
    }
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* owner = nullptr;
    QSize size;
    // The viewer exists just while the modal call runs, so its parent and size are copied out in
    // the callback and compared afterwards.
    RunClosingModal([&] { ShowInformationFile(file.fileName()); },
                    [&](QWidget& viewer) {
                        owner = viewer.parentWidget();
                        size = viewer.size();
                    });
    EXPECT_EQ(owner, &main);
    EXPECT_EQ(size, QSize(540, 200));
}

} // namespace
