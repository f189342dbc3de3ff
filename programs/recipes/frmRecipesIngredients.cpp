// The ingredients grid: its columns, the drop-downs of every value used, the
// recipe's ID on each row, back-quotes, the metric column, shopping-list
// items; the grid's layout file and font.

#include "programs/recipes/frmRecipes.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeMeasures.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/template/FieldRules.h"
#include "shared/template/GridLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <tuple>

namespace {

// The grid's columns, as designed.
enum IngredientColumn { ColID, ColAmount, ColMeasure, ColIngredient, ColMetric, ColOther, ColBuy };

// In twips, a third of an inch. It is set again after each layout load, so a width saved for the
// button column does not last.
constexpr int kShoppingButtonWidth = 480;

// Loading and saving both take the path from here, so they work on the same file.
QString layoutPath() {
    return programFile(QStringLiteral("Recipe.grd"));
}

} // namespace

// The rows must stand in the order of IngredientColumn, because the methods below index the grid's
// columns with it. The window's layout code also reaches INGREDIENT as 3 and METRIC as 4, so a
// column put in or moved here means changing the enum and those numbers too.
std::vector<DataGridColumn> IngredientColumns() {
    std::vector<DataGridColumn> columns;
    const std::tuple<const char*, const char*, int> designed[] = {
        {"ID", "ID", 600},
        {"AMOUNT", "AMOUNT", 1000},
        {"MEASURE", "MEASURE", 1000},
        {"INGREDIENT", "INGREDIENT", 3000},
        {"METRIC", "METRIC", 900},
        {"OTHER", "OTHER", 900},
        {"", "S/L", kShoppingButtonWidth}};
    for (const auto& [field, caption, width] : designed) {
        DataGridColumn column;
        column.field = QLatin1String(field);
        column.caption = QLatin1String(caption);
        column.widthTwips = width;
        column.dropDownTyping = true;
        columns.push_back(column);
    }
    // The button column has an empty field name, so its caption is what identifies it:
    // grdIngredients_ButtonClick compares against "S/L".
    columns[ColBuy].button = true;
    columns[ColBuy].buttonPicture = QApplication::style()->standardIcon(QStyle::SP_ArrowRight);
    return columns;
}

// Needs the grid with its columns, the three list controls and the two buttons to exist already,
// since it uses them all. Each drop-down reads the field its column is bound to: the AMOUNT column
// lists the AMOUNT values of dtaAmount.
void frmRecipes::wireIngredients() {
    const std::pair<IngredientColumn, DataControl*> lists[] = {
        {ColAmount, dtaAmount}, {ColMeasure, dtaMeasures}, {ColIngredient, dtaIngredientList}};
    for (const auto& [column, control] : lists)
        grdIngredients->setDropDownControl(column, control,
                                           grdIngredients->columns()[column].field);
    connect(grdIngredients, &DataGrid::AfterColUpdate, this,
            &frmRecipes::grdIngredients_AfterColUpdate);
    connect(grdIngredients, &DataGrid::BeforeUpdate, this,
            &frmRecipes::grdIngredients_BeforeUpdate);
    connect(grdIngredients, &DataGrid::DblClick, this, &frmRecipes::grdIngredients_DblClick);
    connect(grdIngredients, &DataGrid::ButtonClick, this, &frmRecipes::grdIngredients_ButtonClick);
    // Mouse events go to the table's viewport, not to the view itself, so the filter sits there.
    // Tracking makes moves arrive with no button held down; without it eventFilter would see only
    // drags.
    grdIngredients->view()->viewport()->setMouseTracking(true);
    grdIngredients->view()->viewport()->installEventFilter(this);
    connect(cmdLayout, &QPushButton::clicked, this, &frmRecipes::SaveGridSettings);
    connect(cmdGridFont, &QPushButton::clicked, this, &frmRecipes::cmdGridFont_Click);
}

// The settings come before the widths because only a visible column is widened: with METRIC shown
// and OTHER hidden, METRIC goes from 900 to 1000 and OTHER keeps its 900. applyColumns stands last
// so that it works on the finished list.
void frmRecipes::grdIngredients_InitColumnProps() {
    std::vector<DataGridColumn>& columns = grdIngredients->columns();
    columns[ColID].visible = false;
    columns[ColAmount].alignment = Qt::AlignRight | Qt::AlignVCenter;
    applyColumnSettings();
    for (IngredientColumn column : {ColOther, ColMetric})
        if (columns[column].visible)
            columns[column].widthTwips = 1000;
    columns[ColBuy].widthTwips = kShoppingButtonWidth;
    grdIngredients->applyColumns();
}

// Each setting hides its column, as the setup window's check boxes do; the
// setup's choice stands over the visibility a saved layout holds.
void frmRecipes::applyColumnSettings() {
    std::vector<DataGridColumn>& columns = grdIngredients->columns();
    const std::pair<IngredientColumn, const char*> hidden[] = {{ColOther, "RecipesOtherColumn"},
                                                               {ColMetric, "RecipesMetricColumn"}};
    // The setting says hide and the column says visible, hence the negation. The fallback passed
    // is True, which stands for a hidden column.
    for (const auto& [column, key] : hidden)
        columns[column].visible = !ReadBoolSetting(QLatin1String(key), QStringLiteral("True"));
}

void frmRecipes::grdIngredients_AfterColUpdate(int) {
    // The first cell typed into the new-row line ties the row to the recipe.
    if (dtaIngredients->isAdding())
        grdIngredients->setCellValue(ColID, static_cast<std::int64_t>(currentId()));
}

// The cancel flag is unnamed and untouched, so this handler does not stop a write. It sets the ID
// on edited rows as well as new ones, which ties whatever is written to the recipe on view at that
// moment. Texts get their back-quotes here, the same form PlaceOnShoppingList stores.
void frmRecipes::grdIngredients_BeforeUpdate(bool&) {
    grdIngredients->setCellValue(ColID, static_cast<std::int64_t>(currentId()));
    BackQuotePendingTexts(*dtaIngredients);
}

// Works the metric text out from the current row's amount and measure. With METRIC hidden or no
// current row nothing happens, so the user never changes a value out of sight.
void frmRecipes::grdIngredients_DblClick() {
    const int row = grdIngredients->currentRow();
    if (!grdIngredients->columns()[ColMetric].visible || row < 0)
        return;
    const QString metric = GetMetricText(grdIngredients->cellText(row, ColAmount),
                                         grdIngredients->cellText(row, ColMeasure));
    // Writing only a different text keeps a double-click on an up-to-date row from changing it. A
    // metric text typed by hand that differs is replaced.
    if (metric != grdIngredients->cellText(row, ColMetric))
        grdIngredients->setCellValue(ColMetric, metric);
}

void frmRecipes::grdIngredients_ButtonClick(int column) {
    if (grdIngredients->columns()[std::size_t(column)].caption != QLatin1String("S/L"))
        return;
    const int row = grdIngredients->currentRow();
    // No current row gives an empty item, and trimming makes an ingredient of blanks empty too;
    // either way the click ends without a question.
    const QString item =
        row < 0 ? QString() : grdIngredients->cellText(row, ColIngredient).trimmed();
    if (item.isEmpty())
        return;
    if (MsgBox(QStringLiteral("Do you wish to place this Ingredient \r\n\r\n") + item +
                   QStringLiteral("\r\n\r\ninto the Shopping List?"),
               vbYesNo | vbQuestion, QLatin1String(RecipesTitle)) != vbYes)
        return;
    // A VbError from the database becomes a message, so the click ends normally and the window
    // stays usable. Other exception types are not caught here.
    try {
        PlaceOnShoppingList(DataPath, item);
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The shopping list in ") + DataPath +
                   QStringLiteral(" could not be written:\r\n") + error.description(),
               vbExclamation, QLatin1String(RecipesTitle));
    }
}

void PlaceOnShoppingList(const QString& databasePath, const QString& item) {
    // The same converted text serves the search and the new row, so an item is found again later:
    // "baker's yeast" is both looked up and stored as "baker`s yeast". Searching with the plain
    // apostrophe would miss the row and add a second one.
    const QString stored = QString(item).replace(QLatin1Char('\''), QLatin1Char('`'));
    dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from [SHOPPING] WHERE [ITEM]=?;"),
                                         dao::dbOpenDynaset, {dao::Value(stored)});
    RefreshDbCache();
    if (!rs.isEOF()) {
        rs.Edit(); // a bought item is marked again, its number kept
    } else {
        rs.AddNew();
        rs.setValue("ITEM", stored);
        rs.setValue("NUMBER", 1);
    }
    // Set on both paths, after Edit or AddNew has opened the row for changes; the values reach the
    // table only with Update.
    rs.setValue("PICK", true);
    rs.Update();
    rs.Close();
    db.Close();
}

// The order matters: the saved layout is read first, then the setup's visibility and the fixed
// button width override it, and only then is the result applied. The last argument of
// LoadSaveGridLayout chooses reading (true) or writing (false).
void frmRecipes::LoadGridSettings() {
    LoadSaveGridLayout(*grdIngredients, layoutPath(), true);
    applyColumnSettings();
    grdIngredients->columns()[ColBuy].widthTwips = kShoppingButtonWidth;
    grdIngredients->applyColumns();
    grdIngredients->setColumnFootersVisible(false);
    grdIngredients->setEmptyAreaColor(palette().color(QPalette::Window));
    QFont tree(ReadSetting(QStringLiteral("RecipeListFontName"), QStringLiteral("Arial")));
    // Val gives 0 for a text that does not start with a number, and Qt refuses a point size of 0
    // or less. The floor of 1 keeps the font valid: "9" gives 9, "abc" gives 1.
    tree.setPointSizeF(std::max(
        1.0, vb::Val(ReadSetting(QStringLiteral("RecipeListFontSize"), QStringLiteral("9")))));
    tree.setBold(ReadBoolSetting(QStringLiteral("RecipeListFontBold"), QStringLiteral("False")));
    TreeView->setFont(tree);
    // Only the size is taken over from the title's editor; family and weight of each head control
    // stay its own.
    const double titleSize = txtTitle->font().pointSizeF();
    for (QWidget* head : std::initializer_list<QWidget*>{lblEditTitle, cboSource, cboCategory,
                                                         lblEditSource, lblEditCategory}) {
        QFont font = head->font();
        font.setPointSizeF(titleSize);
        head->setFont(font);
    }
    placeHeadLabels();
}

// The captions centred on their boxes, the labels that stand for the
// editors in the label mode just inside the editors' corners.
void frmRecipes::placeHeadLabels() {
    // Reads where the boxes are now, so it must run after they have been placed. Captions keep
    // their x and move only vertically: a box at y 10 with height 24 and a caption 16 high put the
    // caption at 10 + 12 - 8 = 14.
    const auto boxes = {std::pair<QWidget*, QWidget*>{lblTitle, txtTitle},
                        {lblCategory, cboCategory},
                        {lblSource, cboSource}};
    for (const auto& [caption, box] : boxes)
        caption->move(caption->x(), box->y() + box->height() / 2 - caption->height() / 2);
    const int inset = twipsToPixels(30);
    const auto editors = {std::pair<QWidget*, QWidget*>{lblEditTitle, txtTitle},
                          {lblEditCategory, cboCategory},
                          {lblEditSource, cboSource}};
    for (const auto& [label, editor] : editors)
        label->move(editor->x() + inset, editor->y() + inset);
}

void frmRecipes::SaveGridSettings() {
    LoadSaveGridLayout(*grdIngredients, layoutPath(), false);
}

void frmRecipes::cmdGridFont_Click() {
    ChooseGridFont(*CommonDialog1, *grdIngredients, false, FontColour::Kept);
}
