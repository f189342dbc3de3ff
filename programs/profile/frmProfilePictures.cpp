// The four pages, the main picture, the album, the sounds and the web page.

#include "programs/profile/frmProfile.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Sounds.h"
#include "platform/vb/VbError.h"
#include "programs/profile/ProfilePage.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/frmProgramDataPath.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

namespace {

// The lookup result is dereferenced unchecked, so the record-program table must hold an entry for
// "L", the same code the start form passes to its base class.
const RecordProgram& profileProgram() {
    return *FindRecordProgram(QStringLiteral("L"));
}

// Walks the fields in order and compares names without regard to case, so "SOUNDFILE" also finds a
// field spelt SoundFile. A name that is not there gives -1, which the callers pass on as it is.
int fieldIndex(const dao::Recordset& rs, const char* name) {
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Zero-based grid column of the sound's file path. The double click and the play button both read
// it, so it must follow the grid's column order.
constexpr int kSoundFileColumn = 4;

} // namespace

// Pages count from 1, one more than the tab index. Everything that belongs to a page is hidden
// first and only the chosen page's widgets come back, so a number outside 1 to 4 leaves them all
// hidden.
void frmProfile::ShowInfo(int page) {
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtNotes, dtaPicturesBar, picPictures,
                                                           picOther, picSounds, TB})
        hidden->hide();
    // The caption is also a mode: cmdNew_Click compares it with "Pics" to decide between a new
    // profile and a new picture set. It is reset here so that leaving page 3 gives the button its
    // usual meaning back.
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    switch (page) {
    case 1:
        TB->show();
        txtNotes->show();
        break;
    case 2:
        picOther->show();
        TB->show();
        break;
    case 3:
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        picPictures->show();
        LoadOtherPics();
        dtaPicturesBar->show();
        break;
    case 4:
        picSounds->show();
        RefreshSounds();
        break;
    default:
        break;
    }
}

// The slots and captions take input only while the album control is open and stands on a row. Call
// it after a step that may add, remove or change that row, as the change of profile does.
void frmProfile::EnablePictures() {
    const bool album = dtaPictures->isOpen() && dtaPictures->hasCurrentRow();
    for (int i = 0; i < AlbumPage::Slots; ++i) {
        picPictures->imgOther[i]->setEnabled(album);
        picPictures->txtCaption[i]->setEnabled(album);
    }
    if (album)
        LoadOtherPics();
}

void frmProfile::GetFilePath() {
    if (currentId() <= 0)
        return;
    frmProgramDataPath dialog(profileProgram(), lblPictureFile->text(), this);
    dialog.openFor(QStringLiteral("Profile Picture"), lblPictureFile->text(), profileName());
    dialog.exec();
    // The label is the control bound to FILENAME, so this text is also the form's value for that
    // field. ShowPic follows so that the picture agrees with it.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmProfile::imgOther_Click(int index) {
    // A slot belongs to a picture set: without one nothing opens.
    if (currentId() <= 0 || !dtaPictures->hasCurrentRow())
        return;
    picPictures->ChooseSlotPicture(
        index, QStringLiteral("Profile Other Picture ") + QString::number(index), profileName());
}

void frmProfile::cmdSlideShow_Click() {
    if (currentId() <= 0 || !dtaPictures->hasCurrentRow())
        return;
    // Edits to the set on view are written before the show opens.
    dtaPictures->UpdateRecord();
    ShowSlideShow(*this, currentId(), txtNames->text() + u' ' + txtSurname->text(), QString());
}

void frmProfile::cmdThumbnails_Click() {
    // A full save comes first, so typed changes are dealt with before the modal window takes over.
    cmdUpdate_Click();
    frmThumbs thumbs(this);
    thumbs.setWindowTitle(QStringLiteral("View All Pictures - ") + txtNames->text());
    thumbs.exec();
    txtSearch->setFocus();
}

void frmProfile::cmdImportAll_Click() {
    // Changing the tab already runs ShowInfo through the signal, but Qt sends no signal when index
    // 2 is current. The direct call covers that case, for instance when the window's page had been
    // set without the tab.
    TabStrip1->setCurrentIndex(2);
    ShowInfo(3);
    if (currentId() <= 0)
        return; // no profile to add pictures to
    if (dtaPictures->hasCurrentRow())
        dtaPictures->UpdateRecord();
    frmImportAllPics import(this);
    import.exec();
    LoadOtherPics();
    cmdUpdate_Click();
}

// Filters by CurrentRecordID, not by currentId(). The Reposition handler must therefore store the
// new ID before it calls this, or the grid would list the sounds of the profile just left.
void frmProfile::RefreshSounds() {
    dtaSounds->setRecordSource(
        QStringLiteral("SELECT * FROM [PROFILESOUND] where [ID]=? ORDER BY [SOUNDNAME]"),
        {dao::Value(CurrentRecordID)});
    dtaSounds->Refresh();
}

void frmProfile::grdSounds_DblClick() {
    // Only the file column opens the dialog, and only with a profile to own the sound.
    if (grdSounds->view()->currentIndex().column() != kSoundFileColumn || currentId() <= 0)
        return;
    const int row = grdSounds->currentRow();
    // With no row selected the dialog starts without a file.
    const QString current = row >= 0 ? grdSounds->cellText(row, kSoundFileColumn) : QString();
    const std::optional<QString> chosen = FileDialogSeam::get().openFile(
        {QString(), QString(), current, QStringLiteral("Sound(*.wav)|*.wav")});
    if (!chosen)
        return;
    // The pick is written at once, on a new row too.
    if (!dtaSounds->hasCurrentRow() && !dtaSounds->isAdding())
        dtaSounds->AddNew();
    const dao::Recordset& rs = dtaSounds->Recordset();
    dtaSounds->setPendingValue(fieldIndex(rs, "SOUNDFILE"), *chosen);
    // The ID ties the sound to the profile. A row without it would not match the query in
    // RefreshSounds and would vanish from the grid.
    dtaSounds->setPendingValue(fieldIndex(rs, "ID"), currentId());
    // The grid is read again only after a successful write; a refused one leaves the pending row
    // as it stands.
    if (dtaSounds->Update())
        RefreshSounds();
}

void frmProfile::cmdPlaysound_Click() {
    const int row = grdSounds->currentRow();
    if (row < 0)
        return;
    const QString file = grdSounds->cellText(row, kSoundFileColumn).trimmed();
    // An empty cell, a missing file or a folder is passed over without a message.
    if (!file.isEmpty() && QFileInfo(file).isFile())
        SoundSeam::get().playFile(file);
}

void frmProfile::cmdView_Click() {
    ProfilePageRequest request;
    request.pictureFile = lblPictureFile->text();
    request.pictureWidth = MainPicWidth;
    request.pictureHeight = MainPicHeight;
    request.surname = txtSurname->text();
    request.otherNames = txtNames->text();
    request.category = cboCategory->currentText();
    // The text box ends lines with LF alone, while the page request gets CR LF: "a\nb" becomes
    // "a\r\nb".
    request.notes = txtNotes->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    request.maximised = isMaximized();
    request.albumRows = picPictures->shownRows();
    // The page is built inside the callback, so the request must be complete before this call. The
    // album slots are set up again only when it reports success.
    if (WriteAndShowHtmlPage([&] { return WriteProfilePage(request); },
                             QLatin1String(ProfileTitle)))
        EnablePictures();
}

// Meant to run once per window: each connect call adds another connection, so a second run would
// make every click act twice.
void frmProfile::wire() {
    const std::pair<QPushButton*, void (frmProfile::*)()> clicks[] = {
        {cmdNew, &frmProfile::cmdNew_Click},
        {cmdDelete, &frmProfile::cmdDelete_Click},
        {cmdUpdate, &frmProfile::cmdUpdate_Click},
        {cmdView, &frmProfile::cmdView_Click},
        {cmdThumbnails, &frmProfile::cmdThumbnails_Click},
        {cmdImportAll, &frmProfile::cmdImportAll_Click},
        {cmdColor, &frmProfile::cmdColor_Click},
        {cmdSlideShow, &frmProfile::cmdSlideShow_Click},
        {cmdAll, &frmProfile::cmdAll_Click},
        {cmdCategory, &frmProfile::cmdCategory_Click},
        {cmdNext, &frmProfile::cmdNext_Click},
        {cmdPrevious, &frmProfile::cmdPrevious_Click},
        {cmdPlaysound, &frmProfile::cmdPlaysound_Click},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    connectCommandButtons(cmdInfo, cmdCalendar, cmdCalculator);
    connect(TreeView, &FlatTreeView::nodeClicked, this, &frmProfile::TreeView_NodeClick);
    // Turns the zero-based tab index into the page number, so tab 2 shows page 3, the album.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    connect(picImage, &PictureBox::clicked, this, &frmProfile::GetFilePath);
    connect(picPictures, &AlbumPage::slotClicked, this, &frmProfile::imgOther_Click);
    connect(picPictures, &AlbumPage::captionDoubleClicked, this,
            [this](int index) { txtCaption_DblClick(index); });
    connect(grdSounds, &DataGrid::DblClick, this, &frmProfile::grdSounds_DblClick);
    // Rows typed straight into the grid do not pass through grdSounds_DblClick, so the owner's ID
    // is set here before the grid writes.
    connect(grdSounds, &DataGrid::BeforeUpdate, this, [this](bool&) {
        dtaSounds->setPendingValue(fieldIndex(dtaSounds->Recordset(), "ID"), currentId());
    });
    // Any answer but Yes sets cancel and keeps the row.
    connect(grdSounds, &DataGrid::BeforeDelete, this, [](bool& cancel) {
        cancel = MsgBox(QStringLiteral("Do you want to Delete this Record ?"), vbYesNo | vbQuestion,
                        QLatin1String(ProfileTitle)) != vbYes;
    });
    dtaProfileData->bind(lblIDNum, QStringLiteral("ID"));
    dtaProfileData->bind(txtSurname, QStringLiteral("Surname"));
    dtaProfileData->bind(txtNames, QStringLiteral("OtherNames"));
    dtaProfileData->bind(cboCategory, QStringLiteral("Category"));
    dtaProfileData->bind(lblPictureFile, QStringLiteral("FILENAME"));
    dtaProfileData->bind(txtNotes, QStringLiteral("NOTES"));
    dtaProfileData->bind(txtOther, QStringLiteral("OTHER"));
    connect(dtaProfileData, &DataControl::Reposition, this, &frmProfile::dtaProfileData_Reposition);
    // Moving to another picture set of the same profile only needs the slots reloaded; the
    // profile's own handler does the wider work.
    connect(dtaPictures, &DataControl::Reposition, this, [this] { LoadOtherPics(); });
}
