/*
 * Lets the user choose a folder, tick picture files in it and copy the ticked ones' paths into the
 * album. The start folder, the drive list and the folder tree all lead to setFolder, which keeps
 * folder_, the tree's highlight, the drive shown and the file list in step. List rows hold bare
 * file names, so preview, viewer and import rebuild full paths from folder_ through fullPath. The
 * ticks live in the list items themselves and are read when the user applies the selection.
 */
#include "shared/pictures/frmImportAllPics.h"

#include "platform/forms/FolderList.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "shared/library/FileSearch.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

namespace {

const QString kLastFolder = QStringLiteral("LastFolder");

} // namespace

frmImportAllPics::frmImportAllPics(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmImportAllPics"));
    setWindowTitle(QStringLiteral("Import Pictures from an Entire Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(8970), twipsToPixels(5865));

    drvList = new QComboBox(this);
    drvList->addItems(VolumeSeam::get().allVolumes());
    placeInTwips(drvList, 0, 30, 4845, 315);
    dirList = new QTreeView(this);
    folders_ = showFoldersOnly(dirList);
    placeInTwips(dirList, 0, 390, 4875, 3015);
    lstfiles = new QListWidget(this);
    placeInTwips(lstfiles, 4920, 0, 4005, 3405);

    auto* SSPanel1 = new QFrame(this);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    placeInTwips(SSPanel1, 60, 3420, 4815, 2415);
    lblInfo = new QLabel(SSPanel1);
    lblInfo->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    lblInfo->setWordWrap(true);
    placeInTwips(lblInfo, 210, 30, 4245, 2355);
    lblInfo->setText(
        QStringLiteral("Simply locate the folder where the pictures reside and double click. "
                       "The picture files will be listed in the list box. Only those pictures "
                       "which are checked will be imported into the picture album.\r\n"
                       "PLEASE NOTE:- Pictures selected MUST reside on a hard drive so they can "
                       "be accessed. Pictures located on the CD or DVD drives MUST be copied to "
                       "the hard disk drive before importing."));

    const RecordPicture pair = AddRecordPicture(this);
    picImage = pair.picImage;
    picHidden = pair.picHidden;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setAutoFillBackground(true);
    QPalette grey = picImage->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picImage->setPalette(grey);
    placeInTwips(picImage, 5370, 3750, 2265, 1785);
    picImage->installEventFilter(this);

    chkSelect = new QCheckBox(QStringLiteral("Select/Un-Select"), this);
    placeInTwips(chkSelect, 5610, 3420, 1845, 255);
    lblImported = new QLabel(this);
    lblImported->setToolTip(
        QStringLiteral(" The number of pictures imported excluding current ones "));
    placeInTwips(lblImported, 5190, 5610, 2865, 225);
    lblImported->hide();
    cmdApply = new QPushButton(QStringLiteral("Apply "), this);
    cmdApply->setToolTip(QStringLiteral(" Apply this picture selection "));
    placeInTwips(cmdApply, 8070, 4530, 765, 750);

    // A drive that cannot be read puts the drive list back on the folder's drive.
    connect(drvList, &QComboBox::textActivated, this, [this](const QString& root) {
        // textActivated is sent for a user's choice and not for setCurrentIndex, so
        // showDriveOfFolder can correct the drive list without coming back here.
        if (QDir(root).isReadable())
            setFolder(root);
        else
            showDriveOfFolder();
    });
    // Highlighting a folder opens nothing; a double click (or Enter) does, and
    // so does leaving the folder list (eventFilter).
    for (auto opened : {&QTreeView::activated, &QTreeView::doubleClicked})
        connect(dirList, opened, this,
                [this](const QModelIndex& index) { setFolder(folders_->filePath(index)); });
    dirList->installEventFilter(this);
    // The preview follows every key and mouse button released in the list.
    lstfiles->installEventFilter(this);
    // Mouse events of a list widget arrive at its viewport while key events arrive at the widget
    // itself, so the filter has to sit on both.
    lstfiles->viewport()->installEventFilter(this);
    // clicked, unlike toggled, is not sent by setChecked, so setFolder can clear this box without
    // running chkSelect_Click.
    connect(chkSelect, &QCheckBox::clicked, this, &frmImportAllPics::chkSelect_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmImportAllPics::cmdApply_Click);

    const QString last =
        ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), kLastFolder, QString());
    // This call comes last because setFolder touches the tree, its model, both lists, the check
    // box and the count label. A remembered folder that is empty or no longer exists gives way to
    // the home folder.
    setFolder(!last.isEmpty() && QDir(last).exists() ? last : QDir::homePath());
}

void frmImportAllPics::setFolder(const QString& path) {
    // One user action can ask for the same folder more than once, for example a double click and
    // then the tree losing focus. Returning here keeps the ticks already set, which a refill of
    // the list would clear.
    if (path == folder_)
        return;
    // Stored before showDriveOfFolder runs, since that method reads folder_ to find the drive.
    folder_ = path;
    dirList->setCurrentIndex(folders_->index(path));
    showDriveOfFolder();
    lstfiles->clear();
    QFileInfoList files;
    for (const char* pattern : {"*.jpg", "*.bmp"})
        files += FilesMatching(QDir(path), QLatin1String(pattern), QDir::Files);
    QStringList names;
    for (const QFileInfo& file : files)
        names << file.fileName();
    // The files were gathered one pattern after the other; sorting merges them, so b.jpg and a.bmp
    // are listed as a.bmp, b.jpg.
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names) {
        // Passing the list to the constructor appends the item and makes the list its owner, so
        // clear() also deletes it.
        auto* item = new QListWidgetItem(name, lstfiles);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    chkSelect->setChecked(false);
    lblImported->hide();
}

void frmImportAllPics::showDriveOfFolder() {
    // The drive is the volume whose root is the longest start of the folder's path.
    int best = -1;
    for (int i = 0; i < drvList->count(); ++i) {
        const QString root = QDir(drvList->itemText(i)).absolutePath();
        // With the roots / and /media/usb, the folder /media/usb/pics fits both and the longer
        // root wins. The added slash stops /media/usb from claiming /media/usb2, and / has a test
        // of its own because a second slash after it would match no normal path.
        const bool holds = folder_ == root || root == u"/" || folder_.startsWith(root + u'/');
        if (holds &&
            (best < 0 || root.size() > QDir(drvList->itemText(best)).absolutePath().size()))
            best = i;
    }
    // If no root holds the folder, best is still -1 and the drive list is left without a
    // selection.
    drvList->setCurrentIndex(best);
}

QString frmImportAllPics::fullPath(int row) const {
    // item() gives null for a row outside the list, including the -1 of a list without a current
    // row. Callers take the resulting empty path as no entry.
    const QListWidgetItem* item = lstfiles->item(row);
    return item ? QDir(folder_).filePath(item->text()) : QString();
}

void frmImportAllPics::chkSelect_Click() {
    const Qt::CheckState state = chkSelect->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lstfiles->count(); ++i)
        lstfiles->item(i)->setCheckState(state);
    if (lstfiles->count() > 0) {
        const QSignalBlocker noPreview(lstfiles);
        // Making the first row current does not refresh the preview, which follows key and mouse
        // releases in the list.
        lstfiles->setCurrentRow(0);
    }
}

void frmImportAllPics::PreviewImportFile() {
    QString path = fullPath(lstfiles->currentRow());
    if (path.isEmpty())
        return; // no current entry: nothing to show
    ShowRecordPicture(this, path, 5370, 3710, 2350, 1900);
}

void frmImportAllPics::picImage_Click() {
    const QString path = fullPath(lstfiles->currentRow());
    if (!path.isEmpty())
        ShowPictureViewer(path);
}

bool frmImportAllPics::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picImage && type == QEvent::MouseButtonRelease)
        picImage_Click();
    // Leaving the tree opens the folder highlighted in it; if that folder is already open,
    // setFolder returns at once.
    if (watched == dirList && type == QEvent::FocusOut && dirList->currentIndex().isValid())
        setFolder(folders_->filePath(dirList->currentIndex()));
    if ((watched == lstfiles && type == QEvent::KeyRelease) ||
        (watched == lstfiles->viewport() && type == QEvent::MouseButtonRelease))
        PreviewImportFile(); // the press before it has made its entry current
    // The events are watched and not consumed, so the widgets still react to them as usual.
    return QDialog::eventFilter(watched, event);
}

void frmImportAllPics::cmdApply_Click() {
    const int answer = MsgBox(QStringLiteral("This will add all of the selected pictures into "
                                             "the current picture album.\r\nContinue Yes or No?"),
                              vbYesNo | vbCritical, QStringLiteral("Add selected picture files?"));
    if (answer != vbYes)
        return;
    QStringList checked;
    // Paths are collected in row order, which is the sorted order of the names.
    for (int i = 0; i < lstfiles->count(); ++i) {
        if (lstfiles->item(i)->checkState() == Qt::Checked)
            checked << fullPath(i);
    }
    // The number shown is the one AddPicturesToAlbum returns, not the number of ticks. It stays
    // visible until another folder is opened.
    const int imported = AddPicturesToAlbum(checked);
    lblImported->setText(QStringLiteral("Imported :- ") + QString::number(imported));
    lblImported->show();
}

void frmImportAllPics::done(int result) {
    // Accepting, rejecting and closing the dialog all pass through done, so the folder is stored
    // whichever way the user leaves.
    QString folder = folder_;
    // The folder is only remembered for next time: a refusal is told once.
    TellSettingFailureOnce(
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), kLastFolder, folder),
        windowTitle());
    QDialog::done(result);
}
