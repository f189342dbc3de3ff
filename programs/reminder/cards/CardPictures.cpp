// The record pictures of the card: the record picture on the card, the
// picture panel beside it with its caption and shadow, the random view
// background, and the enlarged picture a click opens.

#include "programs/reminder/cards/CardPictures.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/cards/CardText.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmPicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>

namespace {

bool pictureFileExists(const QString& path) {
    return !path.trimmed().isEmpty() && QFileInfo(path.trimmed()).isFile();
}

QString defaultPanelPicture() {
    return resolveFileIgnoringCase(programFile(QStringLiteral("Defaultscreen8.jpg")));
}

bool isCardCategory(std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (CurrentCategory == QLatin1String(code))
            return true;
    return false;
}

} // namespace

QString CardAlbumCategory(const QString& category) {
    static const QStringList contacts = {"P", "C", "D", "T", "X"};
    static const QStringList others = {"L", "MV", "O", "Q", "Z"};
    if (contacts.contains(category))
        return QStringLiteral("P");
    return others.contains(category) ? category : QString();
}

std::vector<CardListPicture> CardPictureList(const QString& category, int recordId,
                                             const QString& mainPicture) {
    std::vector<CardListPicture> pictures;
    if (pictureFileExists(mainPicture))
        pictures.push_back({mainPicture, {}});
    const QString albumCategory = CardAlbumCategory(category);
    if (albumCategory.isEmpty())
        return pictures;
    const AlbumTable& album = albumTableFor(albumCategory);
    dao::Database db = dao::DBEngine::OpenDatabase(*album.databasePath);
    dao::Recordset rows = openAlbumRows(db, album, recordId, AlbumOrder::SortNumbers);
    std::vector<AlbumSlot> slots = readAlbumSlots(rows, album);
    rows.Close();
    db.Close();
    std::stable_sort(slots.begin(), slots.end(), [](const AlbumSlot& a, const AlbumSlot& b) {
        return a.sortNumber < b.sortNumber;
    });
    for (const AlbumSlot& slot : slots) {
        if (slot.path.isEmpty() || !pictureFileExists(slot.path))
            continue;
        const QString caption = slot.caption.trimmed();
        pictures.push_back({slot.path, caption.isEmpty()
                                           ? QString()
                                           : QLatin1Char(' ') + caption + QLatin1Char(' ')});
    }
    return pictures;
}

void frmMain::ShowPicture(const QString& sFile) {
    const QSizeF card(pixelsToTwips(picDetails->width()), pixelsToTwips(picDetails->height()));
    const QImage picture(sFile.trimmed());
    SelectedFilePath = sFile;
    picImage->hide();
    if (picture.isNull())
        return;
    const QSizeF natural(pixelsToTwips(picture.width()), pixelsToTwips(picture.height()));
    const QSizeF size = CardPictureSize(natural, card, CurrentCategory == QLatin1String("R"));
    picImage->setPixmap(QPixmap::fromImage(picture));
    picImage->resize(twipsToPixels(size.width()), twipsToPixels(size.height()));
    picImage->move(picDetails->contentsRect().right() + 1 - picImage->width(), picImage->y());
    picImage->show();
}

void frmMain::LoadCardPicture(const QString& file) {
    picImage->clear();
    SelectedFilePath = file;
    if (!pictureFileExists(file))
        return; // the card keeps no picture
    ShowPicture(file);
    picImage->move(picImage->x(), 0);
}

void frmMain::LoadCardPictureList() {
    CardPictures.clear();
    CardPictureCaptions.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<CardListPicture> pictures;
    try {
        pictures = CardPictureList(CurrentCategory, CurrentRecordID, CardPictureFile);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    for (const CardListPicture& picture : pictures) {
        CardPictures << picture.file;
        CardPictureCaptions << picture.caption;
    }
    if (CardPictures.isEmpty()) {
        CardPictures << defaultPanelPicture();
        CardPictureCaptions << QString();
    }
    CardPictureCount = static_cast<int>(CardPictures.size());
    picPictures->show();
    // The strip starts at the first entry, so album pictures show at once.
    AlbumIndex = 1;
    SelectedFilePath = CardPictures.first();
}

void frmMain::ShowPictureStrip() {
    if (CurrentCategory == QLatin1String("R"))
        return;
    // The layout per category has given the panel its place.
    picPictures->show();
    const bool cover = isCardCategory({"K", "U", "V"});
    const double panelWidth = pixelsToTwips(picPictures->width());
    const double panelHeight = pixelsToTwips(picPictures->height());
    lblPicCaption->setVisible(!cover);
    const double boxHeight = panelHeight - (cover ? 150 : 650);
    const double boxWidth = panelWidth - 200;
    if (!pictureFileExists(SelectedFilePath))
        SelectedFilePath = defaultPanelPicture();
    const QImage picture(SelectedFilePath.trimmed());
    QSize fitted;
    if (!picture.isNull() && boxWidth > 0 && boxHeight > 0) {
        // Scaled down into the box keeping its proportions, never enlarged.
        const QSize box(twipsToPixels(boxWidth), twipsToPixels(boxHeight));
        fitted = picture.size().boundedTo(box);
        fitted = picture.size().scaled(fitted, Qt::KeepAspectRatio);
        imgOther->setPixmap(QPixmap::fromImage(
            picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    } else {
        imgOther->clear();
    }
    imgOther->resize(fitted);
    imgOther->move((picPictures->width() - fitted.width()) / 2, twipsToPixels(50));
    const QRect shown = imgOther->geometry();
    panShadowY->setGeometry(shown.left() + twipsToPixels(30),
                            shown.bottom() + 1 - twipsToPixels(20),
                            shown.width() + twipsToPixels(30), twipsToPixels(90));
    panShadowX->setGeometry(shown.right() + 1 - twipsToPixels(30), shown.top() + twipsToPixels(30),
                            twipsToPixels(90), shown.height() + twipsToPixels(30));
    panShadowX->show();
    panShadowY->show();
    imgOther->raise();
    lblPicCaption->setGeometry(twipsToPixels(50), twipsToPixels(panelHeight - 500),
                               twipsToPixels(panelWidth - 50), twipsToPixels(500));
    QFont captionFont = lblPicCaption->font();
    captionFont.setPointSize(9);
    lblPicCaption->setFont(captionFont);
    picPictures->show();
    imgOther->show();
    if (SelectedFilePath != defaultPanelPicture() && !picture.isNull()) {
        if (AlbumIndex >= 1 && AlbumIndex <= CardPictureCaptions.size())
            lblPicCaption->setText(CardPictureCaptions.at(AlbumIndex - 1));
    } else {
        imgOther->hide();
        panShadowX->hide();
        panShadowY->hide();
        lblPicCaption->setText(
            QStringLiteral("There are no Pictures to View.\r\nTo allocate pictures go to the "
                           "contact and select accordingly."));
    }
    QCoreApplication::processEvents();
}

void frmMain::ShowRandomViewPicture() {
    const int n = QRandomGenerator::global()->bounded(1, 5);
    QString name;
    if (CurrentCategory == QLatin1String("Q"))
        name = QStringLiteral("golfview%1.jpg").arg(n);
    else if (isCardCategory({"P", "T", "C", "D", "X"}))
        name = QStringLiteral("contactsview%1.jpg").arg(n);
    const QString file = name.isEmpty() ? QString() : resolveFileIgnoringCase(programFile(name));
    const QImage background = ReadPicture(file);
    if (!background.isNull()) {
        QPalette palette = picPictures->palette();
        palette.setBrush(QPalette::Window,
                         QBrush(background.scaled(picPictures->size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation)));
        picPictures->setPalette(palette);
    }
    picPictures->show();
}

void frmMain::picImage_Click() {
    auto* window = new frmPicture(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(lblName->text());
    window->setPalette(palette());
    if (const QScreen* s = screen())
        window->setGeometry(s->geometry());
    window->ShowPicture(SelectedFilePath);
    window->show();
}
