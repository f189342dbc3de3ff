#include "shared/admin/frmAdmin.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/FolderList.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/ContactTools.h"
#include "shared/admin/PicturePaths.h"
#include "shared/admin/PictureTools.h"
#include "shared/library/CapitalisationRepair.h"
#include "shared/library/FileSearch.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/reports/PlayScript.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeView>

namespace {

const QString kFirstNamesFirst = QStringLiteral("FIRSTNAME/S LASTNAME");

void placeAt(QWidget* control, int left, int top) {
    control->adjustSize();
    control->move(twipsToPixels(left), twipsToPixels(top));
}

// Arial and MS Sans Serif of the design are drawn in their metric twin.
QFont fontOf(double points, bool bold = false) {
    QFont font{QStringLiteral("Liberation Sans")};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = "") {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QString::fromUtf8(tip));
    b->setFont(fontOf(8.25));
    return b;
}

QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    return frame;
}

QString setting(const char* key, const char* defaultValue) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), QLatin1String(key),
                        QLatin1String(defaultValue));
}

bool booleanSetting(const char* key, bool defaultValue) {
    return ReadBoolSetting(QLatin1String(key),
                           defaultValue ? QStringLiteral("True") : QStringLiteral("False"));
}

// The standard 16-colour palette entry the setting names; outside 0 to 15
// the default colour.
QColor titleColour() {
    const double index = vb::Val(setting("ScreenFontColour", "0"));
    return colorFromVb(index >= 0 && index <= 15 ? QBColor(static_cast<int>(index)) : QBColor(0));
}

bool confirm(const QStringList& lines) {
    return ConfirmTool(lines.join(QStringLiteral("\r\n")));
}

} // namespace

frmAdmin::frmAdmin(const AdminHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmAdmin"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildWindow();
    Form_Load();
}

void frmAdmin::buildWindow() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colorFromVb(0x0080C0FF));
    colours.setColor(QPalette::WindowText, colorFromVb(0x00000080));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(fontOf(8.25));

    panInfo1 = panel(this, "panInfo1");
    placeInTwips(panInfo1, 0, 0, 7875, 585);
    StandardPictureLabel(panInfo1, QStyle::SP_MessageBoxInformation, twipsToPixels(480))
        ->move(0, twipsToPixels(30));
    lblInfo = new QLabel(panInfo1);
    lblInfo->setWordWrap(true);
    lblInfo->setFont(fontOf(8.25, true));
    lblInfo->setStyleSheet(QStringLiteral("color: #ffff00; background: #000000;"));
    placeInTwips(lblInfo, 840, 60, 6945, 465);

    Label12 = new QLabel(QStringLiteral("Date of Last Tune"), this);
    Label12->setFont(fontOf(8.25, true));
    Label12->setToolTip(
        QStringLiteral(" The last date that the databases were automatically tuned "));
    placeAt(Label12, 90, 660);
    lblTune = new QLabel(this);
    lblTune->setAlignment(Qt::AlignCenter);
    lblTune->setToolTip(Label12->toolTip());
    placeInTwips(lblTune, 1710, 660, 1185, 255);

    const QString upperTip = QStringLiteral(" Tick if you wish to display the last/surnames in "
                                            "contactsor Movie, Book and Music titles etc in "
                                            "uppercase ");
    const char* titles[] = {
        "Use Upper Case for Contact's Surname/Last Name and Other Feature Lists ",
        "Import Format to be used", "Category", "Feature"};
    const int titlePlaces[][2] = {{90, 900}, {5130, 2280}, {5190, 2820}, {5160, 3360}};
    for (int i = 0; i < 4; ++i) {
        lblTitle[i] = new QLabel(QString::fromUtf8(titles[i]), this);
        lblTitle[i]->setObjectName(QStringLiteral("lblTitle%1").arg(i));
        lblTitle[i]->setFont(fontOf(8.25, true));
        placeAt(lblTitle[i], titlePlaces[i][0], titlePlaces[i][1]);
    }
    lblTitle[0]->setToolTip(upperTip);
    lblTitle[1]->hide();

    chkUpper = new QCheckBox(this);
    chkUpper->setObjectName(QStringLiteral("chkUpper"));
    chkUpper->setToolTip(upperTip);
    placeInTwips(chkUpper, 6360, 900, 195, 200);
    cmdUpper = button(this, "cmdUpper", "Upper", " Converts Feature Lists to Upper Case ");
    placeInTwips(cmdUpper, 6660, 810, 675, 315);
    cmdLower = button(this, "cmdLower", "Lower", " Converts Feature Lists to Lower Case ");
    placeInTwips(cmdLower, 7350, 810, 675, 315);

    cmdRemoveDuplicates =
        button(this, "cmdRemoveDuplicates", "Remove Duplicate Outlook imported Contacts",
               " Click to Remove those contacts who have been duplicated as a "
               "result of importing from Outlook ");
    cmdContactsAdmin = button(this, "cmdContactsAdmin", "Contacts Repair Utility",
                              " This button will repair any contact record with problems ");
    cmdAutoChange =
        button(this, "cmdAutoChange", " Auto change the Picture File Path from Velmo Quillmark");
    cmdDeleteCategory = button(this, "cmdDeleteCategory", "Delete Selected Contacts Category ");
    cmdCreateNew = button(this, "cmdCreateNew", "Create New Records from Pictures ",
                          " This feature will allow you to select a category and create new "
                          "records from the pictures located in the respective folder ");
    cmdSaveToOutlook = button(this, "cmdSaveToOutlook", "Update Outlook Contacts");
    cmdUpdate = button(this, "cmdUpdate", "Contact Conversion Utility",
                       " This button will transfer your old Contacts data to the new database ");
    cmdPictureMatch = button(this, "cmdPictureMatch", " Locate Moved Pictures ",
                             " This feature will locate and assign pictures that have been moved "
                             "in your drives ");
    cmdBirthdays =
        button(this, "cmdBirthdays", "Transfer all entered Birthdays from Contacts to Events",
               " This button will transfer every birthday recorded in the Contacts "
               "section to the Events Birthday section. Change the import format in "
               "Setup ");
    QPushButton* column[] = {cmdRemoveDuplicates, cmdContactsAdmin, cmdAutoChange,
                             cmdDeleteCategory,   cmdCreateNew,     cmdSaveToOutlook,
                             cmdUpdate,           cmdPictureMatch,  cmdBirthdays};
    for (int i = 0; i < 9; ++i)
        placeInTwips(column[i], 150, 1200 + 540 * i, 4575, 555);
    cmdRemoveDuplicates->setCursor(Qt::PointingHandCursor);
    for (QPushButton* hidden :
         {cmdRemoveDuplicates, cmdSaveToOutlook, cmdPictureMatch, cmdBirthdays})
        hidden->hide();
    cmdDeleteCategory->setEnabled(false);
    cmdCreateNew->setEnabled(false);

    cboBirthdayformat = new QComboBox(this);
    cboBirthdayformat->setEditable(true);
    cboBirthdayformat->addItems({QStringLiteral("LASTNAME, FIRSTNAME/S"), kFirstNamesFirst});
    cboBirthdayformat->setToolTip(QStringLiteral(" Select how you would like the Birthday names "
                                                 "transferred to the Events Reminder section "));
    placeInTwips(cboBirthdayformat, 4740, 2490, 2805, 315);
    cboBirthdayformat->hide();
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    placeInTwips(cboCategory, 4740, 3030, 2805, 315);
    cboFeature = new QComboBox(this);
    cboFeature->setObjectName(QStringLiteral("cboFeature"));
    placeInTwips(cboFeature, 4740, 3570, 1725, 315);

    cmdErrors = button(this, "cmdErrors", " Errors ", "  Displays the Error/s List ");
    cmdInfo = button(this, "cmdInfo", "Info", " Displays relevant information on this module ");
    cmdErrors->resize(twipsToPixels(675), twipsToPixels(750));
    cmdInfo->resize(twipsToPixels(675), twipsToPixels(750));
    cmdAdmin = button(this, "cmdAdmin", " Admin ", "  Displays or Closes Information ");
    placeInTwips(cmdAdmin, 8100, 4110, 675, 750);
    cmdAdmin->hide();
    cmdHelp = button(this, "cmdHelp", "Help", " Displays the Help file ");
    placeInTwips(cmdHelp, 7230, 5520, 700, 750);
    cmdHelp->hide();

    panInfo2 = panel(this, "panInfo2");
    placeInTwips(panInfo2, 60, 5220, 7875, 915);
    StandardPictureLabel(panInfo2, QStyle::SP_MessageBoxInformation, twipsToPixels(480))
        ->move(twipsToPixels(60), twipsToPixels(240));
    panInfo = new QLabel(
        QStringLiteral("Remember to backup your entire Velmo Reminder folder which will include "
                       "all of your databases, pictures and settings. Use your CD or DVD burner "
                       "to do this. If you have a hard drive failure then you can easily just "
                       "copy and paste it all back...."),
        panInfo2);
    panInfo->setWordWrap(true);
    panInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeInTwips(panInfo, 690, 60, 7575, 825);

    buildImportPanel();
    buildPathPanel();

    connect(chkUpper, &QCheckBox::clicked, this, &frmAdmin::chkUpper_MouseUp);
    connect(cmdUpper, &QPushButton::clicked, this, &frmAdmin::cmdUpper_Click);
    connect(cmdLower, &QPushButton::clicked, this, &frmAdmin::cmdLower_Click);
    connect(cboCategory, &QComboBox::activated, this, &frmAdmin::cboCategory_Click);
    connect(cmdDeleteCategory, &QPushButton::clicked, this, &frmAdmin::cmdDeleteCategory_Click);
    connect(cboFeature, &QComboBox::activated, this, &frmAdmin::cboFeature_Click);
    connect(cmdCreateNew, &QPushButton::clicked, this, &frmAdmin::cmdCreateNew_Click);
    connect(cmdErrors, &QPushButton::clicked, this, &frmAdmin::cmdErrors_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &frmAdmin::cmdInfo_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdmin::cmdHelp_Click);
    connect(cmdAutoChange, &QPushButton::clicked, this, &frmAdmin::cmdAutoChange_Click);
    connect(cmdPictureMatch, &QPushButton::clicked, this, &frmAdmin::cmdPictureMatch_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmAdmin::cmdUpdate_Click);
    connect(cmdRemoveDuplicates, &QPushButton::clicked, this, &frmAdmin::cmdRemoveDuplicates_Click);
    connect(cmdContactsAdmin, &QPushButton::clicked, this, &frmAdmin::cmdContactsAdmin_Click);
    connect(cmdBirthdays, &QPushButton::clicked, this, &frmAdmin::cmdBirthdays_Click);
}

void frmAdmin::buildImportPanel() {
    panImport = panel(this, "panImport");
    placeInTwips(panImport, 570, 5400, 5595, 855);
    auto* label = new QLabel(QStringLiteral("Database to Import"), panImport);
    placeAt(label, 90, 300);
    txtImport = new QLineEdit(panImport);
    placeInTwips(txtImport, 1620, 300, 2955, 285);
    txtImport->installEventFilter(this);
    cmdImport = button(panImport, "cmdImport", "Import");
    placeInTwips(cmdImport, 4770, 90, 700, 750);
    connect(cmdImport, &QPushButton::clicked, this, &frmAdmin::cmdImport_Click);
    panImport->hide();
}

void frmAdmin::buildPathPanel() {
    panDatapath = panel(this, "panDatapath");
    panDatapath->setAutoFillBackground(true); // it lies over the tool buttons
    placeInTwips(panDatapath, 1650, 1860, 6645, 3135);
    auto* oldLabel = new QLabel(QStringLiteral("Old Path"), panDatapath);
    oldLabel->setFont(fontOf(8.25, true));
    placeAt(oldLabel, 270, 210);
    txtOldPath = new QLineEdit(QStringLiteral("C:\\Program Files\\Velmo Quillmark"), panDatapath);
    txtOldPath->setObjectName(QStringLiteral("txtOldPath"));
    txtOldPath->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    txtOldPath->setToolTip(QStringLiteral(" Enter the old Path where the pictures were stored "));
    placeInTwips(txtOldPath, 270, 450, 5955, 315);
    auto* newLabel = new QLabel(QStringLiteral("New Path"), panDatapath);
    newLabel->setFont(fontOf(8.25, true));
    placeAt(newLabel, 240, 840);
    txtNewPath = new QLineEdit(programFolder(), panDatapath);
    txtNewPath->setObjectName(QStringLiteral("txtNewPath"));
    txtNewPath->setStyleSheet(QStringLiteral("background: #ffff80;"));
    txtNewPath->setToolTip(QStringLiteral(" enter the new path where the pictures are stored "));
    placeInTwips(txtNewPath, 270, 1080, 5955, 315);
    for (int i = 0; i < 2; ++i) {
        optPath[i] = new QRadioButton(panDatapath);
        optPath[i]->setToolTip(QStringLiteral(" select either old or new path "));
        placeInTwips(optPath[i], 6300, i == 0 ? 480 : 1080, 225, 255);
    }
    optPath[0]->setChecked(true);

    Drive1 = new QComboBox(panDatapath);
    Drive1->addItems(VolumeSeam::get().allVolumes());
    placeInTwips(Drive1, 270, 1440, 5355, 330);
    Dir1 = new QTreeView(panDatapath);
    folders_ = showFoldersOnly(Dir1);
    Dir1->viewport()->installEventFilter(this);
    placeInTwips(Dir1, 270, 1770, 5385, 1290);
    cmdApply = button(panDatapath, "cmdApply", "Apply");
    placeInTwips(cmdApply, 5790, 2280, 675, 750);
    cmdCloseCal = button(panDatapath, "cmdCloseCal", "X");
    cmdCloseCal->setFont(fontOf(9.75, true));
    placeInTwips(cmdCloseCal, 6210, 0, 390, 390);
    panDatapath->hide();

    connect(Drive1, &QComboBox::activated, this, &frmAdmin::Drive1_Change);
    connect(cmdApply, &QPushButton::clicked, this, &frmAdmin::cmdApply_Click);
    connect(cmdCloseCal, &QPushButton::clicked, this, &frmAdmin::cmdCloseCal_Click);
}

void frmAdmin::Form_Load() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setFixedSize(twipsToPixels(10000), twipsToPixels(6155));
    setWindowTitle(host_.productName + QLatin1Char(' ') + host_.majorVersion +
                   QStringLiteral(" - Administration"));
    lblInfo->setText(QStringLiteral("This Administration section is used to perform the various "
                                    "tasks required to fine tune your ") +
                     host_.productName + QStringLiteral(" databases."));
    Dir1->setCurrentIndex(folders_->index(QStringLiteral("/")));
    const QColor colour = titleColour();
    for (QLabel* title : lblTitle) {
        QPalette colours = title->palette();
        colours.setColor(QPalette::WindowText, colour);
        title->setPalette(colours);
    }
    cboFeature->addItems({QStringLiteral("Books"), QStringLiteral("Inventory"),
                          QStringLiteral("Movies"), QStringLiteral("Music")});
    cboFeature->setCurrentIndex(-1);
    LoadAdminSettings();
    QGuiApplication::restoreOverrideCursor();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAdmin::LoadAdminSettings() {
    if (host_.outlookIsMailClient)
        cmdRemoveDuplicates->show();
    lblTune->setText(setting("AutoDatabaseTuneDate", ""));
    const QString birthdayFormat = setting("BirthdayFormat", "Lastname, Firstname/s");
    if (host_.birthdayFormat)
        *host_.birthdayFormat = birthdayFormat;
    cboBirthdayformat->setCurrentText(vb::UCase(birthdayFormat));
    UseUpperCaseNames = booleanSetting("ContactsUpperCase", true);
    chkUpper->setChecked(UseUpperCaseNames);
    cmdUpdate->setVisible(booleanSetting("PhoneContactsDone", true));
    fillCategories();
}

void frmAdmin::fillCategories() {
    cboCategory->clear();
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("select Distinct(Category) from [Contacts] WHERE [Category]<>'' ;"),
            dao::dbOpenSnapshot);
        RefreshDbCache();
        for (; !rs.isEOF(); rs.MoveNext())
            cboCategory->addItem(rs[0].toString());
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contact categories cannot be listed: ") + error.description(),
               vbExclamation);
    }
    cboCategory->setCurrentIndex(-1);
}

std::optional<FileWriteFailure> frmAdmin::SaveAdminSettings() {
    QString upper = chkUpper->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    const auto failure = WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                       QStringLiteral("ContactsUpperCase"), upper);
    UseUpperCaseNames = chkUpper->isChecked();
    // Nothing in the window can change the birthday format, so it is not written.
    if (host_.birthdayFormat)
        *host_.birthdayFormat = cboBirthdayformat->currentText();
    return failure;
}

void frmAdmin::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    panInfo1->resize(w, panInfo1->height());
    panInfo->resize(w - panInfo->x() - twipsToPixels(300), panInfo->height());
    lblInfo->resize(w - twipsToPixels(100) - lblInfo->x(), lblInfo->height());
    panInfo2->setGeometry(panInfo2->x(), h - panInfo2->height() - twipsToPixels(20), w,
                          panInfo2->height());
    cmdInfo->move(w - twipsToPixels(130) - cmdInfo->width(),
                  panInfo2->y() - cmdInfo->height() - twipsToPixels(50));
    cmdErrors->move(cmdInfo->x() - twipsToPixels(20) - cmdErrors->width(), cmdInfo->y());
}

void frmAdmin::closeEvent(QCloseEvent* event) {
    if (toolRunning_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmAdmin::done(int result) {
    if (toolRunning_)
        return;
    // A failed save keeps the window open with what was ticked.
    if (MayCloseAfterSettingsWrite(SaveAdminSettings(), windowTitle()))
        QDialog::done(result);
}

bool frmAdmin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Dir1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Dir1_MouseUp();
    else if (watched == txtImport && event->type() == QEvent::MouseButtonDblClick)
        txtImport_DblClick();
    return QDialog::eventFilter(watched, event);
}

void frmAdmin::setToolsEnabled(bool enabled) {
    for (QPushButton* tool :
         {cmdUpper, cmdLower, cmdRemoveDuplicates, cmdContactsAdmin, cmdAutoChange,
          cmdDeleteCategory, cmdCreateNew, cmdUpdate, cmdPictureMatch, cmdBirthdays, cmdApply}) {
        // The category and feature buttons stay off until their box is used.
        if (enabled && (tool == cmdDeleteCategory || tool == cmdCreateNew))
            tool->setEnabled(tool->property("armed").toBool());
        else
            tool->setEnabled(enabled);
    }
    chkUpper->setEnabled(enabled);
}

template <class Tool> void frmAdmin::runTool(Tool&& tool) {
    struct Running {
        frmAdmin* window;
        explicit Running(frmAdmin* w) : window(w) {
            window->toolRunning_ = true;
            window->setToolsEnabled(false);
        }
        ~Running() {
            window->setToolsEnabled(true);
            window->toolRunning_ = false;
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(this);
    tool();
}

// ---- The case tools, the category delete and the small buttons ----

void frmAdmin::chkUpper_MouseUp() {
    UseUpperCaseNames = chkUpper->isChecked();
}

void frmAdmin::cmdUpper_Click() {
    UseUpperCaseNames = true;
    runTool([] {
        ContactNameRulesInForce rules;
        FixDataCapitalisation();
    });
}

void frmAdmin::cmdLower_Click() {
    UseUpperCaseNames = false;
    runTool([] {
        ContactNameRulesInForce rules;
        FixDataCapitalisation();
    });
}

void frmAdmin::cboCategory_Click() {
    if (!cboCategory->currentText().isEmpty()) {
        cmdDeleteCategory->setProperty("armed", true);
        cmdDeleteCategory->setEnabled(true);
    }
}

void frmAdmin::cmdDeleteCategory_Click() {
    const QString category = cboCategory->currentText();
    if (vb::Trim(category).isEmpty())
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to DELETE the \r\n\r\n") + category +
                   QStringLiteral(" Category\r\n\r\nand associated Contacts from your Contact "
                                  "Database?"),
               vbYesNo | vbCritical) != vbYes)
        return;
    if (MsgBox(QStringLiteral("Are you positive?"), vbYesNo | vbCritical) != vbYes)
        return;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute(QStringLiteral("DELETE * FROM [CONTACTS] WHERE [CATEGORY]=?"),
                   {QString(category).replace(QLatin1Char('\''), QLatin1Char('`'))});
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The category could not be deleted: ") + error.description(),
               vbCritical);
    }
}

void frmAdmin::cboFeature_Click() {
    if (!cboFeature->currentText().isEmpty()) {
        cmdCreateNew->setProperty("armed", true);
        cmdCreateNew->setEnabled(true);
    }
}

void frmAdmin::cmdCreateNew_Click() {
    if (!confirm({QStringLiteral("This option will automatically create new records for the "
                                 "selected Feature using any unallocated pictures in the "
                                 "respective picture folder"),
                  QStringLiteral("Proceed?")}))
        return;
    runTool([this] { CreateRecordsFromPictures(cboFeature->currentText()); });
}

void frmAdmin::cmdErrors_Click() {
    const QString log = programFile(QStringLiteral("ZQMERROR.TXT"));
    if (QFileInfo(log).size() == 0) { // missing or empty: nothing to show
        MsgBox(QStringLiteral("The error list is empty: no error has been recorded."),
               vbInformation, windowTitle());
        return;
    }
    ShowInformationFile(log, QStringLiteral("ERROR/S"));
}

void frmAdmin::cmdInfo_Click() {
    ShowInformationFile(programFile(QStringLiteral("INFOGENERAL.RTF")));
}

void frmAdmin::cmdHelp_Click() {
    MsgBox(QStringLiteral("Unable to display Help Contents. There is no Help associated with "
                          "this project."),
           vbInformation, windowTitle());
}

void frmAdmin::txtImport_DblClick() {
    const std::optional<QString> chosen = FileDialogSeam::get().openFile(
        {QString(), QString(), txtImport->text(), QStringLiteral("Database(*.mdb)|*.mdb")});
    if (chosen)
        txtImport->setText(*chosen);
}

void frmAdmin::cmdImport_Click() {
    panImport->hide();
}

// ---- The picture-path panel ----

void frmAdmin::cmdAutoChange_Click() {
    panDatapath->move(width() / 2 - panDatapath->width() / 2,
                      height() / 2 - panDatapath->height() / 2);
    panDatapath->show();
    panDatapath->raise();
}

void frmAdmin::cmdCloseCal_Click() {
    panDatapath->hide();
}

void frmAdmin::Dir1_MouseUp() {
    QString folder = folders_->filePath(Dir1->currentIndex());
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    (optPath[0]->isChecked() ? txtOldPath : txtNewPath)->setText(folder);
}

void frmAdmin::Drive1_Change() {
    const QModelIndex volume = folders_->index(Drive1->currentText());
    if (volume.isValid() && QFileInfo(Drive1->currentText()).isReadable()) {
        Dir1->setCurrentIndex(volume);
        Dir1->scrollTo(volume);
        return;
    }
    // A volume that cannot be read: back to the one the folder list shows.
    const QString shown = folders_->filePath(Dir1->currentIndex());
    QString best;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemText(i);
        if (shown.startsWith(root) && root.size() > best.size())
            best = root;
    }
    Drive1->setCurrentText(best);
}

void frmAdmin::cmdApply_Click() {
    if (PictureFoldersAcceptable(txtOldPath->text(), txtNewPath->text()))
        ChangePicturePaths();
}

void frmAdmin::ChangePicturePaths() {
    const QString oldFolder = txtOldPath->text();
    const QString newFolder = txtNewPath->text();
    if (!ConfirmTool(QStringLiteral("This option will automatically change those picture file "
                                    "paths that contained \r\n") +
                     oldFolder + QStringLiteral("\r\nand change it to the following path\r\n") +
                     newFolder + QStringLiteral("\r\n\r\nProceed?")))
        return;
    std::vector<PicturePathOutcome> outcomes;
    runTool([&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        outcomes = RewritePicturePaths(oldFolder, newFolder);
        QGuiApplication::restoreOverrideCursor();
    });
    MsgBox(PicturePathSummary(outcomes), vbInformation);
}

// ---- The contact and picture tools ----

void frmAdmin::cmdPictureMatch_Click() {
    if (!confirm({QStringLiteral("This option will locate any moved picture and update the file "
                                 "path."),
                  QStringLiteral("PLEASE NOTE: This process could take considerable time subject "
                                 "to the number of records, computer speed and hard drive size "
                                 "and number"),
                  QStringLiteral("Do you wish to continue?")}))
        return;
    runTool([] { LocateMovedPictures(); });
}

void frmAdmin::cmdUpdate_Click() {
    const QString caption = cmdUpdate->text();
    cmdUpdate->setText(QStringLiteral("Converting Contacts Phase 1/2 ... Please wait"));
    ConversionResult result = ConversionResult::Failed;
    runTool([&] {
        result = ConvertPhoneContacts(
            [this] { cmdUpdate->setText(QStringLiteral("Updating Phase 2/2 ... Please wait")); });
    });
    cmdUpdate->setText(caption);
    if (result != ConversionResult::Failed)
        cmdUpdate->hide();
}

void frmAdmin::cmdRemoveDuplicates_Click() {
    if (!ConfirmTool(QStringLiteral("This option will automatically remove any duplicate entries "
                                    "created during an Outlook Import. Proceed?")))
        return;
    runTool([] { RemoveDuplicateContacts(); });
}

void frmAdmin::cmdContactsAdmin_Click() {
    if (!ConfirmTool(QStringLiteral("This option will automatically repair any Contact records "
                                    "that may have been incompleted or corrupted. Proceed?")))
        return;
    runTool([] { RepairContacts(); });
}

void frmAdmin::cmdBirthdays_Click() {
    if (!confirm({QStringLiteral("This option will automatically transfer Birthdays from the "
                                 "contacts direct to the Events Reminder section. "),
                  QStringLiteral("WARNING - It will overwrite existing data !"),
                  QStringLiteral("It will replace existing photos with those from the Contacts "
                                 "if the contact is the main contact otherwise it will be left "
                                 "blank !"),
                  QStringLiteral("Proceed?")}))
        return;
    SettingsSaved(SaveAdminSettings(), windowTitle()); // the tool reads the window's choice
    const bool firstNamesFirst = vb::UCase(cboBirthdayformat->currentText()) == kFirstNamesFirst;
    runTool([firstNamesFirst] { TransferBirthdays(firstNamesFirst); });
}

// ---- Opening ----

void ShowAdministration(QWidget* parent, const AdminHost& host, bool modal) {
    if (modal) {
        frmAdmin window(host, parent);
        window.exec();
        return;
    }
    static QPointer<frmAdmin> open;
    if (!open) {
        open = new frmAdmin(host, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->show();
    }
    open->raise();
    open->activateWindow();
}
