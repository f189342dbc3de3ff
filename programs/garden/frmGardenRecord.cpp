// The window's load, the change of plant, New, Update, Delete, the field
// rules, the tree, the lists, the search and the close.

#include "programs/garden/frmGarden.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/WebLink.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/SystemUtilities.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/RecordTree.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <initializer_list>

// Both tree builders get this one listing, so the letter view and the category view take their
// names from the same table and sort field.
TreeListing GardenTreeListing() {
    const QStringList sortName{QStringLiteral("SORTNAME")};
    TreeListing listing{QStringLiteral("GARDEN"), QStringLiteral("SORTNAME"), sortName, sortName};
    listing.allLetters = true;
    listing.emptyCategory = true;
    return listing;
}

// The query sets no order, so callers must not count on one. Errors go to the caller; RefreshList
// catches them.
QStringList GardenSowingTimes(const dao::Database& db) {
    QStringList periods;
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("select Distinct(PlantTime) from [Garden];"), dao::dbOpenSnapshot);
    for (; !rows.isEOF(); rows.MoveNext())
        periods << rows[0].toString();
    rows.Close();
    return periods;
}

namespace {

// Clearing an editable combo box empties its text, and adding items can select the first one. The
// shown text is put back so that refilling a bound box does not alter the plant. It need not be
// among the new entries.
void fillCombo(QComboBox* combo, const QStringList& entries) {
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(entries);
    combo->setEditText(shown);
}

} // namespace

// The steps depend on each other: the database opens before the controls receive it, the window
// colour is set before GetColours copies it, and the plants are read before one is looked up.
void frmGarden::Form_Load() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Only the part before the first dot is used: version "1.0.1" gives "1", and the label reads
    // "VELMO GARDEN 1".
    const QString version = QApplication::applicationVersion().section(QLatin1Char('.'), 0, 0);
    lblPicInfo1->setText(QString(QLatin1String(GardenTitle) + u' ' + version).toUpper());
    UpperCaseNames = ReadBoolSetting(QStringLiteral("ContactsUpperCase"), QStringLiteral("True"));
    const QString colour = ReadSetting(QStringLiteral("GardenBackColour"), QString());
    // The -1 is the fallback for a colour that is not set; it fails the test and the window keeps
    // its colour. Black is 0 and still counts as a colour.
    if (const long value = ColourSettingValue(colour, -1); value >= 0)
        SetAreaBackColour(this, QPalette::Window, colorFromVb(value));
    // One connection for both controls, so a delete's transaction covers
    // every row the window reads.
    try {
        GardenDb = dao::DBEngine::OpenDatabase(GardenDBPath);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GardenTitle));
    }
    for (DataControl* control : {dtaGardenData, dtaGarden})
        control->setDatabase(GardenDb);
    GetColours();
    TreeMode = 1;
    dtaGarden->setRecordSource(QStringLiteral("SELECT * FROM [Garden] ORDER BY [SORTNAME]"));
    dtaGarden->Refresh();
    // A start from elsewhere can ask for a new plant with -1 or name an existing one by its ID.
    // With neither, the record stays where Refresh put it.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        findPlant(static_cast<int>(HandOffRecord.RecordID));
    // Override cursors are stacked, so this must match the one set at the top; a return added in
    // between would leave the wait cursor showing.
    QApplication::restoreOverrideCursor();
    Timer3.start();
}

// ShowInfo is called directly because setting the tab index sends no signal when tab 0 is already
// current. The lists are filled here and not in Form_Load, to let the load finish first.
void frmGarden::Timer3_Timer() {
    Timer3.stop();
    TabStrip1->setCurrentIndex(0);
    ShowInfo(1);
    FillCategories();
    FillGardenTree();
    AllowInput();
    RefreshList();
}

bool frmGarden::findPlant(int id) {
    return dtaGarden->FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
}

// Runs whenever the plant changes and brings everything that depends on it into line: picture,
// sort name, tree selection and album. A blank ID means no plant is shown, and then only the undo
// history is reset.
void frmGarden::dtaGarden_Reposition() {
    const int id = currentId();
    CurrentRecordID = id;
    if (!lblIDNum->text().trimmed().isEmpty()) {
        SelectedFilePath = lblPictureFile->text();
        ShowPic();
        lblSortname->setText(txtPlantName->text());
        SelectTreeNodeByTag(this, QString::number(id));
        if (cboCategory->currentText().isEmpty())
            cboCategory->setEditText(QStringLiteral("UnCategorised"));
        // VAL orders the sort numbers by value. Compared as text, "10" would come before "2"; by
        // value, 2 comes first.
        dtaGardenData->setRecordSource(
            QStringLiteral("SELECT * FROM [GARDENDATA] where [ID]=? ORDER BY "
                           "VAL([PIC1SORTNUM]),VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),"
                           "VAL([PIC4SORTNUM]),VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM])"),
            {dao::Value(id)});
        dtaGardenData->Refresh();
        // The rows were just read for this plant, so no edit of a sort number is waiting.
        AlbumChanged = false;
    }
    // Undo must not bring back the notes of the previous plant, so the history is emptied and the
    // new plant's notes become its starting point.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

// Everything here needs a current plant, so it must be called whenever the table may have become
// empty or gained its first row. cmdNew is left out on purpose of the list: it has to work when
// there are no plants.
void frmGarden::AllowInput() {
    const bool rows = dtaGarden->hasCurrentRow();
    for (QPushButton* command : {cmdDelete, cmdUpdate, cmdView})
        command->setEnabled(rows);
    for (QWidget* input : std::initializer_list<QWidget*>{
             txtPlantName, txtBotanicalName, cboCategory, txtWebsite, cboSowing, txtSearch,
             cboPlantGuide, txtNotes, picImage, picDetails, picNotes, picPictures})
        input->setEnabled(rows);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box :
         std::initializer_list<QWidget*>{txtPlantName, txtBotanicalName, cboCategory, txtWebsite,
                                         cboSowing, txtSearch, cboPlantGuide})
        SetAreaBackColour(box, QPalette::Base, boxes);
}

// Does two jobs, chosen by the caption ShowInfo set: a new plant on most pages, another album row
// on the pictures page.
void frmGarden::cmdNew_Click() {
    if (cmdNew->text() != QLatin1String("Pics")) {
        AddNewRecord();
        return;
    }
    if (currentId() <= 0 || MsgBox(QStringLiteral("Add More Pictures?"), vbYesNo | vbQuestion,
                                   QLatin1String(GardenTitle)) != vbYes)
        return;
    // The row shown keeps its edits; a refusal keeps the user on it.
    if (dtaGardenData->hasCurrentRow() && !dtaGardenData->UpdateRecord())
        return;
    try {
        // The ID ties the new row to the plant; the album query in dtaGarden_Reposition selects by
        // that field.
        AppendAlbumRow(*dtaGardenData, {{QStringLiteral("ID"), currentId()},
                                        {QStringLiteral("UserName"), QString()}});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GardenTitle));
    }
    LoadOtherPics();
}

// The row is added with a blank name. If it is left that way, NameBlankPlant supplies one when the
// plant is next written.
void frmGarden::AddNewRecord() {
    // Leaving the plant shown writes what was typed; a refusal keeps it.
    if (dtaGarden->hasCurrentRow() && !dtaGarden->MoveLast())
        return;
    try {
        dao::Recordset& plants = dtaGarden->Recordset();
        plants.AddNew();
        plants.setValue("PLANTNAME", QString());
        plants.setValue("BotanicalName", QString());
        plants.setValue("UsersName", QString());
        plants.Update();
        // In DAO a recordset does not move to a row it has just added, so the bookmark of the last
        // modified row is used to show the new plant.
        dtaGarden->setBookmark(plants.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GardenTitle));
    }
    AllowInput();
    txtPlantName->setFocus();
}

// Saves either the album or the plant, not both. With the pictures tab in front and sort numbers
// edited, it renumbers the album and returns; otherwise it writes the plant and rebuilds the tree.
void frmGarden::cmdUpdate_Click() {
    const int id = currentId();
    if (TabStrip1->currentIndex() == 2 && AlbumChanged) {
        if (dtaGardenData->hasCurrentRow() && !dtaGardenData->UpdateRecord())
            return;
        try {
            // Repacking works by plant ID on the stored rows, so the row on screen is written
            // first and the rows are read again afterwards. After an error AlbumChanged stays set,
            // and the next Update tries again.
            RepackPictureAlbum(id);
        } catch (const VbError& error) {
            MsgBox(error.description(), vbExclamation, QLatin1String(GardenTitle));
            return;
        }
        AlbumChanged = false;
        dtaGardenData->Refresh();
        LoadOtherPics();
        return;
    }
    if (!dtaGarden->hasCurrentRow())
        return;
    QString name = txtPlantName->text();
    // The setting decides the stored form: "rose" becomes "ROSE" when UpperCaseNames is on, and
    // goes through ProperCaseName when it is off.
    txtPlantName->setText(UpperCaseNames ? vb::UCase(name) : ProperCaseName(name));
    lblSortname->setText(txtPlantName->text());
    // Must follow the two lines above. A name of only spaces is copied to the sort name, and then
    // both become "Unnamed".
    NameBlankPlant();
    // A refused write has shown its message and keeps what was typed.
    if (!dtaGarden->UpdateRecord())
        return;
    // The name or category may have changed, so the tree is built anew; the ID taken at the start
    // then brings the same plant back.
    FillGardenTree();
    ShowPic();
    findPlant(id);
}

// The name is filled before the sort name, as the second takes its text from the first. The
// Validate handler in wire() uses the result to force a save.
bool frmGarden::NameBlankPlant() {
    bool named = false;
    if (txtPlantName->text().trimmed().isEmpty()) {
        txtPlantName->setText(QStringLiteral("Unnamed"));
        named = true;
    }
    if (lblSortname->text().trimmed().isEmpty()) {
        lblSortname->setText(txtPlantName->text());
        named = true;
    }
    return named;
}

void frmGarden::cmdDelete_Click() {
    const bool rows = dtaGarden->hasCurrentRow();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton3, QStringLiteral("Question?"));
    // The tests run from left to right, so nothing is deleted without a current row and a Yes.
    if (rows && answer == vbYes && DeleteRecordWithDetails(*dtaGarden, currentId())) {
        // In DAO a deleted row stays current until the recordset moves, so the move comes before
        // anything reads the plant.
        dtaGarden->MoveNext();
        // Past the end: the new last plant; none left: the boxes empty.
        if (!dtaGarden->hasCurrentRow() && !dtaGarden->MoveLast())
            dtaGarden->UpdateControls();
    }
    AllowInput();
    // After a delete, and after a No as well, the tree returns to the listing by letter.
    TreeMode = 1;
    FillGardenTree();
}

// Runs when the plant name loses the focus, and only warns: the name stays as typed.
void frmGarden::CheckForDuplicates() {
    try {
        dao::Recordset rows = GardenDb.OpenRecordset(
            QStringLiteral("SELECT [PLANTNAME] FROM [GARDEN] WHERE ") +
                SearchableField(QStringLiteral("PLANTNAME")) + QStringLiteral(" = ?;"),
            dao::dbOpenSnapshot, {ContainedText(txtPlantName->text())});
        // A DAO recordset counts only the rows it has visited, so it goes to the last one before
        // the count is read.
        rows.MoveLast();
        const int count = rows.RecordCount();
        rows.Close();
        // The stored plant on screen can match its own name, so one match is no duplicate; the
        // warning starts at two.
        if (count >= 2) {
            QApplication::beep();
            MsgBox(QStringLiteral("You already have this person Entered"), vbOKOnly,
                   QLatin1String(GardenTitle));
        }
    } catch (const VbError&) {
        // no database, no warning
    }
}

// Switches between two forms: "Rose" becomes "ROSE", and a name already in capitals goes through
// ProperCaseName. Update applies the UpperCaseNames setting again, so the choice made here may not
// last.
void frmGarden::txtPlantName_DblClick() {
    QString name = txtPlantName->text();
    txtPlantName->setText(name != vb::UCase(name) ? vb::UCase(name) : ProperCaseName(name));
}

// An empty box, or text with none of the three marks, gets the default website and opens nothing;
// a further double click then acts on that address.
void frmGarden::txtWebsite_DblClick() {
    const QString text = txtWebsite->text();
    if (!text.contains(QLatin1String("http")) && !text.contains(QLatin1String("www")) &&
        !text.contains(QLatin1String("//"))) {
        txtWebsite->setText(QLatin1String(DefaultPlantWebsite));
        return;
    }
    // Only a web address opens; anything else opens nothing.
    if (const QUrl page = WebPageUrl(text); !page.isEmpty())
        OpenWebAddress(page);
}

// Reads the plants anew each time, in the order TreeMode asks for. With the database closed the
// list of nodes is empty, which clears the tree.
void frmGarden::FillGardenTree() {
    std::vector<TreeNode> nodes;
    try {
        if (GardenDb.isOpen())
            nodes = TreeMode == 2 ? CategoryTreeNodes(GardenDb, GardenTreeListing())
                                  : LetterTreeNodes(GardenDb, GardenTreeListing());
    } catch (const VbError&) {
        // An unreadable table shows an empty tree; the load said why.
    }
    TreeView->fill(std::move(nodes));
    // Filling replaces every node, so the current plant has to be selected again by its ID.
    SelectTreeNodeByTag(this, lblIDNum->text());
}

// The list starts with an empty entry, so a plant can be given no category. The condition in the
// query drops empty categories and also missing ones, since comparing a Null with '' is not true.
void frmGarden::FillCategories() {
    QStringList categories{QString()};
    try {
        if (GardenDb.isOpen()) {
            dao::Recordset rows = GardenDb.OpenRecordset(
                QStringLiteral("select Distinct(Category) from [Garden] WHERE [Category]<>'' ;"),
                dao::dbOpenSnapshot);
            for (; !rows.isEOF(); rows.MoveNext())
                categories << rows[0].toString();
            rows.Close();
        }
    } catch (const VbError&) {
        // The list stays with its empty entry.
    }
    fillCombo(cboCategory, categories);
}

// One query serves both boxes. fillCombo keeps the text each of them shows, so a plant's sowing
// time is not changed by the refill.
void frmGarden::RefreshList() {
    QStringList periods;
    try {
        if (GardenDb.isOpen())
            periods = GardenSowingTimes(GardenDb);
    } catch (const VbError&) {
        // The lists stay empty.
    }
    fillCombo(cboSowing, periods);
    fillCombo(cboPlantGuide, periods);
}

// TreeMode must be set before FillGardenTree, which reads it to choose the listing.
void frmGarden::cmdAll_Click() {
    showTreeMode(cmdAll);
    TreeMode = 1;
    FillGardenTree();
    TreeView->setFocus();
}

void frmGarden::cmdCategory_Click() {
    showTreeMode(cmdCategory);
    TreeMode = 2;
    FillGardenTree();
    TreeView->setFocus();
}

void frmGarden::TreeView_NodeClick(int node) {
    // A refused save keeps the plant and what was typed.
    if (node < 0 || !dtaGarden->UpdateRecord())
        return;
    // A tag that is not a number turns into 0, so clicking such a node saves the plant but does
    // not move to another.
    const int id = TreeView->nodeTag(node).toInt();
    if (id > 0)
        findPlant(id);
}

// Searches anew from the first plant on every change of the text, including changes made by code.
void frmGarden::txtSearch_Change() {
    if (dtaGarden->hasCurrentRow())
        beginsFinder_->findFirst(txtSearch->text());
}

void frmGarden::txtSearch_KeyUp(int key) {
    if (!dtaGarden->hasCurrentRow())
        return;
    // An empty result means the key has no bearing on the two buttons, and they stay as they are.
    if (const std::optional<bool> enable = containsFinder_->keyReleased(key, txtSearch->text())) {
        cmdPrevious->setEnabled(*enable);
        cmdNext->setEnabled(*enable);
    }
}

void frmGarden::cmdNext_Click() {
    // The text is handed over again because the box can change without a key being released in it,
    // for example by a paste with the mouse.
    containsFinder_->setText(txtSearch->text());
    containsFinder_->findNext();
}

void frmGarden::cmdPrevious_Click() {
    containsFinder_->setText(txtSearch->text());
    containsFinder_->findPrevious();
}

// Each control may refuse to close, and then the event is ignored and the window stays open with
// its database still connected. Nothing is closed until both have agreed.
void frmGarden::closeEvent(QCloseEvent* event) {
    closeSetupWindow();
    // The album row shown and the plant keep what was typed into them.
    for (DataControl* control : {dtaGardenData, dtaGarden})
        if (!control->closeRequest()) {
            event->ignore();
            return;
        }
    ClearUndoHistory(this);
    // The recordsets belong to the connection, so they are closed before the database.
    for (DataControl* control : {dtaGarden, dtaGardenData})
        control->Recordset().Close();
    GardenDb.Close();
    event->accept();
    // Needed because VelmoGardenMain turns off quitting with the last window; without this call
    // the event loop would go on with no window.
    QCoreApplication::quit();
}
