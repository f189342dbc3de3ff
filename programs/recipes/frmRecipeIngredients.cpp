/*
 * Lets the user correct the extracted ingredient lines and then swaps them in for a recipe's own.
 * The constructor builds the window and calls FillIngredientConversion, which moves the three
 * shared lists into the working table INGREDIENTCONVERSION. The grid edits that table through
 * dtaIngredients, so corrections live in the database and not in the window. cmdApply_Click then
 * copies the table into INGREDIENTS under the recipe's ID. The dialog ends accepted only after the
 * commit; a refused row, an empty grid or a database error leaves it open.
 */
#include "programs/recipes/frmRecipeIngredients.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/frmModuleInformation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace {

QFrame* panel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// The picture that stands beside a panel's text.
QLabel* panelPicture(QWidget* panel, QStyle::StandardPixmap picture, const char* name) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(StandardPicture(*panel, picture).pixmap(32, 32));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Twips, used for the AMOUNT and for the MEASURE column; INGREDIENT gets what is left of the grid.
constexpr int kMeasureWidth = 1300;

} // namespace

frmRecipeIngredients::frmRecipeIngredients(int recipeId, QWidget* parent)
    : QDialog(parent), recipeId_(recipeId) {
    setObjectName(QStringLiteral("frmRecipeIngredients"));
    setWindowTitle(QStringLiteral("Recipe - Ingredient conversion"));
    // On a hidden window Qt only notes the new size and sends the resize event when the window is
    // shown, so resizeEvent first runs when the panels and the grid exist.
    resize(twipsToPixels(7500), twipsToPixels(5000));
    SSPanel1 = panel(this);
    Label1 = new QLabel(
        QStringLiteral("This extraction feature requires that the Full Recipe INGREDIENTS have a "
                       "space between the Categories. You can edit by clicking the mouse in the "
                       "grid below."),
        SSPanel1);
    Label1->setWordWrap(true);
    auto* top = new QHBoxLayout(SSPanel1);
    imgNote = panelPicture(SSPanel1, QStyle::SP_MessageBoxInformation, "imgNote");
    top->addWidget(imgNote);
    top->addWidget(Label1, 1);
    // resizeEvent takes the grid's top edge from this height, and keeps the panel's height as it
    // finds it.
    SSPanel1->setFixedHeight(twipsToPixels(700));

    dtaIngredients = new DataControl(this);
    grdIngredients = new DataGrid(this);
    grdIngredients->setObjectName(QStringLiteral("grdIngredients"));
    std::vector<DataGridColumn> columns(3);
    // The field name doubles as the caption. The order counts: resizeEvent addresses the columns
    // by number, 0 and 1 at a fixed width and 2 stretching.
    for (auto [column, field] : {std::pair{0, "AMOUNT"}, {1, "MEASURE"}, {2, "INGREDIENT"}})
        columns[std::size_t(column)].field = columns[std::size_t(column)].caption =
            QLatin1String(field);
    grdIngredients->setColumns(std::move(columns));

    panInfo1 = panel(this);
    lblInfo = new QLabel(QStringLiteral("Please check that these Ingredients have been extracted "
                                        "correctly before clicking the apply button."),
                         panInfo1);
    lblInfo->setWordWrap(true);
    cmdApply = new QPushButton(QStringLiteral(" Apply "), panInfo1);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    auto* bottom = new QHBoxLayout(panInfo1);
    imgCheck = panelPicture(panInfo1, QStyle::SP_MessageBoxWarning, "imgCheck");
    bottom->addWidget(imgCheck);
    bottom->addWidget(lblInfo, 1);
    bottom->addWidget(cmdApply);
    panInfo1->setFixedHeight(twipsToPixels(700));
    connect(cmdApply, &QPushButton::clicked, this, &frmRecipeIngredients::cmdApply_Click);

    // The path has to be set before FillIngredientConversion, which ends by refreshing this data
    // control.
    dtaIngredients->setDatabaseName(RecipeDBPath);
    FillIngredientConversion();
    // Attached after the filling, so the grid opens on the rows just written.
    grdIngredients->setDataSource(dtaIngredients);
    // Missed ingredients can be typed in. cmdApply_Click allows for the extra entry row this gives
    // when it counts the rows.
    grdIngredients->setAllowAddNew(true);
    grdIngredients->setAllowDelete(true);
}

// Replaces the working table's rows with the lists' lines. The three lists run in parallel by
// index and the names set the count; where an amount or a measure is missing at an index, value(i)
// gives an empty string instead of failing.
void frmRecipeIngredients::FillIngredientConversion() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // Rows from an earlier extraction must go first, or Apply would copy them into this recipe
        // as well.
        db.Execute(QStringLiteral("DELETE * FROM [INGREDIENTCONVERSION]"));
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [INGREDIENTCONVERSION]"), dao::dbOpenDynaset);
        for (qsizetype i = 0; i < IngredientNames.size(); ++i) {
            // A line without a name makes no row, but i still moves on, so the lists stay in step:
            // names "Flour", "", "Eggs" give two rows, and "Eggs" takes the amount and measure at
            // index 2.
            if (IngredientNames[i].isEmpty())
                continue;
            rows.AddNew();
            // Texts are cut to 10, 10 and 100 characters before they are stored: a measure
            // "tablespoonful" goes in as "tablespoon".
            rows.setValue("AMOUNT", IngredientAmounts.value(i).left(10));
            rows.setValue("MEASURE", IngredientMeasures.value(i).left(10));
            rows.setValue("INGREDIENT", IngredientNames[i].left(100));
            rows.Update();
        }
        db.Close();
    } catch (const VbError&) {
        // the editor shows what the working table holds
    }
    // Stands after the catch, so the lists are emptied even when the table could not be filled,
    // and the next extraction starts from nothing.
    IngredientAmounts.clear();
    IngredientMeasures.clear();
    IngredientNames.clear();
    dtaIngredients->setRecordSource(QStringLiteral("SELECT * FROM [INGREDIENTCONVERSION]"));
    dtaIngredients->Refresh();
}

void frmRecipeIngredients::cmdApply_Click() {
    // Writes the row still being typed to the working table. The INSERT below reads that table and
    // not the grid, so an unsaved row would be lost.
    if (!grdIngredients->Update())
        return; // the row being typed was refused: it stays for correcting
    grdIngredients->fetchTo(0);
    // With adding allowed the blank entry row is part of the count, so 1 means no ingredients and
    // 2 means one. An empty grid ends here, before the question and before the DELETE.
    if (grdIngredients->rowCount() <= (grdIngredients->allowAddNew() ? 1 : 0))
        return;
    if (MsgBox(QStringLiteral("Do you want to OVERWRITE the Ingredients for this recipe?"),
               vbYesNo | vbQuestion, QStringLiteral("Recipe Ingredient Overwrite")) != vbYes) {
        // Any answer but Yes closes the dialog with the recipe untouched.
        reject();
        return;
    }
    // The old rows go and the new ones come in one transaction: a failure
    // leaves the recipe's ingredients as they were.
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        db.BeginTrans();
        try {
            db.Execute(QStringLiteral("DELETE * FROM [INGREDIENTS] WHERE [ID]=?"),
                       {dao::Value(static_cast<std::int64_t>(recipeId_))});
            // Copies the rows inside the database. A null amount or measure becomes an empty text
            // and a row whose ingredient is null or blank is left out: for recipe 7, (null, "cup",
            // "Flour") arrives as (7, "", "cup", "Flour"), while ("2", "cup", "  ") does not
            // arrive.
            db.Execute(QStringLiteral(
                           "INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],[INGREDIENT]) "
                           "SELECT ?, IFNULL([AMOUNT],''), IFNULL([MEASURE],''), [INGREDIENT] FROM "
                           "[INGREDIENTCONVERSION] WHERE TRIM(IFNULL([INGREDIENT],''))<>''"),
                       {dao::Value(static_cast<std::int64_t>(recipeId_))});
            db.CommitTrans();
        } catch (...) {
            // Undoes the DELETE for an exception of any type, then passes it on; the outer handler
            // reports it if it is a VbError.
            db.Rollback();
            throw;
        }
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The ingredients could not be written; the recipe keeps its "
                              "ingredients:\r\n") +
                   error.description(),
               vbExclamation, QLatin1String(RecipesTitle));
        // The dialog stays open with the corrected rows still in the working table, so Apply can
        // be tried again.
        return;
    }
    accept();
}

// Keeps the two panels at their fixed heights along the top and bottom edges and gives the grid
// the space between; the panels go first because the grid's place is read from them.
void frmRecipeIngredients::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SSPanel1->setGeometry(0, 0, width(), SSPanel1->height());
    panInfo1->setGeometry(0, height() - panInfo1->height(), width(), panInfo1->height());
    grdIngredients->setGeometry(0, SSPanel1->height(), width(),
                                std::max(0, panInfo1->y() - SSPanel1->height()));
    std::vector<DataGridColumn>& columns = grdIngredients->columns();
    columns[0].widthTwips = columns[1].widthTwips = kMeasureWidth;
    // A grid 7500 twips wide gives 7500 - 2600 - 300 = 4600 to INGREDIENT. From 3200 twips down
    // the column stays at 300, so it never reaches zero or a negative width.
    columns[2].widthTwips =
        std::max(300, int(pixelsToTwips(grdIngredients->width())) - 2 * kMeasureWidth - 300);
    grdIngredients->applyColumns();
}
