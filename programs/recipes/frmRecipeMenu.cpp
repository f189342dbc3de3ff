/*
 * Shows the recipes in a read-only grid from which one is picked for the recipe window. The
 * constructor only builds and connects the controls; Form_Load must follow, as it makes the
 * thumbnails, runs the query and applies the saved column layout, in that order. Typing in the
 * search box moves dtaRecipes through RecordFinder, and Next and Previous carry on from there. A
 * double click and the Enter key both end in ChooseRecipe, which reads the hidden ID column, calls
 * the recipe window and closes this one.
 */
#include "programs/recipes/frmRecipeMenu.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureCellDelegate.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeThumbnails.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/CatalogueWindow.h"
#include "shared/template/FieldRules.h"
#include "shared/template/GridLayout.h"
#include "shared/template/RecordFinder.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace {

// Column numbers of the grid. They must keep the order of both the SELECT list in kMenuSource and
// the table in menuColumns, because cells and columns are addressed by them.
enum MenuColumn {
    MenuId,
    MenuPicture,
    MenuTitle,
    MenuCategory,
    MenuSource,
    MenuFullRecipe,
    MenuThumbnail
};

// PBUT is a column made up by the query, a single space in each row: it gives the picture column a
// field of its own, over which the delegate paints.
const QString kMenuSource = QStringLiteral(
    "SELECT [ID],' ' as PBUT,[TITLE],[CATEGORY],[SOURCE],[FULLRECIPE_NOFORMAT],[THUMBNAIL] FROM "
    "[RECIPE] ORDER BY [CATEGORY],[TITLE]");

// A row tall enough for a thumbnail of 100 pixels.
constexpr int kMenuRowTwips = 1560;
// Height of the strip along the bottom edge; resizeEvent takes it off the window's height to get
// the grid's.
constexpr int kMenuPanelTwips = 600;

// One path for loading and saving, so a saved layout is found again.
QString menuLayoutPath() {
    return programFile(QStringLiteral("RecipeMenu.grd"));
}

// Starting widths in twips, with the field name as the caption. grdMenu_InitColumnProps changes
// two captions later, and a saved layout is loaded over these columns after that.
std::vector<DataGridColumn> menuColumns() {
    const std::pair<const char*, int> designed[] = {
        {"ID", 600},        {"PBUT", 1560},   {"TITLE", 2600},
        {"CATEGORY", 1600}, {"SOURCE", 1600}, {"FULLRECIPE_NOFORMAT", 4000},
        {"THUMBNAIL", 2400}};
    std::vector<DataGridColumn> columns;
    for (const auto& [field, width] : designed) {
        DataGridColumn column;
        column.field = column.caption = QLatin1String(field);
        column.widthTwips = width;
        column.locked = true;
        columns.push_back(column);
    }
    return columns;
}

} // namespace

// Qt::Window gives the menu a window of its own although it is a child of the recipe window. As a
// child it is deleted with its parent at the latest, so recipes_ stays valid for the menu's whole
// life.
frmRecipeMenu::frmRecipeMenu(frmRecipes& recipes)
    : QWidget(&recipes, Qt::Window), recipes_(recipes) {
    setObjectName(QStringLiteral("frmRecipeMenu"));
    setWindowTitle(QStringLiteral("MENU"));
    // Closing deletes the object, so it has to be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    dtaRecipes = new DataControl(this);
    grdMenu = new DataGrid(this);
    grdMenu->setObjectName(QStringLiteral("grdMenu"));
    grdMenu->setColumns(menuColumns());
    grdMenu->setRowHeightTwips(kMenuRowTwips);
    grdMenu->setAllowAddNew(false);
    grdMenu->setAllowUpdate(false);
    grdMenu->setAllowDelete(false);
    // Cells of the picture column are drawn from the THUMBNAIL column of the same row.
    grdMenu->view()->setItemDelegateForColumn(
        MenuPicture, new PictureCellDelegate(MenuThumbnail, grdMenu->view()));
    // The table view receives the key presses, so this window sees Enter only by filtering the
    // view's events.
    grdMenu->view()->installEventFilter(this);

    SSPanel1 = new QFrame(this);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    Label1 = new QLabel(QStringLiteral("Select a Menu and double click to display"), SSPanel1);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: blue;"));
    const SearchPanel search = AddSearchPanel(SSPanel1, QStringLiteral(" Search"));
    panSearch = search.panSearch;
    txtSearch = search.txtSearch;
    // The size is settled here; resizeEvent only moves the search panel and works out its position
    // from this width and height.
    panSearch->resize(twipsToPixels(3600), twipsToPixels(420));
    SetBackColour(txtSearch, SearchBoxColour);
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;
    cmdLayout = new QPushButton(SSPanel1);
    cmdLayout->setObjectName(QStringLiteral("cmdLayout"));
    cmdLayout->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdLayout->setToolTip(QStringLiteral(" Save Grid Layout "));
    // Only the size of 420 by 360 twips lasts; resizeEvent moves the button to the right end of
    // the strip.
    placeInTwips(cmdLayout, 0, 120, 420, 360);
    Label1->move(twipsToPixels(120), twipsToPixels(180));

    // Must exist before the search box is connected, since txtSearch_Change uses it without a
    // check. Searches run over TITLE in the grid's own data control, so a find moves the record
    // the grid stands on.
    finder_ = std::make_unique<RecordFinder>(*dtaRecipes, QStringLiteral("TITLE"),
                                             RecordFinder::Match::Pattern);
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    rules->backQuotes(txtSearch);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmRecipeMenu::txtSearch_Change);
    connect(cmdNext, &QPushButton::clicked, this, &frmRecipeMenu::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmRecipeMenu::cmdPrevious_Click);
    connect(cmdLayout, &QPushButton::clicked, this, &frmRecipeMenu::SaveGridSettings);
    connect(grdMenu, &DataGrid::DblClick, this, &frmRecipeMenu::ChooseRecipe);
}

// Defined here because the header only declares RecordFinder, and unique_ptr needs the complete
// type to delete it.
frmRecipeMenu::~frmRecipeMenu() = default;

// To be called once after construction. The thumbnails come before the query so that the grid
// reads the new ones, and the saved layout comes last so that the column defaults do not overwrite
// it.
void frmRecipeMenu::Form_Load() {
    // A recipe window of 1000 by 800 pixels gives a menu of 950 by 760, centred over it.
    resize(int(recipes_.width() * 0.95), int(recipes_.height() * 0.95));
    QRect over(QPoint(), size());
    over.moveCenter(recipes_.geometry().center());
    move(over.topLeft());
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    try {
        MakeRecipeThumbnails(RecipeDBPath);
    } catch (const VbError& error) {
        // The menu still lists the recipes, with the thumbnails they had.
        MsgBox(error.description(), vbExclamation, QLatin1String(RecipesTitle));
    }
    // Placed after the handler, so the wait cursor also goes when making the thumbnails failed
    // with a VbError.
    QApplication::restoreOverrideCursor();
    dtaRecipes->setDatabaseName(RecipeDBPath);
    dtaRecipes->setReadOnly(true);
    dtaRecipes->setRecordSource(kMenuSource);
    dtaRecipes->Refresh();
    grdMenu->setDataSource(dtaRecipes);
    grdMenu_InitColumnProps();
    LoadGridSettings();
}

// The ID column is hidden rather than dropped, because ChooseRecipe reads the recipe's number from
// it.
void frmRecipeMenu::grdMenu_InitColumnProps() {
    std::vector<DataGridColumn>& columns = grdMenu->columns();
    columns[MenuId].visible = false;
    columns[MenuPicture].caption.clear();
    columns[MenuFullRecipe].caption = QStringLiteral("FULL RECIPE");
    grdMenu->applyColumns();
}

void frmRecipeMenu::LoadGridSettings() {
    LoadSaveGridLayout(*grdMenu, menuLayoutPath(), true);
    // A table view paints its cells on its viewport, so the repaint is asked of that and not of
    // the view.
    grdMenu->view()->viewport()->update();
}

void frmRecipeMenu::SaveGridSettings() {
    LoadSaveGridLayout(*grdMenu, menuLayoutPath(), false);
}

void frmRecipeMenu::ChooseRecipe() {
    const int row = grdMenu->currentRow();
    // No current row, as in an empty grid: the menu stays open.
    if (row < 0)
        return;
    recipes_.FindRecipe(grdMenu->cellText(row, MenuId).toInt());
    // Comes last because it gives the window up. Qt deletes it only once control is back in the
    // event loop, so eventFilter can still return after this call.
    close();
}

// Each change of the text searches again from the first record. The finder gets the text as typed
// and only the button test trims it: two spaces disable Previous and Next, while " pie" enables
// them and is searched with its leading space.
void frmRecipeMenu::txtSearch_Change() {
    finder_->findFirst(txtSearch->text());
    const bool searching = !vb::Trim(txtSearch->text()).isEmpty();
    cmdPrevious->setEnabled(searching);
    cmdNext->setEnabled(searching);
}

void frmRecipeMenu::cmdNext_Click() {
    finder_->findNext();
}

void frmRecipeMenu::cmdPrevious_Click() {
    finder_->findPrevious();
}

// Lays out the strip from right to left: the search panel is placed from the layout button's new
// position, and the label takes the width left over, so the order of the steps matters.
void frmRecipeMenu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int panel = twipsToPixels(kMenuPanelTwips);
    SSPanel1->setGeometry(0, height() - panel, width(), panel);
    // A window lower than the strip would give a negative height; the grid then gets 0.
    grdMenu->setGeometry(0, 0, std::max(0, width() - twipsToPixels(50)),
                         std::max(0, height() - panel));
    cmdLayout->move(SSPanel1->width() - twipsToPixels(20) - cmdLayout->width(),
                    (panel - cmdLayout->height()) / 2);
    panSearch->move(cmdLayout->x() - twipsToPixels(50) - panSearch->width(),
                    (panel - panSearch->height()) / 2);
    Label1->resize(std::max(0, panSearch->x() - Label1->x() - twipsToPixels(100)),
                   Label1->sizeHint().height());
}

bool frmRecipeMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdMenu->view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseRecipe();
            // The key is used up here and does not reach the table view; other keys go on to it
            // unchanged.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
