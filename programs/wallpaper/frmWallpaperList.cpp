#include "platform/services/PictureFile.h"
#include "programs/wallpaper/frmWallpaper.h"
#include "programs/wallpaper/frmWallpaperSetup.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/WallpaperList.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmPicture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>

namespace {

// The box the window previews every picture in, in twips.
constexpr double kPreviewBox = 2750;

} // namespace

QSizeF FitPreviewSize(QSizeF picture, QSizeF box) {
    // The box first shrinks to a smaller picture's sides.
    QSizeF fitted(std::min(box.width(), picture.width()), std::min(box.height(), picture.height()));
    const double ratio = picture.width() / picture.height();
    if (fitted.width() / fitted.height() > ratio)
        fitted.setWidth(ratio * fitted.height());
    else
        fitted.setHeight(fitted.width() / ratio);
    return fitted;
}

void frmWallpaper::Form_Load() {
    SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
    showFolder(QDir::currentPath());
    LoadWallpaperList();
}

void frmWallpaper::closeEvent(QCloseEvent* event) {
    // The window stays with the edited list until it can be saved.
    if (!SaveWallpaperList()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

QStringList frmWallpaper::listEntries() const {
    QStringList entries;
    entries.reserve(lstAuto->count());
    for (int row = 0; row < lstAuto->count(); ++row)
        entries << lstAuto->item(row)->text();
    return entries;
}

int frmWallpaper::listedRow(const QString& path) const {
    for (int row = 0; row < lstAuto->count(); ++row)
        if (lstAuto->item(row)->text() == path)
            return row;
    return -1;
}

void frmWallpaper::appendEntry(const QString& path) {
    lstAuto->addItem(path);
}

void frmWallpaper::selectEntry(int row) {
    lstAuto->setCurrentRow(row);
}

void frmWallpaper::showCount() {
    lblFiles->setText(QString::number(lstAuto->count()));
}

// ---- the list file ----

void frmWallpaper::LoadWallpaperList() {
    const QString current = ReadSetting(QStringLiteral("WallpaperCurrent"), QString());
    lstAuto->clear();
    WallpaperListFile = WallpaperListPath();
    int currentRow = -1;
    QStringList present;
    for (const QString& entry : ReadWallpaperList(WallpaperListFile)) {
        if (!WallpaperPictureExists(entry))
            continue; // a deleted picture or an absent drive drops out of the list
        if (entry == current)
            currentRow = int(present.size());
        present << entry;
    }
    lstAuto->addItems(present);
    if (!present.isEmpty())
        selectEntry(std::max(currentRow, 0));
    showCount();
    cmdCurrent->setText(current);
    if (WallpaperPictureExists(current) && currentRow < 0) {
        SelectedPicture = current;
        preview(current);
    }
}

bool frmWallpaper::SaveWallpaperList() {
    std::optional<FileWriteFailure> failure;
    if (WriteWallpaperList(WallpaperListFile, listEntries(), &failure))
        return true;
    MsgBox(failure->message(QStringLiteral("The wallpaper list could not be saved to %1: %2")) +
               QStringLiteral(" The list saved before is kept."),
           vbExclamation);
    return false;
}

// ---- the preview ----

void frmWallpaper::clearPreview() {
    picImage->clear();
    HeldPicture.clear();
}

void frmWallpaper::preview(const QString& path) {
    const ScreenBox box = screenBoxOf(picImage);
    ShowPreviewPicture(path, box.left, box.top, kPreviewBox, kPreviewBox);
    SizePic();
}

void frmWallpaper::ShowPreviewPicture(const QString& path, double left, double top, double width,
                                      double height) {
    previewBox_ = {width < 0 ? 10 : width, height - 40 < 0 ? 10 : height - 40};
    placeInTwips(picImage, left, top, previewBox_.width(), previewBox_.height());
    clearPreview();
    if (!path.contains(QLatin1Char('*')) && WallpaperPictureExists(path))
        FitPreviewPicture(path);
}

void frmWallpaper::FitPreviewPicture(const QString& path) {
    PictureReader reader(WallpaperPicturePath(path));
    QSize full = reader.size();
    QImage whole;
    if (!full.isValid()) { // a format that tells its size only by reading it all
        whole = reader.read();
        full = whole.size();
    }
    if (full.isEmpty())
        return;
    const QSizeF fitted =
        FitPreviewSize({pixelsToTwips(full.width()), pixelsToTwips(full.height())}, previewBox_);
    const QSize shown(std::max(1, twipsToPixels(fitted.width())),
                      std::max(1, twipsToPixels(fitted.height())));
    // A photograph is read at the preview's size (a JPEG decodes at that
    // scale, far faster than whole); the set command reads it whole.
    QImage picture;
    if (whole.isNull()) {
        reader.setScaledSize(shown);
        picture = reader.read();
    } else {
        picture = whole.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (picture.isNull())
        return; // not a picture after all: nothing held, nothing to set
    HeldPicture = path;
    picImage->setPixmap(QPixmap::fromImage(picture));
    picImage->resize(shown);
}

void frmWallpaper::picImage_Click() {
    auto* window = new frmPicture(this, PictureSizeRule::LimitInTwips(8000));
    window->setObjectName(QStringLiteral("frmLargerPicture"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(SelectedPicture);
    window->ShowPicture(SelectedPicture);
    window->show();
}

// ---- editing the list ----

void frmWallpaper::cmdAdd_Click() {
    if (File1->currentRow() < 0)
        return;
    const QString path = File1Path(File1->currentRow());
    if (listedRow(path) >= 0)
        return;
    appendEntry(path);
    showCount();
}

void frmWallpaper::cmdAll_Click() {
    if (MsgBox(QStringLiteral("Add all files to the List?"), vbYesNo | vbQuestion) != vbYes)
        return;
    const QStringList listed = listEntries();
    QSet<QString> known(listed.begin(), listed.end());
    QStringList added;
    for (int row = 0; row < File1->count(); ++row) {
        const QString path = File1Path(row);
        if (!known.contains(path)) {
            known.insert(path);
            added << path;
        }
    }
    lstAuto->addItems(added);
    showCount();
}

void frmWallpaper::cmdRemove_Click() {
    const int row = lstAuto->currentRow();
    if (row < 0)
        return;
    {
        // The entry that takes the removed one's place is selected below, once.
        const QSignalBlocker quiet(lstAuto);
        delete lstAuto->takeItem(row);
        lstAuto->setCurrentRow(-1);
    }
    showCount();
    if (lstAuto->count() > 0)
        selectEntry(std::min(row, lstAuto->count() - 1));
}

void frmWallpaper::cmdRemoveAll_Click() {
    if (MsgBox(QStringLiteral("Remove all files from the List?"), vbYesNo | vbQuestion) != vbYes)
        return;
    lstAuto->clear();
    lblFiles->setText(QStringLiteral("0"));
}

// ---- selecting ----

void frmWallpaper::lstAuto_Click() {
    clearPreview();
    SelectedPicture = lstAuto->currentItem()->text();
    preview(SelectedPicture);
    showFolder(QFileInfo(SelectedPicture).path());
}

void frmWallpaper::cmdRandom_Click() {
    if (lstAuto->count() == 0)
        return;
    const int row = int(QRandomGenerator::global()->bounded(lstAuto->count()));
    SelectedPicture = lstAuto->item(row)->text();
    if (row == lstAuto->currentRow())
        lstAuto_Click(); // selecting the selected entry again still shows it
    else
        selectEntry(row);
}

void frmWallpaper::cmdCurrent_Click() {
    const QString current = cmdCurrent->text();
    if (!WallpaperPictureExists(current))
        return;
    SelectedPicture = current;
    const int row = listedRow(current);
    if (row == lstAuto->currentRow() && row >= 0) {
        lstAuto_Click(); // selecting the selected entry again still shows it
        return;
    }
    if (row >= 0) {
        selectEntry(row);
        return;
    }
    clearPreview();
    preview(current);
    appendEntry(current);
    showCount();
}

// ---- the wallpaper ----

void frmWallpaper::cmdSetWallpaper_Click() {
    if (HeldPicture.isEmpty())
        return;
    const WallpaperOutcome outcome = SetDesktopWallpaper(LoadWallpaperPicture(HeldPicture));
    if (!outcome.changed) {
        MsgBox(QStringLiteral("Error changing wallpaper\r\n\r\n") +
                   outcome.report.join(QStringLiteral("\r\n")),
               vbOKOnly);
        return;
    }
    // The key and the caption name the desktop's picture, so they change only with it.
    SettingsSaved(WriteSetting(QStringLiteral("WallpaperCurrent"), SelectedPicture), windowTitle());
    cmdCurrent->setText(SelectedPicture);
}

void frmWallpaper::Image1_Click() {
    const QString hub = findProgram(QStringLiteral("VelmoReminderPro"));
    if (!hub.isEmpty())
        LauncherSeam::get().startProgram(hub, {});
}

void frmWallpaper::mnuSetup_Click() {
    frmWallpaperSetup setup(this);
    setup.exec();
}
