/*
 * Checks how amounts and measures turn into metric weights, how written fractions become
 * characters, and how the recipe window's ingredient grid stores, offers and lays out its rows.
 * The first two tests call the conversion functions directly with tables of inputs and expected
 * texts. The others drive a real window through one fixture: a test fills the database, opens the
 * window, makes a cell current and types or presses there. A typed row stays pending in the grid
 * until a save or another command writes it, so results are read back with SQL only after such a
 * step.
 */
#include "platform/forms/FlatTreeView.h"
#include "tests/programs/recipes/RecipesFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/GridRows.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipeMeasures.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace {

// Column positions in the grid's model, counted from 0, so ColBuy is 6. They are passed straight
// to index() and ButtonClick, so their order has to follow the order of the grid's own columns.
enum { ColID, ColAmount, ColMeasure, ColIngredient, ColMetric, ColOther, ColBuy };

// A pound counts as 500 g, so 1 1/2 lb gives 1.5 × 500 = 750 g and 11/2 lb gives 5.5 × 500 = 2750
// g. A measure that is not a pound word, an amount that cannot be read and a zero divisor give an
// empty text, while a real zero gives "0 g". The largest whole amount accepted is 32767; one more
// gives the empty text too.
TEST(RecipeMeasures, AmountAndMeasureGiveTheMetricWeight) {
    const struct {
        const char* amount;
        const char* measure;
        const char* metric;
    } cases[] = {
        {"2", "lb", "1000 g"},
        {"1 1/2", "lb", "750 g"},
        {"1½", "LB", "750 g"},
        {"½", "lbs", "250 g"},
        {"3", "Pounds", "1500 g"},
        {"0", "lb", "0 g"},
        {"0.3", "pound", "150 g"},
        {"2", "cups", ""},
        {"2", "lb.", ""},
        {"abc", "lb", ""},
        {"", "lb", ""},
        {"1/0", "lb", ""},
        {"11/2", "lb", "2750 g"},
        {"1 1/2 2", "lb", ""},
        {"2 ¾", "lb", "1375 g"},
        {"32767", "lb", "16383500 g"},
        {"32768", "lb", ""},
        {"99999999999999999999", "lb", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMetricText(QString::fromUtf8(c.amount), c.measure),
                  QString::fromUtf8(c.metric))
            << c.amount << " " << c.measure;
}

// A fraction counts as standing alone when no digit touches it. In "1 1/2" the space sets 1/2
// apart and it converts, but 11/2 and 21/45 stay as they are, since the 1/2 and the 1/4 inside
// them have digits beside them. 1/3 is left as written.
TEST(RecipeMeasures, WrittenFractionsStandingAloneBecomeCharacters) {
    const struct {
        const char* text;
        const char* converted;
    } cases[] = {
        {"Add 1/2 cup", "Add ½ cup"},
        {"21/45", "21/45"},
        {"11/2", "11/2"},
        {"1 1/2", "1 ½"},
        {"1/4 and 3/4.", "¼ and ¾."},
        {"", ""},
        {"1/3", "1/3"},
        {"Add ½ cup", "Add ½ cup"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertFractions(QString::fromUtf8(c.text)), QString::fromUtf8(c.converted))
            << c.text;
    // The document overload edits in place and returns whether it changed anything. The fraction
    // goes in as a bold run between two plain ones, so a replacement that took its neighbours'
    // format would be noticed.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("Mix ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("3/4", bold);
    cursor.insertText(" cup");
    EXPECT_TRUE(ConvertFractions(document));
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("Mix ¾ cup"));
    QTextCursor at(&document);
    // charFormat() describes the character before the cursor. "Mix " fills positions 0 to 3, so
    // the ¾ lies between 4 and 5 and position 5 reads its format.
    at.setPosition(5);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(ConvertFractions(document)); // a second run changes nothing
}

// Adds the main suite database at DataPath, which holds the shopping list, to the window fixture.
// The recipes and their ingredients are in a separate database at RecipeDBPath.
class IngredientsGrid : public RecipesWindowFixture {
protected:
    // An ASSERT macro returns from its function and cannot be used in a constructor, so a failure
    // here is recorded and the test body still runs.
    IngredientsGrid() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
    }
    QModelIndex cell(frmRecipes& w, int row, int column) {
        return w.grdIngredients->view()->model()->index(row, column);
    }
    // Sets the text through the model without opening an editor, and leaves the row pending. The
    // ASSERT leaves only this helper: a refused edit marks the test as failed, but the caller
    // carries on.
    void type(frmRecipes& w, int row, int column, const QString& text) {
        w.grdIngredients->view()->setCurrentIndex(cell(w, row, column));
        ASSERT_TRUE(w.grdIngredients->view()->model()->setData(cell(w, row, column), text));
    }
    // The number of rows found for one item, with the number and tick of the last row read. The
    // defaults remain when the item is not on the list.
    struct Shopping {
        int rows = 0;
        int number = 0;
        bool pick = false;
    };
    // Opens the database anew on each call, so it sees what the window has stored, and closes it
    // again so that no handle stays open between checks. The item is bound as a parameter and
    // needs no quoting.
    Shopping shopping(const char* item) {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [SHOPPING] WHERE [ITEM]=?",
                                             dao::dbOpenSnapshot, {dao::Value(QString(item))});
        Shopping s;
        for (; !rs.isEOF(); rs.MoveNext()) {
            ++s.rows;
            s.number = static_cast<int>(rs["NUMBER"].toLong());
            s.pick = rs["PICK"].toBool();
        }
        db.Close();
        return s;
    }
};

TEST_F(IngredientsGrid, ANewRowTakesTheRecipesIdAndApostrophesAsBackQuotes) {
    addRecipe({{"TITLE", "Apple"}});
    // Bread is added second so that its id differs from Apple's. A new row that took the first
    // recipe's id would leave Bread's count at 0.
    const std::int64_t bread = addRecipe({{"TITLE", "Bread"}});
    frmRecipes& w = open();
    ASSERT_TRUE(w.FindRecipe(static_cast<int>(bread)));
    ASSERT_EQ(w.grdIngredients->rowCount(), 1); // only the new-row line
    type(w, 0, ColIngredient, "baker's yeast");
    type(w, 0, ColAmount, "2");
    w.cmdUpdate_Click(); // the save writes the row being typed
    EXPECT_EQ(ingredientCount(bread), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ingredients] WHERE [INGREDIENT]='baker`s yeast' AND "
                    "[AMOUNT]='2' AND [ID]=?",
                    {dao::Value(bread)}),
              1);
}

// An apostrophe typed into a cell turns into a back-quote at once.
TEST_F(IngredientsGrid, AnApostropheTypedIntoACellIsABackQuoteAtTheKeystroke) {
    addRecipe({{"TITLE", "Bread"}});
    frmRecipes& w = open();
    w.grdIngredients->view()->setFocus();
    w.grdIngredients->view()->setCurrentIndex(cell(w, 0, ColIngredient));
    QWidget* editor = TypeIntoCell(*w.grdIngredients, "'baker's'");
    ASSERT_NE(editor, nullptr);
    auto* combo = qobject_cast<QComboBox*>(editor); // the column's drop-down
    ASSERT_NE(combo, nullptr);
    // The text is read from the open editor and not from the model, so this covers the change made
    // while typing. Leading, inner and trailing apostrophes all turn.
    EXPECT_EQ(combo->currentText(), "`baker`s`");
}

// Every record move puts the grid on its INGREDIENT column.
TEST_F(IngredientsGrid, ARecordMovePutsTheGridOnItsIngredientColumn) {
    addIngredient(addRecipe({{"TITLE", "Apple"}}), "apples");
    addIngredient(addRecipe({{"TITLE", "Bread"}}), "flour");
    frmRecipes& w = open();
    QTableView& view = *w.grdIngredients->view();
    // Both starting columns differ from INGREDIENT; starting there would let the check pass
    // without the grid moving.
    for (const int column : {ColAmount, ColMeasure}) {
        view.setCurrentIndex(cell(w, 0, column));
        // If MoveNext() returns false, MoveFirst() is tried, so a move takes place whichever of
        // the two recipes is showing.
        ASSERT_TRUE(w.dtaRecipeData->MoveNext() || w.dtaRecipeData->MoveFirst());
        EXPECT_EQ(view.currentIndex().column(), ColIngredient) << column;
        EXPECT_EQ(view.currentIndex().row(), 0);
    }
}

TEST_F(IngredientsGrid, DropDownsOfferEveryValueStoredByTheTimeTheyOpen) {
    const std::int64_t apple = addRecipe({{"TITLE", "Apple"}});
    addIngredient(apple, "flour");
    frmRecipes& w = open();
    addIngredient(apple, "sugar"); // stored after the window filled its lists
    QTableView* view = w.grdIngredients->view();
    view->setCurrentIndex(cell(w, 0, ColIngredient));
    view->edit(cell(w, 0, ColIngredient));
    auto* combo = view->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    // "sugar" was stored after open(), so it can only be here if the list is read again when the
    // editor opens.
    EXPECT_EQ(offered, QStringList({"flour", "sugar"}));
    EXPECT_TRUE(combo->isEditable()); // a text not in the list can be typed
}

TEST_F(IngredientsGrid, DoubleClickFillsTheMetricOnlyWhileItsColumnShows) {
    const std::int64_t apple = addRecipe({{"TITLE", "Apple"}});
    dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
    // The row goes in without a METRIC value, so a 750 g found later can only come from the
    // double-click.
    db.Execute("INSERT INTO [Ingredients] ([ID],[AMOUNT],[MEASURE],[INGREDIENT]) VALUES "
               "(?,'1 1/2','lb','beef')",
               {dao::Value(apple)});
    db.Close();
    // The hidden case has to run first. The database lasts through both passes, so a 750 g stored
    // by the shown case would still be counted in the hidden one.
    for (const bool shown : {false, true}) {
        // The setting works the other way round from its name: "False" shows the column and "True"
        // hides it.
        setting("RecipesMetricColumn", shown ? "False" : "True");
        frmRecipes& w = open();
        w.grdIngredients->view()->setCurrentIndex(cell(w, 0, ColIngredient));
        Q_EMIT w.grdIngredients->DblClick();
        // The double-click changes the row in the grid only; Update() writes it, so that the SQL
        // count can see it.
        ASSERT_TRUE(w.grdIngredients->Update());
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Ingredients] WHERE [METRIC]='750 g'"),
                  shown ? 1 : 0);
    }
}

TEST_F(IngredientsGrid, ShoppingButtonPutsTheIngredientOnTheHubsList) {
    const std::int64_t apple = addRecipe({{"TITLE", "Apple"}});
    addIngredient(apple, "o'live oil");
    addIngredient(apple, " ");
    frmRecipes& w = open();
    // Raises the grid's button event for the given row with the answer to its question already
    // set. The messages are cleared first, so the checks that follow count only those of the
    // latest press.
    const auto press = [&w, this](int row, int answer) {
        w.grdIngredients->view()->setCurrentIndex(cell(w, row, ColIngredient));
        dialogs_.messages.clear();
        dialogs_.answer(answer);
        Q_EMIT w.grdIngredients->ButtonClick(ColBuy);
    };
    press(0, vbNo);
    EXPECT_EQ(shopping("o`live oil").rows, 0);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // The question shows the ingredient with its apostrophe, as the recipe holds it, while the
    // shopping list is searched for the back-quote form.
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you wish to place this Ingredient \r\n\r\no'live "
                                           "oil\r\n\r\ninto the Shopping List?");
    // A second Yes for the same item neither adds a row nor raises the number, so both stay at 1.
    press(0, vbYes);
    press(0, vbYes);
    EXPECT_EQ(shopping("o`live oil").rows, 1);
    EXPECT_EQ(shopping("o`live oil").number, 1);
    EXPECT_TRUE(shopping("o`live oil").pick);

    // Bought since (unticked, three of them): ticked again, its number kept.
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    db.Execute("UPDATE [SHOPPING] SET [PICK]=0, [NUMBER]=3");
    db.Close();
    press(0, vbYes);
    EXPECT_TRUE(shopping("o`live oil").pick);
    EXPECT_EQ(shopping("o`live oil").number, 3);

    press(1, vbYes); // an empty ingredient: no question, nothing written
    EXPECT_TRUE(dialogs_.messages.empty());

    {
        // While this handle holds the shopping database, the press cannot store its item. Two
        // messages result: the usual question, then a notice that names the database path. The
        // block ends the hold before the checks.
        dao::Database held = dao::DBEngine::OpenDatabase(DataPath, true);
        press(0, vbYes);
    }
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith("The shopping list in " + DataPath));
}

TEST_F(IngredientsGrid, TheRowBeingTypedIsStoredBeforeTheCardThePageOrTheWordCardReadsTheRows) {
    ResetReportEngine();
    TestPrinters printers;
    ScriptedPreviewWindows previews;
    RecordingLauncher launcher;
    installWordProcessor();
    installTemplate();
    const std::int64_t bread = addRecipe({{"TITLE", "Bread"}});
    frmRecipes& w = open();
    ASSERT_TRUE(w.FindRecipe(static_cast<int>(bread)));
    // Each command runs while a different ingredient is still being typed. If the command stores
    // the row before it reads, the count goes 1, 2, 3; a command that read first would leave its
    // own row out of its output.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"flour", [&] { w.cmdPrint->click(); }},
        {"salt", [&] { w.cmdView->click(); }},
        {"yeast", [&] { w.SendRecipeToWord(); }},
    };
    int typed = 0;
    for (const auto& [ingredient, command] : commands) {
        // The last row is the new-row line. It moves down as each ingredient is stored, so its
        // position is worked out again on every pass.
        type(w, w.grdIngredients->rowCount() - 1, ColIngredient, QLatin1String(ingredient));
        command();
        EXPECT_EQ(ingredientCount(bread), ++typed) << ingredient;
    }
    // These totals cover the three commands together, so a second preview, file or program from
    // one of them would show here.
    EXPECT_EQ(previews.record.modalShows, 1);
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.started.size(), 1u);
    // ScriptFile is not a local of this test, so it is cleared here and does not carry over into
    // later tests.
    ScriptFile.reset();
}

// The grid font button takes the chosen name, size and bold, not the colour.
TEST_F(IngredientsGrid, TheGridFontButtonTakesNameSizeAndBoldOnly) {
    addRecipe({{"TITLE", "Apple"}});
    frmRecipes& w = open();
    const QColor fore = w.grdIngredients->foreColor();
    ScriptedCommonDialogs fonts;
    // Every style flag is true and a colour is given, so a property the grid should leave alone
    // would show if it were taken over.
    fonts.font = FontChoice{"Liberation Serif", 13, true, true, true, true, 0x0000FF};
    QTest::mouseClick(w.cmdGridFont, Qt::LeftButton);
    const QFont font = w.grdIngredients->gridFont();
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.pointSizeF(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    EXPECT_EQ(w.grdIngredients->foreColor(), fore);
}

TEST_F(IngredientsGrid, ColumnsFollowTheSettingsAndTheLayoutFileKeepsWidthsAndFonts) {
    const QString layout = folder_.file("Recipe.grd");
    addRecipe({{"TITLE", "Apple"}});
    {
        frmRecipes& w = open();
        EXPECT_FALSE(w.grdIngredients->view()->isColumnHidden(ColAmount));
        EXPECT_TRUE(w.grdIngredients->view()->isColumnHidden(ColID));
        EXPECT_TRUE(w.grdIngredients->view()->isColumnHidden(ColOther)); // no setting: hidden
        EXPECT_FALSE(QFile::exists(layout));
        w.grdIngredients->view()->setColumnWidth(ColAmount, twipsToPixels(1700));
        w.grdIngredients->view()->setColumnWidth(ColBuy, twipsToPixels(1500));
        QFont font("Liberation Serif");
        font.setPointSize(12);
        w.grdIngredients->setGridFont(font);
        w.cmdUpdate_Click(); // a save writes the layout
        ASSERT_TRUE(QFile::exists(layout));
        // Destroys the window, so the next open() has to build its grid from the settings and the
        // layout file.
        window_.reset();
    }
    setting("RecipesOtherColumn", "False");
    setting("RecipeListFontBold", "True");
    frmRecipes& w = open();
    // The setup's choice stands over the hidden column the layout keeps.
    EXPECT_FALSE(w.grdIngredients->view()->isColumnHidden(ColOther));
    EXPECT_EQ(w.grdIngredients->view()->columnWidth(ColAmount), twipsToPixels(1700));
    // The button column was set to 1500 twips before the save but comes back at 480: its width is
    // fixed, whatever the user made of it. The amount column, by contrast, keeps its 1700.
    EXPECT_EQ(w.grdIngredients->view()->columnWidth(ColBuy), twipsToPixels(480));
    EXPECT_EQ(w.grdIngredients->gridFont().family(), "Liberation Serif");
    EXPECT_TRUE(w.TreeView->font().bold());
    setting("RecipesOtherColumn", "True");
    w.LoadGridSettings(); // as when the setup window closes
    EXPECT_TRUE(w.grdIngredients->view()->isColumnHidden(ColOther));
}

} // namespace
