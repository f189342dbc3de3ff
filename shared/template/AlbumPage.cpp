/*
 * Shows one album row as a grid of picture slots and lets the user fill them. The data control
 * supplies paths, captions and sort numbers through bound widgets, so the code reads and writes
 * the row through those widgets; LoadOtherPics turns the paths into fitted pictures. Each fit
 * stores its path and size, which the walks over the album reuse. Those walks move the shared data
 * control itself and finish on its first row. Layout is reckoned in twips, while Qt's widget
 * geometry is in pixels, hence the conversions.
 */
#include "shared/template/AlbumPage.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/frmProgramDataPath.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAlbumGap = 30;
constexpr double kAlbumCaptionHeight = 500;
constexpr double kAlbumNumberWidth = 555;

short wholeTwips(double twips) {
    return static_cast<short>(std::lround(twips));
}

} // namespace

// The slot count is held to 2 to 10 so that it fits the arrays, and columns_ can use slots_
// because slots_ is declared first. Slot index 0 binds to PICFILE1, PICFILE1CAPTION and
// PIC1SORTNUM. The widgets are children of the page, which deletes them.
AlbumPage::AlbumPage(DataControl* album, QWidget* parent, int slots)
    : QFrame(parent), album_(album), slots_(std::clamp(slots, 2, MaxSlots)), columns_(slots_ / 2) {
    setObjectName(QStringLiteral("picPictures"));
    picHidden = new PictureBox(this);
    picHidden->setObjectName(QStringLiteral("picAlbumHidden"));
    picHidden->setAutoSize(true);
    picHidden->hide();
    for (int i = 0; i < slots_; ++i) {
        const QString n = QString::number(i + 1);
        imgOther[i] = new PictureBox(this);
        imgOther[i]->setObjectName(QStringLiteral("imgOther") + n);
        imgOther[i]->setToolTip(QStringLiteral(" Click to Locate a Picture "));
        imgOther[i]->setCursor(Qt::PointingHandCursor);
        lblOtherPicture[i] = new BoundLabel(this);
        lblOtherPicture[i]->hide();
        txtCaption[i] = new QLineEdit(this);
        txtPicNum[i] = new QLineEdit(this);
        txtPicNum[i]->setAlignment(Qt::AlignRight);
        album->bind(lblOtherPicture[i], QStringLiteral("PICFILE") + n);
        album->bind(txtCaption[i], QStringLiteral("PICFILE%1CAPTION").arg(n));
        album->bind(txtPicNum[i], QStringLiteral("PIC%1SORTNUM").arg(n));
        txtCaption[i]->installEventFilter(this);
        txtPicNum[i]->installEventFilter(this);
        connect(imgOther[i], &PictureBox::clicked, this, [this, i] { Q_EMIT slotClicked(i); });
    }
}

// A page 9150 twips wide with three columns gives 9150 / 3 - 50 = 3000. With the gap of 30 the
// columns start at 30, 3060 and 6090, and the last ends at 9090, inside the page.
double AlbumPage::boxWidth() const {
    return pixelsToTwips(width()) / columns_ - 50;
}

// The 550 taken off each row is the space of 50 under the picture plus the caption's 500. arrange
// steps its rows by the same 550, so the two must change together.
double AlbumPage::boxHeight() const {
    return pixelsToTwips(height()) / 2 - 550;
}

void AlbumPage::arrange() {
    const double w = boxWidth();
    const double h = boxHeight();
    for (int i = 0; i < slots_; ++i) {
        // Slots fill row by row: with three columns, index 4 falls in column 1 of row 1, both
        // counted from 0.
        const double left = kAlbumGap + (i % columns_) * (w + kAlbumGap);
        const double top = 10 + (i / columns_) * (h + 550);
        const double captionTop = top + h + 50;
        placeInTwips(txtCaption[i], left, captionTop, w, kAlbumCaptionHeight);
        const double numberHeight = i == 0 ? 225 : 240;
        placeInTwips(txtPicNum[i], left + w - kAlbumNumberWidth, captionTop - numberHeight,
                     kAlbumNumberWidth, numberHeight);
        // The number box lies over the picture's lower right corner and would be hidden behind it
        // if not raised.
        txtPicNum[i]->raise();
        imgOther[i]->setTop(top);
        centreOverCaption(i);
    }
}

// Reads the caption's real position, so the caption must be placed first. A caption at 3060, 3000
// wide, puts a picture 2000 wide at 3060 + 1500 - 1000 = 3560.
void AlbumPage::centreOverCaption(int index) {
    const double captionLeft = pixelsToTwips(txtCaption[index]->x());
    const double captionWidth = pixelsToTwips(txtCaption[index]->width());
    imgOther[index]->setLeft(captionLeft + captionWidth / 2 - imgOther[index]->Width() / 2);
}

void AlbumPage::LoadOtherPics() {
    if (walking_)
        return;
    for (int i = 0; i < slots_; ++i) {
        PictureBox* box = imgOther[i];
        box->hide();
        // A copy, because ShowOtherPicture empties its argument when the file does not exist; the
        // bound label must keep the stored path.
        QString path = lblOtherPicture[i]->text();
        if (!path.isEmpty()) {
            ShowOtherPicture(i, path);
            box->setBorderStyle(0);
        } else {
            // The whole box, so the empty slot shows where to click.
            box->setWidth(boxWidth());
            box->setHeight(boxHeight());
            box->setBorderStyle(1);
            box->clearPicture();
            box->cls();
        }
        // Fitting may have changed the box's width, so it is centred again before it is shown.
        centreOverCaption(i);
        box->show();
    }
}

void AlbumPage::ShowOtherPicture(int index, QString& fileName) {
    PictureBox* box = imgOther[index];
    // Noted before the name can be emptied, so a missing file counts as fitted at 0 by 0 and
    // pagePictures does not measure it again.
    fittedPath_[index] = fileName;
    // The box may still have the smaller size of the last picture, so it returns to the largest
    // size before the new one is fitted.
    box->setWidth(boxWidth());
    box->setHeight(boxHeight());
    if (!QFileInfo(fileName).isFile())
        fileName.clear();
    picHidden->clearPicture();
    if (fileName.isEmpty() || !picHidden->loadPicture(fileName, box->size())) {
        // Nothing to fit: an empty box of the largest size.
        box->clearPicture();
        box->cls();
        OtherPicWidth[index] = 0;
        OtherPicHeight[index] = 0;
        return;
    }
    FitPicture(picHidden, box);
    picHidden->clearPicture();
    OtherPicWidth[index] = wholeTwips(box->Width());
    OtherPicHeight[index] = wholeTwips(box->Height());
}

// Finds the size from the file's pixel dimensions alone and leaves the visible box untouched. A
// missing or unreadable file is stored as 0 by 0.
void AlbumPage::measureSlot(int index, const QString& path) {
    fittedPath_[index] = path;
    const QSize size = QFileInfo(path).isFile() ? PictureFileSize(path) : QSize();
    const QSizeF fitted =
        size.isValid() ? FittedSize({pixelsToTwips(size.width()), pixelsToTwips(size.height())},
                                    {boxWidth(), boxHeight()})
                       : QSizeF(0, 0);
    OtherPicWidth[index] = wholeTwips(fitted.width());
    OtherPicHeight[index] = wholeTwips(fitted.height());
}

bool AlbumPage::ChooseSlotPicture(int index, const QString& mode, const QString& info,
                                  SlotNumber numbering) {
    const QString current = lblOtherPicture[index]->text();
    const std::unique_ptr<frmDataPath> dialog = MakePictureDialog(current, window());
    dialog->setWindowTitle(mode);
    const bool hasPath = !current.trimmed().isEmpty();
    dialog->lblCurrentPath->setText(hasPath ? current : QString());
    dialog->cmdAutoSearch->setEnabled(hasPath);
    dialog->lblInfo->setText(info);
    dialog->lblInfo->setVisible(true);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    QCoreApplication::processEvents();
    if (!chosen)
        return false;
    // A reference into the dialog, valid because the dialog lives until this method returns.
    const QString& chosenFile = dialog->chosenFile();
    lblOtherPicture[index]->setText(chosenFile);
    if (numbering == SlotNumber::Next)
        txtPicNum[index]->setText(chosenFile.isEmpty() ? QStringLiteral("0")
                                                       : QString::number(NextAlbumSortNumber()));
    // ShowOtherPicture may empty this copy; the border below is chosen from chosenFile, so a path
    // whose file is gone still counts as a filled slot.
    QString shown = chosenFile;
    ShowOtherPicture(index, shown);
    imgOther[index]->setBorderStyle(chosenFile.isEmpty() ? 1 : 0);
    centreOverCaption(index);
    return true;
}

void AlbumPage::setSlotColour(const QColor& colour) {
    for (int i = 0; i < slots_; ++i) {
        SetAreaBackColour(imgOther[i], QPalette::Window, colour);
        SetAreaBackColour(txtCaption[i], QPalette::Base, colour);
    }
}

void AlbumPage::colourCaptionsOnFocus(const QString& editColour) {
    // Keeps the address, not the text, so a changed setting takes effect at the next focus.
    captionEditColour_ = &editColour;
}

// Empty slots are included, so with six slots the entry for index 2 of the second row stands at 6
// + 2 = 8. An album that raises a VbError when asked for its rows gives an empty list.
std::vector<PagePicture> AlbumPage::pagePictures() {
    std::vector<PagePicture> pictures;
    try {
        if (!album_->isOpen() || album_->Recordset().RecordCount() == 0)
            return pictures;
    } catch (const VbError&) {
        return pictures;
    }
    // The rows are measured, not drawn, on the way; the first is drawn again
    // at the end.
    walking_ = true;
    for (bool more = album_->MoveFirst(); more && album_->hasCurrentRow();
         more = album_->MoveNext()) {
        for (int i = 0; i < slots_; ++i) {
            const QString path = lblOtherPicture[i]->text();
            // A path equal to the last one fitted in this slot keeps its stored size, which saves
            // reading the file again.
            if (!path.trimmed().isEmpty() && fittedPath_[i] != path)
                measureSlot(i, path);
            pictures.push_back({path, txtCaption[i]->text(), OtherPicWidth[i], OtherPicHeight[i]});
        }
    }
    // Cleared before the move back, so that LoadOtherPics can draw the first row again.
    walking_ = false;
    album_->MoveFirst();
    return pictures;
}

std::vector<PageAlbumRow> AlbumPage::shownRows() {
    std::vector<PageAlbumRow> rows;
    if (!album_->hasCurrentRow())
        return rows;
    // Here walking_ stays false, so LoadOtherPics may draw during the walk; the sizes copied are
    // those the last fit left.
    for (bool more = album_->MoveFirst(); more && album_->hasCurrentRow();
         more = album_->MoveNext()) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < Slots; ++i)
            row[i] = {lblOtherPicture[i]->text(), txtCaption[i]->text(),
                      static_cast<double>(OtherPicWidth[i]),
                      static_cast<double>(OtherPicHeight[i])};
    }
    album_->MoveFirst();
    return rows;
}

void AlbumPage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The captions must be placed before the pictures are loaded, since each picture is centred
    // over its caption.
    arrange();
    LoadOtherPics(); // each box's largest size follows the page's
}

bool AlbumPage::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < slots_; ++i) {
        if (watched == txtPicNum[i]) {
            // The filter runs before the box handles the key, so the box still holds its old text
            // when the signal goes out.
            if (event->type() == QEvent::KeyPress)
                Q_EMIT sortNumberKeyDown(i);
            else if (event->type() == QEvent::FocusOut && txtPicNum[i]->text().isEmpty())
                txtPicNum[i]->setText(QStringLiteral("0"));
        } else if (watched == txtCaption[i] && captionEditColour_ &&
                   event->type() == QEvent::FocusIn) {
            SetBoxColours(txtCaption[i], *captionEditColour_, DefaultEditColour, 0);
        } else if (watched == txtCaption[i] && captionEditColour_ &&
                   event->type() == QEvent::FocusOut) {
            // The picture's background serves as the record of the slot colour, as setSlotColour
            // gives both the same one.
            SetAreaBackColour(txtCaption[i], QPalette::Base,
                              imgOther[i]->palette().color(QPalette::Window));
        } else if (watched == txtCaption[i] && event->type() == QEvent::MouseButtonDblClick) {
            // A disabled box (no album row) takes no edit, as it takes no typing.
            if (txtCaption[i]->isEnabled())
                Q_EMIT captionDoubleClicked(i);
            // The double click stops here, so the line edit does not select a word; the other
            // events handled above go on to their box.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool AppendAlbumRow(DataControl& album, const std::vector<std::pair<QString, dao::Value>>& values) {
    dao::Recordset& rows = album.Recordset();
    rows.AddNew();
    for (const auto& [field, value] : values)
        rows.setValue(field, value);
    // In DAO, Update returns to the row that was current before AddNew, so the new row is reached
    // through the LastModified bookmark.
    rows.Update();
    // The row added stands last in the recordset until it is read again; the
    // album's order would put it elsewhere.
    return album.setBookmark(rows.LastModified());
}
