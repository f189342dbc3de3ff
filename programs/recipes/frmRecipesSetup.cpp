/*
 * Builds the Setup dialog entirely in code, fills its controls from the stored settings and writes
 * them back in one batch when the dialog closes. The controls are the only working copy: a font's
 * family and size live in its sample label and its weight in the tick box beside it. Form_Load
 * must therefore run before the dialog closes, or the save would store the blank controls. Closing
 * passes through done(), which asks SaveSetupInfo first and stays open if that returns false. The
 * column boxes act on the recipe window's grid at once, while the tree font and database path wait
 * for a successful save.
 */
#include "programs/recipes/frmRecipesSetup.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/template/FieldRules.h"
#include "shared/template/GridLayout.h"
#include "shared/template/frmProgramSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("Settings");

// The largest size the font buttons take; a larger choice becomes 9 points.
constexpr double kLargestFontSize = 20;

// The caller passes the two words because the settings are spelled differently: "1" and "0" for
// the splash screen, "TRUE" and "FALSE" for the window and columns, "True" and "False" for bold.
QString yesNo(bool value, const char* yes, const char* no) {
    return QLatin1String(value ? yes : no);
}

// Missing settings give Arial, 9 points, not bold. The size is held at 1 or more because Qt
// refuses a point size of zero or less: a stored "12" gives 12, a stored "0" gives 1.
QFont settingsFont(const char* nameKey, const char* sizeKey, const char* boldKey) {
    QFont font(ReadSetting(QLatin1String(nameKey), QStringLiteral("Arial")));
    font.setPointSizeF(std::max(1.0, vb::Val(ReadSetting(QLatin1String(sizeKey), "9"))));
    font.setBold(ReadBoolSetting(QLatin1String(boldKey), QStringLiteral("False")));
    return font;
}

// A font label shows its own font, its name and its size.
void showFont(QLabel* label, const QFont& font, const QString& sizeWord) {
    // Bold is taken off the sample, so the label's font says nothing about weight. Code that needs
    // the whole font must add the tick box's state, as SaveSetupInfo does for the tree.
    QFont shown = font;
    shown.setBold(false);
    label->setFont(shown);
    // The size word brings its own spaces: Arial at 9 points reads "Arial Size 9" after loading
    // and "Arial Size: 9" after a choice in the font dialog.
    label->setText(font.family() + sizeWord + QString::number(font.pointSizeF()));
}

} // namespace

// The recipe window is both Qt parent and the target of the column, tree font and layout changes,
// so it must outlive the dialog. Nothing is loaded here.
frmRecipesSetup::frmRecipesSetup(frmRecipes& recipes) : QDialog(&recipes), recipes_(recipes) {
    setObjectName(QStringLiteral("frmRecipesSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    buildWindow();
}

void frmRecipesSetup::buildWindow() {
    // Positions are in twips, 1440 to the inch, so the window is 5 inches wide. The size is fixed
    // because the controls are placed by hand and no layout would move them.
    setFixedSize(twipsToPixels(7200), twipsToPixels(5460));
    CommonDialog1 = new CommonDialog(this);
    const auto label = [this](QWidget* parent, const char* text, double left, double top,
                              double width) {
        auto* caption = new QLabel(QLatin1String(text), parent);
        // The caption starts 30 twips lower than its field and is 30 shorter than a path box, so
        // their lower edges meet: for top 120, both 150 + 285 and 120 + 315 give 435.
        placeInTwips(caption, left, top + 30, width, 285);
        return caption;
    };
    const auto checkBox = [this](const char* text, double top) {
        auto* box = new QCheckBox(QLatin1String(text), this);
        // Right-to-left layout puts the text on the left and the tick at the right end, which
        // lines the ticks up in a column.
        box->setLayoutDirection(Qt::RightToLeft);
        placeInTwips(box, 120, top, 4200, 285);
        return box;
    };
    // The box and button come in as references to pointers, so the call fills the dialog's own
    // members. They must be set before the connections further down use them.
    const auto pathBox = [this, &label](const char* caption, double top, QLineEdit*& box,
                                        QPushButton*& button) {
        label(this, caption, 120, top, 2400);
        box = new QLineEdit(this);
        placeInTwips(box, 2520, top, 4080, 315);
        button = new QPushButton(QStringLiteral("..."), this);
        placeInTwips(button, 6660, top, 420, 315);
    };
    pathBox("Recipe Database:", 120, txtRecipesDB, cmdRecipesDB);
    txtRecipesDB->setToolTip(QStringLiteral("Double Click to Locate"));
    chkSplash = checkBox("Startup Screen", 570);
    chkSplash->setToolTip(QStringLiteral(" Whether the startup screen is displayed or not "));
    chkScreen = checkBox("Maximized Screen on Startup ", 900);
    chkMetricColumn = checkBox("Hide METRIC Column in Ingredients Grid", 1230);
    chkOtherColumn = checkBox("Hide OTHER Column in Ingredients Grid", 1560);
    pathBox("Picture Search Default Folder:", 1950, txtSearchFolder, cmdSearchDefault);

    auto* SSFrame1 = new QGroupBox(QStringLiteral(" Fonts "), this);
    placeInTwips(SSFrame1, 120, 2430, 6960, 1800);
    label(SSFrame1, "Font Name and Size", 2040, 240, 2400);
    label(SSFrame1, "Font Bold", 5820, 240, 1000);
    const auto fontRow = [&](const char* caption, double top, QLabel*& sample, QPushButton*& button,
                             QCheckBox*& bold) {
        label(SSFrame1, caption, 120, top, 1900);
        sample = new QLabel(SSFrame1);
        sample->setFrameShape(QFrame::Panel);
        sample->setFrameShadow(QFrame::Sunken);
        placeInTwips(sample, 2040, top, 2800, 375);
        button = new QPushButton(QStringLiteral("Font"), SSFrame1);
        placeInTwips(button, 4920, top, 780, 375);
        bold = new QCheckBox(SSFrame1);
        bold->setToolTip(QStringLiteral("Whether the font is bold in the grids"));
        // The tick box is 285 high in a row of 375; an offset of 45 centres it, as (375 - 285) / 2
        // = 45.
        placeInTwips(bold, 6060, top + 45, 300, 285);
    };
    fontRow("Default Recipe Font", 600, lblRecipeFontName, cmdRecipeFont, chkRecipeFontbold);
    fontRow("Recipe Menu List Font", 1140, lblListFontName, cmdListFont, chkListFontbold);

    cmdDefaultGrid = new QPushButton(QStringLiteral("Clear Grid Settings"), this);
    placeInTwips(cmdDefaultGrid, 120, 4440, 2400, 375);
    Image2 = new QLabel(this);
    Image2->setScaledContents(true);
    placeInTwips(Image2, 5640, 4320, 1440, 1020);

    connect(cmdRecipesDB, &QPushButton::clicked, this, &frmRecipesSetup::cmdRecipesDB_Click);
    connect(cmdSearchDefault, &QPushButton::clicked, this,
            &frmRecipesSetup::cmdSearchDefault_Click);
    connect(cmdRecipeFont, &QPushButton::clicked, this, &frmRecipesSetup::cmdRecipeFont_Click);
    connect(cmdListFont, &QPushButton::clicked, this, &frmRecipesSetup::cmdListFont_Click);
    connect(cmdDefaultGrid, &QPushButton::clicked, this, &frmRecipesSetup::cmdDefaultGrid_Click);
    // toggled, unlike clicked, also fires when code changes the tick, so LoadSetupInfo and
    // cmdDefaultGrid_Click reach the grid this way too. It fires only on a change: the box starts
    // unticked, so loading a false setting leaves the grid's column as it is.
    connect(chkMetricColumn, &QCheckBox::toggled, this,
            [this](bool hidden) { hideColumn(QStringLiteral("METRIC"), hidden); });
    connect(chkOtherColumn, &QCheckBox::toggled, this,
            [this](bool hidden) { hideColumn(QStringLiteral("OTHER"), hidden); });
    txtSearchFolder->installEventFilter(this);
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    rules->focusColours(txtRecipesDB)
        .focusColours(txtSearchFolder)
        .onDoubleClick(txtRecipesDB, [this] { cmdRecipesDB_Click(); })
        .onDoubleClick(txtSearchFolder, [this] { cmdSearchDefault_Click(); });
}

void frmRecipesSetup::Form_Load() {
    // Override cursors stack, so this needs the matching restore at the end; an early return added
    // between them would leave the wait cursor on.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Image2->setPixmap(QPixmap::fromImage(ReadPicture(programFile(QStringLiteral("RECIPES.JPG")))));
    LoadSetupInfo();
    QApplication::restoreOverrideCursor();
}

// The path comes from the running program's RecipeDBPath, the rest from the settings. With no
// stored value both column boxes are ticked, which hides those columns in the grid straight away.
void frmRecipesSetup::LoadSetupInfo() {
    txtRecipesDB->setText(RecipeDBPath);
    chkSplash->setChecked(ReadBoolSetting(QStringLiteral("RecipeSplashScreen"), "1"));
    chkScreen->setChecked(ReadBoolSetting(QStringLiteral("RecipesScreen"), "True"));
    chkOtherColumn->setChecked(ReadBoolSetting(QStringLiteral("RecipesOtherColumn"), "True"));
    chkMetricColumn->setChecked(ReadBoolSetting(QStringLiteral("RecipesMetricColumn"), "True"));
    txtSearchFolder->setText(ReadSetting(QStringLiteral("RecipeSearchDefaultFolder"), QString()));
    const QFont recipe = settingsFont("RecipeFontName", "RecipeFontSize", "RecipeFontBold");
    chkRecipeFontbold->setChecked(recipe.bold());
    showFont(lblRecipeFontName, recipe, QStringLiteral(" Size "));
    const QFont list =
        settingsFont("RecipeListFontName", "RecipeListFontSize", "RecipeListFontBold");
    chkListFontbold->setChecked(list.bold());
    showFont(lblListFontName, list, QStringLiteral(" Size "));
}

bool frmRecipesSetup::SaveSetupInfo() {
    // An empty path, or one that is no existing file, is replaced by RECIPE.MDB in the program
    // folder. The box is updated too, so it shows what is really stored.
    QString path = vb::Trim(txtRecipesDB->text());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = programFile(QStringLiteral("RECIPE.MDB"));
    txtRecipesDB->setText(path);
    // The keys are put together from the prefix and must match those LoadSetupInfo reads:
    // "RecipeListFont" + "Size" gives "RecipeListFontSize".
    const auto fontEntries = [](const char* prefix, const QLabel* sample, const QCheckBox* bold) {
        const QString key = QLatin1String(prefix);
        return std::vector<IniEntry>{
            {kSection, key + QStringLiteral("Name"), sample->font().family()},
            {kSection, key + QStringLiteral("Size"), QString::number(sample->font().pointSizeF())},
            {kSection, key + QStringLiteral("Bold"), yesNo(bold->isChecked(), "True", "False")}};
    };
    std::vector<IniEntry> entries = {
        {kSection, QStringLiteral("RecipeDBPath"), path},
        {kSection, QStringLiteral("RecipeSplashScreen"), yesNo(chkSplash->isChecked(), "1", "0")},
        {kSection, QStringLiteral("RecipesScreen"), yesNo(chkScreen->isChecked(), "TRUE", "FALSE")},
        {kSection, QStringLiteral("RecipesOtherColumn"),
         yesNo(chkOtherColumn->isChecked(), "TRUE", "FALSE")},
        {kSection, QStringLiteral("RecipesMetricColumn"),
         yesNo(chkMetricColumn->isChecked(), "TRUE", "FALSE")},
        {kSection, QStringLiteral("RecipeSearchDefaultFolder"), txtSearchFolder->text()},
    };
    for (auto&& entry : fontEntries("RecipeFont", lblRecipeFontName, chkRecipeFontbold))
        entries.push_back(std::move(entry));
    for (auto&& entry : fontEntries("RecipeListFont", lblListFontName, chkListFontbold))
        entries.push_back(std::move(entry));
    const std::optional<FileWriteFailure> failure =
        WriteIniValues(SettingsFilePath, std::move(entries));
    // Three outcomes: a failed write with the window kept open returns false; a failed write the
    // user accepts returns true but applies nothing to the running program; a good write goes on
    // to the steps below.
    if (!MayCloseAfterSettingsWrite(failure, QLatin1String(RecipesTitle)))
        return false;
    if (failure)
        return true;

    // Only the list font is applied here, to the recipe window's tree. Its weight comes from the
    // tick box because showFont keeps the label's font unbolded.
    QFont tree = lblListFontName->font();
    tree.setBold(chkListFontbold->isChecked());
    recipes_.TreeView->setFont(tree);
    // A path that still means the same file is taken over at once, with no restart. For another
    // file RecipeDBPath keeps its old value, so the open recipe window goes on with the database
    // it started with.
    if (SameDatabaseFile(path, RecipeDBPath)) {
        RecipeDBPath = path;
        return true;
    }
    MsgBox(
        QStringLiteral(
            "One or more Database paths have been changed, therefore please re-run this software"),
        vbOKOnly, QLatin1String(RecipesTitle));
    restartNeeded_ = true;
    return true;
}

void frmRecipesSetup::hideColumn(const QString& column, bool hidden) {
    recipes_.grdIngredients->setColumnsVisible({column}, !hidden);
}

// The dialog starts in the current file's folder. Only the text box changes; whether the file
// exists is checked in SaveSetupInfo. Cancelling leaves the box alone.
void frmRecipesSetup::cmdRecipesDB_Click() {
    const QString current = txtRecipesDB->text();
    const std::optional<QString> chosen =
        FileDialogSeam::get().openFile({QString(), QFileInfo(current).absolutePath(), current,
                                        QStringLiteral("Database(recipe.mdb)|recipe.mdb")});
    if (chosen)
        txtRecipesDB->setText(*chosen);
}

void frmRecipesSetup::cmdSearchDefault_Click() {
    const std::optional<QString> chosen = FileDialogSeam::get().openFile(
        {QString(), txtSearchFolder->text(), QStringLiteral("*.*"),
         QStringLiteral("Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif")});
    if (!chosen)
        return;
    // A typed "*.*" leaves the folder; a chosen picture stays a file path.
    txtSearchFolder->setText(chosen->endsWith(QStringLiteral("*.*")) ? chosen->chopped(3)
                                                                     : *chosen);
}

// Serves both font rows. The dialog opens on the label's family and size, and cancelling returns
// before the label or the tick box is touched.
void frmRecipesSetup::chooseFont(QLabel* label, QCheckBox* bold) {
    CommonDialog1->Flags = cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects;
    CommonDialog1->FontName = label->font().family();
    CommonDialog1->FontSize = label->font().pointSizeF();
    if (!CommonDialog1->ShowFont())
        return;
    QFont font = label->font();
    font.setFamily(CommonDialog1->FontName);
    // A choice of 20 stays 20, 24 becomes 9, and zero or less becomes 9 as well, since Qt needs a
    // positive size.
    font.setPointSizeF(CommonDialog1->FontSize > kLargestFontSize || CommonDialog1->FontSize <= 0
                           ? 9
                           : CommonDialog1->FontSize);
    // The colour is shown on the sample only; the font settings written are name, size and bold.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colorFromVb(CommonDialog1->Color));
    label->setPalette(colours);
    showFont(label, font, QStringLiteral(" Size: "));
    bold->setChecked(CommonDialog1->FontBold);
}

void frmRecipesSetup::cmdRecipeFont_Click() {
    chooseFont(lblRecipeFontName, chkRecipeFontbold);
}

void frmRecipesSetup::cmdListFont_Click() {
    chooseFont(lblListFontName, chkListFontbold);
}

void frmRecipesSetup::cmdDefaultGrid_Click() {
    if (MsgBox(QStringLiteral("Do you want to remove all the formatting in the Ingredients Grid?"),
               vbYesNo | vbQuestion, QLatin1String(RecipesTitle)) != vbYes)
        return;
    const QString layout = programFile(QStringLiteral("Recipe.grd"));
    // The stored layout is deleted before the grid's layout is handled again. A missing file is no
    // error here, as the result of remove is not looked at.
    QFile::remove(layout);
    LoadSaveGridLayout(*recipes_.grdIngredients, layout, true);
    // Unticking shows the OTHER column again through the toggled connection.
    chkOtherColumn->setChecked(false);
}

// QDialog leads accept(), reject(), the Esc key and the title bar's close box through done(), so
// this one override covers them. saved_ is set only after a successful save, which lets a refused
// one be tried again.
void frmRecipesSetup::done(int result) {
    // Once, however the window closes; a failed save keeps it open.
    if (!saved_ && !SaveSetupInfo())
        return;
    saved_ = true;
    QDialog::done(result);
}

bool frmRecipesSetup::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, as only a key press is a QKeyEvent. Returning true
    // swallows the key; text set by cmdSearchDefault_Click does not pass through here.
    if (watched == txtSearchFolder && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QStringLiteral("*"))
        return true; // no wildcard in a folder
    return QDialog::eventFilter(watched, event);
}
