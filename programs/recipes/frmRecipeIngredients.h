#pragma once

#include <QDialog>

class DataControl;
class DataGrid;
class QFrame;
class QLabel;
class QPushButton;

// The ingredient list editor: the lines that Recipe Ingredients took apart
// (IngredientAmounts, IngredientMeasures, IngredientNames), in a grid over
// the working table IngredientConversion where they can be corrected; Apply
// makes them the ingredients of the recipe. The lists are emptied once read.
class frmRecipeIngredients : public QDialog {
    Q_OBJECT
public:
    // recipeId: the recipe on view, whose ingredients Apply replaces.
    explicit frmRecipeIngredients(int recipeId, QWidget* parent = nullptr);

    void FillIngredientConversion();
    void cmdApply_Click();

    QFrame* SSPanel1;
    QLabel* imgNote; // the picture beside the note
    QLabel* Label1;
    DataControl* dtaIngredients;
    DataGrid* grdIngredients;
    QFrame* panInfo1;
    QLabel* imgCheck; // the picture beside the request to check
    QLabel* lblInfo;
    QPushButton* cmdApply;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int recipeId_;
};
