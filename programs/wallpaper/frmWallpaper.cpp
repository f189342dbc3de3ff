/*
 * Builds the wallpaper changer's fixed-size window and handles the browsing for pictures. Choosing
 * a drive moves the folder tree, a new current folder fills the file list, and a chosen file
 * becomes the selected picture and is previewed. The folder is remembered together with the list,
 * because the list holds bare names and full paths are put together from both. Controls are placed
 * in twips first, and a second pass then derives widths and positions from the window's width.
 */
#include "programs/wallpaper/frmWallpaper.h"

#include "platform/forms/FolderList.h"
#include "platform/forms/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>

namespace {

// Colours are in Visual Basic's order, with blue in the high byte and red in the low one: 0xFF0000
// is blue and 0x000080 a dark red. Just the text colour of the palette copy is changed.
QPalette textColoured(QPalette palette, long vbColour) {
    palette.setColor(QPalette::WindowText, colorFromVb(vbColour));
    return palette;
}

// The window's design width in twips, which the layout divides.
constexpr double kWindowWidth = 8940;

QGroupBox* frame(QWidget* parent, const char* caption) {
    auto* box = new QGroupBox(QLatin1String(caption), parent);
    box->setPalette(textColoured(box->palette(), 0xFF0000));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const char* tip = nullptr) {
    auto* command = new QPushButton(caption, parent);
    command->setObjectName(QLatin1String(name));
    if (tip)
        command->setToolTip(QLatin1String(tip));
    return command;
}

QLabel* label(QWidget* parent, const char* name, const char* caption) {
    auto* text = new QLabel(QLatin1String(caption), parent);
    text->setObjectName(QLatin1String(name));
    return text;
}

// The program's logo: its name on the suite's dark red.
QPixmap logo(QSize size) {
    QPixmap picture(size);
    // The transparent ground lets the window show through at the rounded corners. The shape is
    // drawn one pixel inside the edge, which leaves room for its smoothed outline.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colorFromVb(0x000080));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(picture.rect().adjusted(1, 1, -1, -1), 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Velmo"));
    return picture;
}

} // namespace

frmWallpaper::frmWallpaper(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmWallpaper"));
    setWindowTitle(QStringLiteral("Velmo Wallpaper Changer"));
    auto* page = new QWidget(this);
    setCentralWidget(page);
    // The page sets the size of everything: 8850 by 6420 twips, or 590 by 428 pixels at 15 twips
    // to the pixel. The size constraint below makes the window follow it and keeps the user from
    // resizing it.
    page->setFixedSize(twipsToPixels(kWindowWidth - 90), twipsToPixels(6420));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    mnuSetup = menuBar()->addAction(QStringLiteral("Setup"));
    mnuSetup->setObjectName(QStringLiteral("mnuSetup"));
    connect(mnuSetup, &QAction::triggered, this, &frmWallpaper::mnuSetup_Click);

    buildBrowser(page);
    buildList(page);
    // Comes after both build steps, as it reads the boxes of controls from each.
    Form_Resize();
}

void frmWallpaper::buildBrowser(QWidget* page) {
    fraDrive = frame(page, "Select Drive");
    placeInTwips(fraDrive, 60, 0, 2950, 600);
    // A child of the page and not of the frame, so it is placed in the page's coordinates. It is
    // created after the frame and is therefore stacked above it.
    Drive1 = new QComboBox(page);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    placeInTwips(Drive1, 150, 220, 2770, 315);
    fillDriveList(Drive1);
    // Sent for a user's choice; when showFolder sets the drive's text, Drive1_Change does not run.
    connect(Drive1, &QComboBox::activated, this, &frmWallpaper::Drive1_Change);

    lblInfo =
        label(page, "lblInfo",
              "Please Note: In order for the auto wallpaper to work the file MUST reside on "
              "your hard disk.  We suggest that you only select horizontal pictures otherwise "
              "they may appear distorted when applied.");
    lblInfo->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    lblInfo->setWordWrap(true);
    placeInTwips(lblInfo, 3100, 30, 5640, 600);

    fraPath = frame(page, "Select Path");
    placeInTwips(fraPath, 60, 660, 2950, 2760);
    Dir1 = new QTreeView(fraPath);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    // The changer stays open all day: a folder is read as its branch opens,
    // and not watched, so whatever other programs do in the folders around
    // costs the idle window nothing.
    folders_ = showFoldersOnly(Dir1, FolderChanges::Unwatched);
    placeInTwips(Dir1, 50, 240, 2850, 2440);
    // The folders load in the background; the chosen one shows once its
    // branch has, and again once the branch's rows are sorted.
    const auto showChosen = [this] { Dir1->scrollTo(Dir1->currentIndex()); };
    connect(folders_, &QFileSystemModel::directoryLoaded, Dir1, showChosen);
    connect(folders_, &QAbstractItemModel::layoutChanged, Dir1, showChosen);
    // The tree gets its selection model along with its folder model, so this connection has to
    // follow showFoldersOnly. It reacts to clicks as well as to setCurrentIndex, which is how
    // Drive1_Change and showFolder get the file list filled.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { Dir1_Change(folders_->filePath(index)); });

    fraFile = frame(page, "Select File For Wallpaper");
    placeInTwips(fraFile, 3060, 660, 2950, 2760);
    File1 = new QListWidget(fraFile);
    File1->setObjectName(QStringLiteral("File1"));
    placeInTwips(File1, 50, 240, 2850, 1960);
    // The row is -1 when no file is current, and File1Path has no item to read then.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click();
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmWallpaper::cmdAdd_Click);
    cmdAll = button(fraFile, "cmdAll", QStringLiteral("Select All"));
    placeInTwips(cmdAll, 50, 2290, 1380, 375);
    connect(cmdAll, &QPushButton::clicked, this, &frmWallpaper::cmdAll_Click);
    cmdAdd =
        button(fraFile, "cmdAdd", QStringLiteral(">>>"), " Add the selected file to the list ");
    placeInTwips(cmdAdd, 1520, 2290, 1380, 375);
    connect(cmdAdd, &QPushButton::clicked, this, &frmWallpaper::cmdAdd_Click);

    picImage = new QLabel(page);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setToolTip(QStringLiteral("Click to Enlarge "));
    picImage->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so eventFilter watches for the mouse release. The logo is
    // handled in the same way.
    picImage->installEventFilter(this);
    placeInTwips(picImage, 6060, 660, 2750, 2710);
}

void frmWallpaper::buildList(QWidget* page) {
    Label3 = label(page, "Label3", "Current Wallpaper File:");
    placeInTwips(Label3, 60, 3530, 1800, 255);
    cmdCurrent = button(page, "cmdCurrent", QString());
    cmdCurrent->setFont(QFont(QStringLiteral("Arial"), 8));
    placeInTwips(cmdCurrent, 1900, 3480, 6840, 330);
    connect(cmdCurrent, &QPushButton::clicked, this, &frmWallpaper::cmdCurrent_Click);

    fraList = frame(page, " Automatic Display File List ");
    placeInTwips(fraList, 60, 3900, 8740, 2460);
    lstAuto = new QListWidget(fraList);
    lstAuto->setObjectName(QStringLiteral("lstAuto"));
    placeInTwips(lstAuto, 75, 240, 8590, 1590);
    // Lets eventFilter take the Delete key as a shortcut for the remove button.
    lstAuto->installEventFilter(this);
    connect(lstAuto, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstAuto_Click();
    });
    Label1 = label(fraList, "Label1", "Files Selected for auto display:");
    Label1->setPalette(textColoured(Label1->palette(), 0)); // the frame's caption alone is blue
    placeInTwips(Label1, 120, 1990, 2600, 255);
    lblFiles = label(fraList, "lblFiles", "0");
    lblFiles->setPalette(textColoured(lblFiles->palette(), 0x000080));
    placeInTwips(lblFiles, 2740, 1990, 500, 255);
    Image1 = new QLabel(fraList);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeInTwips(Image1, 3300, 1890, 900, 450);
    // The logo is drawn at the label's size, so the label has to be placed first.
    Image1->setPixmap(logo(Image1->size()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    cmdRemoveAll = button(fraList, "cmdRemoveAll", QStringLiteral("Remove All"));
    placeInTwips(cmdRemoveAll, 4300, 1930, 1000, 375);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &frmWallpaper::cmdRemoveAll_Click);
    cmdRemove = button(fraList, "cmdRemove", QStringLiteral("<<<"),
                       " Remove the selected file from the list ");
    placeInTwips(cmdRemove, 5350, 1930, 700, 375);
    connect(cmdRemove, &QPushButton::clicked, this, &frmWallpaper::cmdRemove_Click);
    cmdRandom = button(fraList, "cmdRandom", QStringLiteral("Random"));
    placeInTwips(cmdRandom, 6100, 1930, 780, 375);
    connect(cmdRandom, &QPushButton::clicked, this, &frmWallpaper::cmdRandom_Click);
    cmdSetWallpaper = button(fraList, "cmdSetWallpaper", QStringLiteral("Set As &WallPaper"));
    placeInTwips(cmdSetWallpaper, 6940, 1930, 1700, 375);
    connect(cmdSetWallpaper, &QPushButton::clicked, this, &frmWallpaper::cmdSetWallpaper_Click);
}

// The window's size is fixed, so this runs once, as it is first shown.
void frmWallpaper::Form_Resize() {
    ScreenBox list = screenBoxOf(fraList);
    list.width = kWindowWidth - 200;
    placeScreenBox(fraList, list);
    ScreenBox entries = screenBoxOf(lstAuto);
    entries.width = list.width - 150;
    placeScreenBox(lstAuto, entries);
    ScreenBox set = screenBoxOf(cmdSetWallpaper);
    set.left = list.width - 100 - set.width;
    placeScreenBox(cmdSetWallpaper, set);

    for (QWidget* control : {static_cast<QWidget*>(cmdCurrent), static_cast<QWidget*>(lblInfo)}) {
        ScreenBox box = screenBoxOf(control);
        // Stretches each control to the same right edge from wherever it starts: cmdCurrent at
        // 1900 becomes 6840 wide, and lblInfo at 3100 becomes 5640.
        box.width = kWindowWidth - 200 - box.left;
        placeScreenBox(control, box);
    }

    ScreenBox path = screenBoxOf(fraPath);
    ScreenBox file = screenBoxOf(fraFile);
    // The two frames share a width of about 2950 twips, with a gap of 50 between them. The folder
    // frame also takes its height from the file frame.
    path.width = file.width = kWindowWidth * 0.33;
    file.left = path.left + path.width + 50;
    path.height = file.height;
    placeScreenBox(fraPath, path);
    placeScreenBox(fraFile, file);
    // Tree and file list sit inside their frames with a margin of 50 on both sides, so this needs
    // the frame widths just worked out.
    for (const auto& [control, width] : {std::pair{static_cast<QWidget*>(Dir1), path.width},
                                         std::pair{static_cast<QWidget*>(File1), file.width}}) {
        ScreenBox box = screenBoxOf(control);
        box.left = 50;
        box.width = width - 50 - box.left;
        placeScreenBox(control, box);
    }
    // Last, because the preview is centred on the space that the placed file frame leaves free.
    SizePic();
}

void frmWallpaper::SizePic() {
    const ScreenBox file = screenBoxOf(fraFile);
    const double right = file.left + file.width;
    ScreenBox preview = screenBoxOf(picImage);
    // Centres the preview between the file frame and the right margin. With the frame ending at
    // 6010, the space up to 8865 is 2855 wide; a picture box of 2750 then starts at 6010 + 1427.5
    // - 1375 = 6062.5.
    preview.left = right + (kWindowWidth - 75 - right) / 2 - preview.width / 2;
    placeScreenBox(picImage, preview);
}

// Serves the two clickable labels and the list of chosen files. Mouse releases are passed on after
// they are handled, while the Delete key is used up here so that the list does not act on it as
// well.
bool frmWallpaper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == picImage)
            picImage_Click();
        else if (watched == Image1)
            Image1_Click();
    } else if (watched == lstAuto && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmdRemove_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- browsing ----

void frmWallpaper::Drive1_Change() {
    const QString root = Drive1->currentText();
    // A drive that cannot be read, such as one without a disk, leaves the tree and the file list
    // where they were.
    if (!QDir(root).isReadable())
        return;
    const QModelIndex index = folders_->index(root);
    if (index.isValid())
        Dir1->setCurrentIndex(index);
}

// Makes a folder the current one and lists its pictures. An unreadable folder changes nothing, so
// the list and folder_ keep belonging together.
void frmWallpaper::Dir1_Change(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.isReadable())
        return;
    folder_ = folder;
    // The working directory of the whole process moves too, so relative file names now resolve in
    // this folder.
    QDir::setCurrent(folder);
    const QStringList files =
        RegularFileNames(dir,
                         {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                          QStringLiteral("*.tif")},
                         QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Clearing and refilling would otherwise report row changes and could start a preview before
    // the user has picked a file.
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(files);
}

QString frmWallpaper::Dir1Path() const {
    return folder_;
}

// The row has to be one that exists, since the item is read without a test. In "/home/pictures"
// the name "a.jpg" gives "/home/pictures/a.jpg"; in "/" it gives "/a.jpg" and not "//a.jpg".
QString frmWallpaper::File1Path(int row) const {
    const QString name = File1->item(row)->text();
    // The root folder already ends in its separator.
    const QString separator = folder_.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return folder_ + separator + name;
}

// Brings drive list and tree to a given folder. Making it current in the tree runs Dir1_Change,
// which fills the file list. The scroll is repeated later by the tree's own connections, as its
// branches load and are sorted.
void frmWallpaper::showFolder(const QString& folder) {
    Drive1->setCurrentText(volumeRootOf(folder));
    const QModelIndex index = folders_->index(folder);
    if (index.isValid()) {
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
}

// Clears the old preview before the new picture is loaded. It relies on a current row, which the
// connection in buildBrowser has checked.
void frmWallpaper::File1_Click() {
    clearPreview();
    SelectedPicture = File1Path(File1->currentRow());
    preview(SelectedPicture);
}
