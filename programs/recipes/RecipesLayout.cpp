/*
 * Computes the position and size of the recipe window's controls as plain numbers, without
 * touching a widget. RecipesDesign sets the design sizes and then calls SizeRecipesPage, which
 * places the boxes for the current scaleWidth and scaleHeight. The steps build on each other: the
 * tree column comes first, then the rows and panels measured from it, so moving a block can make
 * it read a stale value. Sizes the function does not assign, such as button heights, must be set
 * beforehand. Running it again with the same inputs gives the same layout.
 */
#include "programs/recipes/RecipesLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Places each box's right edge gap left of the previous box's left edge.
void rightToLeft(double firstLeft, double gap, std::initializer_list<ScreenBox*> boxes) {
    // The first box takes firstLeft unchanged; a later one moves left by its own width plus the
    // gap. From 1000 with a gap of 10, a second box 315 wide lands at 675. Widths must therefore
    // be set before the call.
    double left = firstLeft;
    bool first = true;
    for (ScreenBox* box : boxes) {
        if (!first)
            left -= box->width + gap;
        box->left = left;
        first = false;
    }
}

// A caption right of its box's left edge by gap, a little below its top.
void captionBefore(ScreenBox& caption, const ScreenBox& box, double gap, double drop) {
    caption.left = box.left - caption.width - gap;
    caption.top = box.top + drop;
}

// A head field's display label stands 30 twips inside its editor (the grid
// settings put it there) and spans the rest of the editor, so a long title
// shows as far as its box would show it rather than cut at the label's
// design width.
double headLabelWidth(const ScreenBox& editor) {
    return editor.width - 30;
}

} // namespace

RecipesLayout RecipesDesign() {
    RecipesLayout s;
    s.scaleWidth = RecipesDesignWidth;
    s.scaleHeight = RecipesDesignHeight;
    // Only sizes are given here, as positions come from SizeRecipesPage. Several widths, such as
    // that of the title box, are replaced there too, while most of the heights last and decide
    // where the rows below begin.
    const auto size = [](ScreenBox& box, double width, double height) {
        box.width = width;
        box.height = height;
    };
    for (ScreenBox* small :
         {&s.cmdColor, &s.cmdLayout, &s.cmdGridFont, &s.cmdConvert, &s.cmdFullRecipe})
        size(*small, 315, 315);
    for (ScreenBox* mode : {&s.cmdAll, &s.cmdCategory, &s.cmdSource})
        size(*mode, 1125, 315);
    size(s.dtaRecipeData, 3045, 315);
    size(s.panSearch, 3045, 405);
    size(s.lstCategories, 2775, 2200);
    size(s.lblTitle, 420, 225);
    size(s.txtTitle, 5025, 390);
    size(s.lblEditTitle, 4785, 325);
    size(s.lblCategory, 795, 225);
    size(s.cboCategory, 3445, 435);
    size(s.lblEditCategory, 4785, 325);
    size(s.lblSource, 615, 225);
    size(s.cboSource, 3445, 435);
    size(s.lblEditSource, 4785, 325);
    size(s.lblPreHeat, 750, 225);
    size(s.cboPreHeat, 1345, 255);
    size(s.lblCookTime, 900, 225);
    size(s.cboCookTime, 1345, 255);
    size(s.lblPrepTime, 585, 225);
    size(s.txtPrepTime, 1335, 285);
    size(s.lblYield, 405, 225);
    size(s.txtYield, 1335, 285);
    size(s.lblPanSize, 735, 225);
    size(s.cboPansize, 1345, 255);
    size(s.TabStrip1, 6435, 345);
    size(s.TB, 6435, 330);
    for (ScreenBox* button :
         {&s.cmdNew, &s.cmdDelete, &s.cmdUpdate, &s.cmdPrint, &s.cmdView, &s.cmdInfo, &s.cmdTips})
        size(*button, 675, 750);
    size(s.cmdWord, 690, 690);
    size(s.cmdCalendar, 765, 750);
    size(s.cmdCalculator, 855, 750);
    size(s.lblInfo, 6000, 420);
    size(s.lblID, 300, 225);
    size(s.lblIDNum, 300, 225);
    size(s.chkLocked, 885, 255);
    // The fourth width, 3000, is a placeholder that SizeRecipesPage replaces with the room left
    // over.
    s.columnWidths = {600, 1000, 1000, 3000, 900, 900, 480};
    SizeRecipesPage(s);
    return s;
}

void SizeRecipesPage(RecipesLayout& s) {
    const double W = s.scaleWidth;
    const double H = s.scaleHeight;
    // The tree column.
    s.TreeView.width = W * 0.32;
    s.TreeView.left = W - s.TreeView.width;
    // The small buttons, right to left from the tree.
    rightToLeft(s.TreeView.left - 20 - s.cmdColor.width, 10,
                {&s.cmdColor, &s.cmdLayout, &s.cmdGridFont, &s.cmdConvert, &s.cmdFullRecipe});
    for (ScreenBox* small :
         {&s.cmdColor, &s.cmdLayout, &s.cmdGridFont, &s.cmdConvert, &s.cmdFullRecipe})
        small->top = 0;
    // The tree buttons.
    s.cmdAll.top = H * 0.3;
    s.cmdCategory.top = s.cmdSource.top = s.cmdAll.top;
    s.cmdAll.left = s.TreeView.left;
    // Three equal thirds fill the tree's width exactly, whatever the design width was.
    s.cmdAll.width = s.cmdCategory.width = s.cmdSource.width = s.TreeView.width / 3;
    s.cmdCategory.left = s.cmdAll.left + s.cmdAll.width;
    s.cmdSource.left = s.cmdCategory.left + s.cmdCategory.width;
    s.TreeView.top = s.cmdAll.top + s.cmdAll.height;
    // The bottom row's top.
    s.cmdNew.top = H - s.cmdNew.height - 10;
    for (ScreenBox* button : {&s.cmdDelete, &s.cmdUpdate, &s.cmdPrint, &s.cmdView, &s.cmdInfo,
                              &s.cmdWord, &s.cmdCalendar, &s.cmdCalculator})
        button->top = s.cmdNew.top;
    // The tab strip and its panels.
    s.TabStrip1.top = 1450;
    s.TabStrip1.left = 0;
    // With the bottom row at 7240 and a strip 345 high, the panels start at 1795 and are 5425
    // high, ending 20 above the buttons.
    const double panelHeight =
        std::nearbyint(s.cmdNew.top - (s.TabStrip1.top + s.TabStrip1.height) - 20);
    const double panelTop = std::nearbyint(s.TabStrip1.height + s.TabStrip1.top);
    // Assigning the whole box would reset its visible flag, so the present one is passed along; a
    // resize must not switch the shown tab panel.
    s.picIngredients = {0, panelTop, s.TreeView.left, panelHeight, s.picIngredients.visible};
    const double pageWidth = s.picIngredients.width;
    // The text panels leave the toolbar's height free at the top and lose the same amount of
    // height, so their lower edge agrees with that of the panels without a toolbar.
    s.picNotes = {0, panelTop + s.TB.height, pageWidth, panelHeight - s.TB.height,
                  s.picNotes.visible};
    s.picPicture = {0, panelTop, pageWidth, panelHeight, s.picPicture.visible};
    s.picFullRecipe = {0, panelTop + s.TB.height, pageWidth, panelHeight - s.TB.height,
                       s.picFullRecipe.visible};
    s.picProcess = {0, panelTop + s.TB.height, pageWidth, panelHeight - s.TB.height,
                    s.picProcess.visible};
    // The grid.
    s.grdIngredients.left = 0;
    s.grdIngredients.width = pageWidth - 20;
    // Reads the grid's own top, which this function does not set.
    s.grdIngredients.height = s.picIngredients.height - s.grdIngredients.top - 20;
    // The title row.
    s.lblCategory.left = 0;
    s.lblTitle.left = 400;
    s.txtTitle.left = s.lblTitle.left + s.lblTitle.width + 40;
    // Fills the space up to the leftmost small button, less 100. With that button at 5165 and the
    // box starting at 860, the width is 4205.
    s.txtTitle.width = s.cmdFullRecipe.left - s.txtTitle.left - 100;
    s.lblEditTitle.left = s.txtTitle.left;
    s.lblEditTitle.top = s.txtTitle.top;
    s.lblEditTitle.width = headLabelWidth(s.txtTitle);
    // The category and source rows.
    s.cboCategory.top = s.txtTitle.top + s.txtTitle.height;
    s.cboCategory.left = s.lblCategory.left + s.lblCategory.width + 40;
    // The right edge is fixed at 45 percent of the width, so a longer caption makes the box
    // narrower instead of pushing it towards the times column.
    s.cboCategory.width = W * 0.45 - s.cboCategory.left;
    s.lblEditCategory.left = s.cboCategory.left;
    s.lblEditCategory.top = s.cboCategory.top;
    s.lblEditCategory.width = headLabelWidth(s.cboCategory);
    s.lblCategory.top = s.cboCategory.top + 50;
    s.cboSource.top = s.cboCategory.top + s.cboCategory.height;
    s.cboSource.left = s.cboCategory.left;
    s.cboSource.width = s.cboCategory.width;
    s.lblSource.top = s.cboSource.top + 50;
    // Placed from its box leftwards, unlike the category caption, which starts at 0 and pushes its
    // box to the right.
    s.lblSource.left = s.cboSource.left - s.lblSource.width - 50;
    s.lblEditSource.left = s.cboSource.left;
    s.lblEditSource.top = s.cboSource.top;
    s.lblEditSource.width = headLabelWidth(s.cboSource);
    // The times column.
    s.cboPreHeat.top = s.cboCategory.top;
    // The column's right edge stays 50 left of the tree, and the boxes below take over this left
    // edge.
    s.cboPreHeat.left = s.TreeView.left - s.cboPreHeat.width - 50;
    captionBefore(s.lblPreHeat, s.cboPreHeat, 50, 30);
    s.cboCookTime.top = s.cboPreHeat.top + s.cboPreHeat.height;
    s.cboCookTime.left = s.cboPreHeat.left;
    captionBefore(s.lblCookTime, s.cboCookTime, 20, 30);
    s.cboCookTime.width = s.cboPreHeat.width;
    s.txtPrepTime.top = s.cboCookTime.top + s.cboCookTime.height;
    s.txtPrepTime.left = s.cboCookTime.left;
    captionBefore(s.lblPrepTime, s.txtPrepTime, 50, 30);
    // The 20 taken off lets this row overlap the one above slightly; the pan-size row does the
    // same.
    s.txtYield.top = s.txtPrepTime.top + s.txtPrepTime.height - 20;
    s.txtYield.left = s.cboPreHeat.left;
    captionBefore(s.lblYield, s.txtYield, 50, 30);
    s.txtYield.width = s.txtPrepTime.width;
    s.cboPansize.top = s.txtYield.top + s.txtYield.height - 20;
    s.cboPansize.left = s.cboPreHeat.left;
    captionBefore(s.lblPanSize, s.cboPansize, 50, 30);
    // The tab strip ends short of the pan-size row that reaches down beside it.
    s.TabStrip1.width = std::max(0.0, s.lblPanSize.left - 50);
    // The bottom row, right to left.
    rightToLeft(
        W - s.cmdNew.width - 5, 5,
        {&s.cmdNew, &s.cmdDelete, &s.cmdUpdate, &s.cmdPrint, &s.cmdView, &s.cmdInfo, &s.cmdWord});
    s.cmdWord.top = s.cmdInfo.top;
    // The Word button's design height of 690 gives way to the height of its neighbours.
    s.cmdWord.height = s.cmdInfo.height;
    // The toolbar and the text panels' boxes.
    s.TB.top = panelTop;
    s.TB.left = 0;
    s.txtNotes.width = s.picNotes.width - 50;
    s.txtNotes.left = 0;
    s.txtNotes.height = s.picNotes.height - 50;
    s.txtProcess.width = s.picProcess.width - 50;
    s.txtProcess.height = s.picProcess.height - 20;
    s.TB.width = s.picFullRecipe.width;
    s.txtFullRecipe.left = 0;
    s.txtFullRecipe.height = s.picFullRecipe.height - 20 - s.txtFullRecipe.top;
    s.txtFullRecipe.width = s.picFullRecipe.width - 50;
    // The bottom left.
    s.lblID.top = H - 300;
    s.lblID.left = 100;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.left + s.lblID.width + 20;
    s.lblInfo.left = 50;
    // Stacked upwards from the ID line, so a taller label grows towards the top; it shows only in
    // a maximised window.
    s.lblInfo.top = s.lblID.top - 50 - s.lblInfo.height;
    s.lblInfo.visible = s.maximised;
    s.chkLocked.top = s.lblID.top - 30;
    s.chkLocked.left = s.lblIDNum.left + s.lblIDNum.width + 200;
    // The rest of the bottom row.
    s.cmdTips.top = s.cmdInfo.top;
    // No gap here: cmdTips touches cmdWord, while the next two buttons keep 5 between them.
    s.cmdTips.left = s.cmdWord.left - s.cmdTips.width;
    s.cmdCalendar.left = s.cmdTips.left - s.cmdCalendar.width - 5;
    s.cmdCalculator.left = s.cmdCalendar.left - s.cmdCalculator.width - 5;
    s.cmdTips.height = s.cmdInfo.height;
    // The tree's height and what stands under it.
    s.TreeView.height =
        (s.cmdNew.top - 50) - s.panSearch.height - s.dtaRecipeData.height - s.TreeView.top;
    s.dtaRecipeData.top = s.TreeView.top + s.TreeView.height;
    s.dtaRecipeData.left = s.TreeView.left;
    s.dtaRecipeData.width = s.TreeView.width;
    s.panSearch.top = s.dtaRecipeData.top + s.dtaRecipeData.height;
    s.panSearch.left = s.TreeView.left;
    s.panSearch.width = s.TreeView.width;
    // The list stands directly left of the tree at the same height, over the right part of the
    // panel area.
    s.lstCategories.left = s.TreeView.left - s.lstCategories.width;
    s.lstCategories.top = s.TreeView.top;
    s.lstCategories.height = s.TreeView.height;
    // The INGREDIENT column takes what the others leave; OTHER counts shown or not.
    const auto& w = s.columnWidths;
    // With a grid 6780 wide and the design widths, the column gets 2480 when the metric column is
    // shown and 3380 when it is hidden. Its own old width is not read, so repeated calls do not
    // add up.
    s.columnWidths[3] =
        s.grdIngredients.width - w[1] - w[2] - (s.metricVisible ? w[4] : 0) - w[5] - 500;
}
