// New, Save, Delete, the lock, the head fields' two modes, the search and
// the fields' focus and key rules.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeText.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// Adds, saves and deletes recipes, finds them by title, and decides which fields can be edited.
// The buttons act on the current row of dtaRecipeData, and the tree is filled again after a save
// or delete to match. Title, category and source each have a label and an editor in the same role;
// showHeadLabels swaps them, driven by the lock box and by focus moving between fields. Leaving
// one of these three editors also saves the recipe.
bool frmRecipes::hasRecipes() const {
    try {
        // isOpen is tested first, so a closed control is not asked for its recordset. A database
        // error while counting is taken as no recipes.
        return dtaRecipeData->isOpen() && dtaRecipeData->Recordset().RecordCount() != 0;
    } catch (const VbError&) {
        return false;
    }
}

// New is not among these buttons, as adding is what an empty database needs. Callers run this
// after adding, deleting or importing, when the count may have changed.
void frmRecipes::AllowInput() {
    const bool any = hasRecipes();
    for (QToolButton* button : {cmdDelete, cmdUpdate, cmdPrint})
        button->setEnabled(any);
}

bool frmRecipes::FindRecipe(int id) {
    return dtaRecipeData->FindFirst(QStringLiteral("ID = ?"),
                                    {dao::Value(static_cast<std::int64_t>(id))});
}

// True also when there is no current row, since nothing is then left unsaved; false means the
// database refused the recipe.
bool frmRecipes::SaveRecipeFields() {
    return !dtaRecipeData->hasCurrentRow() || dtaRecipeData->UpdateRecord();
}

void frmRecipes::cmdNew_Click() {
    AddNewRecord();
}

void frmRecipes::AddNewRecord() {
    // Each step needs the one before: a failing step ends it, saying why.
    try {
        // MoveLast is skipped for an empty table, which has no row to move to.
        if (hasRecipes() && !dtaRecipeData->MoveLast())
            return; // the recipe on view was refused and stays
        dao::Recordset& recipes = dtaRecipeData->Recordset();
        recipes.AddNew();
        recipes.setValue("TITLE", QString());
        recipes.setValue("UsersName", QString());
        recipes.Update();
        // In DAO the new row does not become current after Update. LastModified marks it, and
        // going to that bookmark puts it on view.
        dtaRecipeData->setBookmark(recipes.LastModified());
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("A new recipe could not be added:\r\n") + error.description(),
               vbExclamation, QLatin1String(RecipesTitle));
        return;
    }
    // The title editor has to be visible before it can take the focus.
    showHeadLabels(false);
    txtTitle->setFocus();
    // Makes the next save show the tree by category, where the new recipe can be found.
    NewRecipeAdded = true;
    AllowInput();
    chkLocked->setChecked(false);
    // setChecked does not emit clicked, so the unlocked state has to be applied by hand.
    CheckLock();
    QFont font(ReadSetting(QStringLiteral("RecipeFontName"), QStringLiteral("Arial")));
    font.setPointSizeF(vb::Val(ReadSetting(QStringLiteral("RecipeFontSize"), QStringLiteral("9"))));
    font.setBold(ReadBoolSetting(QStringLiteral("RecipeFontBold"), QStringLiteral("False")));
    for (RichTextBox* box : {txtProcess, txtFullRecipe, txtNotes}) {
        // The document's default font covers text without a format of its own, the current font
        // what is typed next; a new recipe needs both.
        box->document()->setDefaultFont(font);
        box->setCurrentFont(font);
    }
}

void frmRecipes::cmdUpdate_Click() {
    if (!dtaRecipeData->hasCurrentRow())
        return;
    if (vb::Trim(cboCategory->currentText()).isEmpty())
        cboCategory->setEditText(QStringLiteral("UNCATEGORIZED"));
    // Inches are written out; every format of the text stays.
    for (RichTextBox* box : {txtFullRecipe, txtProcess, txtNotes})
        WriteOutInches(*box->document());
    // Taken after the inches are written out, so the plain copy holds the same wording as the full
    // recipe.
    const QString plain = txtFullRecipe->toPlainText();
    if (txtFullRecipeNoFormat->toPlainText() != plain)
        txtFullRecipeNoFormat->setPlainText(plain);
    // Kept because filling the tree and lists below may leave another recipe current.
    const int id = currentId();
    if (!dtaRecipeData->UpdateRecord())
        return; // refused: the recipe and the typing stay, with the database's message
    grdIngredients->Update();
    // The tree shows what was saved: a new recipe by category, a changed one
    // in the grouping on view.
    FillTree(NewRecipeAdded ? 2 : static_cast<short>(TreeMode));
    SelectTreeNodeByTag(this, QString::number(id));
    // Cleared only now, as FillTree above still needed it to choose the grouping.
    NewRecipeAdded = false;
    // Saved before loading, so that loading brings back the grid as it stands and not an older
    // layout.
    SaveGridSettings();
    LoadGridSettings();
    FillCategories();
    // The saved recipe shows again; a find is needed only when it was left.
    if (currentId() != id)
        FindRecipe(id);
}

void frmRecipes::cmdDelete_Click() {
    const bool any = hasRecipes();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton3, QStringLiteral("Question?"));
    // The tests run left to right: nothing is deleted without a recipe and a Yes, and the tree is
    // rebuilt only if the delete succeeded.
    if (any && answer == vbYes && DeleteRecordWithDetails(*dtaRecipeData, currentId())) {
        // The next recipe in order shows, or the last when the last went.
        if (hasRecipes()) {
            if (!dtaRecipeData->MoveNext() || !dtaRecipeData->hasCurrentRow())
                dtaRecipeData->MoveLast();
        } else {
            // No row is left to move to, so the control is read again instead.
            dtaRecipeData->Refresh();
        }
        FillTree(2);
        SelectTreeNodeByTag(this, lblIDNum->text());
    }
    AllowInput();
}

// With labels true, a title "Soup" shows as a label while an empty source keeps its editor; with
// false all three show editors.
void frmRecipes::showHeadLabels(bool labels) {
    const std::pair<QWidget*, QLabel*> heads[] = {
        {txtTitle, lblEditTitle}, {cboCategory, lblEditCategory}, {cboSource, lblEditSource}};
    for (const auto& [editor, label] : heads) {
        // The title is the one QLineEdit here. Whatever is not one is cast to a combo box
        // unchecked, so a new entry has to be one of the two.
        const auto* line = qobject_cast<QLineEdit*>(editor);
        const QString text = line ? line->text() : static_cast<QComboBox*>(editor)->currentText();
        // An empty label is an invisible one: nothing would show the field is
        // there, and the keys meant for it would go to the next box. So an
        // empty head field keeps its editor.
        const bool asLabel = labels && !vb::Trim(text).isEmpty();
        if (asLabel)
            label->setText(text);
        label->setVisible(asLabel);
        editor->setVisible(!asLabel);
    }
}

// Does nothing while the recipe is locked, as CheckLock has then already chosen the labels.
void frmRecipes::DefaultInput() {
    if (!chkLocked->isChecked())
        showHeadLabels(true);
}

void frmRecipes::CheckLock() {
    const bool locked = chkLocked->isChecked();
    showHeadLabels(locked);
    // A QComboBox has no read-only mode, so these are disabled; the text boxes below become
    // read-only, and their text can still be selected and copied.
    for (QComboBox* box : {cboPreHeat, cboCookTime, cboPansize})
        box->setEnabled(!locked);
    for (QLineEdit* box : {txtPrepTime, txtYield})
        box->setReadOnly(locked);
    for (RichTextBox* box : {txtProcess, txtFullRecipe, txtNotes})
        box->setReadOnly(locked);
    picImage->setEnabled(!locked);
    applyGridLock();
    lstCategories->hide();
}

// Adding, changing and deleting ingredient rows are allowed or barred together.
void frmRecipes::applyGridLock() {
    const bool open = !chkLocked->isChecked();
    grdIngredients->setAllowAddNew(open);
    grdIngredients->setAllowUpdate(open);
    grdIngredients->setAllowDelete(open);
}

void frmRecipes::chkLocked_Click() {
    CheckLock();
}

namespace {

// The editor is shown before it is given the focus, since a hidden widget cannot take it at once.
void openEditor(QLabel* label, QWidget* editor) {
    label->hide();
    editor->show();
    editor->setFocus();
}

} // namespace

void frmRecipes::lblEditTitle_Click() {
    openEditor(lblEditTitle, txtTitle);
}

void frmRecipes::lblEditCategory_Click() {
    openEditor(lblEditCategory, cboCategory);
}

void frmRecipes::lblEditSource_Click() {
    openEditor(lblEditSource, cboSource);
}

void frmRecipes::txtSearch_Change() {
    // Each edit searches again from the first match. Blank text turns Next and Previous off, as
    // there is nothing to repeat.
    finder_->findFirst(txtSearch->text());
    const bool searching = !vb::Trim(txtSearch->text()).isEmpty();
    cmdPrevious->setEnabled(searching);
    cmdNext->setEnabled(searching);
}

void frmRecipes::cmdNext_Click() {
    // No text is passed: the finder goes on with what the last findFirst was given.
    finder_->findNext();
}

void frmRecipes::cmdPrevious_Click() {
    finder_->findPrevious();
}

namespace {

// The widget a focus change concerns: the field itself for any of its parts
// (a combo box's line edit).
QWidget* fieldOf(QWidget* widget, std::initializer_list<QWidget*> fields) {
    // A null widget, as when the focus leaves the program, matches no field.
    for (QWidget* field : fields)
        if (widget && (widget == field || field->isAncestorOf(widget)))
            return field;
    return nullptr;
}

} // namespace

void frmRecipes::wireFieldRules() {
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    for (QWidget* box : std::initializer_list<QWidget*>{
             txtTitle, cboCategory, cboSource, cboPreHeat, cboCookTime, txtPrepTime, txtYield,
             cboPansize, txtProcess, txtFullRecipe, txtNotes})
        rules_->focusColours(box);
    for (QWidget* box : {static_cast<QWidget*>(txtTitle), static_cast<QWidget*>(cboCategory),
                         static_cast<QWidget*>(cboSource)})
        rules_->backQuotes(box);
    // The signal covers the whole application, so fieldOf sorts out the widgets that matter here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const std::initializer_list<QWidget*> fields = {txtTitle,   cboCategory, cboSource,
                                                        cboPreHeat, cboCookTime, txtPrepTime,
                                                        txtYield,   txtSearch};
        QWidget* left = fieldOf(old, fields);
        QWidget* entered = fieldOf(now, fields);
        // Equal also when the focus moves within one combo box, or when neither side is a listed
        // field.
        if (left == entered)
            return;
        // Leaving is handled first, so the save and label changes of the old field are done before
        // the new field's rules apply.
        if (left)
            headFieldLeft(left);
        if (entered)
            headFieldEntered(entered);
    });
}

void frmRecipes::headFieldEntered(QWidget* field) {
    if (field == txtPrepTime) {
        // Sets the labels without asking the lock; a locked recipe shows them already.
        showHeadLabels(true);
    } else if (field == txtSearch) {
        SetBackColour(txtSearch, ColourSettingValue(EditColour, DefaultEditColour));
        DefaultInput();
    } else if (field == cboPreHeat || field == cboCookTime || field == txtYield) {
        DefaultInput();
    }
}

void frmRecipes::headFieldLeft(QWidget* field) {
    if (field == txtSearch) {
        SetBackColour(txtSearch, SearchBoxColour);
    } else if (field == cboCategory) {
        // Saves but leaves the editors as they are, unlike leaving the title or source.
        SaveRecipeFields();
    } else if (field == cboSource) {
        showHeadLabels(true);
        SaveRecipeFields();
    } else if (field == txtTitle) {
        // Saved first; the filled head fields then turn back into labels, unless the recipe is
        // locked.
        SaveRecipeFields();
        DefaultInput();
    }
}
