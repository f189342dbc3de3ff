/*
 * Drives the recipes window by filling boxes, moving the focus, clicking and calling its handlers,
 * and compares the widgets with what the database and the settings file hold. Tests put their
 * recipes into the database before open(), and later changes go through the window's own save,
 * delete, lock or import. The current recipe ties the tree, the boxes and the ingredient grid
 * together, so many tests end by checking which recipe is shown. Answers to questions are put into
 * dialogs_ before the handler that asks is called. Recipe numbers written out in a test follow the
 * order in which the recipes were added.
 */
#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TreeNodes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

namespace {

class RecipesWindow : public RecipesWindowFixture {
protected:
    // setText() does not emit textEdited, which Qt sends for a user's typing, so the signal is
    // emitted by hand to start the search.
    void search(frmRecipes& w, const QString& text) {
        w.txtSearch->setText(text);
        Q_EMIT w.txtSearch->textEdited(text);
    }
    // Headings and recipes come back in one flat list in display order, so "Baking", "Cake" is a
    // heading followed by its recipe.
    QStringList treeTexts(const frmRecipes& w) { return TopLevelTexts(*w.TreeView); }
    int node(const frmRecipes& w, const QString& text) { return w.TreeView->findNode(text); }
};

// The characters *, [ and ' would have a meaning of their own in a query pattern, and here they
// must match as text. The typed apostrophe in "o'" finds the back quote in Flo`s. An empty search
// goes to the first recipe and turns the two find buttons off.
TEST_F(RecipesWindow, TheSearchMatchesTitlesLiterallyInAnyCase) {
    for (const char* title :
         {"Apple Pie", "Flo`s Scones", "Jam [ab] Tart", "Pumpkin pie", "Star*Bread", "Toast"})
        addRecipe({{"TITLE", title}, {"CATEGORY", "All"}});
    frmRecipes& w = open();
    const struct {
        const char* typed;
        const char* found;
        bool findButtons;
    } cases[] = {
        {"PIE", "Apple Pie", true},     {"o'", "Flo`s Scones", true}, {"*", "Star*Bread", true},
        {"[ab", "Jam [ab] Tart", true}, {"", "Apple Pie", false},
    };
    for (const auto& c : cases) {
        w.FindRecipe(6); // from the last recipe
        search(w, c.typed);
        EXPECT_EQ(w.txtTitle->text(), c.found) << c.typed;
        EXPECT_EQ(w.cmdNext->isEnabled(), c.findButtons) << c.typed;
        EXPECT_EQ(w.cmdPrevious->isEnabled(), c.findButtons) << c.typed;
    }
    // "pie" matches two titles. The search stops at Apple Pie, Next goes on to Pumpkin pie and
    // Previous comes back.
    search(w, "pie");
    w.cmdNext_Click();
    EXPECT_EQ(w.txtTitle->text(), "Pumpkin pie");
    w.cmdNext_Click(); // no further match: the recipe stays
    EXPECT_EQ(w.txtTitle->text(), "Pumpkin pie");
    w.cmdPrevious_Click();
    EXPECT_EQ(w.txtTitle->text(), "Apple Pie");
    // A search without a match leaves the current recipe where it was.
    search(w, "zzz");
    EXPECT_EQ(w.txtTitle->text(), "Apple Pie");
}

// Saving replaces the inch mark with the word inch in both texts, so 9" becomes 9inch. The change
// must be made inside the formatted document, not by setting new plain text, or the bold word
// would lose its format.
TEST_F(RecipesWindow, SaveWritesInchesOutKeepingTheFormatsAndNamesABlankCategory) {
    const std::int64_t id = addRecipe({{"TITLE", "Cake"}, {"CATEGORY", ""}});
    frmRecipes& w = open();
    w.txtProcess->setHtml("<p>Use a 9\" pan with <b>butter</b></p>");
    w.txtFullRecipe->setPlainText("Two 8\" tins");
    w.cmdUpdate_Click();
    EXPECT_EQ(stored(id, "CATEGORY").toString(), "UNCATEGORIZED");
    EXPECT_EQ(w.txtProcess->toPlainText(), "Use a 9inch pan with butter");
    // find() returns a cursor that selects the match, so charFormat() gives the format of the
    // found word. One bold and one plain word show that the format was neither lost nor spread.
    QTextCursor bold = w.txtProcess->document()->find("butter");
    EXPECT_TRUE(bold.charFormat().font().bold());
    QTextCursor plain = w.txtProcess->document()->find("9inch");
    EXPECT_FALSE(plain.charFormat().font().bold());
    // The method is stored with its formatting codes, so the test looks for the words inside it;
    // the unformatted field can be compared whole.
    EXPECT_TRUE(stored(id, "METHOD").toString().contains("9inch pan"));
    EXPECT_EQ(stored(id, "FULLRECIPE_NOFORMAT").toString(), "Two 8inch tins");
    EXPECT_EQ(w.currentId(), id);
}

TEST_F(RecipesWindow, ARefusedSaveKeepsTheRecipeAndTheTypingWithTheDatabasesMessage) {
    const std::int64_t id = addRecipe({{"TITLE", "Cake"}, {"SOURCE", "Nan"}});
    frmRecipes& w = open();
    // The combo box accepts the 101 characters, so it is the database that turns them down when
    // the record is saved.
    const QString tooLong(101, QLatin1Char('s'));
    w.cboSource->setEditText(tooLong);
    w.cmdUpdate_Click();
    ASSERT_FALSE(dialogs_.messages.empty());
    // The typed text has to stay in the box so that the user can shorten it, while the database
    // keeps the old source.
    EXPECT_EQ(w.cboSource->currentText(), tooLong);
    EXPECT_EQ(stored(id, "SOURCE").toString(), "Nan");
    EXPECT_EQ(w.currentId(), id);
}

// The tree is put into the source grouping first. The new recipe gets no source and would not
// appear there, so saving it switches the tree to categories, where Soup stands under Dinner.
TEST_F(RecipesWindow, ANewRecipeIsInTheTreeByCategoryOnceSaved) {
    addRecipe({{"TITLE", "Cake"}, {"CATEGORY", "Baking"}, {"SOURCE", "Nan"}});
    frmRecipes& w = open();
    w.cmdSource_Click();
    EXPECT_EQ(treeTexts(w), QStringList({"Nan", "Cake"}));
    w.cmdNew_Click();
    // The recipe has its number as soon as New is clicked, before anything is saved; Cake took
    // number 1.
    const int id = w.currentId();
    EXPECT_GT(id, 1);
    // isVisibleTo() tells whether the widget would be seen if the window were, so it does not
    // depend on the window being on the screen.
    EXPECT_TRUE(w.txtTitle->isVisibleTo(&w));
    EXPECT_FALSE(w.chkLocked->isChecked());
    EXPECT_TRUE(w.NewRecipeAdded);
    w.txtTitle->setText("Soup");
    w.cboCategory->setEditText("Dinner");
    w.cmdUpdate_Click();
    EXPECT_EQ(treeTexts(w), QStringList({"Baking", "Cake", "Dinner", "Soup"}));
    ASSERT_GE(w.TreeView->currentNode(), 0);
    // A recipe's node carries its number as its tag, which identifies it even where titles are
    // alike.
    EXPECT_EQ(w.TreeView->nodeTag(w.TreeView->currentNode()), QString::number(id));
    EXPECT_FALSE(w.NewRecipeAdded);
    EXPECT_EQ(stored(id, "TITLE").toString(), "Soup");
}

// Unlike a new recipe, a changed one keeps the grouping on view, here mode 3, by source. The new
// source Aunt May sorts before Gran, and the heading Nan goes, as its only recipe has moved away.
TEST_F(RecipesWindow, ASavedChangeShowsInTheTreeInTheGroupingOnView) {
    const std::int64_t id =
        addRecipe({{"TITLE", "Cake"}, {"CATEGORY", "Baking"}, {"SOURCE", "Nan"}});
    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", "Baking"}, {"SOURCE", "Gran"}});
    frmRecipes& w = open();
    w.cmdSource_Click();
    w.TreeView_NodeClick(node(w, "Cake"));
    w.txtTitle->setText("Lemon Cake");
    w.cboSource->setEditText("Aunt May");
    w.cmdUpdate_Click();
    EXPECT_EQ(treeTexts(w), QStringList({"Aunt May", "Lemon Cake", "Gran", "Bread"}));
    ASSERT_GE(w.TreeView->currentNode(), 0);
    EXPECT_EQ(w.TreeView->nodeTag(w.TreeView->currentNode()), QString::number(id));
    EXPECT_EQ(w.TreeMode, 3);
}

// Recipes imported while the window is open are in its tree, its list of
// all recipes and its search at once, and open when clicked.
TEST_F(RecipesWindow, ImportedRecipesShowAtOnce) {
    addRecipe({{"TITLE", "Cake"}, {"CATEGORY", "Baking"}});
    // The file is closed, and its bytes written out, when the QFile leaves the lambda, before the
    // import reads it. A failing ASSERT_TRUE in here ends the lambda and not the test.
    const auto writeFile = [this](const char* name, const QByteArray& bytes) {
        QFile file(folder_.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The first line names the columns. The 7 in both files ties the leek to Soup.
    writeFile("RECIPESA.TXT", "\"CATEGORY\",\"TITLE\",\"SOURCE\",\"METHOD\",\"FULL\",\"NOTES\","
                              "\"ID\"\r\n\"Dinner\",\"Soup\",\"\",\"Boil\",\"-\",\"-\",7\r\n");
    writeFile("RECIPESB.TXT", "\"ID\",\"AMOUNT\",\"MEASURE\",\"INGREDIENT\",\"OTHER\"\r\n"
                              "\"7\",\"1\",\"\",\"leek\",\"\"\r\n");
    frmRecipes& w = open();
    w.mnuExport->trigger();
    // The transfer window is a child of the recipes window and is not modal, so both can be used
    // while it is open.
    auto* transfer = w.findChild<frmImportEvents*>();
    ASSERT_NE(transfer, nullptr);
    transfer->ChooseCategory("Recipes", true);
    transfer->cmdImport->click();
    // Read after the import, so that the later click on Cake shows whether its node still leads to
    // the same recipe.
    const QString cake = QString::number(w.currentId());
    EXPECT_EQ(treeTexts(w), QStringList({"Baking", "Cake", "Dinner", "Soup"}));

    w.cmdAll_Click();
    EXPECT_TRUE(treeTexts(w).contains("Soup"));
    w.TreeView_NodeClick(node(w, "Soup"));
    EXPECT_EQ(w.txtTitle->text(), "Soup");
    const std::int64_t soup = w.currentId();
    // The ingredient is counted under the number the window gives for Soup, so the link between
    // the two files must have survived the import.
    EXPECT_EQ(ingredientCount(soup), 1);

    w.TreeView_NodeClick(node(w, "Cake"));
    EXPECT_EQ(QString::number(w.currentId()), cake);
    search(w, "Sou");
    EXPECT_EQ(w.currentId(), soup);
    transfer->close();
}

// With No the chosen recipe, Bread, stays. Deleting the last of three shows the one before it,
// Bread, and deleting the middle one shows the one after it, Cake.
TEST_F(RecipesWindow, DeleteRemovesTheRecipeWithItsIngredientsOnlyWhenAskedTo) {
    const struct {
        const char* name;
        int answer;
        int deleted;   // the recipe chosen, 1 to 3
        int remaining; // recipes afterwards
        const char* shown;
    } cases[] = {
        {"No", vbNo, 2, 3, "Bread"},
        {"last in order", vbYes, 3, 2, "Bread"},
        {"in the middle", vbYes, 2, 2, "Cake"},
    };
    for (const auto& c : cases) {
        // Each round starts from a new database file, so its three recipes do not mix with those
        // of the round before.
        QFile::remove(RecipeDBPath);
        createDatabase();
        const std::int64_t ids[] = {addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Baking"}}),
                                    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", "Baking"}}),
                                    addRecipe({{"TITLE", "Cake"}, {"CATEGORY", "Baking"}})};
        for (const std::int64_t id : ids)
            addIngredient(id, "Flour");
        frmRecipes& w = open();
        w.FindRecipe(static_cast<int>(ids[c.deleted - 1]));
        dialogs_.answer(c.answer);
        w.cmdDelete_Click();
        EXPECT_EQ(dialogs_.messages.back().prompt, "Do you want to Delete this Record ?");
        EXPECT_EQ(dialogs_.messages.back().title, "Question?");
        EXPECT_EQ(dialogs_.messages.back().flags, vbYesNo | vbCritical | vbDefaultButton3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), c.remaining) << c.name;
        // Every recipe was given one ingredient, so the two tables must have the same count, and a
        // leftover ingredient would show.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Ingredients]"), c.remaining) << c.name;
        EXPECT_EQ(ingredientCount(ids[c.deleted - 1]), c.answer == vbYes ? 0 : 1) << c.name;
        EXPECT_EQ(w.txtTitle->text(), c.shown) << c.name;
        EXPECT_EQ(treeTexts(w).size(), c.remaining + 1) << c.name; // the heading and the recipes
        // The window is destroyed before the next round removes the database file that it works
        // on.
        window_.reset();
    }
}

TEST_F(RecipesWindow, DeletingTheOnlyRecipeLeavesNothingToSaveDeleteOrPrint) {
    addRecipe({{"TITLE", "Apple"}});
    frmRecipes& w = open();
    dialogs_.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), 0);
    // These buttons act on the current recipe, and with the table empty there is none.
    for (QToolButton* button : {w.cmdDelete, w.cmdUpdate, w.cmdPrint})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(RecipesWindow, AFailedDeleteKeepsTheRecipeAndItsIngredients) {
    const std::int64_t id = addRecipe({{"TITLE", "Apple"}});
    addIngredient(id, "Flour");
    dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
    // The trigger refuses deletes from Recipe but not from Ingredients. If the ingredients went in
    // a step of their own, they would be lost while the recipe stayed; the counts show that both
    // are kept.
    db.Execute("CREATE TRIGGER [keep] BEFORE DELETE ON [Recipe] BEGIN "
               "SELECT RAISE(ABORT, 'recipes are kept'); END");
    db.Close();
    frmRecipes& w = open();
    dialogs_.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), 1);
    EXPECT_EQ(ingredientCount(id), 1);
    EXPECT_GE(dialogs_.messages.size(), 2u); // the question and why nothing was deleted
    EXPECT_EQ(w.currentId(), id);
}

// Locking swaps the head boxes for labels, makes other boxes read-only or disabled and stops new
// ingredient rows. The state belongs to the recipe, so moving to the unlocked Bread must undo all
// of it.
TEST_F(RecipesWindow, ALockedRecipeShowsLabelsAndRefusesChangesButItsTitleLabelOpensTheBox) {
    addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Fruit"}, {"Locked", true}});
    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", "Fruit"}});
    frmRecipes& w = open();
    ASSERT_EQ(w.txtTitle->text(), "Apple");
    EXPECT_TRUE(w.chkLocked->isChecked());
    EXPECT_TRUE(w.lblEditTitle->isVisibleTo(&w));
    EXPECT_EQ(w.lblEditCategory->text(), "Fruit");
    EXPECT_FALSE(w.cboCategory->isVisibleTo(&w));
    EXPECT_FALSE(w.cboPreHeat->isEnabled());
    EXPECT_TRUE(w.txtYield->isReadOnly());
    EXPECT_TRUE(w.txtNotes->isReadOnly());
    EXPECT_FALSE(w.picImage->isEnabled());
    EXPECT_FALSE(w.grdIngredients->allowAddNew());
    // The title label opens its box even on a locked recipe, and the category stays a label.
    w.lblEditTitle_Click();
    EXPECT_TRUE(w.txtTitle->isVisibleTo(&w));
    EXPECT_FALSE(w.cboCategory->isVisibleTo(&w)); // the other head fields stay
    w.dtaRecipeData->MoveNext();
    EXPECT_FALSE(w.chkLocked->isChecked());
    EXPECT_TRUE(w.cboCategory->isVisibleTo(&w));
    EXPECT_TRUE(w.cboPreHeat->isEnabled());
    EXPECT_FALSE(w.txtNotes->isReadOnly());
    EXPECT_TRUE(w.grdIngredients->allowAddNew());
    EXPECT_TRUE(w.grdIngredients->allowUpdate());
    // click() behaves like the user's own click and emits clicked as well as changing the mark, so
    // the window locks Bread at once.
    w.chkLocked->click();
    EXPECT_TRUE(w.lblEditCategory->isVisibleTo(&w));
    EXPECT_TRUE(w.txtPrepTime->isReadOnly());
    w.ShowInfo(2); // a locked recipe gets no row after a tab click
    w.ShowInfo(1);
    EXPECT_FALSE(w.grdIngredients->allowAddNew());
}

// An empty label shows nothing to click, so the keys meant for an empty
// category went into the pre-heat box; an empty head field keeps its box.
TEST_F(RecipesWindow, AnEmptyHeadFieldKeepsItsBoxSoTheTabFromTheTitleReachesIt) {
    addRecipe({{"TITLE", "Apple"}, {"SOURCE", "Gran"}});
    frmRecipes& w = open();
    QApplication::setActiveWindow(&w);
    w.txtTitle->setFocus();
    // Leaving the title turns the filled head fields into labels. The category is empty, so its
    // box stays and is the next stop for Tab.
    QTest::keyClick(w.txtTitle, Qt::Key_Tab);
    EXPECT_TRUE(w.lblEditTitle->isVisibleTo(&w));
    EXPECT_TRUE(w.lblEditSource->isVisibleTo(&w));
    EXPECT_FALSE(w.lblEditCategory->isVisibleTo(&w));
    EXPECT_TRUE(w.cboCategory->isVisibleTo(&w));
    EXPECT_TRUE(w.cboCategory->hasFocus());
}

// No save button is pressed: moving the focus out of the title is what writes it and turns the
// head into labels.
TEST_F(RecipesWindow, LeavingTheTitleSavesItAndShowsTheHeadAsLabels) {
    const std::int64_t id = addRecipe({{"TITLE", "Apple"}});
    frmRecipes& w = open();
    QApplication::setActiveWindow(&w);
    w.txtTitle->setFocus();
    w.txtTitle->setText("Apple Crumble");
    w.txtYield->setFocus();
    EXPECT_EQ(stored(id, "TITLE").toString(), "Apple Crumble");
    EXPECT_TRUE(w.lblEditTitle->isVisibleTo(&w));
    EXPECT_EQ(w.lblEditTitle->text(), "Apple Crumble");
    // These colour values keep red in the lowest byte, so 0x00FFFF is full red and green, which is
    // yellow, the mark of the box with the focus.
    EXPECT_EQ(w.txtYield->palette().color(QPalette::Base), colorFromVb(0x00FFFF));
    w.txtSearch->setFocus();
    EXPECT_EQ(w.txtYield->palette().color(QPalette::Base), colorFromVb(0xFFFFFF));
    EXPECT_EQ(w.txtSearch->palette().color(QPalette::Base), colorFromVb(0x00FFFF));
    w.TreeView->setFocus();
    // The search box goes back to a pale green and not to white, so the colour to restore depends
    // on the box.
    EXPECT_EQ(w.txtSearch->palette().color(QPalette::Base), QColor(192, 255, 192));
}

TEST_F(RecipesWindow, TheBoxesTakeNoMoreThanTheirFieldsAndApostrophesAsBackQuotes) {
    addRecipe({{"TITLE", "Apple"}});
    frmRecipes& w = open();
    const struct {
        QLineEdit* box;
        int characters;
    } cases[] = {{w.txtTitle, 100}, {w.txtPrepTime, 25}, {w.txtYield, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(CharacterLimit(c.box), c.characters) << c.box->objectName().toStdString();
    w.txtTitle->clear();
    // The title is typed key by key so that it passes through the box's key handling, where the
    // apostrophe becomes a back quote.
    QTest::keyClicks(w.txtTitle, "Mum's Pie");
    EXPECT_EQ(w.txtTitle->text(), "Mum`s Pie");
}

// A heading stands for no recipe, so the click moves nowhere, but the yield typed beforehand must
// still be stored.
TEST_F(RecipesWindow, AHeadingClickSavesTheFieldsAndKeepsTheRecipe) {
    const std::int64_t id = addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Fruit"}});
    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", "Fruit"}});
    frmRecipes& w = open();
    w.txtYield->setText("4 people");
    w.TreeView_NodeClick(node(w, "Fruit"));
    EXPECT_EQ(w.currentId(), id);
    EXPECT_EQ(stored(id, "Yield").toString(), "4 people");
    w.TreeView_NodeClick(node(w, "Bread"));
    EXPECT_EQ(w.txtTitle->text(), "Bread");
}

// All groups the recipes by first letter, and Source leaves out Bread, which has no source. The
// first click on Category groups by category and opens the list, and the second closes the list
// while the grouping stays at mode 2.
TEST_F(RecipesWindow, TheModeButtonsGroupTheTreeAndCategoryTogglesItsList) {
    addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Fruit"}, {"SOURCE", "Nan"}});
    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", "Baking"}});
    frmRecipes& w = open();
    EXPECT_EQ(treeTexts(w), QStringList({"Baking", "Bread", "Fruit", "Apple"}));
    w.cmdAll_Click();
    EXPECT_EQ(treeTexts(w), QStringList({"A", "Apple", "B", "Bread"}));
    w.cmdSource_Click();
    EXPECT_EQ(treeTexts(w), QStringList({"Nan", "Apple"}));
    w.cmdCategory_Click();
    EXPECT_TRUE(w.lstCategories->isVisibleTo(&w));
    EXPECT_EQ(w.lstCategories->currentRow(), 0);
    EXPECT_EQ(treeTexts(w), QStringList({"Baking", "Bread", "Fruit", "Apple"}));
    w.cmdCategory_Click();
    EXPECT_FALSE(w.lstCategories->isVisibleTo(&w));
    EXPECT_EQ(w.TreeMode, 2);
    // The current recipe's node stays chosen across the modes.
    ASSERT_GE(w.TreeView->currentNode(), 0);
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), w.txtTitle->text());
}

// The start builds the tree and the lists from the recipes the window read;
// they are those the file gives: categories and sources differing in letter
// case, empty and missing ones, accented titles.
TEST_F(RecipesWindow, TheStartTreeAndListsAreThoseTheFileGives) {
    addRecipe({{"TITLE", "pie"}, {"CATEGORY", "Fruit"}, {"SOURCE", "nan"}, {"Pansize", "9inch"}});
    addRecipe({{"TITLE", "Éclair"}, {"CATEGORY", "FRUIT"}, {"SOURCE", "Nan"}});
    addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "fruit"}, {"Pansize", "9INCH"}});
    addRecipe({{"TITLE", "Bread"}, {"CATEGORY", ""}, {"SOURCE", "Book"}});
    addRecipe({{"TITLE", "Soup"}});
    addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Baking"}, {"SOURCE", "Ärzte"}});
    addRecipe({{"TITLE", "crumble"}, {"CATEGORY", "Ärger"}, {"Pansize", "8 inch"}});
    frmRecipes& w = open();
    // Takes down each tree node with its tag, then the entries of the combo boxes and the category
    // list. The "--" before each combo box keeps an entry that moved from one box to the next from
    // going unnoticed.
    const auto shown = [&w] {
        QStringList texts;
        for (int node = 0; node < w.TreeView->nodeCount(); ++node)
            texts << w.TreeView->nodeText(node) + "|" + w.TreeView->nodeTag(node);
        for (const QComboBox* box : {w.cboCategory, w.cboSource, w.cboPansize}) {
            texts << "--";
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        for (int i = 0; i < w.lstCategories->count(); ++i)
            texts << w.lstCategories->item(i)->text();
        return texts;
    };
    // The first copy is what the start built; the second is taken after the tree and the lists are
    // filled anew. The two must agree in order and spelling as well as in content.
    const QStringList atStart = shown();
    w.FillTree(2);
    w.FillCategories();
    EXPECT_EQ(atStart, shown());
    // Fruit in its three spellings counts once, and with Baking and Ärger that makes three. The
    // empty category and the missing one add nothing.
    EXPECT_EQ(w.lstCategories->count(), 3);
}

TEST_F(RecipesWindow, TheListsHoldEachEntryOnceAfterEveryFill) {
    addRecipe({{"TITLE", "Apple"}, {"CATEGORY", "Fruit"}, {"SOURCE", "Nan"}, {"Pansize", "9inch"}});
    frmRecipes& w = open();
    // Opening the window has filled the lists already, so this second fill would double the
    // entries if the old ones were not removed.
    w.FillCategories();
    // Thirteen temperatures from 200 to 500 in steps of 25, (500 - 200) / 25 + 1, follow one entry
    // at index 0, which makes 14.
    EXPECT_EQ(w.cboPreHeat->count(), 14);
    EXPECT_EQ(w.cboPreHeat->itemText(1), "200° F");
    EXPECT_EQ(w.cboPreHeat->itemText(13), "500° F");
    EXPECT_EQ(w.cboCookTime->count(), 28);
    EXPECT_EQ(w.cboCookTime->itemText(12), "1 hr");
    // From 1 hr at index 12 to 4 hrs 45 mins at index 27 there are 15 steps for 225 minutes, a
    // quarter of an hour each on average.
    EXPECT_EQ(w.cboCookTime->itemText(27), "4 hrs 45 mins");
    EXPECT_EQ(w.cboSource->count(), 2);
    EXPECT_EQ(w.cboPansize->count(), 2);
    EXPECT_EQ(w.lstCategories->count(), 1);
    EXPECT_EQ(w.cboSource->currentText(), "Nan"); // the recipe's own value stays shown
}

// Runs without any recipe, so the pages must be able to change on an empty database. The
// formatting toolbar belongs to the three text pages, and the full recipe button to page 3 alone.
TEST_F(RecipesWindow, EachPageShowsItsPanelToolbarAndHint) {
    frmRecipes& w = open();
    const struct {
        int page;
        QWidget* panel;
        bool toolbar;
        bool fullRecipeButton;
        const char* hint;
    } cases[] = {
        {1, w.picIngredients, false, false,
         " Click the S/L Button to add an ingredient to the Shopping List "},
        {2, w.picProcess, true, false,
         " Enter or paste the Processing information in this section "},
        {3, w.picFullRecipe, true, true,
         " Highlight the Recipe section, right mouse click and select to paste"},
        {4, w.picNotes, true, false, " Enter any applicable notes in this section "},
    };
    for (const auto& c : cases) {
        w.ShowInfo(c.page);
        for (QWidget* panel : {w.picIngredients, w.picProcess, w.picFullRecipe, w.picNotes})
            EXPECT_EQ(panel->isVisibleTo(&w), panel == c.panel) << c.page;
        EXPECT_EQ(w.TB->isVisibleTo(&w), c.toolbar) << c.page;
        EXPECT_EQ(w.cmdFullRecipe->isVisibleTo(&w), c.fullRecipeButton) << c.page;
        EXPECT_EQ(w.lblInfo->text(), c.hint) << c.page;
    }
}

TEST_F(RecipesWindow, ThePictureDialogStartsFromTheRecipesPictureAndItsChoiceIsKept) {
    addRecipe({{"TITLE", "Apple"}});
    const QString picture = folder_.file("apple.jpg");
    // A real image is saved, so that the second recipe names a picture file that exists.
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    addRecipe({{"TITLE", "Bread"}, {"FILENAME", picture}});
    frmRecipes& w = open();
    const struct {
        int recipe;
        const char* current;
        bool autoSearch;
    } cases[] = {{1, "", false}, {2, "apple.jpg", true}};
    for (const auto& c : cases) {
        w.FindRecipe(c.recipe);
        // GetFilePath() returns after the dialog has closed, so the checks run inside the second
        // function, which must also dismiss the dialog.
        const QString shown = RunClosingModal(
            [&w] { w.GetFilePath(); },
            [&](QWidget& window) {
                auto& dialog = static_cast<frmDataPath&>(window);
                EXPECT_EQ(dialog.windowTitle(), "Recipe Picture");
                EXPECT_EQ(QFileInfo(dialog.lblCurrentPath->text()).fileName(), c.current)
                    << c.recipe;
                EXPECT_EQ(dialog.cmdAutoSearch->isEnabled(), c.autoSearch) << c.recipe;
                EXPECT_EQ(dialog.lblInfo->text(), w.txtTitle->text());
                dialog.reject();
            });
        EXPECT_EQ(shown, "frmDataPath");
        // The dialog was left without a choice, so the recipe's own picture, or none, is still
        // shown.
        EXPECT_EQ(w.lblPictureFile->text(), c.recipe == 2 ? picture : QString()) << c.recipe;
    }
}

TEST_F(RecipesWindow, TheColourButtonKeepsEverythingOnCancelAndStoresAChoice) {
    addRecipe({{"TITLE", "Apple"}});
    frmRecipes& w = open();
    ScriptedCommonDialogs colours;
    const QColor before = w.palette().color(QPalette::Window);
    w.cmdColor_Click();
    EXPECT_EQ(w.palette().color(QPalette::Window), before);
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "RecipeBackColour", "<none>"), "<none>");
    colours.colour = 0x0080FF;
    w.cmdColor_Click();
    // The colour is stored as a decimal number: 0x0080FF is 128 * 256 + 255 = 33023.
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "RecipeBackColour", ""), "33023");
    EXPECT_EQ(w.picNotes->palette().color(QPalette::Window), colorFromVb(0x0080FF));
    // The panels take the chosen colour while the text boxes on them stay white, so that text
    // remains readable on a dark choice.
    EXPECT_EQ(w.txtNotes->palette().color(QPalette::Base), colorFromVb(0xFFFFFF));
    // The grid's empty area takes the colour; its cells stay white.
    EXPECT_EQ(w.grdIngredients->view()->viewport()->palette().color(QPalette::Base),
              colorFromVb(0x0080FF));
    EXPECT_EQ(w.grdIngredients->backColor(), QColor(Qt::white));
    EXPECT_EQ(w.txtTitle->text(), "Apple");
}

// The first four windows are modal: trigger() would not return until they close, so
// RunClosingModal closes them and gives back the class name. The other three stay open beside the
// recipes window and are looked for afterwards.
TEST_F(RecipesWindow, EveryMenuItemReachesItsWindow) {
    frmRecipes& w = open();
    const struct {
        QAction* item;
        const char* window;
    } cases[] = {
        {w.mnuCalendar, "frmCalendar"},
        {w.mnuCalculator, "frmCalculator"},
        {w.mnuSetup, "frmRecipesSetup"},
        {w.mnuViewShoppingList, "frmShoppingList"},
    };
    for (const auto& c : cases) {
        const QString shown = RunClosingModal([&c] { c.item->trigger(); });
        EXPECT_EQ(shown, c.window) << c.item->text().toStdString();
    }
    for (QAction* item : {w.mnuAbout, w.mnuExport, w.mnuMenu}) {
        item->trigger();
        const QString name = item == w.mnuAbout    ? "frmAbout"
                             : item == w.mnuExport ? "frmImportEvents"
                                                   : "frmRecipeMenu";
        bool open = false;
        // Checks visibility as well as the class name, since a window that was created but not
        // shown is also in this list.
        for (QWidget* window : QApplication::topLevelWidgets())
            open = open || (window->isVisible() && window->metaObject()->className() == name);
        EXPECT_TRUE(open) << name.toStdString();
    }
}

} // namespace
