// The window's controls: head fields, times, the four pages, the picture,
// the tree column and the bottom row.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipesLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/CatalogueWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace {

// Bold unless told otherwise; the inner widget's base font is the one call here that asks for a
// plain face.
QFont arial(double points, bool bold = true) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* captionLabel(const QString& caption, QWidget* parent, const QString& tip = {}) {
    auto* label = new QLabel(caption, parent);
    label->setFont(arial(9));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(tip);
    return label;
}

// A head label standing in for its editor: the title, category or source.
QLabel* headLabel(QWidget* parent, const char* name) {
    // Starts without text, since the bound field supplies it. The hand cursor marks the label as
    // something to click.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(arial(14.25));
    label->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// An editable list that also takes values it does not hold. NoInsert keeps Enter from adding the
// typed text to the list, and the size policy ties the width hint to 4 characters, so long entries
// filled in later do not widen the box.
QComboBox* comboList(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    return box;
}

// The button shows only a picture, so the tooltip is the one place where its purpose can be read.
QPushButton* smallButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                         const QString& tip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(tip);
    return button;
}

RichTextBox* pageText(QWidget* page, const char* name) {
    auto* box = new RichTextBox(page);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// Builds the window in a fixed order: data controls, menus, the inner widget's controls, the
// wiring, and last the first layout. No records are loaded here; the start form calls Form_Load
// afterwards, then shows the window and starts Timer2.
frmRecipes::frmRecipes(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmRecipes"));
    setWindowTitle(QStringLiteral("VELMO REMINDER PRO - Recipes"));
    // The data controls come before the build methods, which bind fields to dtaRecipeData and hand
    // dtaIngredients to the grid.
    dtaRecipeData = new DataControl(this);
    dtaRecipeData->setCaption(QStringLiteral("<Previous ------- Next>"));
    dtaIngredients = new DataControl(this);
    CommonDialog1 = new CommonDialog(this);
    // Walks over the addresses of the three members, so each gets its own control with the same
    // settings. They are lookup sources: read-only snapshots, which show later changes to their
    // tables only when opened again.
    for (DataControl** list : {&dtaAmount, &dtaMeasures, &dtaIngredientList}) {
        *list = new DataControl(this);
        (*list)->setReadOnly(true);
        (*list)->setRecordsetType(dao::dbOpenSnapshot);
    }
    buildMenus();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    // The window's own font; the windows it opens keep theirs.
    inner->setFont(arial(8.25, false));
    setCentralWidget(inner);
    // The order of these calls is also the stacking order, as Qt puts a later sibling above an
    // earlier one. That is why the pan size from buildHead has to be raised again over the tab
    // strip from buildPages.
    buildHead(inner);
    buildPages(inner);
    buildTree(inner);
    buildButtons(inner);
    // The wiring follows all four build methods, so a connection may join controls from different
    // parts of the window.
    wireRecord();
    wireFieldRules();
    wireCommands();
    wireIngredients();
    wireTexts();
    Timer2.setInterval(1000);
    // Fires once per start, a second after the start form has shown the window.
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, &frmRecipes::Timer2_Timer);
    // The layout keeps every computed size at 0 or more from this size on.
    inner->setMinimumSize(twipsToPixels(RecipesMinimumWidth), twipsToPixels(RecipesMinimumHeight));
    // The pan size stands where the tab strip's right end begins.
    for (QWidget* panSize : {static_cast<QWidget*>(lblPanSize), static_cast<QWidget*>(cboPansize)})
        panSize->raise();
    // Gives the controls their design places before the window takes its size. Later arrangements
    // begin from the places the controls have at the time, so they need this sound starting point.
    RecipesLayout design = RecipesDesign();
    placeLayout(design);
    // At 96 dots per inch a pixel is 15 twips, so the window opens at 634 by 386 pixels.
    resize(twipsToPixels(RecipesDesignWidth), twipsToPixels(RecipesDesignHeight));
}

frmRecipes::~frmRecipes() {
    // QWidget's destructor hides the window, which moves the focus: the
    // application's focus changes must not reach this window half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Creates the head fields, the times column, the small buttons and some hidden helpers, then ties
// the fields to the record. Positions are left to the layout. dtaRecipeData must exist already.
void frmRecipes::buildHead(QWidget* inner) {
    lblTitle = captionLabel(QStringLiteral("Title"), inner);
    txtTitle = new QLineEdit(inner);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setFont(arial(14.25));
    txtTitle->setToolTip(QStringLiteral(" Recipe Title"));
    txtTitle->setStyleSheet(QStringLiteral("QLineEdit { color: blue; }"));
    // The title starts as a label, with its edit box hidden. Both are bound to TITLE below, so
    // swapping one for the other needs no copying of text.
    txtTitle->hide();
    lblEditTitle = headLabel(inner, "lblEditTitle");
    lblCategory = captionLabel(QStringLiteral("Category"), inner);
    cboCategory = comboList(inner, "cboCategory");
    lblEditCategory = headLabel(inner, "lblEditCategory");
    lblSource = captionLabel(QStringLiteral("Source"), inner);
    cboSource = comboList(inner, "cboSource");
    lblEditSource = headLabel(inner, "lblEditSource");

    lblPreHeat = captionLabel(QStringLiteral("Pre-Heat"), inner);
    cboPreHeat = comboList(inner, "cboPreHeat");
    lblCookTime = captionLabel(QStringLiteral("Cook Time"), inner, QStringLiteral(" Cook Time "));
    cboCookTime = comboList(inner, "cboCookTime");
    lblPrepTime =
        captionLabel(QStringLiteral("Prep Time"), inner, QStringLiteral(" Preparation Time "));
    txtPrepTime = new QLineEdit(inner);
    txtPrepTime->setObjectName(QStringLiteral("txtPrepTime"));
    lblYield = captionLabel(QStringLiteral("Yield"), inner, QStringLiteral(" Yield "));
    txtYield = new QLineEdit(inner);
    txtYield->setObjectName(QStringLiteral("txtYield"));
    lblPanSize = captionLabel(QStringLiteral("Pan Size"), inner, QStringLiteral(" Pan size "));
    cboPansize = comboList(inner, "cboPansize");
    // Never shown by this method: it carries the unformatted recipe text to and from the record.
    // The recipe menu lists that same field, FULLRECIPE_NOFORMAT, as its full recipe column.
    txtFullRecipeNoFormat = new QPlainTextEdit(inner);
    txtFullRecipeNoFormat->setObjectName(QStringLiteral("txtFullRecipeNoFormat"));
    txtFullRecipeNoFormat->hide();

    cmdColor = smallButton(inner, "cmdColor", QStyle::SP_DesktopIcon,
                           QStringLiteral(" Change Page Colour "));
    cmdLayout = smallButton(inner, "cmdLayout", QStyle::SP_DialogSaveButton,
                            QStringLiteral(" Save Grid Layout "));
    cmdGridFont = smallButton(inner, "cmdGridFont", QStyle::SP_FileDialogDetailedView,
                              QStringLiteral(" Grid Font Selection "));
    cmdConvert = smallButton(inner, "cmdConvert", QStyle::SP_BrowserReload,
                             QStringLiteral(" Converts Measurements e.g. 1/4 to ¼ "));
    cmdFullRecipe =
        smallButton(inner, "cmdFullRecipe", QStyle::SP_FileDialogContentsView,
                    QStringLiteral(" Create Full Recipe from Existing Ingredients and Method "));
    cmdFullRecipe->setCursor(Qt::PointingHandCursor);
    // Three hidden labels that hold the fraction characters as their text; they take no part in
    // the layout.
    lblQuarter = new QLabel(QStringLiteral("¼"), inner);
    lblHalf = new QLabel(QStringLiteral("½"), inner);
    lbl3Quarter = new QLabel(QStringLiteral("¾"), inner);
    for (QLabel* fraction : {lblQuarter, lblHalf, lbl3Quarter})
        fraction->hide();

    // Twelve widgets share nine fields, because the title, category and source each have an editor
    // and a label on the same field. A field added to the head needs its line here, or it will not
    // follow the record.
    const std::pair<QWidget*, const char*> fields[] = {
        {txtTitle, "TITLE"},         {lblEditTitle, "TITLE"},
        {cboCategory, "CATEGORY"},   {lblEditCategory, "CATEGORY"},
        {cboSource, "SOURCE"},       {lblEditSource, "SOURCE"},
        {cboPreHeat, "PreHeatTime"}, {cboCookTime, "CookTime"},
        {txtPrepTime, "PrepTime"},   {txtYield, "Yield"},
        {cboPansize, "Pansize"},     {txtFullRecipeNoFormat, "FULLRECIPE_NOFORMAT"},
    };
    for (const auto& [widget, field] : fields)
        dtaRecipeData->bind(widget, QLatin1String(field));
}

// Creates the tab strip, the panels with their editors, the shared toolbar and the picture.
// QTabBar draws only the tabs and knows nothing of the panels, so the window itself has to show
// the right panel when the tab changes.
void frmRecipes::buildPages(QWidget* inner) {
    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false); // each tab as wide as its caption
    // The tabs are known by number: 0 Ingredients, 1 Method, 2 Full Recipe, 3 Notes. The tooltips
    // below already rely on this, so a tab put in between shifts the numbers after it.
    TabStrip1->addTab(QStringLiteral("Ingredients"));
    TabStrip1->addTab(QStringLiteral("Method"));
    TabStrip1->setTabToolTip(1, QStringLiteral(" Enter the Method information "));
    TabStrip1->addTab(QStringLiteral("Full Recipe"));
    TabStrip1->setTabToolTip(2, QStringLiteral(" Paste your full recipe here "));
    TabStrip1->addTab(QStringLiteral("Notes"));

    // Panels start hidden and are children of the inner widget, side by side with the tab strip
    // and not inside it.
    const auto panel = [inner](const char* name) {
        auto* page = new QWidget(inner);
        page->setObjectName(QLatin1String(name));
        page->hide();
        return page;
    };
    picIngredients = panel("picIngredients");
    // The panel of the Method tab; its text box is txtProcess and its field METHOD, so three names
    // stand for one page.
    picProcess = panel("picProcess");
    picFullRecipe = panel("picFullRecipe");
    picNotes = panel("picNotes");
    // A fifth panel beside four tabs: no tab of the strip carries its name, and the hidden picture
    // is moved into it below.
    picPicture = panel("picPicture");

    // The grid has its own data control, dtaIngredients, because a recipe has many ingredient rows
    // while the other fields belong to the one recipe record.
    grdIngredients = new DataGrid(picIngredients);
    grdIngredients->setObjectName(QStringLiteral("grdIngredients"));
    grdIngredients->setCaption(QString());
    grdIngredients->setColumns(IngredientColumns());
    grdIngredients->setDataSource(dtaIngredients);
    grdIngredients->setApostrophesTypedAsBackQuotes(true);

    txtProcess = pageText(picProcess, "txtProcess");
    // A dynamic property that other code can read from the widget. The method and full recipe
    // boxes carry it and the notes box does not.
    txtProcess->setProperty("Tag", QStringLiteral("EDIT"));
    txtFullRecipe = pageText(picFullRecipe, "txtFullRecipe");
    txtFullRecipe->setProperty("Tag", QStringLiteral("EDIT"));
    txtNotes = pageText(picNotes, "txtNotes");
    txtNotes->setToolTip(QStringLiteral(" Right click the mouse to Format the selected text "));
    // Shown nowhere by this method: it is bound to FILENAME so that the picture's file name moves
    // with the record like the other fields.
    lblPictureFile = new BoundLabel(QStringLiteral("Picture File"), picNotes);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();
    dtaRecipeData->bind(txtProcess, QStringLiteral("METHOD"));
    // The formatted text. Its plain counterpart goes through txtFullRecipeNoFormat to a field of
    // its own, so a change to one does not change the other by itself.
    dtaRecipeData->bind(txtFullRecipe, QStringLiteral("FULLRECIPE"));
    dtaRecipeData->bind(txtNotes, QStringLiteral("NOTES"));
    dtaRecipeData->bind(lblPictureFile, QStringLiteral("FILENAME"));

    // One toolbar serves the text panels, so it belongs to the inner widget and not to a panel,
    // where it would vanish with that panel.
    TB = new RichTextToolbar(inner);
    TB->setObjectName(QStringLiteral("TB"));
    TB->hide();

    const RecordPicture picture = AddRecordPicture(inner);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    // The helper creates both pictures on the inner widget; this one moves to the picture panel,
    // while picImage stays where it is.
    picHidden->setParent(picPicture);
    // Without an explicit hide Qt would show this child along with its panel.
    picHidden->hide();
    picImage->setToolTip(QStringLiteral("Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    // Qt then reports mouse moves over the picture even with no button held down.
    picImage->setMouseTracking(true);
    // The same filter also serves lstCategories and lblInfo, so eventFilter has to tell the three
    // apart by the watched object.
    picImage->installEventFilter(this);
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(arial(12));
    lblPicInfo1->setStyleSheet(QStringLiteral("color: #800000; background: transparent;"));
    // Measured in twips from the picture's own corner, since the captions are its children; they
    // move with it and need no place in RecipesLayout.
    lblPicInfo1->setGeometry(twipsRect(30, 90, 3225, 615));
    lblPicInfo2 = new QLabel(QStringLiteral(" You can add your own picture here. Use      your "
                                            "digital camera or search the web "),
                             picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    lblPicInfo2->setStyleSheet(QStringLiteral("background: transparent;"));
    lblPicInfo2->setGeometry(twipsRect(60, 1080, 3105, 705));
    // The captions lie over the picture and would catch its clicks. With this attribute the mouse
    // events go to picImage, where the event filter sees them.
    for (QLabel* caption : {lblPicInfo1, lblPicInfo2})
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Creates the tree column: the three grouping buttons, the tree, the hidden category list, the
// record navigator and the search panel. The signals of the buttons, the tree and the list are
// connected here at once, whereas the search controls are only created.
void frmRecipes::buildTree(QWidget* inner) {
    cmdAll = new QPushButton(QStringLiteral("All"), inner);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    cmdCategory = new QPushButton(QStringLiteral("Category"), inner);
    cmdCategory->setObjectName(QStringLiteral("cmdCategory"));
    cmdSource = new QPushButton(QStringLiteral("Source"), inner);
    cmdSource->setObjectName(QStringLiteral("cmdSource"));
    TreeView = new FlatTreeView(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setFont(arial(9));
    // The order matters to code that picks by position: the folder picture first, the file picture
    // second.
    treePictures_ = {style()->standardIcon(QStyle::SP_DirIcon),
                     style()->standardIcon(QStyle::SP_FileIcon)};
    lstCategories = new QListWidget(inner);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->setFont(arial(9.75));
    lstCategories->setStyleSheet(
        QStringLiteral("QListWidget { color: red; background: #FFFFC0; }"));
    // Starts hidden, and the layout has a box of its own for it, so it can be placed before it is
    // ever shown.
    lstCategories->hide();
    lstCategories->installEventFilter(this);

    // The visible part of dtaRecipeData, which is created apart from it. Its object name is the
    // data control's and not its own member's, so a search by object name has to ask for
    // "dtaRecipeData".
    dtaRecipeDataNavigator = new DataNavigator(dtaRecipeData, inner);
    dtaRecipeDataNavigator->setObjectName(QStringLiteral("dtaRecipeData"));
    dtaRecipeDataNavigator->setToolTip(QStringLiteral(" Scroll between Records "));
    // The helper returns pointers to the panel's parts; the members only refer to them, while the
    // inner widget owns them as their parent.
    const SearchPanel search = AddSearchPanel(inner, QStringLiteral(" Search"));
    panSearch = search.panSearch;
    search.caption->setFont(arial(8));
    txtSearch = search.txtSearch;
    SetBackColour(txtSearch, SearchBoxColour);
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;

    connect(cmdAll, &QPushButton::clicked, this, &frmRecipes::cmdAll_Click);
    connect(cmdCategory, &QPushButton::clicked, this, &frmRecipes::cmdCategory_Click);
    connect(cmdSource, &QPushButton::clicked, this, &frmRecipes::cmdSource_Click);
    connect(TreeView, &FlatTreeView::nodeClicked, this,
            [this](int node) { TreeView_NodeClick(node); });
    // The signal brings the clicked item, which is dropped here because lstCategories_Click takes
    // no argument.
    connect(lstCategories, &QListWidget::itemClicked, this, [this] { lstCategories_Click(); });
}

// Creates the bottom row with its labels and the lock box. It makes no connections, and the order
// of creation does not place the buttons: RecipesLayout sets them from right to left in its own
// order.
void frmRecipes::buildButtons(QWidget* inner) {
    const auto button = [inner](const char* name, const QString& caption,
                                QStyle::StandardPixmap picture, const QString& tip) {
        QToolButton* b = PictureButton(inner, caption, picture, tip);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdNew = button("cmdNew", QStringLiteral("New"), QStyle::SP_FileIcon,
                    QStringLiteral(" Creates a new blank record "));
    cmdDelete = button("cmdDelete", QStringLiteral("Delete"), QStyle::SP_TrashIcon,
                       QStringLiteral(" Deletes this record "));
    cmdUpdate = button("cmdUpdate", QStringLiteral("Save"), QStyle::SP_DialogSaveButton,
                       QStringLiteral(" Updates and Saves this Record "));
    cmdPrint = button("cmdPrint", QStringLiteral("Print"), QStyle::SP_FileDialogListView,
                      QStringLiteral(" Prints this Record "));
    cmdView = button("cmdView", QStringLiteral("View"), QStyle::SP_DirHomeIcon,
                     QStringLiteral(" Views this record in your web browser "));
    cmdInfo = button("cmdInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
                     QStringLiteral(" Displays relevant information on this module "));
    // Shows a picture without a caption, unlike the other buttons of this row, so only the tooltip
    // names its purpose.
    cmdWord = button("cmdWord", QString(), QStyle::SP_FileDialogDetailedView,
                     QStringLiteral(" Views this record in Microsoft Word "));
    cmdTips = button("cmdTips", QStringLiteral("Tips"), QStyle::SP_DialogHelpButton,
                     QStringLiteral(" Show Recipe Tips "));
    cmdCalendar = button("cmdCalendar", QStringLiteral("Calendar"), QStyle::SP_FileDialogInfoView,
                         QStringLiteral(" Calendar with handy printout "));
    cmdCalculator = button("cmdCalculator", QStringLiteral("Calculator"), QStyle::SP_ComputerIcon,
                           QStringLiteral(" Calculator including Metric Converter "));

    lblInfo = new QLabel(inner);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setFont(arial(8));
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setWordWrap(true);
    lblInfo->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    lblInfo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks on this one reach the window through the event
    // filter.
    lblInfo->installEventFilter(this);
    lblID = new QLabel(QStringLiteral("ID: "), inner);
    lblID->setFont(arial(8.25));
    lblIDNum = new QLabel(QStringLiteral("1"), inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    // Shows the current record's ID next to the "ID: " caption; the "1" given above is only the
    // text until a record is bound in.
    dtaRecipeData->bind(lblIDNum, QStringLiteral("ID"));
    chkLocked = new QCheckBox(QStringLiteral("Locked"), inner);
    chkLocked->setObjectName(QStringLiteral("chkLocked"));
    chkLocked->setToolTip(QStringLiteral(" locks or unlocks the record for editing "));
    // The lock is stored with the recipe, so the box changes as the user moves between records.
    dtaRecipeData->bind(chkLocked, QStringLiteral("Locked"));
}
