/*
 * Tests the note window, which keeps its text in Jotter.txt and its place, in twips, in the
 * settings file. Closing the window saves both and constructing one loads them, so many tests
 * close one window and check what a second one shows. The rest cover unusual stored values, a
 * settings file that cannot be written, and the ways the main window and the format menu work with
 * the note.
 */
#include "HubFixture.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/frmJotter.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBlock>

#include <cerrno>

namespace {

class Jotter : public HubFixture {
protected:
    QString jotterFile() const { return folder_.file("Jotter.txt"); }
    // Clearing first makes repeated calls leave the same text, "Buy milk today", in which only the
    // last word is bold and red.
    static void typeBoldAndRed(RichTextBox& box) {
        box.clear();
        QTextCursor cursor(box.document());
        QTextCharFormat plain;
        cursor.insertText("Buy milk ", plain);
        QTextCharFormat loud;
        loud.setFontWeight(QFont::Bold);
        loud.setForeground(QColor(255, 0, 0));
        cursor.insertText("today", loud);
    }
    static QTextCharFormat formatOf(const RichTextBox& box, const QString& word) {
        const int at = box.toPlainText().indexOf(word);
        QTextCursor cursor(box.document());
        // A cursor reports the format of the character before it, so it is placed one past the
        // word's first letter: "today" starts at 9 and is read from 10. The word must be in the
        // text.
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    }
};

TEST_F(Jotter, FirstUseCreatesAnEmptyFileAndTakesTheDefaultPlace) {
    frmJotter jotter;
    EXPECT_TRUE(QFile::exists(jotterFile()));
    EXPECT_EQ(QFile(jotterFile()).size(), 0);
    EXPECT_EQ(jotter.pos(), QPoint(0, 0));
    EXPECT_EQ(jotter.size(), QSize(twipsToPixels(4825), twipsToPixels(3000)));
    EXPECT_TRUE(jotter.RichTextBox1->toPlainText().isEmpty());
    EXPECT_EQ(jotter.windowTitle(),
              "Quick Note Jotter - use you right mouse to select display options ");
}

// Height and width are raised separately, to 3000 and 4825 twips. "4500 twips" counts as 4500,
// while "tall" and an empty value hold no number and end at the minimum.
TEST_F(Jotter, StoredMeasuresBelowTheMinimumAreRaised) {
    struct Case {
        const char* height;
        const char* width;
        double expectedHeight;
        double expectedWidth;
    };
    const Case cases[] = {
        {"2000", "6000", 3000, 6000},
        {"3000", "4825", 3000, 4825},
        {"4500 twips", "4000", 4500, 4825},
        {"tall", "", 3000, 4825},
    };
    for (const Case& c : cases) {
        setting("JotterHEIGHT", c.height);
        setting("JotterWIDTH", c.width);
        setting("JotterXLOCATION", "150");
        setting("JotterYLOCATION", "300");
        frmJotter jotter;
        EXPECT_EQ(jotter.size(),
                  QSize(twipsToPixels(c.expectedWidth), twipsToPixels(c.expectedHeight)))
            << c.height << " " << c.width;
        // There are 15 twips to a pixel, so 150 and 300 become 10 and 20.
        EXPECT_EQ(jotter.pos(), QPoint(10, 20));
        jotter.close();
        EXPECT_EQ(setting("JotterHEIGHT"), QString::number(c.expectedHeight));
        // 4825 is not a whole number of pixels, so the width of a window nobody resized cannot be
        // written back from its pixel size: 321 pixels would give 4815 and 322 would give 4830.
        EXPECT_EQ(setting("JotterWIDTH"), QString::number(c.expectedWidth));
        EXPECT_EQ(setting("JotterXLOCATION"), "150");
    }
}

TEST_F(Jotter, BoldAndColourSurviveClosingAndReopening) {
    setting("Tips", "True"); // the settings file exists
    {
        frmJotter jotter;
        typeBoldAndRed(*jotter.RichTextBox1);
        jotter.resize(400, 300);
        jotter.close();
        EXPECT_EQ(setting("JotterWIDTH"), QString::number(pixelsToTwips(400)));
    }
    EXPECT_TRUE(QFile(jotterFile()).open(QIODevice::ReadOnly));
    QFile file(jotterFile());
    file.open(QIODevice::ReadOnly);
    // The saved file has to be rich text, since plain text would lose the bold and the colour.
    EXPECT_TRUE(file.readAll().startsWith("{\\rtf"));

    frmJotter again;
    EXPECT_EQ(again.RichTextBox1->toPlainText(), "Buy milk today");
    EXPECT_EQ(formatOf(*again.RichTextBox1, "today").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*again.RichTextBox1, "today").foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(formatOf(*again.RichTextBox1, "milk").fontWeight(), QFont::Bold);
    // 400 by 300 pixels is 6000 by 4500 twips, above both minimums, so the size comes back
    // unchanged.
    EXPECT_EQ(again.size(), QSize(400, 300));
}

// Nothing has called setting here, so there is no settings file, and closing the note must not
// create one.
TEST_F(Jotter, WithoutASettingsFileTheNoteIsSavedAndNoKeysWritten) {
    frmJotter jotter;
    typeBoldAndRed(*jotter.RichTextBox1);
    jotter.close();
    EXPECT_FALSE(QFile::exists(SettingsFilePath));
    EXPECT_GT(QFile(jotterFile()).size(), 0);
}

TEST_F(Jotter, ARefusedPlaceIsToldOnceAndTheNoteStillCloses) {
    setting("Tips", "True"); // the settings file exists
    frmJotter jotter;
    jotter.show();
    jotter.close(); // a place kept: nothing told before
    ScriptedDialogs dialogs;
    // Taken after the successful close above, so the comparison at the end covers just the two
    // refused saves.
    const QByteArray before = wholeFileBytes(SettingsFilePath);
    {
        const FailingCommit refused(FailingCommit::Call::Sync, EIO, "ZQM.ini");
        // Two different widths give each close a new place to save. Both saves fail, yet a single
        // message is expected and the window is hidden each time.
        for (int width : {400, 420}) {
            jotter.show();
            typeBoldAndRed(*jotter.RichTextBox1);
            jotter.resize(width, 300);
            jotter.close();
            EXPECT_FALSE(jotter.isVisible());
        }
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "The settings could not be saved to\r\n" +
                                              SettingsFilePath + "\r\nInput/output error");
    EXPECT_EQ(wholeFileBytes(SettingsFilePath), before);
    // The refused settings do not hold back the note: a new window reads the text typed before the
    // failed saves.
    EXPECT_EQ(frmJotter().RichTextBox1->toPlainText(), "Buy milk today");
}

TEST_F(Jotter, AFileThatIsNotRichTextReadsAsPlainText) {
    QFile file(jotterFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just a line\n");
    file.close();
    frmJotter jotter;
    EXPECT_EQ(jotter.RichTextBox1->toPlainText(), "just a line\n");
}

TEST_F(Jotter, TheMainWindowSavesAnOpenJotterWhenItCloses) {
    createMainDatabase();
    frmMain w;
    auto* cmdJotter = w.findChild<StatusPanel*>("cmdJotter");
    ASSERT_NE(cmdJotter, nullptr);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(cmdJotter, &enter); // the mouse over the button opens it
    auto* jotter = w.findChild<frmJotter*>();
    ASSERT_NE(jotter, nullptr);
    w.ShowJotter(); // open already: the same window comes forward
    EXPECT_EQ(w.findChildren<frmJotter*>().size(), 1);
    typeBoldAndRed(*jotter->RichTextBox1);
    // The test never closes the note itself, so the text read below can only have been saved by
    // the main window's closing.
    w.close();
    frmJotter reopened;
    EXPECT_EQ(reopened.RichTextBox1->toPlainText(), "Buy milk today");
}

TEST_F(Jotter, ARightClickPopsUpTheFormatMenuWithoutTheRecipeItem) {
    // "R" is the recipes code, the category in which the recipe item would be wanted; the note has
    // to hide the item even then.
    CurrentCategory = "R";
    frmJotter jotter;
    jotter.show();
    // The text box scrolls, so mouse events go to its viewport and not to the box itself.
    QTest::mouseRelease(jotter.RichTextBox1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    frmModuleInformation& owner = FormatMenuOwner();
    EXPECT_FALSE(owner.mnuRecipeIngredient->isVisible());
    EXPECT_TRUE(owner.mnuFormat->isVisible());
    // The format menu belongs to a shared owner and would stay open beyond this test.
    owner.mnuFormat->close();
    typeBoldAndRed(*jotter.RichTextBox1);
    jotter.grab().save(qEnvironmentVariable("VELMO_SCREENSHOTS", QDir::tempPath()) + "/jotter.png");
}

} // namespace
