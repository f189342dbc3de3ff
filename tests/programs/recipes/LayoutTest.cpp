/*
 * Checks the arithmetic that places the recipe window's controls, then its effect in a real
 * window. The plain tests start from RecipesDesign(), change inputs such as the scale size, the
 * column widths or the metric flag, and call SizeRecipesPage(), which works out the places again
 * in the same object. Those figures are in twips. The window tests convert them with
 * twipsToPixels() and call Form_Resize() or LoadGridSettings() themselves, so the layout has run
 * before the geometry is read.
 */
#include "programs/recipes/RecipesLayout.h"

#include "platform/forms/FlatTreeView.h"
#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>

#include <cstdlib>
#include <tuple>

namespace {

// The places hang together, so one changed size moves several of these figures. The tree reaches
// the right edge of the 9510 twips design width: 6466.8 + 3043.2 = 9510. Below it, 2052 + 2208 =
// 4260 is the top of dtaRecipeData, and panSearch follows 315 lower at 4575.
TEST(RecipesLayout, TheDesignSizeGivesTheDesignedPlaces) {
    const RecipesLayout s = RecipesDesign();
    const struct {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"TreeView width", s.TreeView.width, 3043.2},
        {"TreeView left", s.TreeView.left, 6466.8},
        {"cmdColor left", s.cmdColor.left, 6131.8},
        {"cmdLayout left", s.cmdLayout.left, 5806.8},
        {"cmdGridFont left", s.cmdGridFont.left, 5481.8},
        {"cmdConvert left", s.cmdConvert.left, 5156.8},
        {"cmdFullRecipe left", s.cmdFullRecipe.left, 4831.8},
        {"cmdAll top", s.cmdAll.top, 1737},
        {"cmdCategory width", s.cmdCategory.width, 1014.4},
        {"TreeView top", s.TreeView.top, 2052},
        {"TreeView height", s.TreeView.height, 2208},
        {"dtaRecipeData top", s.dtaRecipeData.top, 4260},
        {"panSearch top", s.panSearch.top, 4575},
        {"panSearch bottom", s.panSearch.bottom(), 4980},
        {"cmdNew left", s.cmdNew.left, 8830},
        {"cmdNew top", s.cmdNew.top, 5030},
        {"cmdWord left", s.cmdWord.left, 4735},
        {"cmdTips left", s.cmdTips.left, 4060},
        {"cmdCalendar left", s.cmdCalendar.left, 3290},
        {"cmdCalculator left", s.cmdCalculator.left, 2430},
        {"picIngredients top", s.picIngredients.top, 1795},
        {"picIngredients height", s.picIngredients.height, 3215},
        {"picProcess top", s.picProcess.top, 2125},
        {"picNotes height", s.picNotes.height, 2885},
        {"picFullRecipe height", s.picFullRecipe.height, 2885},
        {"txtTitle left", s.txtTitle.left, 860},
        {"txtTitle width", s.txtTitle.width, 3871.8},
        {"cboCategory left", s.cboCategory.left, 835},
        {"cboCategory top", s.cboCategory.top, 390},
        {"cboCategory width", s.cboCategory.width, 3444.5},
        {"cboPreHeat left", s.cboPreHeat.left, 5071.8},
        {"cboPreHeat top", s.cboPreHeat.top, 390},
        {"cboCookTime top", s.cboCookTime.top, 645},
        {"txtPrepTime top", s.txtPrepTime.top, 900},
        {"txtYield top", s.txtYield.top, 1165},
        {"cboPansize top", s.cboPansize.top, 1430},
        {"lblID top", s.lblID.top, 5490},
        {"lblInfo top", s.lblInfo.top, 5020},
        {"chkLocked top", s.chkLocked.top, 5460},
        {"TabStrip1 top", s.TabStrip1.top, 1450},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 0.01) << c.name;
    EXPECT_FALSE(s.lblInfo.visible); // the hint bar shows only maximised
}

TEST(RecipesLayout, TheIngredientColumnTakesWhatTheVisibleColumnsLeave) {
    RecipesLayout s = RecipesDesign();
    // Index 3 is the ingredient column, whose 0 is to be replaced. The 600 of the first column
    // plays no part in the expected widths.
    s.columnWidths = {600, 1000, 1100, 0, 900, 800, 480};
    const struct {
        bool metric;
        // Worked out, the ingredient column gets 2146.8 twips with the metric column showing and
        // 3046.8 without it. The difference is the metric column's 900.
        double ingredient;
    } cases[] = {{true, 6446.8 - 1000 - 1100 - 900 - 800 - 500},
                 {false, 6446.8 - 1000 - 1100 - 800 - 500}};
    for (const auto& c : cases) {
        // The same layout serves both passes, so SizeRecipesPage() has to work the width out
        // afresh. Adding to the earlier result would fail the second case.
        s.metricVisible = c.metric;
        SizeRecipesPage(s);
        EXPECT_NEAR(s.columnWidths[3], c.ingredient, 0.01) << c.metric;
    }
}

TEST(RecipesLayout, NoSizeComesOutNegativeAtTheLeastInnerSize) {
    RecipesLayout s = RecipesDesign();
    // The scale size is the input that SizeRecipesPage() works from; these two constants are also
    // the minimum size the window gives its central widget.
    s.scaleWidth = RecipesMinimumWidth;
    s.scaleHeight = RecipesMinimumHeight;
    SizeRecipesPage(s);
    // Only the first element spells out std::pair; the list takes its element type from it, so the
    // first entry cannot lose it.
    for (const auto& [name, size] : {std::pair{"txtTitle width", s.txtTitle.width},
                                     {"cboCategory width", s.cboCategory.width},
                                     {"TreeView height", s.TreeView.height},
                                     {"panel height", s.picIngredients.height},
                                     {"txtNotes height", s.txtNotes.height},
                                     {"txtProcess height", s.txtProcess.height},
                                     {"txtFullRecipe height", s.txtFullRecipe.height},
                                     {"grdIngredients height", s.grdIngredients.height}})
        EXPECT_GE(size, 0) << name;
}

// In the label mode a head label stands in for its editor; at the design
// width of 4785 twips a maximised window showed a title cut at about a third
// of its box.
TEST(RecipesLayout, TheHeadLabelsSpanTheirEditorsAtEveryWidth) {
    RecipesLayout s = RecipesDesign();
    // The wide case runs second on the same layout, so a label width worked out once and then kept
    // would be caught.
    for (const double width : {RecipesDesignWidth, 20400.0}) {
        s.scaleWidth = width;
        SizeRecipesPage(s);
        for (const auto& [name, label, editor] :
             {std::tuple{"lblEditTitle", s.lblEditTitle, s.txtTitle},
              {"lblEditCategory", s.lblEditCategory, s.cboCategory},
              {"lblEditSource", s.lblEditSource, s.cboSource}})
            EXPECT_NEAR(label.width, editor.width - 30, 0.01) << name << " at " << width;
    }
}

class RecipesWindowLayout : public RecipesWindowFixture {};

TEST_F(RecipesWindowLayout, AMinimisedWindowKeepsItsPlacesAndTheWindowKeepsItsLeastSize) {
    addRecipe({{"TITLE", "Apple Pie"}});
    frmRecipes& w = open();
    const QRect tree = w.TreeView->geometry();
    w.showMinimized();
    // Called directly, since the check must not depend on whether minimising sends a resize event.
    // The handler has to leave the places alone while the window is minimised.
    w.Form_Resize();
    EXPECT_EQ(w.TreeView->geometry(), tree);
    // The least size is set on the central widget and not on the window, so the menu bar's height
    // comes on top of it.
    EXPECT_EQ(w.centralWidget()->minimumSize(),
              QSize(twipsToPixels(RecipesMinimumWidth), twipsToPixels(RecipesMinimumHeight)));
}

TEST_F(RecipesWindowLayout, HidingTheMetricColumnWidensTheIngredientColumn) {
    setting("RecipesMetricColumn", "False");
    frmRecipes& w = open();
    const int shown = w.grdIngredients->columns()[3].widthTwips;
    // Hidden on the grid itself, with the setting still at "False", so Form_Resize() has to take
    // the visibility from the grid's columns. A hidden column keeps its widthTwips, which is the
    // exact amount the ingredient column gains.
    w.grdIngredients->columns()[4].visible = false;
    w.Form_Resize();
    EXPECT_EQ(w.grdIngredients->columns()[3].widthTwips,
              shown + w.grdIngredients->columns()[4].widthTwips);
}

// At the design size and at two others, every tab shows whole in the strip
// and none reaches under the pan-size row beside it.
TEST_F(RecipesWindowLayout, TheTabsStayClearOfThePanSizeRow) {
    addRecipe({{"TITLE", "Apple Pie"}});
    frmRecipes& w = open();
    w.showNormal();
    for (const QSize client : {QSize(9510, 5790), QSize(12000, 7000), QSize(18000, 10500)}) {
        SCOPED_TRACE(client.width());
        // The sizes listed are for the client area in twips. The menu bar takes its height from
        // the window, so its size hint is added.
        w.resize(twipsToPixels(client.width()),
                 twipsToPixels(client.height()) + w.menuBar()->sizeHint().height());
        w.Form_Resize();
        QWidget* area = w.TabStrip1->parentWidget();
        // The controls may have different parents, so their rectangles are compared only after
        // mapping into one widget's coordinates. mapTo() requires that widget to be an ancestor of
        // the control.
        const auto inArea = [area](const QWidget* control) {
            return QRect(control->mapTo(area, QPoint(0, 0)), control->size());
        };
        for (int i = 0; i < w.TabStrip1->count(); ++i) {
            const QRect tab = w.TabStrip1->tabRect(i);
            // QRect::right() is left + width - 1, so "less than the width" still allows a tab that
            // ends on the strip's last pixel.
            EXPECT_TRUE(tab.left() >= 0 && tab.right() < w.TabStrip1->width()) << i;
            const QRect shown(w.TabStrip1->mapTo(area, tab.topLeft()), tab.size());
            EXPECT_FALSE(shown.intersects(inArea(w.lblPanSize))) << i;
            EXPECT_FALSE(shown.intersects(inArea(w.cboPansize))) << i;
        }
        // Beyond the single tabs, the strip's whole box has to end clear of the combo box, its
        // empty part included.
        EXPECT_FALSE(inArea(w.TabStrip1).intersects(inArea(w.cboPansize)));
    }
}

// The grid settings centre the head captions on their boxes and put the
// label-mode labels 30 twips inside their editors.
TEST_F(RecipesWindowLayout, TheGridSettingsPlaceTheHeadLabels) {
    addRecipe({{"TITLE", "Apple Pie"}});
    frmRecipes& w = open();
    w.LoadGridSettings();
    const int inset = twipsToPixels(30);
    // center() works in whole pixels, so a caption and a box of odd and even height can be centred
    // and still differ by one.
    for (const auto& [caption, box] : {std::pair<QWidget*, QWidget*>{w.lblTitle, w.txtTitle},
                                       {w.lblCategory, w.cboCategory},
                                       {w.lblSource, w.cboSource}})
        EXPECT_LE(std::abs(caption->geometry().center().y() - box->geometry().center().y()), 1)
            << caption->objectName().toStdString();
    // pos() is relative to the parent widget, so this comparison holds only while a label and its
    // editor share a parent.
    for (const auto& [label, editor] : {std::pair<QWidget*, QWidget*>{w.lblEditTitle, w.txtTitle},
                                        {w.lblEditCategory, w.cboCategory},
                                        {w.lblEditSource, w.cboSource}})
        EXPECT_EQ(label->pos(), editor->pos() + QPoint(inset, inset))
            << label->objectName().toStdString();
}

} // namespace
