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
#include "shared/template/CatalogueWindow.h"
#include "shared/template/RecordTree.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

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
    showLists(listsInFile());
}

std::vector<QStringList> frmRecipes::listsInFile() {
    std::vector<QStringList> lists;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // Not by the recipes' index: of categories differing only in letter
        // case the list shows the spelling the sort gives, as it always has.
        lists.push_back(columnValues(
            db, QStringLiteral(
                    "select Distinct(Category) from [Recipe] NOT INDEXED WHERE [CATEGORY]<>'' "
                    "order by [CATEGORY];")));
        RefreshDbCache();
        lists.push_back(columnValues(
            db, QStringLiteral("select Distinct(SOURCE) from [RECIPE] where [SOURCE]<>'' ;")));
        lists.push_back(columnValues(
            db, QStringLiteral("select Distinct(PANSIZE) from [RECIPE] where [PANSIZE]<>'' ;")));
        db.Close();
    } catch (const VbError&) {
        // the lists read so far are shown
    }
    return lists;
}

void frmRecipes::showLists(const std::vector<QStringList>& lists) {
    lstCategories->clear();
    const std::pair<DataControl*, const char*> sources[] = {
        {dtaAmount, "select Distinct(AMOUNT) from [Ingredients] WHERE [AMOUNT]<>'' ORDER BY "
                    "[AMOUNT];"},
        {dtaMeasures, "select Distinct(MEASURE) from [Ingredients] WHERE [MEASURE]<>'' ORDER BY "
                      "[MEASURE];"},
        {dtaIngredientList, "select Distinct(Ingredient) from [Ingredients] WHERE "
                            "[INGREDIENT]<>'' ORDER BY [INGREDIENT];"}};
    // Each list is read when its drop-down opens, so it offers every value
    // stored by then without reading all ingredient rows at every save.
    for (const auto& [control, source] : sources)
        control->setRecordSource(QLatin1String(source));
    if (!lists.empty()) {
        refill(cboCategory, lists[0]);
        lstCategories->addItems(lists[0]);
    }
    if (lists.size() > 1)
        refill(cboSource, QStringList{QStringLiteral(" ")} + lists[1]);
    if (lists.size() > 2)
        refill(cboPansize, QStringList{QStringLiteral(" ")} + lists[2]);
    refill(cboPreHeat, QStringList{QStringLiteral(" ")} + PreHeatTemperatures());
    refill(cboCookTime, QStringList{QStringLiteral(" ")} + CookTimes());
}

void frmRecipes::fillStartTreeAndLists() {
    // The window reads a recipe as it comes on view; the tree and the lists
    // need a few fields of every recipe: the tree's from the index in its
    // order, the lists' in the table's order, as each is read fastest.
    std::optional<TreeRecords> tree;
    std::optional<std::vector<QStringList>> lists;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        dao::Recordset titles =
            db.OpenRecordset(QStringLiteral("SELECT [ID],[CATEGORY],[TITLE] FROM [RECIPE] "
                                            "ORDER BY [CATEGORY],[TITLE]"),
                             dao::dbOpenSnapshot);
        tree = TreeRecordsOf(titles, QStringLiteral("TITLE"));
        dao::Recordset values = db.OpenRecordset(
            QStringLiteral("SELECT [ID],[CATEGORY],[SOURCE],[PANSIZE] FROM [RECIPE]"),
            dao::dbOpenSnapshot);
        lists = DistinctValuesOf(values, {{"CATEGORY", true}, {"SOURCE", true}, {"PANSIZE", true}});
    } catch (const VbError&) {
        // what could not be read is read as the tree and the lists read it
    }
    if (tree)
        TreeView->fill(CatalogueTreeNodesOf(std::move(*tree), 2, QStringLiteral("RECIPE")),
                       treePictures_);
    else
        FillTree(2);
    SelectTreeNodeByTag(this, lblIDNum->text());
    showLists(lists ? *lists : listsInFile());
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
