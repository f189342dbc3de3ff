// The export and import window: its controls, its category table, the
// directions, and the e-mail, information and Outlook buttons. Its
// previews, imports and exports have files of their own beside it.

#include "shared/transfer/frmImportEvents.h"
#include "shared/transfer/frmImportEventsShared.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/MailCompose.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/Sounds.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/reports/BusyPointer.h"
#include "shared/transfer/CatalogueTransferRecord.h"
#include "shared/transfer/OutlookContactMap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

using namespace importevents;

namespace {

const QString importEnding =
    QStringLiteral(" database. This action is usually performed following the receipt this file "
                   "from someone.");

const QString outlookNotice = QStringLiteral(
    "Outlook Security may ask for access, therefore tick the Allow Access box, select the "
    "duration and click the Yes button. Contacts appearing in the list are either NEW contacts "
    "created in Outlook or amended existing ones.");

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QToolButton* pictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap icon,
                           const QString& tip) {
    QToolButton* button = PictureButton(parent, caption, icon, tip);
    button->setAutoRaise(false);
    return button;
}

} // namespace

TransferHost RecipesTransferHost() {
    return {QStringLiteral("Velmo Recipes"),
            {QStringLiteral("Recipes")},
            ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                         QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook")};
}

TransferHost ContactsTransferHost() {
    TransferHost host{QStringLiteral("Velmo Contacts"), {QStringLiteral("Contacts")}, false};
    if (ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), QStringLiteral("EmailClient"),
                     QString()) == QLatin1String("Outlook"))
        host.switchedOn << QStringLiteral("Outlook - Calendar/Events")
                        << QStringLiteral("Outlook - Contacts");
    return host;
}

// A catalogue travels in its transfer file; its sentences follow the
// others' pattern.
frmImportEvents::Category frmImportEvents::catalogueCategory(const QString& name,
                                                             const CatalogueTransferLayout& layout,
                                                             const QString& databasePath) {
    const QString file = QLatin1String(layout.fileName);
    return {.name = name,
            .exportPreview = &frmImportEvents::previewCatalogueExport,
            .importPreview = &frmImportEvents::previewCatalogueImport,
            .exportAction = &frmImportEvents::exportCatalogue,
            .importAction = &frmImportEvents::importCatalogue,
            .fileName = file,
            .exportSentence =
                QStringLiteral("This option EXPORTS %2 from the %1 %2 database to a text file "
                               "named %3 which can be transmitted to other %1 users for importing.")
                    .arg(QStringLiteral("%1"), name, file),
            .importSentence =
                QStringLiteral("This option IMPORTS %2 from the %3 file (if resident) to the %1")
                    .arg(QStringLiteral("%1"), name, file) +
                importEnding,
            .catalogue = &layout,
            .databasePath = &databasePath};
}

const std::vector<frmImportEvents::Category>& frmImportEvents::categories() {
    static const std::vector<Category> table = {
        {.name = QStringLiteral("Appointments"),
         .exportPreview = &frmImportEvents::previewAppointmentsExport,
         .importPreview = &frmImportEvents::previewAppointmentsImport,
         .exportAction = &frmImportEvents::exportAppointments,
         .importAction = &frmImportEvents::importAppointments,
         .fileName = QStringLiteral("APPOINTS.TXT"),
         .exportSentence = QStringLiteral(
             "This option EXPORTS Appointments from the %1 Appointments database to a text file "
             "named APPOINTS.TXT which can be transmitted to other %1 users for importing"),
         .importSentence = QStringLiteral("This option IMPORTS Appointments from the APPOINTS.TXT "
                                          "file (if resident) to the %1") +
                           importEnding},
        {.name = QStringLiteral("Contacts"),
         .exportPreview = &frmImportEvents::previewContactsExport,
         .importPreview = &frmImportEvents::previewContactsImport,
         .exportAction = &frmImportEvents::exportContacts,
         .importAction = &frmImportEvents::importContacts,
         .fileName = QStringLiteral("CONTACTS.TXT"),
         .exportSentence =
             QStringLiteral("This option EXPORTS Contacts from the %1 Contacts database to a text "
                            "file(CONTACTS.TXT) for onforwarding to other %1 users for importing."),
         .importSentence = QStringLiteral("This option IMPORTS Contacts from the CONTACTS.TXT file "
                                          "(if resident) into the %1 Contacts database")},
        {.name = QStringLiteral("Events"),
         .exportPreview = &frmImportEvents::previewEventsExport,
         .importPreview = &frmImportEvents::previewEventsImport,
         .exportAction = &frmImportEvents::exportEvents,
         .importAction = &frmImportEvents::importEvents,
         .exportSentence = QStringLiteral(
             "This option EXPORTS Events from the %1 Events database to a text file named "
             "whatever subject chosen ?.TXT which can be transmitted to other %1 users for "
             "importing."),
         .importSentence = QStringLiteral("This option IMPORTS Events from the whichever chosen "
                                          "subject ?.TXT file (if resident) to the %1") +
                           importEnding,
         .bySubject = true},
        {.name = QStringLiteral("Outlook - Calendar/Events"),
         .exportPreview = nullptr,
         .importPreview = &frmImportEvents::previewOutlookCalendar,
         .exportAction = nullptr,
         .importAction = &frmImportEvents::importOutlookCalendar,
         .exportSentence = QStringLiteral(
             "This option EXPORTS Appointments and Events from the %1 database to OUTLOOK"),
         .importSentence = QStringLiteral(
             "This option IMPORTS OUTLOOK Appointments into the %1 APPOINTMENTS and EVENTS "
             "databases"),
         .outlook = true},
        {.name = QStringLiteral("Outlook - Contacts"),
         .exportPreview = &frmImportEvents::previewContactsForOutlook,
         .importPreview = &frmImportEvents::previewOutlookContacts,
         .exportAction = &frmImportEvents::exportContactsToOutlook,
         .importAction = &frmImportEvents::importOutlookContacts,
         .exportSentence = QStringLiteral("This option EXPORTS %1 Contacts to OUTLOOK."),
         .importSentence =
             QStringLiteral("This option IMPORTS OUTLOOK contacts into the %1 Contacts database"),
         .outlook = true,
         .rowsShowOutlookContacts = true},
        {.name = QStringLiteral("Recipes"),
         .exportPreview = &frmImportEvents::previewRecipesExport,
         .importPreview = &frmImportEvents::previewRecipesImport,
         .exportAction = &frmImportEvents::exportRecipes,
         .importAction = &frmImportEvents::importRecipes,
         .fileName = QStringLiteral("RECIPESA.TXT"),
         .exportSentence = QStringLiteral(
             "This option EXPORTS Recipes from the %1 Recipes database to text files named "
             "RECIPESA.TXT and RECIPESB.TXT which can be transmitted to other %1 users for "
             "importing"),
         .importSentence = QStringLiteral("This option IMPORTS Recipes from the RECIPESA.TXT and "
                                          "RECIPESB.TXT files (if resident) to the %1 Recipes") +
                           importEnding,
         .secondFileName = QStringLiteral("RECIPESB.TXT"),
         .mailNote = QStringLiteral(
             "RECIPESA.TXT and RECIPESB.TXT\r\n and the Recipe Picture (if applicable)")},
        catalogueCategory(QStringLiteral("Books"), BookTransferRecord, BooksDBPath),
        catalogueCategory(QStringLiteral("Movies"), MovieTransferRecord, MovieDBPath),
        catalogueCategory(QStringLiteral("Music"), MusicTransferRecord, MusicDBPath),
        {.name = QStringLiteral("Outlook - Tasks"),
         .exportPreview = nullptr,
         .importPreview = &frmImportEvents::previewOutlookTasks,
         .exportAction = nullptr,
         .importAction = &frmImportEvents::importOutlookTasks,
         .exportSentence =
             QStringLiteral("This option EXPORTS Tasks from the TODO database of %1 into OUTLOOK."),
         .importSentence =
             QStringLiteral("This option IMPORTS Tasks from OUTLOOK into the %1 TODO database. "
                            "No files are resident for this function."),
         .outlook = true},
    };
    return table;
}

QString frmImportEvents::InformationText(const QString& category, bool exportSide,
                                         const QString& productName) {
    QString text;
    for (const Category& row : categories()) {
        if (row.name == category)
            text = (exportSide ? row.exportSentence : row.importSentence).arg(productName);
    }
    text +=
        QStringLiteral("\r\n\r\nALL IMPORTS AND EXPORTS ARE PREVIEW LISTED IN THE GRID\r\nYOU "
                       "CAN SELECT BY CHECKING YOUR IMPORT OR EXPORT OPTIONS. THE EXPORT OR "
                       "IMPORT IS PERFORMED BY CLICKING THE APPROPRIATE IMPORT OR EXPORT BUTTON");
    if (category.toUpper().contains(QLatin1String("CONTACTS")))
        text += QStringLiteral("\r\n\r\nPLEASE NOTE: If you have imported your Contacts from "
                               "Outlook and they keep re-occuring to be imported then you should "
                               "go into your outlook Contacts and rename the contact to coincide "
                               "with the name in %1. For example, a contact filed as SMITH, Bob in "
                               "Outlook and as SMITH, Robert in %1 is offered again at every "
                               "import.\r\n")
                    .arg(productName);
    text += QStringLiteral("\r\n\r\nPLEASE NOTE: Any pictures associated with your exports will "
                           "need to be transmitted under separate cover");
    return text;
}

frmImportEvents::frmImportEvents(const TransferHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    buildControls();
    Form_Load();
}

void frmImportEvents::buildControls() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window is 9225 x 6135 twips with its border and caption.
    setFixedSize(twipsToPixels(9105), twipsToPixels(5625));

    Label3 = new QLabel(QStringLiteral("Category"), this);
    Label3->move(twipsToPixels(60), twipsToPixels(90));
    Label3->adjustSize();
    cboCategory = new QComboBox(this);
    cboCategory->setGeometry(twipsRect(750, 60, 2355, 315));

    SSFrame1 = new QFrame(this);
    SSFrame1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSFrame1->setGeometry(twipsRect(3180, 60, 1695, 345));
    optPort[0] = new QRadioButton(QStringLiteral("Export"), SSFrame1);
    optPort[0]->setToolTip(QStringLiteral(" Export the Data by Category "));
    optPort[0]->setGeometry(twipsRect(45, 30, 810, 285));
    optPort[1] = new QRadioButton(QStringLiteral("Import"), SSFrame1);
    optPort[1]->setToolTip(QStringLiteral(" Import the Data by Category"));
    optPort[1]->setGeometry(twipsRect(870, 30, 810, 285));
    optPort[0]->setChecked(true);

    chkGridLines = new QCheckBox(QStringLiteral("Grid Lines"), this);
    chkGridLines->setLayoutDirection(Qt::RightToLeft); // caption left of the box
    chkGridLines->setToolTip(QStringLiteral("Check or Uncheck all records"));
    chkGridLines->move(twipsToPixels(4920), twipsToPixels(120));
    chkGridLines->setChecked(true);
    chkGridLines->adjustSize();

    cmdEmail = pictureButton(this, QStringLiteral("Email"), QStyle::SP_DialogOpenButton,
                             QStringLiteral(" Email the data "));
    cmdEmail->setGeometry(twipsRect(6060, 0, 645, 765));
    cmdImport = pictureButton(this, QStringLiteral("Export"), QStyle::SP_DialogSaveButton, {});
    cmdImport->setGeometry(twipsRect(6720, 0, 645, 765));
    cmdInfo = pictureButton(this, QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
                            QStringLiteral(" Displays relevant information on this module "));
    cmdInfo->setGeometry(twipsRect(7380, 0, 675, 750));
    cmdOutlook = pictureButton(this, QStringLiteral("Outlook"), QStyle::SP_DirIcon,
                               QStringLiteral(" Displays or Closes Information "));
    cmdOutlook->setGeometry(twipsRect(8070, 0, 675, 765));
    cmdOutlook->hide();

    lblSubjects = new QLabel(QStringLiteral("Subjects"), this);
    lblSubjects->move(twipsToPixels(150), twipsToPixels(510));
    lblSubjects->adjustSize();
    lblSubjects->hide();
    cboSubjects = new QComboBox(this);
    cboSubjects->setGeometry(twipsRect(840, 450, 2235, 315));
    cboSubjects->hide();

    Label2 = new QLabel(QStringLiteral("# of Records imported: "), this);
    Label2->setGeometry(twipsRect(3090, 510, 1680, 240));
    lblRecords = new QLabel(QStringLiteral("0"), this);
    lblRecords->setGeometry(twipsRect(4770, 510, 1200, 240));
    lblRecords->setStyleSheet(QStringLiteral("color: blue"));
    chkRecords = new QCheckBox(QStringLiteral("Check All Records"), this);
    chkRecords->setLayoutDirection(Qt::RightToLeft);
    chkRecords->setToolTip(QStringLiteral("Check or Uncheck all records"));
    chkRecords->move(twipsToPixels(3810), twipsToPixels(750));
    chkRecords->setChecked(true);
    chkRecords->adjustSize();
    lblUncheck =
        new QLabel(QStringLiteral("Check those records that you  wish to be exported"), this);
    lblUncheck->setGeometry(twipsRect(90, 810, 3700, 240));
    lblUncheck->setStyleSheet(QStringLiteral("color: blue"));
    lblUncheck->hide();

    lblInfo = new QLabel(this);
    lblInfo->setGeometry(twipsRect(90, 1050, 7995, 435));
    lblInfo->setWordWrap(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblInfo->setFont(bold);
    lblInfo->setStyleSheet(QStringLiteral("color: #800000"));

    lvExport = new CheckedListView(this);
    lvExport->setGeometry(twipsRect(0, 1500, 8205, 3705));
    lvExport->hide();
    lvExport->viewport()->installEventFilter(this);

    panInfo2 = new QFrame(this);
    panInfo2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panInfo2->setGeometry(twipsRect(30, 5190, 9075, 615));
    Image1 = new QLabel(panInfo2);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Image1->move(twipsToPixels(60), twipsToPixels(60));
    panInfo = new QLabel(
        QStringLiteral("Please note: If your imported file does not display correctly or is "
                       "corrupted it is probably an earlier version of this software and "
                       "therefore cannot be imported."),
        panInfo2);
    panInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panInfo->setWordWrap(true);
    panInfo->setGeometry(twipsRect(690, 60, 8325, 555));

    fitTopRowToItsTexts();

    connect(cboCategory, &QComboBox::activated, this, &frmImportEvents::cboCategory_Click);
    connect(cboSubjects, &QComboBox::activated, this, &frmImportEvents::cboSubjects_Click);
    for (QRadioButton* option : optPort) {
        connect(option, &QRadioButton::toggled, this, &frmImportEvents::direction_Changed);
        // A click on the option already chosen shows the direction again.
        connect(option, &QRadioButton::pressed, this,
                [this, option] { pressedOnChosen_ = option->isChecked(); });
        connect(option, &QRadioButton::clicked, this, [this] {
            if (pressedOnChosen_)
                direction_Changed(true);
        });
    }
    connect(chkGridLines, &QCheckBox::toggled, lvExport, &CheckedListView::setGridLines);
    connect(chkRecords, &QCheckBox::toggled, this, &frmImportEvents::CheckAllRows);
    connect(cmdImport, &QToolButton::clicked, this, &frmImportEvents::cmdImport_Click);
    connect(cmdEmail, &QToolButton::clicked, this, &frmImportEvents::cmdEmail_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmImportEvents::cmdInfo_Click);
    connect(cmdOutlook, &QToolButton::clicked, this, &frmImportEvents::cmdOutlook_Click);
    connect(lvExport, &CheckedListView::itemClicked, this, &frmImportEvents::lvExport_Click);
    connect(lvExport, &CheckedListView::itemClicked, this,
            [this](QTableWidgetItem* item) { lvExport_ItemClick(item->row()); });
    Form_Resize();
}

// The controls keep their places in twips unless their texts, in the
// desktop's type, need more room: then each moves right of the one before.
void frmImportEvents::fitTopRowToItsTexts() {
    const auto fitAfter = [](QWidget* widget, const QWidget* before, int gap) {
        widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
        if (before)
            widget->move(std::max(widget->x(), before->geometry().right() + gap), widget->y());
    };
    fitAfter(Label3, nullptr, 0);
    fitAfter(cboCategory, Label3, 4);
    fitAfter(optPort[0], nullptr, 0);
    fitAfter(optPort[1], optPort[0], 4);
    SSFrame1->move(std::max(SSFrame1->x(), cboCategory->geometry().right() + 4), SSFrame1->y());
    SSFrame1->resize(std::max(SSFrame1->width(), optPort[1]->geometry().right() + 4),
                     SSFrame1->height());
    fitAfter(chkGridLines, SSFrame1, 6);
    const int shift = std::max(0, chkGridLines->geometry().right() + 6 - cmdEmail->x());
    for (QToolButton* button : {cmdEmail, cmdImport, cmdInfo, cmdOutlook})
        button->move(button->x() + shift, button->y());
    fitAfter(Label2, nullptr, 0);
    fitAfter(lblRecords, Label2, 4);
    fitAfter(lblUncheck, nullptr, 0);
    fitAfter(chkRecords, lblUncheck, 8);
}

QStringList frmImportEvents::offeredCategories() const {
    QStringList offered;
    for (const Category& row : categories()) {
        if (host_.switchedOn.contains(row.name))
            offered << row.name;
    }
    offered.sort();
    return offered;
}

void frmImportEvents::Form_Load() {
    ProgressForm().panInfo->setFloodPercent(0);
    cboCategory->clear();
    cboCategory->addItems(offeredCategories());
    if (cboCategory->count() > 0) {
        cboCategory->setCurrentIndex(0);
        SelectCategory();
    }
    DisplayOptions();
    // The line DisplayOptions empties tells again what the first list left out.
    if (!previewNotice_.isEmpty())
        lblInfo->setText(previewNotice_);
    RestoreNormalPointer();
}

const frmImportEvents::Category* frmImportEvents::currentCategory() const {
    const QString name = cboCategory->currentText();
    for (const Category& row : categories()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

void frmImportEvents::cboCategory_Click() {
    SelectCategory();
}

void frmImportEvents::ChooseCategory(const QString& category, bool importSide) {
    const int index = cboCategory->findText(category);
    if (index < 0)
        return;
    cboCategory->setCurrentIndex(index);
    const QSignalBlocker quiet(optPort[importSide ? 1 : 0]);
    optPort[importSide ? 1 : 0]->setChecked(true);
    SelectCategory();
}

void frmImportEvents::SelectCategory() {
    optPort[0]->show();
    const Category* category = currentCategory();
    cmdEmail->setEnabled(!category || !category->outlook);
    lblInfo->clear();
    DisplayOptions();
    const bool bySubject = category && category->bySubject;
    lblSubjects->setVisible(bySubject);
    cboSubjects->setVisible(bySubject);
    // An Outlook category opens on its import; a click on Import, or the
    // right button on the window, brings the export back where there is one.
    if (category && category->outlook)
        optPort[0]->hide();
    FillDataList();
}

void frmImportEvents::DisplayOptions() {
    for (QRadioButton* option : optPort)
        option->show();
    ImportFileCorrupt = false;
    lblInfo->clear();
    ShowProgress(false);
    cmdOutlook->hide();
    lblRecords->setText(QStringLiteral("0"));
    const QString category = cboCategory->currentText().toUpper();
    if (const Category* row = currentCategory(); row && row->outlook) {
        lblInfo->setText(outlookNotice);
        if (!row->exportPreview) {
            optPort[0]->hide();
            const QSignalBlocker quiet(optPort[1]);
            optPort[1]->setChecked(true);
        }
    }
    chkRecords->setChecked(true);
    chkRecords->adjustSize();
    direction_ = optPort[0]->isChecked() ? Direction::Export : Direction::Import;
    if (direction_ == Direction::Export) {
        GetSubjects(false);
        cmdImport->setText(QStringLiteral("Export"));
        cmdImport->setEnabled(true);
        cmdImport->setToolTip(QStringLiteral("Click to Export the Selected Category Data to a Text "
                                             "File that can be imported by other ") +
                              host_.productName + QStringLiteral(" users"));
        Label2->setText(QStringLiteral("# of Records Exported:"));
        setWindowTitle(QStringLiteral("EXPORT ") + category);
        lvExport->show();
        lblUncheck->show();
    } else {
        lvExport->hide();
        lblUncheck->hide();
        GetSubjects(true);
        cmdImport->setText(QStringLiteral("Import"));
        cmdImport->setToolTip(
            QStringLiteral("Click to Import the Selected Category Data into the ") +
            host_.productName + QStringLiteral(" Database"));
        Label2->setText(QStringLiteral("# of Records Imported:"));
        setWindowTitle(QStringLiteral("IMPORT ") + category);
    }
}

// The direction follows the option whenever it changes, by mouse or keyboard.
void frmImportEvents::direction_Changed(bool checked) {
    if (!checked)
        return;
    DisplayOptions();
    FillDataList();
}

void frmImportEvents::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        for (QRadioButton* option : optPort)
            option->show();
    }
    QDialog::mousePressEvent(event);
}

void frmImportEvents::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmImportEvents::Form_Resize() {
    const int width = pixelsInTwips(this->width());
    const int height = pixelsInTwips(this->height());
    const QRect strip = panInfo2->geometry();
    panInfo->resize(twipsToPixels(pixelsInTwips(strip.width()) - pixelsInTwips(panInfo->x()) - 150),
                    panInfo->height());
    const int stripTop = height - pixelsInTwips(strip.height()) - 20;
    panInfo2->setGeometry(strip.x(), twipsToPixels(stripTop), twipsToPixels(width), strip.height());
    const int listTop = pixelsInTwips(lvExport->y());
    lvExport->resize(twipsToPixels(width - 50), twipsToPixels(stripTop - listTop - 20));
    lblInfo->resize(twipsToPixels(width - pixelsInTwips(lblInfo->x()) - 100), lblInfo->height());
}

bool frmImportEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvExport->viewport() && event->type() == QEvent::MouseButtonPress)
        lvExport_Click();
    return QDialog::eventFilter(watched, event);
}

// Any click in the list lets the action run again, unless the file on
// view is damaged.
void frmImportEvents::lvExport_Click() {
    cmdImport->setEnabled(!ImportFileCorrupt);
}

// A click on an Outlook contact's row shows that contact in the address book.
void frmImportEvents::lvExport_ItemClick(int row) {
    const Category* category = currentCategory();
    if (category && category->rowsShowOutlookContacts && cmdOutlook->isVisible())
        ShowOutlookContact(lvExport->cell(row, kOutlookEntryIdColumn), true);
}

void frmImportEvents::CheckAllRows(bool ticked) {
    lvExport->setAllTicked(ticked);
}

QString frmImportEvents::GetGridCell(int row, int column) const {
    return lvExport->cell(row - 1, column);
}

void frmImportEvents::closeEvent(QCloseEvent* event) {
    if (busy_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmImportEvents::reject() {
    if (!busy_)
        QDialog::reject();
}

void frmImportEvents::cmdImport_Click() {
    runAction();
}

// The action of the direction on view, then the closing sound; false when
// the action failed.
bool frmImportEvents::runAction() {
    actionFailed_ = false;
    rowsStored_ = false;
    if (direction_ == Direction::Import)
        ImportData();
    else
        ExportData();
    ShowProgress(false);
    cmdImport->setEnabled(false);
    PlayAlertSound(2);
    return !actionFailed_;
}

void frmImportEvents::refuseAction(const QString& message, int flags) {
    actionFailed_ = true;
    MsgBox(message, flags);
}

// The count is what the action really did, also when it failed: a failed
// import must not leave the preview's count beside "# of Records Imported:".
void frmImportEvents::showResult(const TransferResult& result) {
    lblRecords->setText(QString::number(result.count));
    rowsStored_ = result.count > 0;
    if (!result.succeeded())
        refuseAction(result.failure, vbCritical);
}

// The files the e-mail carries: the category's transfer files, or the
// chosen subject's; none for an exchange with Outlook.
QStringList frmImportEvents::mailFileNames() const {
    const Category* category = currentCategory();
    if (!category)
        return {};
    if (category->bySubject)
        return {eventSubject() + QStringLiteral(".TXT")};
    QStringList files;
    for (const QString& file : {category->fileName, category->secondFileName}) {
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

// The export side exports first and mails what it wrote; the import side
// mails the file it previewed without importing it again.
void frmImportEvents::cmdEmail_Click() {
    if (direction_ == Direction::Export && !runAction())
        return;
    const Category* category = currentCategory();
    if (!category)
        return;
    if (category->bySubject && !subjectNamesFile(eventSubject()))
        return;
    const QStringList files = mailFileNames();
    if (files.isEmpty())
        return;
    if (!TransferFileExists(programFile(files.first()))) {
        MsgBox(missingFileText);
        return;
    }
    const QString& pn = host_.productName;
    const QString name = cboCategory->currentText();
    if (host_.useOutlookMail) {
        MailDraft draft;
        draft.subject = pn + QStringLiteral(" - ") + name;
        draft.body = QStringLiteral("Save above attachments into the ") + pn +
                     QStringLiteral(" default Folder for Importing.\r\nThen go into ") + pn +
                     QStringLiteral(" to the File Menu to Export/Import. Select the Category and "
                                    "Click the Import Button");
        for (const QString& file : files)
            draft.attachments << resolveFileIgnoringCase(programFile(file));
        SendToMailProgram(draft);
        return;
    }
    MsgBox(QStringLiteral("You will need to locate the file/s named\r\n") + files.join(" and ") +
           QStringLiteral("\r\n and then insert this file/s into the email before sending"));
    const QString subject = QStringLiteral("Velmo Reminder Pro IMPORT FILE - ") + name +
                            QStringLiteral(" (") + category->mailNote + QStringLiteral(")");
    const QString body =
        QStringLiteral("Save the attachments into the Velmo Reminder Pro default "
                       "Folder for Importing.\r\nThen go into Velmo Reminder Pro to "
                       "the File Menu to Export/Import. Select the Category and "
                       "Click the Import Button");
    const QByteArray link = "mailto:?subject=" + QUrl::toPercentEncoding(subject) +
                            "&attach=" + QUrl::toPercentEncoding(files.first()) +
                            "&body=" + QUrl::toPercentEncoding(body);
    OpenWebAddress(QUrl::fromEncoded(link, QUrl::StrictMode));
}

void frmImportEvents::cmdInfo_Click() {
    frmModuleInformation info(this);
    info.setWindowTitle(QStringLiteral("Information"));
    info.txtInfo->setPlainText(
        InformationText(cboCategory->currentText(), optPort[0]->isChecked(), host_.productName));
    info.sizeToActiveWindow();
    info.exec();
}

// "Outlook Express", or no client chosen, stands for the desktop's mail
// program, as the hub's own e-mail button does.
void frmImportEvents::cmdOutlook_Click() {
    QString client = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                  QStringLiteral("EmailClient"), QString());
    if (client.isEmpty())
        client = QStringLiteral("Outlook Express");
    if (client != QLatin1String("Outlook Express"))
        ShowOutlookContact(QString(), true);
    else
        StartMailProgram();
}

frmImportEvents* OpenExportImportWindow(QWidget* owner, const TransferHost& host) {
    static QPointer<frmImportEvents> open;
    if (!open) {
        open = new frmImportEvents(host, owner);
        open->setAttribute(Qt::WA_DeleteOnClose);
        if (owner) {
            const QRect frame = owner->frameGeometry();
            open->move(frame.center() - open->rect().center());
        }
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
