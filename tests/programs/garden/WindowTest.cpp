/*
 * Drives a garden window over a fresh test database and reads back three things: what the window
 * shows, what the GARDEN table holds and which messages were raised. Tests add rows first and then
 * call open(), because the window reads its settings, pictures and plants from what is already
 * there. Most steps call the window's handlers directly; typed keys are used where the rule under
 * test acts on typing. Answers to questions and scripts for modal windows are set up before the
 * click that needs them, since that click does not return until the dialog is done.
 */
#include "tests/programs/garden/GardenFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/database/SampleRecords.h"
#include "shared/dialogs/frmList.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/DataPathScript.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TreeNodes.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace {

using GardenWindow = GardenWindowFixture;

// Builds the expected tree texts: A to Z, with the names put straight after the given letter. With
// {"ROSE"} and "R" the list runs Q, R, ROSE, S and has 27 entries; a letter that never matches
// leaves the plain 26.
QStringList lettersAnd(const QStringList& names, const QString& afterLetter) {
    QStringList texts;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        texts << QString(QChar(letter));
        if (afterLetter == QString(QChar(letter)))
            texts << names;
    }
    return texts;
}

// Every letter has its heading; an accented initial files under its base
// letter, a digit, a bracket or no name under "#" after "Z".
TEST_F(GardenWindow, TheTreeHasEveryLetterAndEveryCategory) {
    addPlant("Rose", "O'Hara's");
    addPlant("7 Up", "Soft");
    addPlant("(x)", "Soft");
    addPlant(QString::fromUtf8("\u00c9glantine"), "Wild");
    // Written as a raw row so that the sort name is empty while the plant name is not. The tree
    // shows this plant as an empty text, which proves that it lists sort names.
    addRow("GARDEN", {{"PlantName", "Blank"}, {"SORTNAME", ""}, {"Category", "Soft"}});
    frmGarden& window = open();
    QStringList letters = lettersAnd({"ROSE"}, "R");
    // The insertion goes before "F", so the accented name stands as the last entry under "E".
    letters.insert(letters.indexOf("F"), QString::fromUtf8("\u00c9GLANTINE"));
    EXPECT_EQ(TopLevelTexts(*window.TreeView), letters + QStringList({"#", "", "(X)", "7 UP"}));
    window.cmdCategory_Click();
    // The same window now groups by category. Only categories that have plants appear, so there
    // are three headings with their plants in name order beneath each.
    EXPECT_EQ(TopLevelTexts(*window.TreeView),
              QStringList({"O'Hara's", "ROSE", "Soft", "", "(X)", "7 UP", "Wild",
                           QString::fromUtf8("\u00c9GLANTINE")}));
}

// Each typed name is tried under both values of the case setting. A blank name becomes "Unnamed"
// and keeps that spelling even when the setting asks for capitals, so the case rule must not be
// applied to the substitute.
TEST_F(GardenWindow, UpdateAppliesTheCaseRuleAndTheBlankNameRule) {
    const struct {
        bool upper;
        QString typed;
        QString stored;
    } cases[] = {
        {true, "", "Unnamed"},
        {false, "", "Unnamed"},
        {true, "sweet pea", "SWEET PEA"},
        {false, "sweet pea", "Sweet Pea"},
    };
    for (const auto& c : cases) {
        // The setting has to be in place before the window opens and the new plant is saved.
        setting("ContactsUpperCase", c.upper ? "True" : "False");
        frmGarden& window = open();
        window.cmdNew_Click();
        EXPECT_EQ(window.cboCategory->currentText(), "UnCategorised");
        window.txtPlantName->setText(c.typed);
        window.cmdUpdate_Click();
        // The id is taken after the update, so the query reads the very row this round created and
        // not one left by an earlier round.
        const dao::Params id{dao::Value(window.currentId())};
        // Plant name and sort name must both carry the corrected text; joining them with the
        // category checks all three in one comparison.
        EXPECT_EQ(column("SELECT [PLANTNAME] & '|' & [SORTNAME] & '|' & [CATEGORY] FROM [GARDEN] "
                         "WHERE [ID]=?",
                         id),
                  QStringList{c.stored + "|" + c.stored + "|UnCategorised"})
            << c.typed.toStdString() << c.upper;
        EXPECT_TRUE(TopLevelTexts(*window.TreeView).contains(c.stored))
            << TopLevelTexts(*window.TreeView).join(",").toStdString();
        // Every round opens its own window, so this one is closed before the next round changes
        // the setting.
        window_->close();
    }
}

// The toggle depends on the text present: capitals turn to "Rose", and anything so turned goes
// back to "ROSE" on the next double click.
TEST_F(GardenWindow, DoubleClickTogglesTheNameCase) {
    addPlant("ROSE");
    frmGarden& window = open();
    window.txtPlantName_DblClick();
    EXPECT_EQ(window.txtPlantName->text(), "Rose");
    window.txtPlantName_DblClick();
    EXPECT_EQ(window.txtPlantName->text(), "ROSE");
}

TEST_F(GardenWindow, DeleteMovesOnAndAlwaysReturnsToTheLetters) {
    addPlant("Alpha");
    addPlant("Beta");
    frmGarden& window = open();
    window.cmdCategory_Click();
    // The answer is queued first because the question is asked inside the click. Refusing keeps
    // both plants, yet the tree still leaves the category mode for the letters.
    dialogs_.answer(vbNo);
    window.cmdDelete_Click();
    EXPECT_EQ(window.TreeMode, 1);
    // 28 is the 26 letter headings plus Alpha and Beta: with no plant to file under "#", that
    // heading is absent.
    EXPECT_EQ(window.TreeView->nodeCount(), 28);
    // Deleting the last plant leaves no next one to move to, so the window has to fall back to
    // Alpha.
    window.dtaGarden->MoveLast();
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(window.txtPlantName->text(), "Alpha");
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    // With the table empty there is no current plant: the id reads 0, and the name box and update
    // button are disabled so that nothing can be typed or saved without a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GARDEN]"), 0);
    EXPECT_FALSE(window.txtPlantName->isEnabled());
    EXPECT_FALSE(window.cmdUpdate->isEnabled());
    EXPECT_EQ(window.currentId(), 0);
}

// The check counts stored rows, ignoring case. Typing "rose" over the single stored "Rose" is
// still one row and stays silent; a second row "ROSE" brings the count to two and the warning
// appears once.
TEST_F(GardenWindow, TheDuplicateWarningNeedsTwoStoredNames) {
    addPlant("Rose");
    frmGarden& window = open();
    window.txtPlantName->setText("rose");
    window.CheckForDuplicates();
    EXPECT_TRUE(dialogs_.messages.empty());
    addPlant("ROSE");
    window.CheckForDuplicates();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "You already have this person Entered");
}

TEST_F(GardenWindow, TheFieldRulesTypeBackQuotesAndLimitTheCategory) {
    addPlant("Rose");
    frmGarden& window = open();
    window.txtPlantName->clear();
    window.txtPlantName->setFocus();
    // Real key clicks are needed, since the apostrophe is replaced as it is typed.
    QTest::keyClicks(window.txtPlantName, "O'Neil");
    QTest::keyClick(window.txtPlantName, Qt::Key_Return);
    EXPECT_EQ(window.txtPlantName->text(), "O`Neil");
    window.cboCategory->setEditText(QString());
    window.cboCategory->setFocus();
    // Of the 60 characters typed, 51 stay in the category box.
    QTest::keyClicks(window.cboCategory, QString(60, 'c'));
    EXPECT_EQ(window.cboCategory->currentText().size(), 51);
}

// A text longer than its field would be refused at the save: each box stops
// where its field ends and says so.
TEST_F(GardenWindow, EachBoxStopsAtItsFieldsSizeAndSaysSo) {
    addPlant("Rose");
    frmGarden& window = open();
    const struct {
        QWidget* box;
        int limit;
    } cases[] = {
        {window.txtPlantName, 255},
        {window.txtBotanicalName, 255},
        {window.txtWebsite, 255},
        {window.cboSowing, 50},
    };
    // Each text starts one short of the limit. For the plant name that is 254 characters: "y"
    // makes 255 and is accepted, "z" is refused and brings up the tip.
    for (const auto& c : cases) {
        auto* line = qobject_cast<QLineEdit*>(c.box);
        // The table mixes plain boxes and an editable combo box; for the latter the inner line
        // edit holds the text and the cursor.
        if (!line)
            line = qobject_cast<QComboBox*>(c.box)->lineEdit();
        line->setText(QString(c.limit - 1, 'x'));
        c.box->setFocus();
        // Moves the cursor to the end and drops any selection, because typing over selected text
        // would replace it and the limit would not be reached.
        line->end(false);
        QTest::keyClicks(c.box, "yz");
        EXPECT_EQ(line->text().size(), c.limit) << c.box->objectName().toStdString();
        EXPECT_EQ(QToolTip::text(), QString("This box holds at most %1 characters.").arg(c.limit));
    }
}

// The tree-mode button pressed shows the orange picture, the other the grey.
TEST_F(GardenWindow, TheTreeModeButtonsShowWhichModeIsOn) {
    addPlant("Rose", "Roses");
    // The pictures are saved before the window opens so that it can find them when it sets the
    // buttons. Each has a single colour, so one pixel from the middle of the icon tells them
    // apart.
    SaveTestPicture(folder_.file("ORANGE.BMP"), QSize(8, 8), QColor(255, 128, 0));
    SaveTestPicture(folder_.file("GREY.BMP"), QSize(8, 8), QColor(128, 128, 128));
    frmGarden& window = open();
    const auto colourOf = [](QPushButton* button) {
        return button->icon().pixmap(8, 8).toImage().pixelColor(4, 4);
    };
    window.cmdCategory_Click();
    EXPECT_EQ(colourOf(window.cmdCategory), QColor(255, 128, 0));
    EXPECT_EQ(colourOf(window.cmdAll), QColor(128, 128, 128));
    window.cmdAll_Click();
    EXPECT_EQ(colourOf(window.cmdAll), QColor(255, 128, 0));
    EXPECT_EQ(colourOf(window.cmdCategory), QColor(128, 128, 128));
}

// Two kinds of match are at work. Changing the text finds the first name that begins with it,
// while a released key searches for names that contain it; Right and Left then step through those
// matches. Each plant has a name holding "min", but only "Mint" begins with it, which is how the
// two can be told apart.
TEST_F(GardenWindow, SearchBeginsWithThenContainsAndStepsWithTheArrows) {
    addPlant("Apple Mint", "", "");
    addPlant("Mint", "", "");
    addPlant("Spearmint", "", "");
    frmGarden& window = open();
    // Starting on the last plant makes the jump to the first one visible.
    window.dtaGarden->MoveLast();
    // The cleared text matches every name: the first plant.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(window.txtSearch, &focusIn);
    EXPECT_EQ(window.txtPlantName->text(), "Apple Mint");
    window.txtSearch->setText("min");
    EXPECT_EQ(window.txtPlantName->text(), "Mint"); // begins with
    window.txtSearch_KeyUp(Qt::Key_N);
    EXPECT_EQ(window.txtPlantName->text(), "Apple Mint"); // contains
    window.txtSearch_KeyUp(Qt::Key_Right);
    EXPECT_EQ(window.txtPlantName->text(), "Mint");
    window.txtSearch_KeyUp(Qt::Key_Right);
    EXPECT_EQ(window.txtPlantName->text(), "Spearmint");
    window.txtSearch_KeyUp(Qt::Key_Left);
    EXPECT_EQ(window.txtPlantName->text(), "Mint");
    // Blanks alone are no search text, so there is nothing to step through and the next button
    // goes off.
    window.txtSearch->setText("   ");
    window.txtSearch_KeyUp(Qt::Key_Space);
    EXPECT_FALSE(window.cmdNext->isEnabled());
    // "pear" begins no name and lies only inside "Spearmint", so the match comes from the contains
    // search.
    window.txtSearch->setText("pear");
    window.txtSearch_KeyUp(Qt::Key_R);
    EXPECT_TRUE(window.cmdNext->isEnabled());
    EXPECT_EQ(window.txtPlantName->text(), "Spearmint");
}

TEST_F(GardenWindow, TheWebSiteOpensOnlyWebAddresses) {
    addPlant("Rose");
    frmGarden& window = open();
    const struct {
        QString text;
        QString after;
        QString opened; // empty: nothing opened
    } cases[] = {
        {"roses", DefaultPlantWebsite, ""},
        {"www.x.org", "www.x.org", "http://www.x.org"},
        {"https://x.org", "https://x.org", "https://x.org"},
        {"file:///etc/passwd", "file:///etc/passwd", ""},
        {"/home/u/www/run.sh", "/home/u/www/run.sh", ""},
    };
    for (const auto& c : cases) {
        // A new recorder for each row means that its first entry can only come from this double
        // click.
        RecordingLauncher launcher;
        window.txtWebsite->setText(c.text);
        window.txtWebsite_DblClick();
        EXPECT_EQ(window.txtWebsite->text(), c.after) << c.text.toStdString();
        // No launch gives a null QString, which compares equal to the empty text in the table.
        const QString opened = launcher.opened.empty() ? QString() : launcher.opened[0].toString();
        EXPECT_EQ(opened, c.opened) << c.text.toStdString();
    }
}

TEST_F(GardenWindow, TheGuideListsThePlantsOfOnePeriodByName) {
    addPlant("Tulip", "Bulbs", "Autumn");
    addPlant("", "", "Autumn");
    addPlant("Crocus", "Bulbs", "Autumn");
    addPlant("Bean", "Veg", "Spring");
    addPlant("Pea", "Veg", "Spring");
    addPlant("Oak", "", "Late o'clock");
    dao::Database db = dao::DBEngine::OpenDatabase(GardenDBPath);
    using Rows = std::vector<std::pair<QString, QString>>;
    // Pairs are category then name, sorted by name: the unnamed plant comes first, then Crocus
    // before Tulip although Tulip was added earlier.
    EXPECT_EQ(PlantsOfPeriod(db, "Autumn"),
              (Rows{{"", ""}, {"Bulbs", "Crocus"}, {"Bulbs", "Tulip"}}));
    // The apostrophe is part of the period and must reach the query as it stands.
    EXPECT_EQ(PlantsOfPeriod(db, "Late o'clock"), (Rows{{"", "Oak"}}));
    EXPECT_EQ(PlantsOfPeriod(db, "Winter"), Rows{});
    db.Close();
    frmGarden& window = open();
    EXPECT_FALSE(window.cmdPlantGuide->isEnabled());
    // Choosing an entry decides the button; the text shown is the period.
    EXPECT_EQ(window.cboPlantGuide->count(), 3);
    window.cboPlantGuide->setCurrentIndex(window.cboPlantGuide->findText("Spring"));
    window.cboPlantGuide_Click();
    EXPECT_TRUE(window.cmdPlantGuide->isEnabled());
    // Blank text turns the button off even though an entry was chosen before.
    window.cboPlantGuide->setEditText("  ");
    window.cboPlantGuide_Click();
    EXPECT_FALSE(window.cmdPlantGuide->isEnabled());
}

// The text in the box is the period, typed over the chosen entry; the name
// column takes the list's width less 2100 twips.
TEST_F(GardenWindow, TheGuideWindowListsTheTypedPeriod) {
    addPlant("Tulip", "Bulbs", "Autumn");
    addPlant("Bean", "Veg", "Spring");
    frmGarden& window = open();
    window.cboPlantGuide->setCurrentIndex(window.cboPlantGuide->findText("Spring"));
    window.cboPlantGuide_Click();
    // Editing the text sends no click, so the button stays enabled from "Spring" and the list must
    // be built from the text read at the press.
    window.cboPlantGuide->setEditText("Autumn");
    ModalScript script;
    // The script is registered before the press because the list is modal; closing it at the end
    // lets the click return.
    script.then([](QWidget& shown) {
        auto* list = qobject_cast<frmList*>(&shown);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), "Gardening - Recommended Planting for the Period - Autumn");
        QTreeWidget& rows = *list->lvList;
        ASSERT_EQ(rows.topLevelItemCount(), 1);
        EXPECT_EQ(rows.topLevelItem(0)->text(0), "Bulbs");
        EXPECT_EQ(rows.topLevelItem(0)->text(1), "Tulip");
        EXPECT_EQ(rows.header()->sectionSize(0), twipsToPixels(2000));
        EXPECT_EQ(rows.header()->sectionSize(1), rows.width() - twipsToPixels(2100));
        // Guards the check above, which compares the column with the list's own width and would
        // also hold for a list far too narrow.
        EXPECT_GT(rows.header()->sectionSize(1), twipsToPixels(4000));
        list->close();
    });
    window.cmdPlantGuide->click();
    // Fails if the list never appeared, in which case none of the checks in the script would have
    // run.
    EXPECT_TRUE(script.allAnswered());
}

TEST_F(GardenWindow, ARefusedWriteKeepsThePlantAndTheText) {
    addPlant("Rose");
    frmGarden& window = open();
    const QString tooLong(51, 's');
    // Text set by code does not pass through the typing limit of 50, so 51 characters reach the
    // save and are refused there. One message appears, the typed text stays for correction and the
    // stored value is unchanged.
    window.cboSowing->setEditText(tooLong);
    window.cmdUpdate_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(window.cboSowing->currentText(), tooLong);
    EXPECT_EQ(column("SELECT [PLANTTIME] FROM [GARDEN]"), QStringList{""});
}

} // namespace
