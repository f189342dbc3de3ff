// The contact's picture and album: the picture-file dialog for each, the
// slide show, the thumbnails and the import of a folder's pictures.

#include "programs/contacts/frmContacts.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramEdit.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace {

// The information box fills the picture column from below the picture to
// just above the check boxes.
void placeInformationBox(frmContacts& window) {
    QWidget* column = window.rtbInfo->parentWidget();
    const double infoTop = window.picImage->Top() + window.picImage->Height();
    const int checks = window.panCheckBoxes->mapTo(&window, QPoint(0, 0)).y() -
                       column->mapTo(&window, QPoint(0, 0)).y();
    const double infoHeight = pixelsToTwips(checks) - infoTop - 60;
    if (infoHeight > 0)
        placeInTwips(window.rtbInfo, pixelsToTwips(window.rtbInfo->x()), infoTop,
                     pixelsToTwips(window.rtbInfo->width()), infoHeight);
}

// Places the information box again whenever the check boxes move, as the
// window's layout settles after the picture was shown.
class InformationBoxFollower final : public QObject {
public:
    explicit InformationBoxFollower(frmContacts& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            placeInformationBox(window_);
        return QObject::eventFilter(watched, event);
    }

private:
    frmContacts& window_;
};

} // namespace

void frmContacts::wirePictures() {
    cmdThumbnails->setToolTip(QStringLiteral(" Displays thumbnail images of any pictures "));
    cmdView->setToolTip(QStringLiteral(" Views this record in your web browser "));
    connect(picImage, &PictureBox::clicked, this, &frmContacts::GetFilePath);
    panCheckBoxes->installEventFilter(new InformationBoxFollower(*this));
    connect(picPictures, &AlbumPage::slotClicked, this, &frmContacts::imgOther_Click);
    connect(picPictures, &AlbumPage::sortNumberKeyDown, this, &frmContacts::txtPicNum_KeyDown);
    connect(picPictures, &AlbumPage::captionDoubleClicked, this, &frmContacts::txtCaption_DblClick);
    connect(cmdSlideShow, &QPushButton::clicked, this, &frmContacts::cmdSlideShow_Click);
    connect(cmdThumbnails, &QPushButton::clicked, this, &frmContacts::cmdThumbnails_Click);
    connect(cmdImportAll, &QPushButton::clicked, this, &frmContacts::cmdImportAll_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmContacts::cmdView_Click);
}

void frmContacts::ShowPic() {
    const double infoWidth = pixelsToTwips(rtbInfo->width());
    // Without a contact the box keeps its note.
    if (dtaContactsData->hasCurrentRow()) {
        QString path = lblPictureFile->text();
        const int square = static_cast<int>(std::lround(infoWidth));
        ShowRecordPicture(this, path, 0, 0, square, square);
        MainPicWidth = static_cast<short>(std::lround(picImage->Width()));
        MainPicHeight = static_cast<short>(std::lround(picImage->Height()));
    }
    picImage->setLeft(infoWidth / 2 - picImage->Width() / 2);
    picImage->setTop(0);
    // The captions over a default picture span it.
    for (QLabel* label : {lblPicInfo1, lblPicInfo2}) {
        label->setVisible(picImage->width() > 0); // no picture, no captions over it
        label->setFixedWidth(picImage->width());
        label->setFixedHeight(label->heightForWidth(picImage->width()));
    }
    lblPicInfo2->move(0, picImage->height() - lblPicInfo2->height());
    placeInformationBox(*this);
}

void frmContacts::GetFilePath() {
    const QString current = lblPictureFile->text();
    frmDataPath dialog(current, this);
    dialog.setWindowTitle(QStringLiteral("Contact Picture"));
    dialog.setCurrentFile(current);
    dialog.cmdAutoSearch->setEnabled(!current.trimmed().isEmpty());
    dialog.lblInfo->setText(txtFullName->text());
    dialog.lblInfo->setVisible(true);
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with
    // the contact at its next save.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmContacts::LoadOtherPics() {
    picPictures->LoadOtherPics();
}

void frmContacts::ShowOtherPicture(int index, QString& fileName) {
    picPictures->ShowOtherPicture(index, fileName);
}

void frmContacts::imgOther_Click(int index) {
    if (currentId() <= 0)
        return; // no contact to keep the picture
    if (!dtaGeneral->hasCurrentRow()) {
        cmdNew_Click(); // on the picture page: the contact's first album row
        if (!dtaGeneral->hasCurrentRow())
            return;
    }
    // Closed without Apply or Remove, the slot keeps its picture and number.
    if (picPictures->ChooseSlotPicture(
            index, QStringLiteral("Contact Other Picture ") + QString::number(index),
            txtFullName->text()))
        PicturesChanged = true;
}

void frmContacts::txtPicNum_KeyDown(int) {
    PicturesChanged = true;
}

void frmContacts::txtCaption_DblClick(int index) {
    frmProgramEdit edit(txtCaption[index], this);
    edit.exec();
}

void frmContacts::cmdSlideShow_Click() {
    CloseHoverCard();
    try {
        if (dtaGeneral->hasCurrentRow())
            dtaGeneral->UpdateRecord();
        if (currentId() <= 0 || !dtaGeneral->isOpen() || dtaGeneral->Recordset().RecordCount() == 0)
            return;
        ShowSlideShow(*this, currentId(), txtFullName->text(), lblPictureFile->text());
    } catch (const VbError&) {
        // the show stops where it failed
    }
}

void frmContacts::cmdThumbnails_Click() {
    CloseHoverCard();
    cmdUpdate_Click();
    frmThumbs thumbs(this);
    thumbs.setWindowTitle(QStringLiteral("View All Pictures - ") + txtFullName->text());
    thumbs.exec();
    txtSearch->setFocus();
}

void frmContacts::cmdImportAll_Click() {
    ShowInfo(7);
    const int id = currentId();
    if (id <= 0)
        return; // no contact to add pictures to
    // What was typed into the album row reaches the table before the import
    // rewrites it.
    if (dtaGeneral->hasCurrentRow())
        dtaGeneral->UpdateRecord();
    frmImportAllPics import(this);
    import.exec();
    LoadOtherPics();
    try {
        RepackPictureAlbum(id);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation);
    }
    dtaContactsData->FindFirst(QStringLiteral("ID=?"), {dao::Value(std::int64_t(id))});
}
