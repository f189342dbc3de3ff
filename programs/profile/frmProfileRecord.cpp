// The window's load, the change of profile, New, Save, Delete, the tree,
// the search and the close.

#include "programs/profile/frmProfile.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordTree.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

// One listing serves both arrangements in FillProfileTree, so the letter tree and the category
// tree draw on the same table and name fields.
TreeListing ProfileTreeListing() {
    const QStringList names{QStringLiteral("SURNAME"), QStringLiteral("OTHERNAMES")};
    return {QStringLiteral("PROFILE"), QStringLiteral("SURNAME"), names, names};
}

// Each heading is followed by two line ends, which leaves an empty line under it to write on:
// "Born:", a blank line, "Spouse:" and so on. AddNewRecord stores this as the notes of a new
// profile.
QString ProfileNotesTemplate() {
    QString notes;
    for (const char* heading : {"Born:", "Spouse:", "Education:", "Employment:", "Interests:",
                                "Achievements:", "Social:", "Dislikes:", "General:"})
        notes += QLatin1String(heading) + QStringLiteral("\r\n\r\n");
    return notes;
}

namespace {

// A file of the program folder, however its name is spelt there; empty when
// there is none.
QString existingProgramFile(const QString& name) {
    const QString path = resolveFileIgnoringCase(programFile(name));
    // A folder of that name counts as no file.
    return QFileInfo(path).isFile() ? path : QString();
}

// Latin-1 maps each byte to one character, so the RTF markup reaches the NOTES field unchanged. A
// file that cannot be opened gives an empty text.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

// The order matters: the window colour before GetColours, which copies it, and the connection
// before the record sources, which read through it. The tree and the category list are left to
// Timer3.
void frmProfile::Form_Load() {
    // Override cursors are stacked, so this call needs the restore at the end. An early return in
    // between would leave the wait pointer on.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Keeps only the part before the first dot: "3.2.1" gives "3".
    const QString version = QApplication::applicationVersion().section(QLatin1Char('.'), 0, 0);
    lblPicInfo1->setText(QString(QLatin1String(ProfileTitle) + u' ' + version).toUpper());
    const QString colour = ReadSetting(QStringLiteral("ProfileBackColour"), QString());
    // The fallback of -1 stands for no usable setting, and the window then keeps its palette
    // colour. Zero is a valid colour and is applied.
    if (const long value = ColourSettingValue(colour, -1); value >= 0)
        SetAreaBackColour(this, QPalette::Window, colorFromVb(value));
    // One connection for the three controls, so a delete's transaction
    // covers every row the window reads.
    try {
        ProfileDb = dao::DBEngine::OpenDatabase(ProfileDBPath);
    } catch (const VbError& error) {
        // The load goes on after a failed open. FillProfileTree and FillCategories test isOpen()
        // for this case.
        MsgBox(error.description(), vbExclamation, QLatin1String(ProfileTitle));
    }
    for (DataControl* control : {dtaPictures, dtaProfileData, dtaSounds})
        control->setDatabase(ProfileDb);
    GetColours();
    dtaProfileData->setRecordSource(
        QStringLiteral("SELECT * FROM [PROFILE] ORDER BY [Surname],[OTHERNAMES]"));
    dtaProfileData->Refresh();
    ShowInfo(1);
    // A request for a new record wins over a record ID. With neither, the window stays on the
    // first profile in name order.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        findProfile(static_cast<int>(HandOffRecord.RecordID));
    AllowInput();
    QApplication::restoreOverrideCursor();
    Timer3.start();
}

// Stopping the timer first makes this a single run. The node is selected again after the fill,
// because the Reposition during the load came before the tree had any nodes.
void frmProfile::Timer3_Timer() {
    Timer3.stop();
    FillCategories();
    FillProfileTree(1);
    if (currentId() != 0)
        SelectTreeNodeByTag(this, QString::number(currentId()));
}

// Returns false when no profile has the ID.
bool frmProfile::findProfile(int id) {
    return dtaProfileData->FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
}

// Brings everything outside the bound boxes into line with the new row. It reads the label and the
// name boxes, so they must already hold the new profile's values when Reposition arrives.
void frmProfile::dtaProfileData_Reposition() {
    const int id = currentId();
    // Stored before RefreshSounds below, which takes its filter from this member.
    CurrentRecordID = id;
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    SelectTreeNodeByTag(this, QString::number(id));
    // Takes bold off the box's own font, so that it does not carry over from the profile shown
    // before.
    QFont notesFont = txtNotes->font();
    notesFont.setBold(false);
    txtNotes->setFont(notesFont);
    // Upper case lets the comparisons below match the names however they were typed.
    const QString surname = txtSurname->text().toUpper();
    const QString names = txtNames->text().toUpper();
    // The sample film actor's picture, wherever the folder keeps it.
    if (names == QLatin1String("ALWIN") && surname == QLatin1String("DORRIMER")) {
        QString picture = existingProgramFile(QStringLiteral("dorrimer.JPG"));
        if (picture.isEmpty())
            picture = existingProgramFile(QStringLiteral("ProfilePictures/dorrimer.jpg"));
        // The label is bound to FILENAME, so it is touched only when the path really differs.
        if (!picture.isEmpty() && picture != lblPictureFile->text())
            lblPictureFile->setText(picture);
    }
    // The example profile takes its notes and picture from the folder.
    const QString example = existingProgramFile(QStringLiteral("PROFILE.RTF"));
    // Only empty notes are filled, so text the user has written for this profile is not replaced.
    if (txtNotes->toPlainText().trimmed().isEmpty() && names == QLatin1String("EDWIN ARTHUR") &&
        surname == QLatin1String("BRENNOCK") && !example.isEmpty()) {
        txtNotes->LoadFile(example);
        if (const QString logo = existingProgramFile(QStringLiteral("orvane2.JPG"));
            !logo.isEmpty())
            lblPictureFile->setText(logo);
    }
    // VAL sorts the numbers by value: "9" comes before "10", which a text sort would reverse. Sets
    // that tie on the first picture's number are ordered by the second, and so on to the sixth.
    dtaPictures->setRecordSource(
        QStringLiteral("SELECT * FROM [PROFILEDATA] where [ID]=? ORDER BY "
                       "VAL([PIC1SORTNUM]),VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),"
                       "VAL([PIC4SORTNUM]),VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM])"),
        {dao::Value(id)});
    dtaPictures->Refresh();
    // Follows the Refresh because it asks whether the new query has a current row.
    EnablePictures();
    RefreshSounds();
    // The history is emptied and then started with the notes as loaded. Without this, Undo could
    // bring the previous profile's text into this one.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

// Without a profile there is nothing to edit, save, delete or view. cmdNew is not in the list, so
// a first profile can still be added to an empty table.
void frmProfile::AllowInput() {
    const bool rows = dtaProfileData->hasCurrentRow();
    for (QWidget* input :
         std::initializer_list<QWidget*>{txtSurname, txtNames, txtNotes, cboCategory, cmdDelete,
                                         cmdUpdate, cmdView, dtaProfileDataBar})
        input->setEnabled(rows);
}

void frmProfile::cmdNew_Click() {
    // ShowInfo sets this caption; on the album page the button adds a picture set instead of a
    // profile.
    if (cmdNew->text() != QLatin1String("Pics")) {
        AddNewRecord();
        return;
    }
    // With both boxes empty the joined text is one space, which the trim reduces to nothing, and
    // no set is added to an unnamed profile.
    const QString name = QString(txtNames->text() + u' ' + txtSurname->text()).trimmed();
    if (name.isEmpty() || currentId() <= 0)
        return;
    if (MsgBox(QStringLiteral("Add Picture Set?"), vbYesNo | vbQuestion,
               QLatin1String(ProfileTitle)) != vbYes)
        return;
    // The set shown keeps its edits; a refusal keeps the user on it.
    if (dtaPictures->hasCurrentRow() && !dtaPictures->UpdateRecord())
        return;
    try {
        // The ID makes the new row one of this profile's sets, since the album query filters by
        // it.
        AppendAlbumRow(*dtaPictures, {{QStringLiteral("ID"), currentId()}});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(ProfileTitle));
    }
    EnablePictures();
}

// Fills the new row through the recordset, not through the bound boxes, and then moves the control
// to it. Nothing is stored until Update, so an error before that shows its message and ends the
// method.
void frmProfile::AddNewRecord() {
    // Leaving the profile shown writes what was typed; a refusal keeps it.
    if (dtaProfileData->hasCurrentRow() && !dtaProfileData->MoveLast())
        return;
    try {
        dao::Recordset& profiles = dtaProfileData->Recordset();
        profiles.AddNew();
        profiles.setValue("Surname", QString());
        profiles.setValue("OtherNames", QString());
        profiles.setValue("UsersName", QString());
        profiles.setValue("NOTES", ProfileNotesTemplate());
        if (MsgBox(QStringLiteral("Do you wish to place the Example data?"), vbYesNo | vbQuestion,
                   QLatin1String(ProfileTitle)) == vbYes) {
            profiles.setValue("Surname", QStringLiteral("BRENNOCK"));
            profiles.setValue("OtherNames", QStringLiteral("Edwin Arthur"));
            // Without the notes file neither the notes nor the picture change.
            if (const QString notes = existingProgramFile(QStringLiteral("PROFILE.RTF"));
                !notes.isEmpty()) {
                profiles.setValue("NOTES", fileText(notes));
                if (const QString logo = existingProgramFile(QStringLiteral("orvane2.JPG"));
                    !logo.isEmpty())
                    profiles.setValue("FILENAME", logo);
            }
        }
        profiles.Update();
        // The bookmark of the row just written brings the control to the new profile, wherever the
        // name order places it.
        dtaProfileData->setBookmark(profiles.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(ProfileTitle));
        return;
    }
    AllowInput();
    // A blank profile has no surname yet and waits for the user's own save. The example has one,
    // so it is saved at once, which also puts it in the tree and its category in the list.
    if (!txtSurname->text().isEmpty())
        cmdUpdate_Click();
    txtSurname->setFocus();
}

// The ID is noted first because the steps below may move the row, and the last line returns to it.
// A refused write of the picture set stops the save before the profile is touched.
void frmProfile::cmdUpdate_Click() {
    const int id = currentId();
    if (dtaPictures->hasCurrentRow() && !dtaPictures->UpdateRecord())
        return;
    findProfile(id);
    QCoreApplication::processEvents();
    SaveProfileRecord();
    ShowPic();
    // Filling replaces the nodes and with them the selection, so the node is selected again
    // afterwards.
    FillProfileTree(1);
    SelectTreeNodeByTag(this, QString::number(id));
    FillCategories();
    findProfile(id);
}

void frmProfile::SaveProfileRecord() {
    if (!dtaProfileData->hasCurrentRow())
        return;
    // FillCategories leaves empty categories out, so a profile without one gets a name that can be
    // listed.
    if (cboCategory->currentText().isEmpty())
        cboCategory->setEditText(QStringLiteral("UNCATEGORIZED"));
    // A refused write has shown its message and keeps what was typed.
    if (!dtaProfileData->UpdateRecord())
        return;
    if (dtaSounds->hasCurrentRow())
        dtaSounds->UpdateRecord();
    if (dtaPictures->hasCurrentRow())
        dtaPictures->UpdateRecord();
}

void frmProfile::cmdDelete_Click() {
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton3, QStringLiteral("Question?"));
    if (answer != vbYes || !dtaProfileData->hasCurrentRow())
        return;
    // When the deletion fails, the window stays on the same profile.
    if (DeleteRecordWithDetails(*dtaProfileData, currentId())) {
        dtaProfileData->MoveNext();
        // Past the end: the new last profile; none left: the boxes empty.
        if (!dtaProfileData->hasCurrentRow() && !dtaProfileData->MoveLast())
            dtaProfileData->UpdateControls();
    }
    // Deleting the last profile leaves no row, and the inputs are then switched off.
    AllowInput();
    FillProfileTree(1);
    SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmProfile::cmdNext_Click() {
    // The text is copied at each step, so the search follows what the box holds now.
    finder_->setText(txtSearch->text());
    finder_->findNext();
}

void frmProfile::cmdPrevious_Click() {
    finder_->setText(txtSearch->text());
    finder_->findPrevious();
}

// Arrangement 4 groups by category; any other number groups by letter. The fill at the end runs in
// every case, so a closed or unreadable database clears the old nodes instead of leaving them on
// view.
void frmProfile::FillProfileTree(int arrangement) {
    std::vector<TreeNode> nodes;
    try {
        if (ProfileDb.isOpen())
            nodes = arrangement == 4 ? CategoryTreeNodes(ProfileDb, ProfileTreeListing())
                                     : LetterTreeNodes(ProfileDb, ProfileTreeListing());
    } catch (const VbError&) {
        // An unreadable table shows an empty tree; the load said why.
    }
    TreeView->fill(std::move(nodes));
}

void frmProfile::FillCategories() {
    // Clearing the list also loses the text in the box, so it is kept here and put back at the
    // end, even if the list does not contain it.
    const QString shown = cboCategory->currentText();
    QStringList categories{QString()};
    try {
        if (ProfileDb.isOpen()) {
            dao::Recordset rows = ProfileDb.OpenRecordset(
                QStringLiteral("select Distinct(Category) from [PROFILE] WHERE [Category]<>'' ;"),
                dao::dbOpenSnapshot);
            for (; !rows.isEOF(); rows.MoveNext())
                categories << rows[0].toString();
            rows.Close();
        }
    } catch (const VbError&) {
        // The list stays with its empty entry.
    }
    cboCategory->clear();
    cboCategory->addItems(categories);
    cboCategory->setEditText(shown);
}

void frmProfile::cmdAll_Click() {
    showTreeMode(cmdAll);
    FillProfileTree(1);
    SelectTreeNodeByTag(this, lblIDNum->text());
    TreeView->setFocus();
}

void frmProfile::cmdCategory_Click() {
    showTreeMode(cmdCategory);
    FillProfileTree(4);
    SelectTreeNodeByTag(this, lblIDNum->text());
    TreeView->setFocus();
}

void frmProfile::TreeView_NodeClick(int node) {
    // A refused save keeps the profile and what was typed.
    if (node < 0 || !dtaProfileData->UpdateRecord())
        return;
    // A tag that is not a number converts to 0, so clicking such a node moves nowhere.
    const int id = TreeView->nodeTag(node).toInt();
    if (id > 0)
        findProfile(id);
}

// The event filter calls this before the box has handled the key. Left and Right step through the
// matches; other keys search for the text so far, so typing "r" after "B" still searches for "B".
void frmProfile::txtSearch_KeyDown(int key) {
    if (key == Qt::Key_Right) {
        cmdNext_Click();
        return;
    }
    if (key == Qt::Key_Left) {
        cmdPrevious_Click();
        return;
    }
    // The text as it stood before this key: Enter searches the whole text.
    const QString text = txtSearch->text();
    if (text.isEmpty())
        return;
    surnameFinder_->findFirst(text);
    // Spaces alone leave the two step buttons disabled.
    const bool enabled = !text.trimmed().isEmpty();
    cmdPrevious->setEnabled(enabled);
    cmdNext->setEnabled(enabled);
}

void frmProfile::closeEvent(QCloseEvent* event) {
    closeSetupWindow();
    // Saves first, then asks the control whether it may close. A refusal keeps the window open
    // with its database still in use.
    SaveProfileRecord();
    if (!dtaProfileData->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    // The recordsets are closed before the database they read from.
    for (DataControl* control : {dtaProfileData, dtaPictures, dtaSounds})
        control->Recordset().Close();
    ProfileDb.Close();
    event->accept();
    // Ends the event loop, so closing this window ends the program.
    QCoreApplication::quit();
}
