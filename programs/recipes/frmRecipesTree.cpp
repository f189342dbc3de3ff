// The record tree, its three mode buttons, the category list and the pick
// lists of the recipe's fields.

#include "programs/recipes/frmRecipes.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeText.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/RecordTree.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// A list filled anew keeps the text its box shows, so the bound value of the
// recipe on view is not taken for an edit.
void refill(QComboBox* box, const QStringList& entries) {
    const QString shown = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setEditText(shown);
}

QStringList columnValues(const dao::Database& db, const QString& sql) {
    QStringList values;
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        values << rs[0].toString();
    rs.Close();
    return values;
}

} // namespace

void frmRecipes::FillCategories() {
    lstCategories->clear();
    const std::pair<DataControl*, const char*> lists[] = {
        {dtaAmount, "select Distinct(AMOUNT) from [Ingredients] WHERE [AMOUNT]<>'' ORDER BY "
                    "[AMOUNT];"},
        {dtaMeasures, "select Distinct(MEASURE) from [Ingredients] WHERE [MEASURE]<>'' ORDER BY "
                      "[MEASURE];"},
        {dtaIngredientList, "select Distinct(Ingredient) from [Ingredients] WHERE "
                            "[INGREDIENT]<>'' ORDER BY [INGREDIENT];"}};
    // Each list is read when its drop-down opens, so it offers every value
    // stored by then without reading all ingredient rows at every save.
    for (const auto& [control, source] : lists)
        control->setRecordSource(QLatin1String(source));
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        const QStringList categories = columnValues(
            db, QStringLiteral("select Distinct(Category) from [Recipe] WHERE [CATEGORY]<>'' "
                               "order by [CATEGORY];"));
        RefreshDbCache();
        refill(cboCategory, categories);
        lstCategories->addItems(categories);
        refill(cboSource, QStringList{QStringLiteral(" ")} +
                              columnValues(db, QStringLiteral("select Distinct(SOURCE) from "
                                                              "[RECIPE] where [SOURCE]<>'' ;")));
        refill(cboPansize, QStringList{QStringLiteral(" ")} +
                               columnValues(db, QStringLiteral("select Distinct(PANSIZE) from "
                                                               "[RECIPE] where [PANSIZE]<>'' ;")));
        db.Close();
    } catch (const VbError&) {
        // the lists filled so far stay
    }
    refill(cboPreHeat, QStringList{QStringLiteral(" ")} + PreHeatTemperatures());
    refill(cboCookTime, QStringList{QStringLiteral(" ")} + CookTimes());
}

void frmRecipes::FillTree(short mode) {
    const QString field = mode == 3 ? QStringLiteral("SOURCE") : QStringLiteral("TITLE");
    FillCatalogueTree(*TreeView, mode, RecipeDBPath, QStringLiteral("RECIPE"), field,
                      treePictures_);
}

void frmRecipes::setModeButton(QPushButton* chosen) {
    // Read at every click, as the user may have changed them.
    const QIcon orange(resolveFileIgnoringCase(programFile(QStringLiteral("ORANGE.BMP"))));
    const QIcon grey(resolveFileIgnoringCase(programFile(QStringLiteral("GREY.BMP"))));
    for (QPushButton* button : {cmdAll, cmdCategory, cmdSource})
        button->setIcon(button == chosen ? orange : grey);
}

void frmRecipes::changeTreeMode(short mode, QPushButton* button) {
    TreeMode = mode;
    setModeButton(button);
    FillTree(mode);
    SelectTreeNodeByTag(this, lblIDNum->text());
    TreeView->setFocus();
}

void frmRecipes::cmdAll_Click() {
    lstCategories->hide();
    changeTreeMode(1, cmdAll);
}

void frmRecipes::cmdCategory_Click() {
    if (lstCategories->isVisible()) {
        lstCategories->hide();
    } else {
        lstCategories->show();
        lstCategories->raise();
        if (lstCategories->count() > 0)
            lstCategories->setCurrentRow(0);
    }
    changeTreeMode(2, cmdCategory);
    if (lstCategories->isVisible() && lstCategories->currentItem())
        TreeView->scrollNodeToTop(TreeView->findNode(lstCategories->currentItem()->text()));
}

void frmRecipes::cmdSource_Click() {
    lstCategories->hide();
    changeTreeMode(3, cmdSource);
}

void frmRecipes::TreeView_NodeClick(int node) {
    SaveRecipeFields();
    const int id = static_cast<int>(vb::Val(TreeView->nodeTag(node)));
    if (id > 0)
        FindRecipe(id);
}

void frmRecipes::lstCategories_Click() {
    if (const QListWidgetItem* entry = lstCategories->currentItem())
        TreeView->scrollNodeToTop(TreeView->findNode(entry->text()));
}
