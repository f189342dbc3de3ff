// The golfer's picture and album: the picture-file dialog for each, the
// slide show, the thumbnails and the import of a folder's pictures.

#include "programs/golf/frmGolf.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

const RecordProgram& golfProgram() {
    return *FindRecordProgram(QStringLiteral("Q"));
}

} // namespace

void frmGolf::ShowPic() {
    QString path = lblPictureFile->text();
    const double top = pixelsToTwips(txtHandicap->y() + txtHandicap->height()) + 100;
    const double width = pixelsToTwips(txtNotes->x()) - 300;
    // Never past the page's bottom.
    const double height = std::min(pixelsToTwips(picNotes->height()) - 1000,
                                   pixelsToTwips(picNotes->height()) - top - 100);
    ShowRecordPicture(picNotes, path, 100, static_cast<int>(std::lround(top)),
                      static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    for (QLabel* label : {lblPicInfo1, lblPicInfo2}) {
        label->setVisible(picImage->width() > 0); // no picture, no captions over it
        label->setFixedWidth(picImage->width());
        label->setFixedHeight(label->heightForWidth(picImage->width()));
    }
    lblPicInfo1->move(0, 0);
    lblPicInfo2->move(0, picImage->height() - lblPicInfo2->height());
}

void frmGolf::GetFilePath() {
    frmProgramDataPath dialog(golfProgram(), lblPictureFile->text(), this);
    dialog.openFor(QStringLiteral("Sport Picture"), lblPictureFile->text(), txtName->text());
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with the
    // golfer at the next save.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

void frmGolf::LoadOtherPics() {
    // Drawn for the pictures page only: it draws them again as it opens.
    if (TabStrip1->currentIndex() == 2)
        picPictures->LoadOtherPics();
}

void frmGolf::imgOther_Click(int index) {
    // A golfer without an album gets his first row for the picture.
    if (!ensureAlbumRow())
        return;
    // Closed without Apply or Remove, the slot keeps its picture and number.
    if (picPictures->ChooseSlotPicture(
            index, QStringLiteral("Sport Picture ") + QString::number(index), txtName->text()))
        AlbumChanged = true;
}

void frmGolf::txtCaption_DblClick(int index) {
    frmProgramEdit edit(picPictures->txtCaption[index], this);
    edit.exec();
}

void frmGolf::cmdSlideShow_Click() {
    const int id = currentId();
    if (id <= 0 || !dtaPersonal->hasCurrentRow())
        return;
    try {
        // The golfer's picture is shown small beside the slides.
        frmProgramDataPath dialog(golfProgram(), lblPictureFile->text(), this);
        dialog.setWindowTitle(QStringLiteral("Slide Show - ") + txtName->text());
        dialog.Picture1->show();
        QPalette colours = dialog.palette();
        colours.setColor(QPalette::Window, palette().color(QPalette::Window));
        dialog.setPalette(colours);
        // Rows stored under the golfer's name belong to the show too.
        dialog.GetSlideShowFiles(this, id, QString(txtName->text()).replace(u'\'', u'`'));
        dialog.exec();
    } catch (const VbError&) {
        // the show stops where it failed
    }
}

void frmGolf::cmdThumbnails_Click() {
    cmdUpdate_Click();
    frmThumbs thumbs(this);
    thumbs.setWindowTitle(QStringLiteral("View All Pictures - ") + txtName->text());
    thumbs.exec();
}

void frmGolf::cmdImportAll_Click() {
    TabStrip1->setCurrentIndex(2);
    const int id = currentId();
    if (id <= 0)
        return; // no golfer to add pictures to
    // What was typed into the album row reaches the table before the import
    // rewrites it.
    if (dtaPersonal->hasCurrentRow() && !dtaPersonal->UpdateRecord())
        return;
    frmImportAllPics import(this);
    import.exec();
    try {
        RepackPictureAlbum(id);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GolfTitle));
    }
    AlbumChanged = false;
    openAlbum();
}
