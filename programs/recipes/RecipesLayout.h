#pragma once

// The recipe window's arrangement for its inner size, worked out in twips
// apart from the widgets: the window reads the controls' present places into
// a RecipesLayout, arranges it and writes the places back.

#include "platform/forms/Twips.h"

#include <array>

struct RecipesLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;
    bool maximised = false;

    // The tree column and what stands over and under it.
    ScreenBox TreeView, cmdAll, cmdCategory, cmdSource, dtaRecipeData, panSearch, lstCategories;
    // The small buttons at the top, placed from right to left in this order.
    ScreenBox cmdColor, cmdLayout, cmdGridFont, cmdConvert, cmdFullRecipe;
    // The head fields with their captions and labels.
    ScreenBox lblTitle, txtTitle, lblEditTitle, lblCategory, cboCategory, lblEditCategory;
    ScreenBox lblSource, cboSource, lblEditSource;
    // The times column just left of the tree.
    ScreenBox lblPreHeat, cboPreHeat, lblCookTime, cboCookTime, lblPrepTime, txtPrepTime;
    ScreenBox lblYield, txtYield, lblPanSize, cboPansize;
    // The tab strip, its panels and the toolbar over the text panels.
    ScreenBox TabStrip1, picIngredients, picProcess, picFullRecipe, picNotes, picPicture, TB;
    // The panels' contents, measured from their panel's corner.
    ScreenBox grdIngredients, txtProcess, txtFullRecipe, txtNotes;
    // The bottom row, placed from right to left in this order.
    ScreenBox cmdNew, cmdDelete, cmdUpdate, cmdPrint, cmdView, cmdInfo, cmdWord, cmdTips;
    ScreenBox cmdCalendar, cmdCalculator;
    ScreenBox lblInfo, lblID, lblIDNum, chkLocked;

    // The ingredient grid's column widths (0 ID ... 6 S/L) and whether the
    // METRIC column shows.
    std::array<double, 7> columnWidths{};
    bool metricVisible = true;
};

// The designed inner size, and the least inner size at which no computed
// size of a control comes out below 0 (the text boxes under the toolbar
// need the most height).
inline constexpr double RecipesDesignWidth = 9510;
inline constexpr double RecipesDesignHeight = 5790;
inline constexpr double RecipesMinimumWidth = 3820;
inline constexpr double RecipesMinimumHeight = 2960;

// Every control at its design size, placed for the designed inner size.
RecipesLayout RecipesDesign();

// Places and sizes every control for the inner size and the window state,
// in one pass; later steps read what earlier ones set.
void SizeRecipesPage(RecipesLayout& s);
