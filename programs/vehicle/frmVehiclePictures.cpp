// The vehicle's picture and album: the picture-file dialog for each, the
// captions, the slide show, the thumbnails, the overview and the vehicle as
// a web page.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehiclePage.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/reports/BusyPointer.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/ProgramPictureSort.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramEdit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Looks up the program entry that the picture dialogs and the overview take their settings from.
// An entry under "MV" has to exist, because the pointer is dereferenced without a test.
const RecordProgram& vehicleProgram() {
    return *FindRecordProgram(QStringLiteral("MV"));
}

} // namespace

void frmVehicle::wirePictures() {
    connect(picPictures, &AlbumPage::captionDoubleClicked, this, &frmVehicle::txtCaption_DblClick);
    // Events for the caption boxes pass through this window's event filter before the boxes get
    // them.
    for (int i = 0; i < picPictures->slots(); ++i)
        picPictures->txtCaption[i]->installEventFilter(this);
    // The overview of all the vehicle's pictures opens from the page.
    mnuViewAllPictures = new QAction(QStringLiteral("View All Pictures"), picPictures);
    mnuViewAllPictures->setObjectName(QStringLiteral("mnuViewAllPictures"));
    connect(mnuViewAllPictures, &QAction::triggered, this, &frmVehicle::mnuViewAllPictures_Click);
    picPictures->addAction(mnuViewAllPictures);
    // With this policy Qt builds the context menu from the widget's own actions, so the action
    // added above would not show on a right click without it.
    picPictures->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Make and model with one space between them, not trimmed: a vehicle with neither gives a single
// space, not an empty text.
QString frmVehicle::vehicleName() const {
    return txtMake->text() + u' ' + txtModel->text();
}

bool frmVehicle::hasAlbumRow() const {
    // The open test comes first, since the row is only asked for on an open source. Callers use
    // this before they touch the album, which a vehicle need not have.
    return dtaPictures->isOpen() && dtaPictures->hasCurrentRow();
}

// Call this whenever the album row may have changed, such as after a move to another vehicle or a
// new picture set. Without a row the slots and captions are disabled, so nothing can be typed that
// has no row to go to.
void frmVehicle::EnablePictures() {
    const bool album = hasAlbumRow();
    for (int i = 0; i < picPictures->slots(); ++i) {
        picPictures->imgOther[i]->setEnabled(album);
        picPictures->txtCaption[i]->setEnabled(album);
    }
    if (album)
        LoadOtherPics();
}

void frmVehicle::GetFilePath() {
    frmProgramDataPath dialog(vehicleProgram(), lblPictureFile->text(), this);
    // The mode opens the dialog for the vehicle's main picture; the album slots use a different
    // mode in imgOther_Click.
    dialog.openFor(vehicleProgram().windows.dataPath.pictureMode, lblPictureFile->text(),
                   vehicleName());
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with the
    // vehicle at its next write.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmVehicle::imgOther_Click(int index) {
    if (!hasAlbumRow())
        return;
    // A chosen picture keeps its slot's sort number: Save repacks.
    if (picPictures->ChooseSlotPicture(
            index, vehicleProgram().windows.dataPath.slotMode + QString::number(index),
            vehicleName(), AlbumPage::SlotNumber::Kept))
        PictureOrderChanged = true;
}

void frmVehicle::ShowOtherPicture(int index, QString& fileName) {
    picPictures->ShowOtherPicture(index, fileName);
}

void frmVehicle::txtCaption_DblClick(int index) {
    frmProgramEdit edit(picPictures->txtCaption[index], this);
    edit.exec();
}

void frmVehicle::cmdSlideShow_Click() {
    try {
        // A number of 0 means that no vehicle is on view, and a show also needs an album row.
        if (currentId() <= 0 || !hasAlbumRow())
            return;
        // The slides are read from the album as stored.
        if (!dtaPictures->UpdateRecord())
            return;
        ShowSlideShow(*this, currentId(), vehicleName(), lblPictureFile->text());
    } catch (const VbError&) {
        // the show stops where it failed
    }
}

void frmVehicle::cmdThumbnails_Click() {
    // An open view only comes to the front, with the thumbnails it loaded.
    if (thumbs_) {
        // Only the minimised bit is cleared, so a view that was maximised before it was minimised
        // comes back maximised.
        thumbs_->setWindowState(thumbs_->windowState() & ~Qt::WindowMinimized);
        thumbs_->raise();
        thumbs_->activateWindow();
        return;
    }
    // The album row is written before the view opens; without a row there is nothing to write and
    // the view opens all the same.
    if (hasAlbumRow() && !dtaPictures->UpdateRecord())
        return;
    // The new window is given only its parent, so the vehicle's number is put into the shared
    // variable before it is created.
    CurrentRecordID = currentId();
    thumbs_ = new frmThumbs(this);
    thumbs_->setAttribute(Qt::WA_DeleteOnClose);
    thumbs_->show();
}

void frmVehicle::mnuViewAllPictures_Click() {
    // As with the thumbnails, a vehicle without an album row still gets its overview, while a
    // refused write stops it.
    if (hasAlbumRow() && !dtaPictures->UpdateRecord())
        return;
    ShowPictureOverview(vehicleProgram(), currentId(), vehicleName(), this);
}

// Builds the page from what the controls hold now, so make, model or notes that are typed but not
// yet saved appear on it as well. The busy pointer is put back on both ways out.
void frmVehicle::cmdView_Click() {
    ShowBusyPointer();
    SelectedFilePath = lblPictureFile->text();
    VehiclePageRequest request;
    request.make = txtMake->text();
    request.model = txtModel->text();
    request.category = cboCategory->currentText();
    request.notes = txtNotes->toPlainText();
    request.pictureFile = SelectedFilePath;
    request.mainPictureWidth = static_cast<short>(MainPictureWidth);
    request.mainPictureHeight = static_cast<short>(MainPictureHeight);
    request.maximised = isMaximized();
    request.album = picPictures->pagePictures();
    QString path;
    try {
        path = WriteVehiclePage(request);
    } catch (const VbError& error) {
        // Put back before the message, so the user does not answer it under a busy pointer.
        RestoreNormalPointer();
        MsgBox(error.description(), vbExclamation, QLatin1String(VehicleTitle));
        return;
    }
    RestoreNormalPointer();
    ShowHtmlPage(path);
    QCoreApplication::processEvents();
    // The events handled just before may have changed the album row, so the slots are brought into
    // line once more.
    EnablePictures();
}
