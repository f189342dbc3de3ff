#pragma once

#include "shared/reports/RecipeCard.h"
#include "shared/template/RecordFinder.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class BoundLabel;
class CommonDialog;
class DataControl;
class DataGrid;
class DataNavigator;
class FieldRules;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class FlatTreeView;
class RichTextBox;
class RichTextToolbar;
class frmRecipeMenu;
struct DataGridColumn;
struct RecipesLayout;
struct ScreenBox;

// The ingredients grid's seven columns as designed: ID, AMOUNT, MEASURE,
// INGREDIENT, METRIC, OTHER and the S/L button.
std::vector<DataGridColumn> IngredientColumns();

// Puts the item on the main database's shopping list, to be bought: a new
// row with number 1, or the item's row marked again with its number kept.
// Apostrophes are stored as back-quotes. A database that cannot be opened or
// written throws, nothing written.
void PlaceOnShoppingList(const QString& databasePath, const QString& item);

// The search box's own colour, light green, while it is not being typed in.
inline constexpr long SearchBoxColour = 0xC0FFC0;

// The recipes program's main window: one recipe at a time bound to
// dtaRecipeData (head fields, times, four pages), its picture over the
// record tree, the search box under it. Closing it ends the program.
class frmRecipes : public QMainWindow {
    Q_OBJECT
public:
    explicit frmRecipes(QWidget* parent = nullptr);
    ~frmRecipes() override;

    void Form_Load();

    // record: the recipe on view, new, saved, deleted, locked.
    void AddNewRecord();
    // Delete, Save and Print need a recipe.
    void AllowInput();
    // The head fields as labels, unless the recipe is locked.
    void DefaultInput();
    // The lock of the recipe on view applied to its fields.
    void CheckLock();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void txtSearch_Change();
    void chkLocked_Click();
    // A head label's click opens its editor, locked recipe or not.
    void lblEditTitle_Click();
    void lblEditCategory_Click();
    void lblEditSource_Click();
    // The head fields as editors (false) or labels (true).
    void showHeadLabels(bool labels);
    // Writes the bound fields of the recipe on view now; false when the
    // database refused them (the typing stays).
    bool SaveRecipeFields();
    // Makes the recipe with that ID current; false when there is none.
    bool FindRecipe(int id);
    // The ID of the recipe on view; 0 when none.
    int currentId() const;

    // tree: the record tree, its mode buttons, the category list and the
    // pick lists.
    void FillCategories();
    // mode 1 all by initial, 2 by category, 3 by source.
    void FillTree(short mode);
    void cmdAll_Click();
    void cmdCategory_Click();
    void cmdSource_Click();
    void TreeView_NodeClick(int node);
    void lstCategories_Click();

    // pictures and colours.
    void ShowPic();
    void GetFilePath();
    void cmdColor_Click();
    void GetColours();
    void Timer2_Timer();

    // pages: the tab switch with its hint line.
    void ShowInfo(int index);
    void TabStrip1_Click();

    // menus: the shared windows, the printouts, the setup, the recipe menu
    // and the word processor.
    void mnuExport_Click();
    void ShowImportedRecipes();
    void mnuAbout_Click();
    void mnuCalendar_Click();
    void mnuCalculator_Click();
    void mnuViewShoppingList_Click();
    void ShowRecipeMenu();
    void PrintRecipeCard();
    void PrintRecipeShoppingList();
    void ShowRecipesSetup();
    void ViewRecipePage();
    void DisplayInfo();
    // The recipe on view as a card in the word processor; a missing
    // template or an unreadable database says so and opens nothing.
    void SendRecipeToWord();
    // The recipe on view as its cards show it, without its ingredient lines.
    RecipeCardText recipeOnView() const;
    void ShowCookingTips();

    // ingredients: the grid's rules and its layout file.
    void grdIngredients_InitColumnProps();
    void grdIngredients_AfterColUpdate(int column);
    void grdIngredients_BeforeUpdate(bool& cancel);
    void grdIngredients_DblClick();
    void grdIngredients_ButtonClick(int column);
    void LoadGridSettings();
    void SaveGridSettings();
    void cmdGridFont_Click();

    // texts: the Format menu's recipe commands, the full recipe, Update All
    // Recipes and the conversion of written fractions.
    void ShowRecipeFormatMenu(const QPoint& globalPosition);
    void mnuRecipeTitle_Click();
    void mnuRecipeProcess_Click();
    void mnuRecipeIngredient_Click();
    void cmdFullRecipe_Click();
    void cmdConvert_Click();
    void mnuUpdate_Click();

    // layout:
    std::vector<std::pair<QWidget*, ScreenBox*>> layoutBoxes(RecipesLayout& layout) const;
    void Form_Resize();
    void placeLayout(RecipesLayout& layout);

    // Form-level state.
    int TreeMode = 2;
    bool NewRecipeAdded = false;

    DataControl* dtaRecipeData = nullptr;
    DataControl* dtaIngredients = nullptr;
    DataControl* dtaAmount = nullptr;
    DataControl* dtaMeasures = nullptr;
    DataControl* dtaIngredientList = nullptr;
    DataNavigator* dtaRecipeDataNavigator = nullptr;
    QTimer Timer2;
    CommonDialog* CommonDialog1 = nullptr;

    // Head fields and their labels.
    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* lblEditTitle = nullptr;
    QLabel* lblCategory = nullptr;
    QComboBox* cboCategory = nullptr;
    QLabel* lblEditCategory = nullptr;
    QLabel* lblSource = nullptr;
    QComboBox* cboSource = nullptr;
    QLabel* lblEditSource = nullptr;
    // Times and sizes.
    QLabel* lblPreHeat = nullptr;
    QComboBox* cboPreHeat = nullptr;
    QLabel* lblCookTime = nullptr;
    QComboBox* cboCookTime = nullptr;
    QLabel* lblPrepTime = nullptr;
    QLineEdit* txtPrepTime = nullptr;
    QLabel* lblYield = nullptr;
    QLineEdit* txtYield = nullptr;
    QLabel* lblPanSize = nullptr;
    QComboBox* cboPansize = nullptr;
    QPlainTextEdit* txtFullRecipeNoFormat = nullptr;

    // The small buttons at the top.
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdLayout = nullptr;
    QPushButton* cmdGridFont = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdFullRecipe = nullptr;
    QLabel* lblQuarter = nullptr;
    QLabel* lblHalf = nullptr;
    QLabel* lbl3Quarter = nullptr;

    // The pages.
    QTabBar* TabStrip1 = nullptr;
    QWidget* picIngredients = nullptr;
    QWidget* picProcess = nullptr;
    QWidget* picFullRecipe = nullptr;
    QWidget* picNotes = nullptr;
    QWidget* picPicture = nullptr;
    DataGrid* grdIngredients = nullptr;
    RichTextBox* txtProcess = nullptr;
    RichTextBox* txtFullRecipe = nullptr;
    RichTextBox* txtNotes = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    RichTextToolbar* TB = nullptr;

    // The picture, the tree and the search.
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdCategory = nullptr;
    QPushButton* cmdSource = nullptr;
    FlatTreeView* TreeView = nullptr;
    QListWidget* lstCategories = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

    // The bottom left and the bottom row.
    QLabel* lblInfo = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblIDNum = nullptr;
    QCheckBox* chkLocked = nullptr;
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdUpdate = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdView = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdWord = nullptr;
    QToolButton* cmdTips = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QToolButton* cmdCalculator = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuPrint = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuMenu = nullptr;
    QAction* mnuPrintRecipe = nullptr;
    QAction* mnuPrintShoppingList = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuViewShoppingList = nullptr;
    QAction* mnuCalendar = nullptr;
    QAction* mnuCalculator = nullptr;
    // The recipe items of the shared Format menu.
    QAction* mnuDivision2 = nullptr;
    QAction* mnuRecipeTitle = nullptr;
    QAction* mnuRecipeProcess = nullptr;
    QAction* mnuDivision3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeHeadLabels();
    void applyColumnSettings();
    void buildHead(QWidget* inner);
    void buildPages(QWidget* inner);
    void buildTree(QWidget* inner);
    void buildButtons(QWidget* inner);
    void buildMenus();
    void wireRecord();
    void wireFieldRules();
    void wireCommands();
    void wireIngredients();
    void wireTexts();
    void richTextRightReleased(RichTextBox* box, const QPoint& globalPosition);
    bool convertAllMeasures();
    void dtaRecipeData_Reposition();
    // The category, source and pan size lists as the file holds them, as
    // far as it could be read.
    std::vector<QStringList> listsInFile();
    // Those lists in their boxes, the others as they always are.
    void showLists(const std::vector<QStringList>& lists);
    // At the start, the tree by category and the lists.
    void fillStartTreeAndLists();
    void setModeButton(QPushButton* chosen);
    void changeTreeMode(short mode, QPushButton* button);
    bool hasRecipes() const;
    // What the ingredients grid lets the user change.
    void applyGridLock();
    // The leave rules of the head fields and the times.
    void headFieldLeft(QWidget* field);
    void headFieldEntered(QWidget* field);

    std::unique_ptr<RecordFinder> finder_;
    FieldRules* rules_ = nullptr;
    // The recipe menu while it is open: one at a time.
    QPointer<frmRecipeMenu> menu_;
    QList<QIcon> treePictures_;
};
