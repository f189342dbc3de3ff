// The window's load, New, Save, Delete, the own-copy option, the find
// buttons, the move to another record and the comments box's hooks.

#include "programs/catalogues/frmCatalogue.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

// Carries a record through loading, adding, saving and deleting, and keeps the rest of the window
// in step with the data control. The number in lblIDNum identifies the record throughout: saving
// uses it to return to the record and the tree uses it to select a node. NewRecordAdded links
// AddNewRecord to the next successful save, which then rebuilds the tree. Each move to another
// record arrives in data_Reposition, which refreshes the picture, the options and the undo
// history.
bool frmCatalogue::hasRecords() const {
    return HasRecords(*data);
}

int frmCatalogue::currentId() const {
    // Val reads the leading number of the text, so "12" gives 12 and an empty label gives 0.
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

bool frmCatalogue::FindRecord(int id) {
    return FindRecordById(*data, id);
}

QStringList frmCatalogue::DistinctValues(const char* field, bool nonEmpty) const {
    // An entry must match in both field and nonEmpty, since the two variants hold different
    // values; without a match the query below runs. startLists_ runs parallel to
    // values_.startLists, so the index found in one is used in the other.
    if (startLists_)
        for (std::size_t i = 0; i < values_.startLists.size(); ++i)
            if (qstrcmp(values_.startLists[i].field, field) == 0 &&
                values_.startLists[i].nonEmpty == nonEmpty)
                return (*startLists_)[i];
    const QString name = QLatin1String(field);
    // The condition drops Null as well as "", because comparing Null with '' is not true in SQL.
    const QString sql = nonEmpty ? QStringLiteral("select Distinct(%1) from [%2] WHERE [%1]<>'';")
                                 : QStringLiteral("select Distinct(%1) from [%2] ;");
    QStringList values;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(*values_.databasePath);
        ForEachTreeRow(
            db, sql.arg(name, QLatin1String(values_.table)), {},
            [&values, &name](dao::Recordset& rs) { values << TreeFieldText(rs, name); }, false);
        db.Close();
    } catch (const VbError&) {
        // a file that cannot be opened offers no entries
    }
    return values;
}

void frmCatalogue::Refill(QComboBox* list, const QStringList& values) {
    // The text on view is the record's own, not an edit.
    const QString shown = list->currentText();
    // Clearing also empties the edit field, and adding to an empty list selects its first entry.
    // With "Drama" on view and the values "Action" and "Comedy", the box would now show "Action";
    // setEditText brings "Drama" back.
    list->clear();
    list->addItems(values);
    list->setEditText(shown);
}

void frmCatalogue::Form_Load() {
    // Override cursors stack, so each one set needs its restore; a return added before the end of
    // this method would have to restore it too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ApplyWindowColour(*this, QLatin1String(values_.backColourKey), values_.designBackColour);
    lblPicInfo1->setText(QLatin1String(values_.pictureCaption));
    GetColours();
    OpenCatalogueRecords(*data, *values_.databasePath, QLatin1String(values_.recordSource),
                         [this] { AddNewRecord(); });
    // The start tick lists the records and fills the lists from the rows
    // held: they are read here, before the window shows.
    ReadEveryHeldRecord(*data);
    AllowInput();
    CheckOptions();
    ShowInfo(1);
    QApplication::restoreOverrideCursor();
}

void frmCatalogue::AllowInput() {
    allowInput(*data);
}

void frmCatalogue::CheckOptions() {
    // The storage number follows "Own Copy" at every click and move.
    const bool own = chkOwnCopy->isChecked();
    txtStorageID->setVisible(own);
    lblLibrary->setVisible(own);
}

void frmCatalogue::cmdNew_Click() {
    AddNewRecord();
}

void frmCatalogue::AddNewRecord() {
    const bool added = AddBlankRecord(
        *data,
        [this](dao::Recordset& records) {
            records.setValue("COMMENTS", QString::fromLatin1(values_.commentsPrompt));
            records.setValue("TITLE", QString());
            // Not every table has this field; a negative index means it is absent, and setting it
            // is skipped.
            if (data->fieldIndex(QStringLiteral("UsersName")) >= 0)
                records.setValue("UsersName", QString());
        },
        QStringLiteral("A new %1 could not be added:\r\n").arg(QLatin1String(values_.thing)),
        catalogueProgram().title);
    if (!added)
        return;
    txtTitle->setFocus();
    // Set only once the record exists. It stays set through a refused save, so the tree is still
    // rebuilt when a later attempt succeeds.
    NewRecordAdded = true;
    AllowInput();
}

void frmCatalogue::cmdUpdate_Click() {
    if (!data->hasCurrentRow())
        return;
    // Read before saving, so that the last line can return to this record wherever the refilling
    // leaves the data control.
    const int id = currentId();
    // The storage number is settled before the save so that the stored value agrees with the tick:
    // unticked, "A12" is cleared; ticked, a blank box becomes "N/A" and "A12" stays.
    if (!chkOwnCopy->isChecked())
        txtStorageID->clear();
    else if (txtStorageID->text().trimmed().isEmpty())
        txtStorageID->setText(QStringLiteral("N/A"));
    // The order counts: when saveOwnRows refuses, UpdateRecord is not called at all.
    if (!saveOwnRows() || !data->UpdateRecord())
        return; // refused: the record and the typing stay, with the database's message
    if (NewRecordAdded) {
        refillByTitle();
        NewRecordAdded = false;
    }
    // Values typed into this record can now be offered in the lists; the start values are gone by
    // this time, so DistinctValues queries the file.
    FillLists();
    FindRecord(id);
}

bool frmCatalogue::deleteRecord() {
    return data->Delete();
}

void frmCatalogue::cmdDelete_Click() {
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton3, QStringLiteral("Question?"));
    // The conditions run from left to right, so nothing is deleted without a Yes and a record to
    // delete. The steps after this block run whatever the answer was.
    if (answer == vbYes && hasRecords() && deleteRecord()) {
        ShowRecordAfterDelete(*data);
    }
    AllowInput();
    refillByTitle();
}

void frmCatalogue::refillByTitle() {
    tree->fill(1);
    SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmCatalogue::cmdNext_Click() {
    tree->findNext();
}

void frmCatalogue::cmdPrevious_Click() {
    tree->findPrevious();
}

void frmCatalogue::data_Reposition() {
    // Taken before recordShown, so that a derived window's step can already rely on the new
    // number.
    CurrentRecordID = currentId();
    recordShown();
    SelectTreeNodeByTag(this, lblIDNum->text());
    // cmdView_Click takes the page's picture from SelectedFilePath, so it has to follow the record
    // here.
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    CheckOptions();
    // Undo never reaches back into another record's comments.
    ClearUndoHistory(this);
    // Must come after the clearing, which would otherwise remove it: this snapshot is the starting
    // state that undo can return to.
    SaveUndoSnapshot(this, txtComments);
}

bool frmCatalogue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtComments || watched == txtComments->viewport()) {
        // On release the key's edit is already in the text, so the snapshot includes it.
        if (event->type() == QEvent::KeyRelease) {
            SaveUndoSnapshot(this, txtComments);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                ShowFormatMenu(mouse->globalPosition().toPoint());
                // Taken after the menu call, so it includes whatever the menu has changed by the
                // time it returns.
                SaveUndoSnapshot(this, txtComments);
            }
            // A click can put the cursor into text with another format, so the toolbar is updated
            // after the release of any button.
            SyncRichTextToolbar(this);
        }
    }
    // The event is passed on in every case; the filter only watches, and the box still handles its
    // keys and clicks.
    return QMainWindow::eventFilter(watched, event);
}

void frmCatalogue::closeEvent(QCloseEvent* event) {
    // A refused request leaves the window open with its undo history intact, because the clearing
    // comes only after this check.
    if (!data->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    QMainWindow::closeEvent(event);
    QApplication::quit();
}
