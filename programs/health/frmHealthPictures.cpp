// The person's picture and album: the picture-file dialog for each, the
// captions' enlarged edit box, the slide show and the thumbnails.

#include "programs/health/frmHealth.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

const RecordProgram& healthProgram() {
    return *FindRecordProgram(QStringLiteral("O"));
}

} // namespace

void frmHealth::wirePictures() {
    connect(picImage, &PictureBox::clicked, this, &frmHealth::GetFilePath);
    connect(picPictures, &AlbumPage::slotClicked, this, &frmHealth::imgOther_Click);
    connect(picPictures, &AlbumPage::sortNumberKeyDown, this, &frmHealth::txtPicNum_KeyDown);
    connect(picPictures, &AlbumPage::captionDoubleClicked, this, &frmHealth::txtCaption_DblClick);
    connect(cmdSlideShow, &QPushButton::clicked, this, &frmHealth::cmdSlideShow_Click);
    connect(cmdThumbnails, &QPushButton::clicked, this, &frmHealth::cmdThumbnails_Click);
    for (int i = 0; i < picPictures->slots(); ++i) {
        rules_->focusColours(picPictures->txtCaption[std::size_t(i)]);
        // What is typed for a person without an album row makes their row,
        // so it has somewhere to go.
        for (QLineEdit* box :
             {picPictures->txtCaption[std::size_t(i)], picPictures->txtPicNum[std::size_t(i)]})
            connect(box, &QLineEdit::textEdited, this, [this, box](const QString& typed) {
                const int cursor = box->cursorPosition();
                if (dtaGeneral->hasCurrentRow() || !EnsureAlbumRow())
                    return;
                box->setText(typed);
                box->setCursorPosition(cursor);
            });
    }
}

void frmHealth::ShowPic() {
    QString path = lblPictureFile->text();
    const double treeLeft = pixelsToTwips(TreeView->x());
    const double treeWidth = pixelsToTwips(TreeView->width());
    ShowRecordPicture(this, path, 10, 10, static_cast<int>(std::lround(treeWidth)),
                      static_cast<int>(std::lround(pixelsToTwips(cmdAll->y()))));
    picImage->setLeft(treeLeft + treeWidth / 2 - picImage->Width() / 2);
    picImage->setTop(0);
    // The captions over a default picture span it, the second at its foot.
    for (QLabel* label : {lblPicInfo1, lblPicInfo2}) {
        label->setFixedWidth(picImage->width());
        label->setFixedHeight(std::max(0, label->heightForWidth(picImage->width())));
    }
    lblPicInfo1->move(0, 0);
    lblPicInfo2->move(0, picImage->height() - lblPicInfo2->height());
}

void frmHealth::GetFilePath() {
    frmProgramDataPath dialog(healthProgram(), lblPictureFile->text(), this);
    dialog.openFor(healthProgram().windows.dataPath.pictureMode, lblPictureFile->text(),
                   txtName->text());
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with
    // the person at the next save.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmHealth::LoadOtherPics() {
    picPictures->LoadOtherPics();
}

void frmHealth::ShowOtherPicture(int index, QString& fileName) {
    picPictures->ShowOtherPicture(index, fileName);
}

void frmHealth::imgOther_Click(int index) {
    if (!EnsureAlbumRow())
        return; // no saved person to keep the picture
    // The slot's sort number stays as it is: only Update renumbers.
    picPictures->ChooseSlotPicture(
        index, healthProgram().windows.dataPath.slotMode + QString::number(index), txtName->text(),
        AlbumPage::SlotNumber::Kept);
}

void frmHealth::txtCaption_DblClick(int index) {
    frmProgramEdit edit(picPictures->txtCaption[std::size_t(index)], this);
    edit.exec();
}

void frmHealth::txtPicNum_KeyDown(int) {
    SortNumbersEdited = true;
}

void frmHealth::cmdSlideShow_Click() {
    if (currentId() <= 0 || !dtaGeneral->hasCurrentRow())
        return;
    // What was typed into the album row is part of the show.
    dtaGeneral->UpdateRecord();
    // The person's picture is shown small beside the slides.
    frmProgramDataPath dialog(healthProgram(), lblPictureFile->text(), this);
    dialog.setWindowTitle(QStringLiteral("Slide Show - ") + txtName->text());
    dialog.Picture1->show();
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, palette().color(QPalette::Window));
    dialog.setPalette(colours);
    try {
        dialog.GetSlideShowFiles(this, currentId());
    } catch (const VbError&) {
        // the show holds the slides listed before the failure
    }
    dialog.exec();
}

void frmHealth::cmdThumbnails_Click() {
    cmdUpdate_Click();
    frmThumbs thumbs(this);
    thumbs.setWindowTitle(healthProgram().windows.overview.caption + txtName->text());
    thumbs.exec();
    txtSearch->setFocus();
}
