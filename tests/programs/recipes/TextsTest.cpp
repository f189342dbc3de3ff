/*
 * Drives the recipes window and its ingredient editor through their text work: undo history,
 * toolbar state, the built full recipe, fraction conversion, the format menu and the parsing of
 * selected lines into ingredient rows. A test adds its recipes first, then opens the window or the
 * editor, acts on it, and compares the widgets with what the database holds. Answers to questions
 * are put into dialogs_ before the call that asks, and the messages given are read from
 * dialogs_.messages afterwards. The editor gets its lines from three global lists,
 * IngredientAmounts, IngredientMeasures and IngredientNames, so what one step leaves in them is
 * what the next editor shows.
 */
#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/richtext/Rtf.h"
#include "programs/recipes/RecipeMeasures.h"
#include "programs/recipes/RecipeText.h"
#include "programs/recipes/frmRecipeIngredients.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/support/ModalWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

class RecipeTexts : public RecipesWindowFixture {
protected:
    // Writes one ingredient row over a connection of its own, closed before returning, so no lock
    // stays behind for the window. The texts are read as UTF-8 because amounts such as "½" are
    // passed as plain char strings.
    void addLine(std::int64_t recipe, const char* amount, const char* measure,
                 const char* ingredient) {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        db.Execute("INSERT INTO [Ingredients] ([ID],[AMOUNT],[MEASURE],[INGREDIENT]) VALUES "
                   "(?,?,?,?)",
                   {dao::Value(recipe), dao::Value(QString::fromUtf8(amount)),
                    dao::Value(QString::fromUtf8(measure)),
                    dao::Value(QString::fromUtf8(ingredient))});
        db.Close();
    }
    // Loads a stored RTF field into a document and returns its bare text, so that a comparison
    // does not depend on the RTF codes around the words.
    QString plain(std::int64_t id, const char* field) {
        QTextDocument document;
        rtf::setTextRtf(document, stored(id, field).toString());
        return document.toPlainText();
    }
    // Gives a recipe's ingredients as one line each, with amount, measure and name joined by
    // single spaces. An empty part keeps its space: amount "1", no measure and "old" give "1
    // old", and a name alone starts with two spaces.
    QStringList rows(std::int64_t recipe) {
        QStringList lines;
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        for (const QString& line : IngredientLines(db, static_cast<int>(recipe)))
            lines << line;
        db.Close();
        return lines;
    }
    // Selects the text in the full recipe box, which gets the focus.
    void selectInFullRecipe(frmRecipes& w, const QString& text) {
        // Keyboard focus goes to a widget in the active window, so the window is activated before
        // setFocus().
        QApplication::setActiveWindow(&w);
        // Tabs count from 0 and pages from 1, so tab 2 and page 3 are the same page, the full
        // recipe.
        w.TabStrip1->setCurrentIndex(2);
        w.ShowInfo(3);
        w.txtFullRecipe->setPlainText(text);
        w.txtFullRecipe->setFocus();
        w.txtFullRecipe->selectAll();
    }
};

// Counts the snapshots held for each box. Showing page 2 gives the method its first, and the
// explicit save makes two. Going to the notes on page 4 leaves both in place, while going to page
// 3 empties the method's history and starts the full recipe's with one. Returning to page 2
// empties that one in turn.
TEST_F(RecipeTexts, MethodAndFullRecipePagesRestartTheUndoHistoryAndNotesKeepsIt) {
    addRecipe({{"TITLE", "A"}});
    frmRecipes& w = open();
    const auto steps = [](RichTextBox* box) { return RichTextUndoHistory::of(*box).count(); };
    w.ShowInfo(2);
    EXPECT_EQ(steps(w.txtProcess), 1);
    SaveUndoSnapshot(&w, w.txtProcess);
    w.ShowInfo(4);
    EXPECT_EQ(steps(w.txtProcess), 2);
    w.ShowInfo(3);
    EXPECT_EQ(steps(w.txtProcess), 0);
    EXPECT_EQ(steps(w.txtFullRecipe), 1);
    w.ShowInfo(2);
    EXPECT_EQ(steps(w.txtFullRecipe), 0);
}

TEST_F(RecipeTexts, AClickInTheMethodBringsTheToolbarInStepARightClickInTheNotesDoesNot) {
    addRecipe({{"TITLE", "A"}});
    frmRecipes& w = open();
    QApplication::setActiveWindow(&w);
    QAction* bold = w.TB->button(9);
    const struct {
        RichTextBox* box;
        int page;
        Qt::MouseButton button;
        bool synced;
    } cases[] = {{w.txtNotes, 4, Qt::RightButton, false},
                 {w.txtProcess, 2, Qt::RightButton, true},
                 {w.txtProcess, 2, Qt::LeftButton, true}};
    for (const auto& c : cases) {
        w.ShowInfo(c.page);
        c.box->setPlainText("bold words");
        c.box->selectAll();
        // The text is made bold through the box, so a bold button that agrees with the text must
        // be checked after the click.
        QTextCharFormat heavy;
        heavy.setFontWeight(QFont::Bold);
        c.box->mergeCurrentCharFormat(heavy);
        c.box->setFocus();
        // Set off by hand after the formatting, so that a checked button afterwards can come only
        // from the mouse click and not from an earlier update.
        bold->setChecked(false);
        QTest::mouseClick(c.box->viewport(), c.button, {}, QPoint(20, 8));
        // Hidden in each round, so that a menu brought up by a right click does not stand in the
        // way of the next round's click.
        FormatMenuOwner().mnuFormat->hide();
        EXPECT_EQ(bold->isChecked(), c.synced) << c.page << " " << c.button;
    }
}

// Both headings are written even when their part is empty. Without rows a blank line follows
// INGREDIENTS directly, and with an empty method the text ends after the METHOD line. The salt has
// no measure, which leaves two spaces in "½  salt".
TEST_F(RecipeTexts, FullRecipeButtonBuildsTheTextFromRowsAndMethod) {
    const struct {
        bool rows;
        const char* method;
        const char* full;
    } cases[] = {
        {false, "Bake it.", "INGREDIENTS\n\nMETHOD\nBake it."},
        {true, "", "INGREDIENTS\n2 cups flour\n½  salt\n\nMETHOD\n"},
    };
    for (const auto& c : cases) {
        const std::int64_t id = addRecipe({{"TITLE", "Apple"}});
        if (c.rows) {
            addLine(id, "2", "cups", "flour");
            addLine(id, "½", "", "salt");
        }
        frmRecipes& w = open();
        // The recipe of the earlier round is still in the database, so this round's recipe is
        // chosen by its number.
        w.FindRecipe(static_cast<int>(id));
        // The method is put into the box and not stored by the test, so the built text has to
        // reflect what the window holds at the click.
        w.txtProcess->setPlainText(QString::fromUtf8(c.method));
        dialogs_.answer(vbYes);
        w.cmdFullRecipe_Click();
        EXPECT_EQ(w.txtFullRecipe->toPlainText(), QString::fromUtf8(c.full));
    }
}

// Three recipes take three paths. The first has a full recipe, which keeps its words and has 1/2
// turned into ½. The second has none but has a row and a method, so its text is built and
// converted. The third has a method but no rows, so its full recipe stays empty.
TEST_F(RecipeTexts, UpdateAllSetsTheFontFillsShortFullRecipesAndConverts) {
    setting("RecipeFontName", "Liberation Serif");
    setting("RecipeFontSize", "12");
    const std::int64_t kept = addRecipe({{"TITLE", "A"}, {"FULLRECIPE", "Mix 1/2 cup."}});
    const std::int64_t filled = addRecipe({{"TITLE", "B"}, {"METHOD", "Stir 3/4 hour."}});
    addLine(filled, "1/2", "cup", "milk");
    const std::int64_t noRows = addRecipe({{"TITLE", "C"}, {"METHOD", "Wait."}});
    frmRecipes& w = open();
    // The first run is refused, and the stored text must still be the plain one, without converted
    // fractions. The same command is then accepted.
    dialogs_.answer(vbNo);
    w.mnuUpdate_Click();
    EXPECT_EQ(stored(kept, "FULLRECIPE").toString(), "Mix 1/2 cup.");
    dialogs_.answer(vbYes);
    w.mnuUpdate_Click();
    EXPECT_EQ(plain(kept, "FULLRECIPE"), QString::fromUtf8("Mix ½ cup."));
    EXPECT_EQ(plain(filled, "FULLRECIPE"),
              QString::fromUtf8("INGREDIENTS\n½ cup milk\n\nMETHOD\nStir ¾ hour."));
    // The unformatted copy must be written along with the RTF one, or the two fields would hold
    // different texts.
    EXPECT_EQ(stored(filled, "FULLRECIPE_NOFORMAT").toString(), plain(filled, "FULLRECIPE"));
    EXPECT_EQ(plain(noRows, "FULLRECIPE"), "");
    EXPECT_EQ(rows(filled), QStringList{QString::fromUtf8("½ cup milk")});
    QTextDocument document;
    rtf::setTextRtf(document, stored(kept, "FULLRECIPE").toString());
    QTextCursor first(&document);
    // A cursor's charFormat() describes the character before its position, so the cursor steps
    // past the first character to read that character's size.
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().fontPointSize(), 12);
    EXPECT_EQ(w.lblIDNum->text(), QString::number(kept)); // the first recipe shows
}

// The conversion touches two tables, the method in Recipe and the amount in Ingredients. When it
// cannot write, both must keep "1/2" and "1/4"; once the file is free, the same command converts
// both.
TEST_F(RecipeTexts, ConversionChangesNothingWhenARowCannotBeWritten) {
    const std::int64_t id = addRecipe({{"TITLE", "A"}, {"METHOD", "Add 1/2 cup"}});
    addLine(id, "1/4", "tsp", "salt");
    frmRecipes& w = open();
    {
        dao::Database held = dao::DBEngine::OpenDatabase(RecipeDBPath);
        held.BeginTrans(); // another program writing: the run cannot take the file
        // The UPDATE makes the held transaction a writing one; beginning a transaction need not
        // lock the file by itself.
        held.Execute("UPDATE [Recipe] SET [Yield]='1'");
        w.cmdConvert_Click();
        // Gives the file back and drops the change to Yield, so the second run meets the same data
        // with nothing in its way.
        held.Rollback();
    }
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(stored(id, "METHOD").toString(), "Add 1/2 cup");
    EXPECT_EQ(rows(id), QStringList{"1/4 tsp salt"});
    // Cleared so that the check after the second run sees that run's messages alone.
    dialogs_.messages.clear();
    w.cmdConvert_Click();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(stored(id, "METHOD").toString(), QString::fromUtf8("Add ½ cup"));
    EXPECT_EQ(rows(id), QStringList{QString::fromUtf8("¼ tsp salt")});
    EXPECT_EQ(w.txtProcess->toPlainText(), QString::fromUtf8("Add ½ cup")); // read again
}

// The three recipe commands need both conditions, page 3 and a selection. The full recipe box
// holds a selection in the cases for tabs 1, 2 and 4 as well, which shows that the page counts and
// not the selection alone.
TEST_F(RecipeTexts, FormatMenuOffersTheRecipeCommandsOnlyForASelectedFullRecipe) {
    addRecipe({{"TITLE", "A"}});
    frmRecipes& w = open();
    QAction* ingredients = FormatMenuOwner().mnuRecipeIngredient;
    QApplication::setActiveWindow(&w);
    const struct {
        int tab;
        bool select;
        bool offered;
    } cases[] = {
        {1, true, false}, {2, true, false}, {4, true, false}, {3, false, false}, {3, true, true}};
    for (const auto& c : cases) {
        w.TabStrip1->setCurrentIndex(c.tab - 1);
        // Setting the text also drops the selection of the round before, so the case without one
        // starts with nothing selected.
        w.txtFullRecipe->setPlainText("2 cups flour");
        w.txtFullRecipe->setFocus();
        if (c.select)
            w.txtFullRecipe->selectAll();
        w.ShowRecipeFormatMenu(QPoint(10, 10));
        FormatMenuOwner().mnuFormat->hide();
        // A QAction's isVisible() is the action's own setting, not whether its menu is on the
        // screen, so it can be read after the menu is hidden.
        for (QAction* item : {ingredients, w.mnuRecipeTitle, w.mnuRecipeProcess})
            EXPECT_EQ(item->isVisible(), c.offered) << c.tab << c.select;
        EXPECT_FALSE(w.mnuDivision3->isVisible());
    }
}

TEST_F(RecipeTexts, TitleMethodAndFractionsTakeTheSelection) {
    addRecipe({{"TITLE", "A"}});
    frmRecipes& w = open();
    // A selection of blanks counts as none: neither command may overwrite a field with it, so the
    // title stays "A".
    selectInFullRecipe(w, "   ");
    w.mnuRecipeTitle->trigger();
    w.mnuRecipeProcess->trigger();
    EXPECT_EQ(w.txtTitle->text(), "A");
    selectInFullRecipe(w, "Pumpkin soup");
    w.mnuRecipeTitle->trigger();
    EXPECT_EQ(w.txtTitle->text(), "Pumpkin soup");
    // The selection spans two paragraphs, and the line break between them must arrive in the
    // method.
    selectInFullRecipe(w, "Boil it.\nServe.");
    w.mnuRecipeProcess->trigger();
    EXPECT_EQ(w.txtProcess->toPlainText(), "Boil it.\nServe.");
    QMenu* menu = FormatMenuOwner().mnuFormat;
    // The fraction commands write into the box that has the focus, here a single-line box rather
    // than one of the rich text boxes.
    w.txtSearch->setFocus();
    w.txtSearch->clear();
    menu->findChild<QAction*>("mnuHalf")->trigger();
    menu->findChild<QAction*>("mnuQuarter")->trigger();
    EXPECT_EQ(w.txtSearch->text(), QString::fromUtf8("½¼"));

    // The clipboard takes ownership of the data object, so it is not deleted here. It holds an
    // image and no text.
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(image);
    w.txtNotes->setFocus();
    FormatMenuOwner().mnuPaste->trigger();
    // The count covers the whole test, so it also shows that the commands before the paste gave no
    // message.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Clipboard contains unknown data type!");
}

// The first word becomes the amount and the second the measure, and the rest is the name, so "3
// large brown eggs" gives 3, large and "brown eggs". The blank line is skipped, and a single word
// is a name alone. The eleven digits 12345678901 are cut to ten, 1234567890.
TEST_F(RecipeTexts, RecipeIngredientsParsesTheLinesIntoTheEditorAndApplyReplacesTheRows) {
    const std::int64_t id = addRecipe({{"TITLE", "A"}});
    for (const char* old : {"a", "b", "c", "d", "e"})
        addLine(id, "1", "", old);
    frmRecipes& w = open();
    selectInFullRecipe(w, "2 cups flour\n\n3 large brown eggs\nSalt\n12345678901 kg rice");
    QStringList shown;
    // The editor runs as a modal window, so trigger() returns after it has closed. Reading the
    // grid and applying therefore happen in the second function, while the editor is open.
    RunClosingModal([] { FormatMenuOwner().mnuRecipeIngredient->trigger(); },
                    [&](QWidget& window) {
                        auto& editor = static_cast<frmRecipeIngredients&>(window);
                        EXPECT_EQ(editor.windowTitle(), "Recipe - Ingredient conversion");
                        DataGrid* grid = editor.grdIngredients;
                        // The grid's last line is the empty one for a new row, so it is left out.
                        for (int row = 0; row < grid->rowCount() - 1; ++row)
                            shown << grid->cellText(row, 0) + "|" + grid->cellText(row, 1) + "|" +
                                         grid->cellText(row, 2);
                        dialogs_.answer(vbYes);
                        editor.cmdApply_Click();
                    });
    EXPECT_EQ(shown,
              QStringList({"2|cups|flour", "3|large|brown eggs", "||Salt", "1234567890|kg|rice"}));
    // Five rows were there before and four are expected now, so the old ones were replaced and not
    // added to.
    EXPECT_EQ(rows(id),
              QStringList({"2 cups flour", "3 large brown eggs", "  Salt", "1234567890 kg rice"}));
    // The parsed lines carry nothing for these two columns, which must be null and not hold empty
    // strings.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ingredients] WHERE [METRIC] IS NOT NULL OR [OTHER] IS "
                    "NOT NULL"),
              0);
    EXPECT_EQ(w.grdIngredients->rowCount(), 5); // the grid shows them, and its new-row line
    // Applying empties the shared lists; otherwise the next editor would open with these lines
    // again.
    EXPECT_TRUE(IngredientNames.isEmpty());
}

// Each of the editor's two panels shows a picture beside its text.
TEST_F(RecipeTexts, EditorPanelsShowAPictureBesideTheirTexts) {
    const std::int64_t id = addRecipe({{"TITLE", "A"}});
    frmRecipeIngredients editor(static_cast<int>(id));
    // isVisible() is true only when the widget and its parents are shown, so the editor is shown
    // before its pictures are checked.
    editor.show();
    for (const auto& [panel, text] : {std::pair<QWidget*, QLabel*>{editor.SSPanel1, editor.Label1},
                                      {editor.panInfo1, editor.lblInfo}}) {
        const QLabel* picture = nullptr;
        // The picture is told from the text labels by its pixmap, since a label with text has a
        // null one.
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                picture = label;
        ASSERT_NE(picture, nullptr) << text->text().toStdString();
        EXPECT_TRUE(picture->isVisible());
        // geometry() is in the parent's coordinates, which match the panel's rect() for a label
        // lying directly on the panel.
        EXPECT_TRUE(panel->rect().contains(picture->geometry()));
        EXPECT_LE(picture->geometry().right(), text->geometry().left());
    }
}

// Goes through the three ways in which Apply leaves the stored row alone: no rows to write, the
// answer No, and a database that refuses the write. The editor closes after No and stays open in
// the other two.
TEST_F(RecipeTexts, EditorApplyNeedsRowsAndAYes) {
    const std::int64_t id = addRecipe({{"TITLE", "A"}});
    addLine(id, "1", "", "old");
    frmRecipes& w = open();
    (void)w;
    {
        frmRecipeIngredients editor(static_cast<int>(id));
        editor.show();
        editor.cmdApply_Click(); // no rows: nothing asked, the editor stays
        EXPECT_TRUE(dialogs_.messages.empty());
        EXPECT_TRUE(editor.isVisible());
    }
    // The three lists belong together by index, so they have the same length and a missing part is
    // an empty string: sugar has neither amount nor measure. They are filled before the editor is
    // constructed.
    IngredientAmounts = {"2", ""};
    IngredientMeasures = {"cups", ""};
    IngredientNames = {"flour", "sugar"};
    frmRecipeIngredients editor(static_cast<int>(id));
    editor.show();
    dialogs_.answer(vbNo);
    editor.cmdApply_Click();
    EXPECT_EQ(rows(id), QStringList{"1  old"});
    EXPECT_FALSE(editor.isVisible());

    frmRecipeIngredients again(static_cast<int>(id)); // the lists were emptied: no rows
    EXPECT_EQ(again.grdIngredients->rowCount(), 1);

    // A recipe database another program is writing: the old rows stay, and
    // the editor stays open saying so.
    IngredientNames = {"flour"};
    IngredientAmounts = IngredientMeasures = {""};
    frmRecipeIngredients refused(static_cast<int>(id));
    refused.show();
    dao::Database held = dao::DBEngine::OpenDatabase(RecipeDBPath);
    held.BeginTrans();
    held.Execute("UPDATE [Recipe] SET [Yield]='1'");
    dialogs_.messages.clear();
    dialogs_.answer(vbYes);
    refused.cmdApply_Click();
    held.Rollback();
    // The first message is the question and the second is the refusal, so the write was tried
    // after the Yes.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith("The ingredients could not be written"));
    EXPECT_TRUE(refused.isVisible());
    EXPECT_EQ(rows(id), QStringList{"1  old"});
}

} // namespace
