// The window's layout for its size: the places worked out in twips by
// SizeRecipesPage, put onto the controls.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipesLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

// The one list of what the resize moves, used by Form_Resize to measure and by placeLayout to
// place; a control left out is neither measured nor moved through it. The pointers lead into the
// layout passed in, so the result must not outlive it. The dtaRecipeData box belongs to the
// navigator, the data control's visible part.
std::vector<std::pair<QWidget*, ScreenBox*>> frmRecipes::layoutBoxes(RecipesLayout& s) const {
    return {
        {TreeView, &s.TreeView},
        {cmdAll, &s.cmdAll},
        {cmdCategory, &s.cmdCategory},
        {cmdSource, &s.cmdSource},
        {dtaRecipeDataNavigator, &s.dtaRecipeData},
        {panSearch, &s.panSearch},
        {lstCategories, &s.lstCategories},
        {cmdColor, &s.cmdColor},
        {cmdLayout, &s.cmdLayout},
        {cmdGridFont, &s.cmdGridFont},
        {cmdConvert, &s.cmdConvert},
        {cmdFullRecipe, &s.cmdFullRecipe},
        {lblTitle, &s.lblTitle},
        {txtTitle, &s.txtTitle},
        {lblEditTitle, &s.lblEditTitle},
        {lblCategory, &s.lblCategory},
        {cboCategory, &s.cboCategory},
        {lblEditCategory, &s.lblEditCategory},
        {lblSource, &s.lblSource},
        {cboSource, &s.cboSource},
        {lblEditSource, &s.lblEditSource},
        {lblPreHeat, &s.lblPreHeat},
        {cboPreHeat, &s.cboPreHeat},
        {lblCookTime, &s.lblCookTime},
        {cboCookTime, &s.cboCookTime},
        {lblPrepTime, &s.lblPrepTime},
        {txtPrepTime, &s.txtPrepTime},
        {lblYield, &s.lblYield},
        {txtYield, &s.txtYield},
        {lblPanSize, &s.lblPanSize},
        {cboPansize, &s.cboPansize},
        {TabStrip1, &s.TabStrip1},
        {picIngredients, &s.picIngredients},
        {picProcess, &s.picProcess},
        {picFullRecipe, &s.picFullRecipe},
        {picNotes, &s.picNotes},
        {picPicture, &s.picPicture},
        {TB, &s.TB},
        {grdIngredients, &s.grdIngredients},
        {txtProcess, &s.txtProcess},
        {txtFullRecipe, &s.txtFullRecipe},
        {txtNotes, &s.txtNotes},
        {cmdNew, &s.cmdNew},
        {cmdDelete, &s.cmdDelete},
        {cmdUpdate, &s.cmdUpdate},
        {cmdPrint, &s.cmdPrint},
        {cmdView, &s.cmdView},
        {cmdInfo, &s.cmdInfo},
        {cmdWord, &s.cmdWord},
        {cmdTips, &s.cmdTips},
        {cmdCalendar, &s.cmdCalendar},
        {cmdCalculator, &s.cmdCalculator},
        {lblInfo, &s.lblInfo},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
        {chkLocked, &s.chkLocked},
    };
}

void frmRecipes::placeLayout(RecipesLayout& s) {
    for (const auto& [widget, box] : layoutBoxes(s)) {
        // Shown and hidden by the window's own rules, only placed here.
        const bool visible = widget == lblInfo ? box->visible : !widget->isHidden();
        // In a small window the sums can fall below zero; a width of -120 becomes 0.
        placeScreenBox(widget, {box->left, box->top, std::max(0.0, box->width),
                                std::max(0.0, box->height), visible});
    }
    auto& columns = grdIngredients->columns();
    // Column 3 is INGREDIENT, the one column whose width is taken back from the layout. A negative
    // width leaves the grid's own width standing; fractions of a twip are cut off.
    if (s.columnWidths[3] >= 0 && columns.size() > 3) {
        columns[3].widthTwips = static_cast<int>(s.columnWidths[3]);
        grdIngredients->applyColumns();
    }
}

void frmRecipes::Form_Resize() {
    if (isMinimized())
        return;
    // Nothing is drawn until the window is laid out and its picture drawn
    // again; hiding the window instead would move the focus.
    setUpdatesEnabled(false);
    // Every box starts from its control's present place, so whatever SizeRecipesPage does not
    // change goes back where it was.
    RecipesLayout s;
    for (const auto& [widget, box] : layoutBoxes(s))
        *box = screenBoxOf(widget);
    // Labels that size themselves to their captions.
    for (const auto& [label, box] : {std::pair{lblID, &s.lblID},
                                     {lblIDNum, &s.lblIDNum},
                                     {lblSource, &s.lblSource},
                                     {lblCookTime, &s.lblCookTime},
                                     {lblPrepTime, &s.lblPrepTime},
                                     {lblYield, &s.lblYield},
                                     {lblPanSize, &s.lblPanSize}})
        box->width = pixelsToTwips(label->sizeHint().width());
    // The central widget is measured rather than the window, because the controls lie inside it
    // and a menu bar takes height of its own.
    s.scaleWidth = pixelsToTwips(centralWidget()->width());
    s.scaleHeight = pixelsToTwips(centralWidget()->height());
    s.maximised = isMaximized();
    const auto& columns = grdIngredients->columns();
    // Stops at the shorter of the two lists, so a grid with fewer columns than the layout has
    // widths is not read past its end.
    for (std::size_t i = 0; i < s.columnWidths.size() && i < columns.size(); ++i)
        s.columnWidths[i] = columns[i].widthTwips;
    // Column 4 is METRIC; a grid too short to have it counts as not showing it.
    s.metricVisible = columns.size() > 4 && columns[4].visible;
    // The inputs above must be complete before this call, and the controls are placed before
    // ShowPic draws the picture for the new layout.
    SizeRecipesPage(s);
    placeLayout(s);
    ShowPic();
    // Must be reached on each path after updates were switched off; a return added in between
    // would leave the window no longer repainting.
    setUpdatesEnabled(true);
}
