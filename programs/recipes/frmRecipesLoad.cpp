// The window's start, the bound recipe's move event, the window's events,
// resizing and closing.

#include "programs/recipes/frmRecipes.h"

#include "platform/dao/Database.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

// Brings the recipe window to life and keeps it in step with the recipe on view. Start-up applies
// the stored colours, points the data controls at the recipe database, opens the recipes by
// category and title, and then adds a recipe or goes to the one asked for in HandOffRecord. From
// then on, moves between recipes arrive at dtaRecipeData_Reposition, which reloads the ingredients
// by ID and renews picture, tree mark, undo history and lock. Clicks on labels pass through
// eventFilter, and closing goes ahead only once both data controls agree.
void frmRecipes::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ReadBoolSetting(QStringLiteral("RecipesScreen"), QStringLiteral("True")))
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    lblPicInfo1->setText(vb::UCase(QLatin1String(RecipesTitle)));
    const QString backColour = ReadSetting(QStringLiteral("RecipeBackColour"), QString());
    // The fallback of -1 stands for no stored colour, and the window then keeps its palette. 0 is
    // a real colour, black, so the test is >= 0.
    if (const long colour = ColourSettingValue(backColour, -1); colour >= 0) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colorFromVb(colour));
        setPalette(palette);
    }
    // Reads the page colour back from the window's palette, so it has to follow the palette change
    // above.
    GetColours();
    Form_Resize();
    grdIngredients_InitColumnProps();
    LoadGridSettings();
    for (DataControl* control :
         {dtaRecipeData, dtaIngredients, dtaAmount, dtaMeasures, dtaIngredientList})
        control->setDatabaseName(RecipeDBPath);
    dtaRecipeData->setRecordSource(
        QStringLiteral("SELECT * FROM [RECIPE] ORDER BY [CATEGORY],[TITLE]"));
    // The search box and the Next and Previous buttons use finder_ without a null test, so it has
    // to exist before they can be used.
    finder_ = std::make_unique<RecordFinder>(*dtaRecipeData, QStringLiteral("TITLE"),
                                             RecordFinder::Match::Pattern);
    dtaRecipeData->Refresh();
    // Setup, Export and the grid follow the New button: where that one is disabled, these are too.
    mnuSetup->setEnabled(cmdNew->isEnabled());
    mnuExport->setEnabled(cmdNew->isEnabled());
    grdIngredients->setEnabled(cmdNew->isEnabled());
    cmdWord->setVisible(WordInstalled);
    cmdTips->setVisible(WordInstalled);
    TabStrip1->setCurrentIndex(0);
    // Setting the tab from code does not run TabStrip1_Click, as only tabBarClicked is connected;
    // the first page is therefore shown by hand.
    ShowInfo(1);
    // StartNew holds -1 for true and wins over a RecordID; a RecordID of 0 asks for no particular
    // recipe.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        FindRecipe(static_cast<int>(HandOffRecord.RecordID));
    AllowInput();
    QApplication::restoreOverrideCursor();
}

// The signals chosen here fire for the user's actions only: textEdited stays silent on setText and
// clicked on setChecked. Code that changes the lock box must therefore call CheckLock itself, as
// AddNewRecord does.
void frmRecipes::wireRecord() {
    connect(dtaRecipeData, &DataControl::Reposition, this, &frmRecipes::dtaRecipeData_Reposition);
    connect(cmdNew, &QToolButton::clicked, this, &frmRecipes::cmdNew_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmRecipes::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmRecipes::cmdDelete_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmRecipes::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmRecipes::cmdPrevious_Click);
    connect(txtSearch, &QLineEdit::textEdited, this, &frmRecipes::txtSearch_Change);
    connect(chkLocked, &QCheckBox::clicked, this, &frmRecipes::chkLocked_Click);
    // tabBarClicked can arrive before the bar has changed its current tab, and TabStrip1_Click
    // reads that tab, so the index is set first.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int tab) {
        TabStrip1->setCurrentIndex(tab);
        TabStrip1_Click();
    });
    // A QLabel has no clicked signal; eventFilter turns the mouse release on these three into a
    // click.
    for (QLabel* label : {lblEditTitle, lblEditCategory, lblEditSource})
        label->installEventFilter(this);
    connect(cmdColor, &QPushButton::clicked, this, &frmRecipes::cmdColor_Click);
    connect(picImage, &PictureBox::clicked, this, &frmRecipes::GetFilePath);
}

// The ID comes from the label's text: "42" gives 42 and an empty label gives 0, which
// ShowImportedRecipes takes as no recipe on view.
int frmRecipes::currentId() const {
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

void frmRecipes::dtaRecipeData_Reposition() {
    CurrentRecordID = currentId();
    if (!vb::Trim(lblIDNum->text()).isEmpty()) {
        dtaIngredients->setRecordSource(QStringLiteral("Select * FROM [INGREDIENTS] WHERE [ID]=?"),
                                        {dao::Value(static_cast<std::int64_t>(CurrentRecordID))});
        // The new ID reaches the ingredient rows only when the query runs again.
        dtaIngredients->Refresh();
    }
    ShowPic();
    SelectTreeNodeByTag(this, lblIDNum->text());
    // The snapshots hold text of the recipe just left; kept, an undo could put that text into this
    // one.
    ClearUndoHistory(this);
    // The plain copy follows the full recipe; an unchanged copy stays
    // untouched, so a move writes nothing of its own.
    const QString plain = txtFullRecipe->toPlainText();
    if (txtFullRecipeNoFormat->toPlainText() != plain)
        txtFullRecipeNoFormat->setPlainText(plain);
    grdIngredients->setCurrentColumn(grdIngredients->columnIndex(QStringLiteral("INGREDIENT")));
    // Also copies this recipe's title, category and source into the labels when it is locked, so
    // it runs after the move.
    CheckLock();
}

bool frmRecipes::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (RichTextBox* box : {txtProcess, txtFullRecipe, txtNotes}) {
            // Mouse events of a scrolling text box go to its viewport, not to the box itself.
            if (watched != box->viewport() || mouse->button() != Qt::RightButton)
                continue;
            richTextRightReleased(box, mouse->globalPosition().toPoint());
            if (box == txtNotes)
                return true; // the notes' pop-up leaves the toolbar as it was
        }
        // The button is not tested, so a release of any mouse button opens the editor or the
        // information.
        if (watched == lblEditTitle)
            lblEditTitle_Click();
        else if (watched == lblEditCategory)
            lblEditCategory_Click();
        else if (watched == lblEditSource)
            lblEditSource_Click();
        else if (watched == lblInfo)
            DisplayInfo();
    } else if (type == QEvent::MouseMove &&
               (watched == picImage || watched == grdIngredients->view()->viewport())) {
        lstCategories->hide();
    } else if (type == QEvent::FocusOut && watched == lstCategories) {
        lstCategories->hide();
    }
    // Apart from the notes' right click, events seen here still go on to their widget through the
    // base class.
    return QMainWindow::eventFilter(watched, event);
}

void frmRecipes::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmRecipes::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The new state may be reported after the new size.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

// The ingredients are asked first; if they refuse, the recipe control is not asked at all.
void frmRecipes::closeEvent(QCloseEvent* event) {
    // A recipe the database refused stays on view with what was typed.
    if (!dtaIngredients->closeRequest() || !dtaRecipeData->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    event->accept();
    // Ends the whole program, even while another of its windows, such as the recipe menu, is open.
    QCoreApplication::quit();
}
