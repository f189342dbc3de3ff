/*
 * Drives a dialog that picks, previews, finds and copies a picture or sound file, and plays a
 * record's album as slides. Browse and the drive search write the path labels, and chosenFile_ too
 * for a picture. Apply takes the selected-path label as the result, while closing runs through
 * reject, which restores the caller's file if no picture was chosen. Geometry is kept in twips;
 * layoutForm recomputes it on show and resize, then redraws the preview or the current slide,
 * depending on whether panSlide is visible. GetSlideShowFiles must fill the slide lists before
 * ShowSlide, the timer or the slide buttons use them.
 */
#include "shared/pictures/frmDataPath.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/FileSearch.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/DataPathModes.h"
#include "shared/pictures/PictureAlbum.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

QString SelectedFilePath;

namespace {

// Used when the settings hold no readable number for FileBackColour.
constexpr long kDesignBackColour = 0xE0E0E0;
constexpr double kButtonWidth = 1095;
constexpr double kButtonHeight = 700;
constexpr int kSlideListSize = 5001;  // entries 1 to 5000; entry 0 unused
constexpr double kPicturesTop = 1400; // under "Selected Path" (top 1000, 330 high)

// Image editors of the desktop, tried in this order.
const QStringList kImageEditors = {"pinta", "kolourpaint", "mtpaint", "gimp", "krita"};

double widthOf(const QWidget* w) {
    return pixelsToTwips(w->width());
}
double heightOf(const QWidget* w) {
    return pixelsToTwips(w->height());
}

// The caller chooses how strictly case counts: the constructor compares exactly, GetTipInfo
// ignores case.
bool isDefaultPicture(const QString& path, Qt::CaseSensitivity cs) {
    return path.compare(programFile(QStringLiteral("DefaultS.jpg")), cs) == 0 ||
           path.compare(programFile(QStringLiteral("DefaultL.jpg")), cs) == 0;
}

// Judges by the last three characters alone and does not touch the disk, so callers test for the
// file themselves. "a.jpg" gives JPG and passes; "a.jpeg" gives PEG and does not.
bool isShownPicture(const QString& path) {
    const QString extension = path.right(3).toUpper();
    return extension == QLatin1String("BMP") || extension == QLatin1String("JPG") ||
           extension == QLatin1String("GIF");
}

// Accepts both separators, whichever comes last. With neither, lastIndexOf gives -1 twice, so the
// cut starts at 0 and the whole text comes back; cmdTransfer_Click relies on that to recognise a
// bare name. A trailing separator gives an empty name.
QString fileNameOf(const QString& path) {
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& text,
                           QStyle::StandardPixmap icon, const char* tip) {
    QToolButton* button = PictureButton(parent, text, icon, QString::fromLatin1(tip));
    button->setObjectName(QString::fromLatin1(name));
    button->resize(twipsToPixels(kButtonWidth), twipsToPixels(kButtonHeight));
    return button;
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

frmDataPath::frmDataPath(const QString& callerFile, QWidget* parent)
    : QDialog(parent), chosenFile_(callerFile), callerFile_(callerFile) {
    setObjectName(QStringLiteral("frmDataPath"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Select Picture or Sound File as appropriate"));
    // The dialog is still hidden, so Qt holds the resize event back until it is shown. layoutForm
    // therefore does not run before the widgets below exist.
    resize(twipsToPixels(8220), twipsToPixels(6060));
    setAutoFillBackground(true);

    panInfo1 = new QFrame(this);
    panInfo1->setFrameShape(QFrame::Panel);
    panInfo1->setFrameShadow(QFrame::Raised);
    SSPanel2 = new QLabel(panInfo1);
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->setFrameShadow(QFrame::Sunken);
    SSPanel2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
    SSPanel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeInTwips(SSPanel2, 60, 60, 1000, 465);

    lblTitle[0] = boldLabel(this, "lblTitle0", QStringLiteral("Current Path"));
    lblTitle[1] = boldLabel(this, "lblTitle1", QStringLiteral("Selected Path"));
    lblCurrentPath = boldLabel(this, "lblCurrentPath");
    lblSelectedPath = boldLabel(this, "lblSelectedPath");
    for (QLabel* label : {lblCurrentPath, lblSelectedPath})
        label->setWordWrap(true);
    placeInTwips(lblTitle[0], 100, 650, 1500, 300);
    placeInTwips(lblTitle[1], 100, 1000, 1500, 300);
    placeInTwips(lblCurrentPath, 1700, 650, 6000, 330);
    placeInTwips(lblSelectedPath, 1700, 1000, 6000, 330);

    const RecordPicture pair = AddRecordPicture(this);
    picImage = pair.picImage;
    picHidden = pair.picHidden;
    picImage->setCursor(Qt::PointingHandCursor);
    picImage->setToolTip(QStringLiteral(" Double Click to Edit "));
    picImage->setAutoFillBackground(true);
    // Below the two paths until a preview centres it.
    picImage->setTop(kPicturesTop);
    picImage->setFocusPolicy(Qt::ClickFocus);
    // Clicks on the picture reach picImage_Click through eventFilter, not through a signal. The
    // click focus set above is what lets a click produce the FocusIn event that refreshes the tool
    // tip.
    picImage->installEventFilter(this);

    txtCaption = new QPlainTextEdit(this);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));
    txtCaption->setReadOnly(true);
    txtCaption->setFrameShape(QFrame::NoFrame);
    txtCaption->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    txtCaption->hide();

    cmdTransfer = pictureButton(this, "cmdTransfer", QStringLiteral("Transfer"),
                                QStyle::SP_FileDialogNewFolder,
                                " Transfer picture to Velmo Reference Folder ");
    cmdInfo =
        pictureButton(this, "cmdInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
                      " Displays relevant information on this module ");
    cmdAutoSearch =
        pictureButton(this, "cmdAutoSearch", QStringLiteral("Find"), QStyle::SP_DriveHDIcon, "");
    cmdSearch = pictureButton(this, "cmdSearch", QStringLiteral("Browse"), QStyle::SP_DirOpenIcon,
                              " Search for a Picture ");
    cmdRemove = pictureButton(this, "cmdRemove", QStringLiteral("Remove"), QStyle::SP_TrashIcon,
                              "Remove this picture ");
    cmdApply = pictureButton(this, "cmdApply", QStringLiteral("Apply"),
                             QStyle::SP_DialogApplyButton, " Apply this picture selection ");
    cmdSound = pictureButton(this, "cmdSound", QStringLiteral("Play"), QStyle::SP_MediaPlay,
                             " Plays sound ");
    cmdSound->hide();

    fraAutoSearch = new QGroupBox(this);
    fraAutoSearch->setObjectName(QStringLiteral("fraAutoSearch"));
    fraAutoSearch->setToolTip(
        QStringLiteral(" Select a Start drive to speed up the picture search "));
    Label1 = new QLabel(QStringLiteral("Auto Search Start Drive"), fraAutoSearch);
    Drive1 = new QComboBox(fraAutoSearch);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // The list is filled once, here; a volume mounted while the dialog is open does not appear in
    // it.
    Drive1->addItems(VolumeSeam::get().allVolumes());
    placeInTwips(fraAutoSearch, 0, 0, 2600, kButtonHeight);
    placeInTwips(Label1, 60, 30, 2480, 240);
    placeInTwips(Drive1, 60, 300, 2480, 330);
    fraAutoSearch->hide();

    cmdColor = new QPushButton(this);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    cmdColor->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    placeInTwips(cmdColor, 0, 0, 375, 285);

    lblInfo = boldLabel(this, "lblInfo");
    lblInfo->hide();
    CommonDialog1 = new CommonDialog(this);

    panSlide = new QFrame(this);
    panSlide->setFrameShape(QFrame::Panel);
    panSlide->setFrameShadow(QFrame::Raised);
    placeInTwips(panSlide, 0, 0, 3705, 465);
    cmdNext = new QPushButton(QStringLiteral("\u25B6"), panSlide);
    cmdPrevious = new QPushButton(QStringLiteral("\u25C0"), panSlide);
    cmdAuto = new QPushButton(QStringLiteral("Stop"), panSlide);
    placeInTwips(cmdNext, 90, 45, 555, 375);
    placeInTwips(cmdPrevious, 660, 45, 555, 375);
    placeInTwips(cmdAuto, 1230, 45, 765, 375);
    cmdNext->setEnabled(false);
    cmdPrevious->setEnabled(false);
    lblNum = new QLabel(panSlide);
    placeInTwips(lblNum, 2760, 60, 885, 255);
    lblNum->setAlignment(Qt::AlignCenter);
    lblNum->setFrameShape(QFrame::Box);
    lblNum->setStyleSheet(QStringLiteral("background: white; color: blue; font-weight: bold"));
    panSlide->hide();
    Timer1 = new QTimer(this);
    // Agrees with the "5" preselected in cboDuration. That selection is made before the handler is
    // connected, so the two values must be kept equal by hand.
    Timer1->setInterval(5000);
    panDuration = new QFrame(this);
    panDuration->setObjectName(QStringLiteral("panDuration"));
    panDuration->setFrameShape(QFrame::Panel);
    panDuration->setFrameShadow(QFrame::Raised);
    placeInTwips(panDuration, 0, 0, 1500, 465);
    auto* durationLabel = new QLabel(QStringLiteral("Seconds"), panDuration);
    placeInTwips(durationLabel, 90, 90, 700, 285);
    cboDuration = new QComboBox(panDuration);
    cboDuration->setObjectName(QStringLiteral("cboDuration"));
    cboDuration->addItems(
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")});
    cboDuration->setCurrentText(QStringLiteral("5"));
    placeInTwips(cboDuration, 800, 60, 620, 345);
    panDuration->hide();
    // Seconds become milliseconds: "10" sets 10000. On a running timer, setInterval also restarts
    // the wait for the next slide.
    connect(cboDuration, &QComboBox::currentTextChanged, this,
            [this](const QString& seconds) { Timer1->setInterval(seconds.toInt() * 1000); });
    Picture1 = new PictureBox(this);
    Picture1->hide();

    connect(cmdSearch, &QToolButton::clicked, this, &frmDataPath::cmdSearch_Click);
    connect(cmdApply, &QToolButton::clicked, this, &frmDataPath::cmdApply_Click);
    connect(cmdRemove, &QToolButton::clicked, this, &frmDataPath::cmdRemove_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmDataPath::cmdInfo_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmDataPath::cmdColor_Click);
    connect(cmdTransfer, &QToolButton::clicked, this, &frmDataPath::cmdTransfer_Click);
    connect(cmdAutoSearch, &QToolButton::clicked, this, &frmDataPath::cmdAutoSearch_Click);
    connect(Timer1, &QTimer::timeout, this, &frmDataPath::Timer1_Timer);
    connect(cmdNext, &QPushButton::clicked, this, &frmDataPath::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmDataPath::cmdPrevious_Click);
    connect(cmdAuto, &QPushButton::clicked, this, &frmDataPath::cmdAuto_Click);

    // Load: the colour, then the caller's file.
    bool isNumber = false;
    const long colour = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                     QStringLiteral("FileBackColour"), QString())
                            .toLong(&isNumber);
    // Needs picImage and txtCaption, which setBackColour dereferences, so it has to stay below
    // their creation. An empty or non-decimal setting makes toLong report failure and selects the
    // default colour.
    setBackColour(isNumber ? colour : kDesignBackColour);
    // An empty path or a default picture is not something to apply or copy, so Apply is off,
    // Transfer hidden and the selected path blank. chosenFile_ keeps the default picture's path
    // all the same, and layoutForm still previews it.
    const bool realFile =
        !chosenFile_.isEmpty() && !isDefaultPicture(chosenFile_, Qt::CaseSensitive);
    if (realFile)
        lblSelectedPath->setText(chosenFile_);
    cmdApply->setEnabled(realFile);
    cmdTransfer->setVisible(realFile);
    Picture1->setLeft(100);
    Picture1->setTop(300);
    Picture1->setWidth(1500);
    Picture1->setHeight(1500);
}

// Changes the labels only, not chosenFile_ or the preview. The selected-path label still matters,
// because AllotPictures reads its result from there. A path of blanks becomes empty; any other
// path is kept untrimmed.
void frmDataPath::setCurrentFile(const QString& path) {
    const QString shown = path.trimmed().isEmpty() ? QString() : path;
    lblCurrentPath->setText(shown);
    lblSelectedPath->setText(shown);
}

void frmDataPath::setViewerMode(const QString& path) {
    lblCurrentPath->setText(path);
    // The title doubles as the key for dataPathModeInfo, so clearing it drops the mode as well as
    // the text.
    setWindowTitle(QString());
    lblInfo->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdApply, cmdSearch, cmdRemove, cmdTransfer,
                                                      cmdAutoSearch, picImage})
        w->setEnabled(false);
}

double frmDataPath::innerWidth() const {
    return pixelsToTwips(width());
}
double frmDataPath::innerHeight() const {
    return pixelsToTwips(height());
}

void frmDataPath::setBackColour(long colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromVb(colour));
    setPalette(p);
    picImage->setPalette(p);
    txtCaption->setPalette(p);
}

void frmDataPath::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutForm();
}

// Lays out again here because a child panel reports itself visible only once the dialog is being
// shown; a slide show prepared beforehand is recognised by layoutForm from then on.
void frmDataPath::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    layoutForm();
}

// Places everything from the present window size, then redraws what the picture box shows. It also
// sets captionTop_ and captionWidth_, which displayRule and ShowSlide need; both are 0 until the
// first run.
void frmDataPath::layoutForm() {
    const double w = innerWidth();
    const double h = innerHeight();
    picImage->hide();
    picImage->setWidth(w - 2000);
    // Uses the top as it stands now: 1400 before the first preview, giving 6060 - 1400 = 4660 at
    // the design height, and later the top that the last preview left.
    picImage->setHeight(h - picImage->Top());
    placeInTwips(panInfo1, 0, 0, w, 585);
    SSPanel2->resize(twipsToPixels(w - 60 - 500), SSPanel2->height());
    placeInTwips(cmdColor, w - 375, 0, 375, 285);
    // Stacks the buttons upward from the bottom edge, Apply lowest, 720 twips apart. At a height
    // of 6060 the Apply button's top is 6040 - 700 = 5340, Remove's 4620 and Browse's 3900. A
    // hidden button still keeps its place.
    double bottom = h - 20;
    for (QToolButton* button :
         {cmdApply, cmdRemove, cmdSearch, cmdAutoSearch, cmdInfo, cmdTransfer, cmdSound}) {
        placeInTwips(button, w - 20 - kButtonWidth, bottom - kButtonHeight, kButtonWidth,
                     kButtonHeight);
        bottom -= kButtonHeight + 20;
    }
    // Read after the loop, since the drive panel lines up with the Find button's new position.
    placeInTwips(fraAutoSearch, w - 20 - kButtonWidth - 20 - widthOf(fraAutoSearch),
                 pixelsToTwips(cmdAutoSearch->y()), widthOf(fraAutoSearch),
                 heightOf(fraAutoSearch));
    // Equal margins on both sides: at a width of 8220 and a left margin of 1700 the caption is
    // 4820 wide. With the starting caption height of 925, its top is 6060 - 925 - 600 = 4535.
    captionWidth_ = w - 2 * captionLeft_;
    captionTop_ = h - captionHeight_ - 600;
    placeInTwips(txtCaption, captionLeft_, captionTop_, captionWidth_, captionHeight_);
    placeInTwips(panSlide, (w - widthOf(panSlide)) / 2, captionTop_ + captionHeight_ + 20,
                 widthOf(panSlide), heightOf(panSlide));
    placeInTwips(panDuration, (w + widthOf(panSlide)) / 2 + 50, captionTop_ + captionHeight_ + 20,
                 widthOf(panDuration), heightOf(panDuration));
    placeInTwips(lblInfo, 100, h - 250, w - 2000, 240);
    for (QLabel* label : {lblCurrentPath, lblSelectedPath})
        label->resize(twipsToPixels(w - 1700 - 50 - kButtonWidth), label->height());
    picImage->show();
    // During a slide show the picture box belongs to ShowSlide. Returning here keeps the
    // single-file preview and its tool tip from replacing the slide.
    if (panSlide->isVisible()) {
        if (SlideCount > 0) // an empty show keeps its "NO PICTURES TO VIEW"
            ShowSlide();
        return;
    }
    if (!chosenFile_.isEmpty())
        displayRule();
    GetTipInfo();
}

// Loads chosenFile_ into the given box, then centres it. The order matters, because centrePicture
// works from the picture box's size after loading. Fractions of a twip are cut off.
void frmDataPath::showPicture(double left, double top, double width, double height) {
    ShowRecordPicture(this, chosenFile_, int(left), int(top), int(width), int(height));
    centrePicture();
}

// The normal preview area: caption width, from 300 down to about the caption's top. It depends on
// the caption fields, so a changed caption also changes the preview size.
void frmDataPath::displayRule() {
    showPicture(captionLeft_, 300, captionWidth_, captionTop_ - 270);
}

// Aims a button's width left of the middle, to keep clear of the button column, and 500 twips
// below it. In a window of 8220 by 6060, a picture of 4000 by 3000 gets left 4110 - 2000 - 1095 =
// 1015 and top 3030 - 1500 + 500 = 2030.
void frmDataPath::centrePicture() {
    picImage->setLeft(innerWidth() / 2 - picImage->Width() / 2 - widthOf(cmdInfo));
    picImage->setTop(innerHeight() / 2 - picImage->Height() / 2 + 500);
}

// With no file chosen, tool tip and enabled state stay as they were. For a default picture the box
// is disabled, which eventFilter reads as "do not open the editor".
void frmDataPath::GetTipInfo() {
    if (chosenFile_.isEmpty())
        return;
    if (isDefaultPicture(chosenFile_, Qt::CaseInsensitive)) {
        picImage->setToolTip(QString());
        picImage->setEnabled(false);
        return;
    }
    picImage->setToolTip(QStringLiteral(" CLICK TO EDIT ") + chosenFile_ + ' ');
    picImage->setEnabled(true);
}

bool frmDataPath::eventFilter(QObject* watched, QEvent* event) {
    // Nothing opens an editor while slides are shown. The filter sees events before the picture
    // box does, so it has to test isEnabled itself. Events are passed on in either case, so the
    // box still handles them.
    if (watched == picImage && !panSlide->isVisible()) {
        if (event->type() == QEvent::MouseButtonRelease && picImage->isEnabled())
            picImage_Click();
        else if (event->type() == QEvent::FocusIn)
            GetTipInfo();
    }
    return QDialog::eventFilter(watched, event);
}

void frmDataPath::cmdSearch_Click() {
    const DataPathModeInfo mode = dataPathModeInfo(windowTitle());
    const QString current = lblCurrentPath->text();
    const bool currentExists = !current.trimmed().isEmpty() && QFileInfo::exists(current);
    OpenFileRequest request{windowTitle(), {}, current, mode.filter};
    bool folderChosen = false;
    // Recipe pictures may start in a folder from the settings, but only when the current file does
    // not exist. If that setting is empty, the folder falls through to the mode's own folder or
    // the program folder, while the name stays "*.*".
    if (windowTitle() == QLatin1String("Recipe Picture") && !currentExists) {
        request.fileName = QStringLiteral("*.*");
        request.folder = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                      QStringLiteral("RecipeSearchDefaultFolder"), QString());
        folderChosen = !request.folder.isEmpty();
    }
    if (!folderChosen && !currentExists)
        request.folder =
            mode.browseFolder.isEmpty() ? programFolder() : programFile(mode.browseFolder);
    txtCaption->hide();
    const auto chosen = FileDialogSeam::get().openFile(request);
    if (!chosen)
        return;
    // A name still holding a wildcard is a pattern, not a file, and counts as empty. It then takes
    // the branch that hides the preview, and Apply would store the default picture.
    const QString name = chosen->contains('*') ? QString() : *chosen;
    // Refused before any label changes, so the earlier selection survives an unreadable picture.
    if (isShownPicture(name) && QFileInfo(name).isFile() && !IsReadablePicture(name)) {
        MsgBox(fileNameOf(name) + QStringLiteral(" is not a picture that can be shown."),
               vbExclamation, windowTitle());
        return;
    }
    lblSelectedPath->setText(name);
    // A typed name that names no file is no choice: closing keeps the
    // caller's file, and Apply stores the no-picture file.
    if (isShownPicture(name) && QFileInfo(name).isFile()) {
        chosenFile_ = name;
        // Once set, it stays set: if a sound file is browsed after a picture and the dialog is
        // then closed, the picture is handed back.
        pictureChosen_ = true;
        displayRule();
        GetTipInfo();
        picImage->show();
        cmdTransfer->show();
    } else {
        // Sound files also come here. Only the label holds them, so they become the result through
        // Apply and are dropped on closing.
        picImage->hide();
        cmdTransfer->hide();
    }
    cmdApply->setEnabled(true);
    cmdRemove->setEnabled(true);
}

void frmDataPath::cmdApply_Click() {
    AllotPictures();
    accept();
}

// Works from the label, not from chosenFile_, so sound files and transferred copies are taken over
// as well. An empty label does not exist as a file and is replaced by DefaultS.jpg too. It has to
// run before accept, after which the caller reads the result.
void frmDataPath::AllotPictures() {
    if (!QFileInfo::exists(lblSelectedPath->text()))
        lblSelectedPath->setText(programFile(QStringLiteral("DefaultS.jpg")));
    chosenFile_ = lblSelectedPath->text();
}

void frmDataPath::cmdRemove_Click() {
    lblCurrentPath->clear();
    lblSelectedPath->clear();
    cmdApply->setEnabled(false);
    chosenFile_.clear();
    displayRule();
    // Ends with accept on purpose of the result: reject would put the caller's file back over the
    // emptied chosenFile_ when no picture had been chosen.
    accept();
}

// Esc and the window's close button both arrive here through QDialog, so this covers the ways out
// other than Apply and Remove.
void frmDataPath::reject() {
    // Closing is no choice: the caller keeps its file, even one that is
    // missing now, unless the user browsed or found a picture.
    if (!pictureChosen_)
        chosenFile_ = callerFile_;
    QDialog::reject();
}

void frmDataPath::cmdInfo_Click() {
    ShowInformationFile(programFile(QStringLiteral("INFOFILEPATH.RTF")));
}

// The new colour is applied before it is saved, so it holds for this dialog even if the write
// fails. It is stored as decimal text, the form the constructor's toLong can read; cancelling
// changes nothing.
void frmDataPath::cmdColor_Click() {
    CommonDialog1->Color = vbFromColor(palette().color(QPalette::Window));
    if (!CommonDialog1->ShowColor())
        return;
    setBackColour(CommonDialog1->Color);
    QString value = QString::number(CommonDialog1->Color);
    SettingsSaved(WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                QStringLiteral("FileBackColour"), value),
                  windowTitle());
    displayRule();
    GetTipInfo();
}

void frmDataPath::cmdTransfer_Click() {
    const QString folder = dataPathModeInfo(windowTitle()).transferFolder;
    const QString source = lblSelectedPath->text();
    const QString name = fileNameOf(source);
    // A bare name says nothing of where the file lies: nothing is copied.
    if (folder.isEmpty() || name.isEmpty() || name == source)
        return;
    // The folder is made on the first copy, so a program started before the
    // hub's setup ever ran can transfer too.
    const QString targetFolder = programFile(folder);
    const QString target = targetFolder + '/' + name;
    // The order of the tests matters: an existing file of that name is left alone, and the folder
    // must be there before QFile::copy, which does not create it. On any failure the labels keep
    // the source path.
    if (QFileInfo::exists(target) || !QDir().mkpath(targetFolder) || !QFile::copy(source, target))
        return;
    // Only the labels move to the copy. chosenFile_ follows when Apply runs AllotPictures.
    lblSelectedPath->setText(target);
    lblCurrentPath->setText(target);
}

void frmDataPath::picImage_Click() {
    const QString path = lblSelectedPath->text();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The first editor found is started and the rest are ignored; with none installed the click
    // has no effect.
    for (const QString& editor : kImageEditors) {
        const QString program = findProgram(editor);
        if (!program.isEmpty()) {
            LauncherSeam::get().startProgram(program, {path});
            return;
        }
    }
}

void frmDataPath::showSearchBanner(const QString& text) {
    txtCaption->setPlainText(text);
    txtCaption->setStyleSheet(QStringLiteral("background: yellow"));
    txtCaption->show();
}

// Works in two presses: the first opens the drive panel with a drive preselected, the second
// searches. A successful search hides the panel, so the next press starts over.
void frmDataPath::cmdAutoSearch_Click() {
    if (!fraAutoSearch->isVisible()) {
        fraAutoSearch->show();
        // The volume holding the current path: the longest root it starts with.
        const QString current = lblCurrentPath->text();
        // With roots "/" and "/media/usb", the path "/media/usb/a.jpg" matches both and the longer
        // one wins. If no root matches, best stays -1 and the combo keeps its selection.
        int best = -1;
        for (int i = 0; i < Drive1->count(); ++i) {
            const QString root = Drive1->itemText(i);
            if (current.startsWith(root) &&
                (best < 0 || root.size() > Drive1->itemText(best).size()))
                best = i;
        }
        if (best >= 0)
            Drive1->setCurrentIndex(best);
        return;
    }
    // The combo lists all volumes, but the search covers the fixed ones. A chosen volume outside
    // that list gives -1 and leaves the order unchanged. Otherwise it trades places with the
    // first: choosing C from A, B, C searches C, B, A.
    QStringList volumes = VolumeSeam::get().fixedVolumes();
    const int start = volumes.indexOf(Drive1->currentText());
    if (start > 0)
        volumes.swapItemsAt(0, start);
    runDriveSearch(volumes);
}

void frmDataPath::runDriveSearch(const QStringList& volumes) {
    // The search reports through these shared flags. Both must be cleared first, or a result left
    // from an earlier run would end the loop after one volume.
    FileFound = false;
    StopRequested = false;
    const QString name = fileNameOf(lblCurrentPath->text());
    if (name.trimmed().isEmpty())
        return; // nothing to look for: the selection stays as it is
    SearchFileName = name;

    // These caption fields outlast the search and feed later layouts. At a width of 8220 the left
    // is 4110 - 982.5 = 3127.5, and layoutForm then works out 8220 - 6255 = 1965, the same width
    // again.
    captionLeft_ = innerWidth() / 2 - 1965 / 2.0;
    captionHeight_ = 705;
    placeInTwips(txtCaption, captionLeft_, innerHeight() / 2 - 705 / 2.0, 1965, 705);
    captionWidth_ = 1965;
    showSearchBanner(QStringLiteral(" Searching ... Please wait "));
    // The banner painted now; input waits for the search's own Esc poll.
    repaint();
    // Override cursors stack in Qt, so each set needs its restore. Leaving the function between
    // here and restoreOverrideCursor would keep the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QString root : volumes) {
        int found = 0, folders = 0;
        FindFilesInFolders(root, SearchFileName, found, folders, SearchName::Literal);
        if (FileFound || StopRequested)
            break;
    }
    txtCaption->hide();
    QApplication::restoreOverrideCursor();
    // A stopped search ends silently; only a completed one without a hit shows the banner, which
    // stays until Browse or another search hides it.
    if (!FileFound) {
        if (!StopRequested)
            showSearchBanner(QStringLiteral(" Sorry Picture Not Found "));
        return;
    }
    // SearchFileName went in as a bare name and is read back here as the path of the hit. Both
    // labels take it, whereas Browse changes only the selected path.
    chosenFile_ = SearchFileName;
    lblCurrentPath->setText(SearchFileName);
    lblSelectedPath->setText(SearchFileName);
    pictureChosen_ = true;
    // Sized from the window, because displayRule would confine the picture to the banner's width
    // of 1965. A window of 8220 by 6060 allows 6165 by 4545.
    showPicture(captionLeft_, 300, 0.75 * innerWidth(), 0.75 * innerHeight());
    cmdApply->setEnabled(true);
    fraAutoSearch->hide();
}

void frmDataPath::GetSlideShowFiles(QWidget*, double recordId, const QString& recordName) {
    SlideFiles = QStringList(kSlideListSize, QString());
    SlideCaptions = QStringList(kSlideListSize, QString());
    const AlbumTable& album = albumTableFor(CurrentCategory);
    const bool usesArgument =
        album.category == QLatin1String("P") || album.category == QLatin1String("MV");
    // Only the categories "P" and "MV" use the recordId passed in, cut to a whole number; the
    // others take the shared CurrentRecordID, which must be set beforehand.
    const int id = usesArgument ? int(recordId) : CurrentRecordID;
    dao::Database db = dao::DBEngine::OpenDatabase(*album.databasePath, false, true);
    dao::Recordset rows = openAlbumRows(db, album, id, AlbumOrder::AsListed, recordName);

    // The record's main picture, small beside the slides.
    if (picHidden->loadPicture(chosenFile_, Picture1->size()))
        FitPicture(picHidden, Picture1);
    picHidden->clearPicture();

    CurrentSlide = 1;
    int p = 1;
    for (const AlbumSlot& slot : readAlbumSlots(rows, album)) {
        const QString trimmed = slot.path.trimmed();
        // Skipped slots take no number, so the slides stay gapless: a readable, a blank and
        // another readable slot become slides 1 and 2. Once p reaches 5001 the list is full and
        // further slots are ignored.
        if (trimmed.isEmpty() || !IsReadablePicture(trimmed) || p >= kSlideListSize)
            continue;
        SlideFiles[p] = slot.path;
        SlideCaptions[p] = slot.caption;
        ++p;
    }
    // p points at the next free entry and began at 1, so the count is one less, and 0 when nothing
    // was accepted.
    SlideCount = p - 1;
    // Closed only after the loop, since the slots are read from this database's rows.
    db.Close();

    for (QWidget* w : std::initializer_list<QWidget*>{
             panInfo1, cmdAutoSearch, fraAutoSearch, cmdApply, cmdColor, cmdInfo, cmdRemove,
             cmdSearch, cmdTransfer, lblTitle[0], lblTitle[1], lblCurrentPath, lblSelectedPath})
        w->hide();
    panSlide->show();
    txtCaption->show();
    picImage->setToolTip(QString());
    picImage->setCursor(Qt::ArrowCursor);
    // Slides fill the list from entry 1 without gaps, so an empty entry 1 means there are none.
    if (!SlideFiles[1].isEmpty()) {
        ShowSlide();
        Timer1->start();
    } else {
        txtCaption->setPlainText(QStringLiteral("NO PICTURES TO VIEW"));
        Timer1->stop();
    }
}

// Callers just step CurrentSlide; the wrap happens here. With 3 slides, 4 becomes 1 and 0 becomes
// 3. The lists must have been filled by GetSlideShowFiles, as the entry is read without checking
// the list's size.
void frmDataPath::ShowSlide() {
    if (CurrentSlide > SlideCount)
        CurrentSlide = 1;
    if (CurrentSlide < 1)
        CurrentSlide = SlideCount;
    lblNum->setText(QStringLiteral("%1/%2").arg(CurrentSlide).arg(SlideCount));
    picImage->hide();
    const int index = std::clamp(CurrentSlide, 0, kSlideListSize - 1);
    QString& file = SlideFiles[index];
    ShowRecordPicture(this, file, int(captionLeft_), 300, int(captionWidth_),
                      int(captionTop_ - 270));
    // Placed after loading, since both lines use the box's size. The slide is centred 250 twips
    // right of the middle and its lower edge lies 200 above the caption: with a caption top of
    // 4535 it ends at 4335.
    picImage->setLeft(innerWidth() / 2 + 250 - picImage->Width() / 2);
    picImage->setTop(captionTop_ - 100 - picImage->Height() - 100);
    picImage->show();
    txtCaption->setPlainText(SlideCaptions[index]);
    // A single slide has nothing to change to, so the timer need not run.
    if (SlideCount == 1)
        Timer1->stop();
}

void frmDataPath::Timer1_Timer() {
    ++CurrentSlide;
    ShowSlide();
}

// Stops the timer so that a tick cannot move on from the slide just picked. The same holds for
// cmdPrevious_Click; cmdAuto_Click enables both buttons only while the show is paused.
void frmDataPath::cmdNext_Click() {
    Timer1->stop();
    cmdAuto->setEnabled(true);
    ++CurrentSlide;
    ShowSlide();
}

void frmDataPath::cmdPrevious_Click() {
    Timer1->stop();
    cmdAuto->setEnabled(true);
    --CurrentSlide;
    ShowSlide();
}

void frmDataPath::cmdAuto_Click() {
    ShowSlide();
    // The button's text is the state: "Stop" is shown while the show runs. running is therefore
    // the state after this click. With a single slide the first tick reaches ShowSlide, which
    // stops the timer again.
    const bool running = cmdAuto->text() != QLatin1String("Stop");
    if (running)
        Timer1->start();
    else
        Timer1->stop();
    cmdAuto->setText(running ? QStringLiteral("Stop") : QStringLiteral("Auto"));
    cmdPrevious->setEnabled(!running);
    cmdNext->setEnabled(!running);
    // The caption can be edited while paused, but SlideCaptions is not updated, so the next
    // ShowSlide replaces what was typed.
    txtCaption->setReadOnly(running);
}

void ShowPictureViewer(const QString& path) {
    // The constructor takes the path for the preview and the selected-path label, setViewerMode
    // for the current-path label. Without an active window the parent is null and the dialog
    // stands alone. The result is not read, so nothing is handed back.
    frmDataPath viewer(path, QApplication::activeWindow());
    viewer.setViewerMode(path);
    viewer.exec();
}
