// The recipe's picture and its file, the page colour and the first fill of
// the tree and lists.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/CatalogueWindow.h"
#include "shared/template/FieldRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

// Shows the recipe's picture above the tree's buttons and manages its file path and the window's
// colours. The path lives in lblPictureFile: GetFilePath changes it through a dialog, and ShowPic
// reads it, fits the picture into the width of the tree and the height above the buttons, and
// centres it there. The page colour lives in the window's palette, from which GetColours passes it
// to the pages and the grid.
void frmRecipes::ShowPic() {
    const ScreenBox tree = screenBoxOf(TreeView);
    const double buttonsTop = screenBoxOf(cmdAll).top;
    QString path = lblPictureFile->text();
    ShowRecordPicture(this, path, 10, 10, static_cast<int>(std::lround(tree.width)),
                      static_cast<int>(std::lround(buttonsTop)));
    // Centred over the tree: with the tree at 100, 200 wide, and a picture 120 wide, left is 100 +
    // 100 - 60 = 140.
    picImage->setLeft(tree.left + tree.width / 2 - picImage->Width() / 2);
    picImage->setTop(buttonsTop / 2 - picImage->Height() / 2);
    FitPictureCaptions(picImage, lblPicInfo1, lblPicInfo2);
}

void frmRecipes::GetFilePath() {
    lstCategories->hide();
    const QString current = lblPictureFile->text();
    frmDataPath dialog(current, this);
    dialog.setWindowTitle(QStringLiteral("Recipe Picture"));
    // A path of blanks alone counts as no picture: the dialog then starts empty and its automatic
    // search is off.
    const bool hasPicture = !current.trimmed().isEmpty();
    dialog.setCurrentFile(hasPicture ? current : QString());
    dialog.cmdAutoSearch->setEnabled(hasPicture);
    dialog.lblInfo->setText(txtTitle->text());
    dialog.lblInfo->setVisible(true);
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with the
    // recipe at its next save.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmRecipes::cmdColor_Click() {
    CommonDialog dialog;
    dialog.Flags = 259; // the current colour given, the full dialog, any colour
    dialog.Color = vbFromColor(palette().color(QPalette::Window));
    if (!dialog.ShowColor())
        return;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromVb(dialog.Color));
    setPalette(palette);
    // Form_Load reads this setting back at the next start.
    SettingsSaved(WriteSetting(QStringLiteral("RecipeBackColour"), QString::number(dialog.Color)),
                  windowTitle());
    // Works from the palette, so it comes after setPalette.
    GetColours();
    TreeView->setFocus();
    FindRecipe(currentId());
    ShowPic();
}

void frmRecipes::GetColours() {
    const long page = vbFromColor(palette().color(QPalette::Window));
    for (QWidget* area : {picIngredients, picNotes, picProcess, picPicture,
                          static_cast<QWidget*>(picImage), picFullRecipe}) {
        SetBackColour(area, page);
        area->setAutoFillBackground(true);
    }
    grdIngredients->setEmptyAreaColor(colorFromVb(page)); // its cells keep their own colour
    // The entry boxes take their colour from the DefaultColour setting, or DefaultBackColour if
    // that gives none, and so do not follow the page colour.
    const long boxes = ColourSettingValue(DefaultColour, DefaultBackColour);
    for (QWidget* box : {static_cast<QWidget*>(cboCategory), static_cast<QWidget*>(cboSource),
                         static_cast<QWidget*>(txtTitle), static_cast<QWidget*>(txtProcess),
                         static_cast<QWidget*>(txtNotes), static_cast<QWidget*>(txtFullRecipe)})
        SetBackColour(box, boxes);
}

void frmRecipes::Timer2_Timer() {
    // Stopped before the fill, so the tree and lists are filled once and not again at the next
    // tick.
    Timer2.stop();
    fillStartTreeAndLists();
}
