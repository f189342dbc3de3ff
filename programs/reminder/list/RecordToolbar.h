#pragma once

// The record toolbar of the main window: its 35 buttons as designed, and
// which of them show for a category and its state.

#include <QString>
#include <QStringList>

#include <array>

class QIcon;

enum class ToolbarButtonStyle { Normal, Separator, DropDown };

struct RecordToolbarButton {
    const char* key; // "" for a separator
    ToolbarButtonStyle style;
    const char* toolTip;
    const char* description;
};

inline constexpr int RecordToolbarButtonCount = 35;

// Buttons 1 to 35; index 0 is unused.
const std::array<RecordToolbarButton, RecordToolbarButtonCount + 1>& RecordToolbarButtons();

// The period drop-down's items, whose text is also their key.
QStringList PeriodDropDownItems();

// The 16 x 16 picture of a button's key.
QIcon RecordToolbarIcon(const QString& key);

// What decides which buttons show.
struct RecordToolbarState {
    QString category;
    bool recordSelected = false;
    int listRows = 0; // the reminder list's rows
    int gridRows = 0; // the grid's data control's records
    QString soundFile;
    double pictureCount = 0;
    bool recipeSelected = false; // a recipe row is current (Save can store it)
};

// Visible, by index 1 to 35 (index 0 unused). The separators always show.
// Edit button's visibility is also cmdEdit's.
std::array<bool, RecordToolbarButtonCount + 1> RecordToolbarVisibility(const RecordToolbarState& s);
