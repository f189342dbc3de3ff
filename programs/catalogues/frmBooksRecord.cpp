// The window's load, New, Save, Delete, the lists, the own-copy option, the
// find buttons, the move to another book and the boxes' rules.

#include "programs/catalogues/frmBooks.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The page colour of the design, light cyan.
constexpr long kDesignBackColour = 0xFFFF80;

constexpr const char* kCommentsPrompt =
    "If you have the Internet connected then you may find the description of the book to paste "
    "here, otherwise enter your own. You may also find a picture of the book to load into your "
    "picture box";

// One entry per distinct value of the query, a missing value as an empty one.
QStringList DistinctValues(const QString& sql, const char* field) {
    QStringList values;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(BooksDBPath);
        ForEachTreeRow(
            db, sql, {},
            [&values, field](dao::Recordset& rs) { values << TreeFieldText(rs, field); }, false);
        db.Close();
    } catch (const VbError&) {
        // a file that cannot be opened offers no entries
    }
    return values;
}

void Refill(QComboBox* list, const QStringList& values) {
    // The text on view is the book's own, not an edit.
    const QString shown = list->currentText();
    list->clear();
    list->addItems(values);
    list->setEditText(shown);
}

} // namespace

bool frmBooks::hasBooks() const {
    try {
        return dtaBookData->isOpen() && dtaBookData->Recordset().RecordCount() != 0;
    } catch (const VbError&) {
        return false;
    }
}

int frmBooks::currentId() const {
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

bool frmBooks::FindBook(int id) {
    return dtaBookData->FindFirst(QStringLiteral("ID = ?"),
                                  {dao::Value(static_cast<std::int64_t>(id))});
}

void frmBooks::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString back = ReadSetting(QStringLiteral("BookBackColour"), QString());
    QPalette page = palette();
    page.setColor(QPalette::Window, colorFromVb(ColourSettingValue(back, kDesignBackColour)));
    setPalette(page);
    lblPicInfo1->setText(QStringLiteral("VELMO BOOKS 2005"));
    if (ReadBoolSetting(QStringLiteral("ShowBookPic"), QStringLiteral("1")))
        detailsPicture_ = resolveFileIgnoringCase(programFile(QStringLiteral("books.jpg")));
    if (!QFileInfo::exists(detailsPicture_))
        detailsPicture_.clear();
    GetColours();
    dtaBookData->setDatabaseName(BooksDBPath);
    dtaBookData->setRecordSource(QStringLiteral("SELECT * FROM [BOOKS] ORDER BY [Title]"));
    dtaBookData->Refresh();
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        dtaBookData->FindFirst(QStringLiteral("ID = ?"), {dao::Value(HandOffRecord.RecordID)});
    AllowInput();
    QApplication::restoreOverrideCursor();
}

void frmBooks::AllowInput() {
    const bool any = hasBooks();
    cmdUpdate->setEnabled(any);
    cmdDelete->setEnabled(any);
}

void frmBooks::FillLists() {
    Refill(cboRating,
           DistinctValues(QStringLiteral("select Distinct(RATING) from [BOOKS] ;"), "RATING"));
    Refill(cboCategory,
           DistinctValues(
               QStringLiteral("select Distinct(CATEGORY) from [BOOKS] WHERE [CATEGORY]<>'';"),
               "CATEGORY"));
}

void frmBooks::CheckOptions() {
    // The storage number follows "Own Copy" at every click and move.
    const bool own = chkOwnCopy->isChecked();
    txtStorageID->setVisible(own);
    lblLibrary->setVisible(own);
}

void frmBooks::cmdNew_Click() {
    AddNewRecord();
}

void frmBooks::AddNewRecord() {
    // Each step needs the one before: a failing step ends it, saying why.
    try {
        if (hasBooks() && !dtaBookData->MoveLast())
            return; // the book on view was refused and stays
        dao::Recordset& books = dtaBookData->Recordset();
        books.AddNew();
        books.setValue("COMMENTS", QString::fromLatin1(kCommentsPrompt));
        books.setValue("TITLE", QString());
        books.Update();
        dtaBookData->setBookmark(books.LastModified());
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("A new book could not be added:\r\n") + error.description(),
               vbExclamation, QStringLiteral("Velmo Books"));
        return;
    }
    txtTitle->setFocus();
    NewRecordAdded = true;
    AllowInput();
}

void frmBooks::cmdUpdate_Click() {
    if (!dtaBookData->hasCurrentRow())
        return;
    const int id = currentId();
    if (!chkOwnCopy->isChecked())
        txtStorageID->clear();
    else if (txtStorageID->text().trimmed().isEmpty())
        txtStorageID->setText(QStringLiteral("N/A"));
    if (!dtaBookData->UpdateRecord())
        return; // refused: the book and the typing stay, with the database's message
    if (NewRecordAdded) {
        refillByTitle();
        NewRecordAdded = false;
    }
    FillLists();
    FindBook(id);
}

void frmBooks::cmdDelete_Click() {
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton3, QStringLiteral("Question?"));
    if (answer == vbYes && hasBooks() && dtaBookData->Delete()) {
        // The next book in order shows, or the last when the last went.
        if (hasBooks()) {
            if (!dtaBookData->MoveNext() || !dtaBookData->hasCurrentRow())
                dtaBookData->MoveLast();
        } else {
            dtaBookData->Refresh();
        }
    }
    AllowInput();
    refillByTitle();
}

void frmBooks::refillByTitle() {
    tree->fill(1);
    SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmBooks::cmdNext_Click() {
    tree->findNext();
}

void frmBooks::cmdPrevious_Click() {
    tree->findPrevious();
}

void frmBooks::dtaBookData_Reposition() {
    CurrentRecordID = currentId();
    SelectTreeNodeByTag(this, lblIDNum->text());
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    CheckOptions();
    // Undo never reaches back into another book's comments.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtComments);
}

void frmBooks::wireFieldRules() {
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    for (QWidget* box : inputBoxes())
        rules_->focusColours(box);
    rules_->backQuotes(txtTitle).backQuotes(txtAuthor);
    // No box takes more than its field holds.
    const std::pair<QWidget*, int> limits[] = {{txtAuthor, 100},
                                               {txtPublisher, 100},
                                               {cboCategory, 100},
                                               {cboRating, 20},
                                               {txtStorageID, 10}};
    for (const auto& [box, characters] : limits)
        rules_->typingLimit(box, characters);
    tree->editColour = &EditColour;
    connect(chkOwnCopy, &QCheckBox::toggled, this, &frmBooks::CheckOptions);
}

bool frmBooks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtComments || watched == txtComments->viewport()) {
        if (event->type() == QEvent::KeyRelease)
            SaveUndoSnapshot(this, txtComments);
        else if (event->type() == QEvent::MouseButtonRelease)
            SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBooks::closeEvent(QCloseEvent* event) {
    if (!dtaBookData->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    QMainWindow::closeEvent(event);
    QApplication::quit();
}
