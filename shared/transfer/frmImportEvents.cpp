/*
 * Runs the export and import window: the chosen category picks a row of a static table of member
 * pointers, and the direction picks which of its routines fills the list or carries out the
 * action. A listing goes through FillDataList and runRoutine to showPreview, which keeps the rows
 * in previewRows_; an action goes from runAction to ExportData or ImportData and gets those rows
 * back from listedRows with the user's ticks. A change of category or direction runs
 * DisplayOptions first, which resets the window's state, and FillDataList after it. BusyGuard
 * holds the controls still meanwhile, and actionFailed_ carries a refusal back to runAction.
 */
#include "shared/transfer/frmImportEvents.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/MailCompose.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ErrorLog.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/Sounds.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/reports/BusyPointer.h"
#include "shared/transfer/CatalogueTransferRecord.h"
#include "shared/transfer/OutlookContactMap.h"
#include "shared/transfer/OutlookTransfer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

// One category of the window: what fills the list on either side, what the
// action runs, the file it moves and the information sentences ("%1" stands
// for the product name). A category whose routines are not built yet has
// no row, so it is never offered.
struct frmImportEvents::Category {
    // The rows in categories() and catalogueCategory fill these fields by position, so a new field
    // belongs at the end with a default value; one put in between would shift the values of the
    // rows. The name is also the key by which the combo box text and the host's list find the row.
    QString name;
    // A null exportPreview marks a category that can only be imported: DisplayOptions then hides
    // the Export option and checks Import, and runRoutine passes over a null pointer.
    void (frmImportEvents::*exportPreview)();
    void (frmImportEvents::*importPreview)();
    void (frmImportEvents::*exportAction)();
    void (frmImportEvents::*importAction)();
    // GetSubjects takes an empty name without the outlook flag as the sign to load the event
    // subjects, so a category that has neither a file nor subjects needs the flag set.
    QString fileName; // empty: the chosen event subject's file
    QString exportSentence;
    QString importSentence;
    bool outlook = false;        // exchanged with Outlook, nothing to mail
    QString secondFileName = {}; // a file that travels with the first
    QString mailNote = {};       // what the mail link's subject says of the files
    // A catalogue's record layout and the setting that holds its database's path.
    const CatalogueTransferLayout* catalogue = nullptr;
    // Held as a pointer because the table is built once: the path is read from the setting at each
    // use, so a value set after the table was built still counts. The setting must outlive the
    // table.
    const QString* databasePath = nullptr;
};

namespace {

// Begins with a blank because it is joined directly to the end of an import sentence.
const QString importEnding =
    QStringLiteral(" database. This action is usually performed following the receipt this file "
                   "from someone.");

const QString corruptionText =
    QStringLiteral("YOUR IMPORT FILE IS CORRUPTED AND THEREFORE YOU CANNOT IMPORT IT. ENSURE THE "
                   "FILE WAS CREATED WITH THIS SOFTWARE VERSION");

const QString missingFileText = QStringLiteral("File Does not exist");

const QString outlookNotice = QStringLiteral(
    "Outlook Security may ask for access, therefore tick the Allow Access box, select the "
    "duration and click the Yes button. Contacts appearing in the list are either NEW contacts "
    "created in Outlook or amended existing ones.");

// Event subjects whose events stay when their date has passed, so the
// import asks nothing for them.
const QStringList keptEventSubjects = {QStringLiteral("ANNIVERSARY"), QStringLiteral("ENGAGEMENT"),
                                       QStringLiteral("BIRTHDAY"), QStringLiteral("WEDDING"),
                                       QStringLiteral("Outlook - Contacts")};

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The cast drops any fraction of a twip.
int pixelsInTwips(int pixels) {
    return static_cast<int>(pixelsToTwips(pixels));
}

QToolButton* pictureButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap icon,
                           const QString& tip) {
    // With auto-raise off the button keeps its frame also when the pointer is not over it.
    QToolButton* button = PictureButton(parent, caption, icon, tip);
    button->setAutoRaise(false);
    return button;
}

// Handed to the listings and imports as their progress report. The event loop is run so that the
// bar repaints during long work; user input is held back, so that no click or key starts another
// action in the middle of it.
void setFloodPercent(int percent) {
    ProgressForm().panInfo->setFloodPercent(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// The last value is true only when the EmailClient setting is exactly "Outlook", case included; a
// missing setting is read as empty text and gives false.
TransferHost RecipesTransferHost() {
    return {QStringLiteral("Velmo Recipes"),
            {QStringLiteral("Recipes")},
            ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                         QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook")};
}

TransferHost ContactsTransferHost() {
    TransferHost host{QStringLiteral("Velmo Contacts"), {QStringLiteral("Contacts")}, false};
    // The two names must match the names in categories() letter for letter, since
    // offeredCategories looks them up by equality. A name without a row would be dropped without a
    // message.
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
    // The first argument puts "%1" back in place of itself, so the product name can still be
    // filled in later by InformationText. For Books the export sentence becomes "EXPORTS Books
    // from the %1 Books database" at this stage. The addresses of the layout and the path are
    // stored, so both must live as long as the table.
    return {name,
            &frmImportEvents::previewCatalogueExport,
            &frmImportEvents::previewCatalogueImport,
            &frmImportEvents::exportCatalogue,
            &frmImportEvents::importCatalogue,
            file,
            QStringLiteral("This option EXPORTS %2 from the %1 %2 database to a text file named %3 "
                           "which can be transmitted to other %1 users for importing.")
                .arg(QStringLiteral("%1"), name, file),
            QStringLiteral("This option IMPORTS %2 from the %3 file (if resident) to the %1")
                    .arg(QStringLiteral("%1"), name, file) +
                importEnding,
            false,
            QString(),
            QString(),
            &layout,
            &databasePath};
}

const std::vector<frmImportEvents::Category>& frmImportEvents::categories() {
    // Built at the first call and kept, so pointers to its rows stay valid. The order of the rows
    // does not show, because offeredCategories sorts the names. Some names are also compared as
    // literals elsewhere, such as "Events" and "Outlook - Contacts"; renaming a row means changing
    // those places too.
    static const std::vector<Category> table = {
        {QStringLiteral("Appointments"), &frmImportEvents::previewAppointmentsExport,
         &frmImportEvents::previewAppointmentsImport, &frmImportEvents::exportAppointments,
         &frmImportEvents::importAppointments, QStringLiteral("APPOINTS.TXT"),
         QStringLiteral("This option EXPORTS Appointments from the %1 Appointments database to a "
                        "text file named APPOINTS.TXT which can be transmitted to other %1 users "
                        "for importing"),
         QStringLiteral("This option IMPORTS Appointments from the APPOINTS.TXT file (if resident) "
                        "to the %1") +
             importEnding},
        {QStringLiteral("Contacts"), &frmImportEvents::previewContactsExport,
         &frmImportEvents::previewContactsImport, &frmImportEvents::exportContacts,
         &frmImportEvents::importContacts, QStringLiteral("CONTACTS.TXT"),
         QStringLiteral("This option EXPORTS Contacts from the %1 Contacts database to a text "
                        "file(CONTACTS.TXT) for onforwarding to other %1 users for importing."),
         QStringLiteral(
             "This option IMPORTS Contacts from the CONTACTS.TXT file (if resident) into "
             "the %1 Contacts database")},
        {QStringLiteral("Events"), &frmImportEvents::previewEventsExport,
         &frmImportEvents::previewEventsImport, &frmImportEvents::exportEvents,
         &frmImportEvents::importEvents, QString(),
         QStringLiteral("This option EXPORTS Events from the %1 Events database to a text file "
                        "named whatever subject chosen ?.TXT which can be transmitted to other %1 "
                        "users for importing."),
         QStringLiteral("This option IMPORTS Events from the whichever chosen subject ?.TXT file "
                        "(if resident) to the %1") +
             importEnding},
        {QStringLiteral("Outlook - Calendar/Events"), nullptr,
         &frmImportEvents::previewOutlookCalendar, nullptr, &frmImportEvents::importOutlookCalendar,
         QString(), QString(),
         QStringLiteral("This option IMPORTS the items of your Outlook Calendar as Events into "
                        "the %1 database."),
         true},
        {QStringLiteral("Outlook - Contacts"), &frmImportEvents::previewContactsForOutlook,
         &frmImportEvents::previewOutlookContacts, &frmImportEvents::exportContactsToOutlook,
         &frmImportEvents::importOutlookContacts, QString(),
         QStringLiteral("This option EXPORTS the %1 Contacts not yet in Outlook to your Outlook "
                        "Contacts."),
         QStringLiteral("This option IMPORTS your new or amended Outlook Contacts into the %1 "
                        "Contacts database."),
         true},
        {QStringLiteral("Recipes"), &frmImportEvents::previewRecipesExport,
         &frmImportEvents::previewRecipesImport, &frmImportEvents::exportRecipes,
         &frmImportEvents::importRecipes, QStringLiteral("RECIPESA.TXT"),
         QStringLiteral("This option EXPORTS Recipes from the %1 Recipes database to text files "
                        "named RECIPESA.TXT and RECIPESB.TXT which can be transmitted to other %1 "
                        "users for importing"),
         QStringLiteral("This option IMPORTS Recipes from the RECIPESA.TXT and RECIPESB.TXT files "
                        "(if resident) to the %1 Recipes") +
             importEnding,
         false, QStringLiteral("RECIPESB.TXT"),
         QStringLiteral("RECIPESA.TXT and RECIPESB.TXT\r\n and the Recipe Picture (if "
                        "applicable)")},
        catalogueCategory(QStringLiteral("Books"), BookTransferRecord, BooksDBPath),
        catalogueCategory(QStringLiteral("Movies"), MovieTransferRecord, MovieDBPath),
        catalogueCategory(QStringLiteral("Music"), MusicTransferRecord, MusicDBPath),
        {QStringLiteral("Outlook - Tasks"), nullptr, &frmImportEvents::previewOutlookTasks, nullptr,
         &frmImportEvents::importOutlookTasks, QString(), QString(),
         QStringLiteral("This option IMPORTS your Outlook Tasks into the %1 To Do list."), true},
    };
    return table;
}

QString frmImportEvents::InformationText(const QString& category, bool exportSide,
                                         const QString& productName) {
    // An unknown category leaves the sentence out and still gets the general notes. One call of
    // arg is enough for a sentence with several "%1", since it replaces each of them.
    QString text;
    for (const Category& row : categories()) {
        if (row.name == category)
            text = (exportSide ? row.exportSentence : row.importSentence).arg(productName);
    }
    text +=
        QStringLiteral("\r\n\r\nALL IMPORTS AND EXPORTS ARE PREVIEW LISTED IN THE GRID\r\nYOU "
                       "CAN SELECT BY CHECKING YOUR IMPORT OR EXPORT OPTIONS. THE EXPORT OR "
                       "IMPORT IS PERFORMED BY CLICKING THE APPROPRIATE IMPORT OR EXPORT BUTTON");
    // A search within the name, so that both "Contacts" and "Outlook - Contacts" get this note.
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
    // The controls must exist before Form_Load fills and reads them.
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

    // Both options have this frame as their parent, which makes them exclude each other: checking
    // one unchecks the other. The code relies on this and sets only the option it wants.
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
    // The caption is also state: DisplayOptions sets it to "Export" or "Import", and runAction
    // reads it to choose the action.
    cmdImport = pictureButton(this, QStringLiteral("Export"), QStyle::SP_DialogSaveButton, {});
    cmdImport->setGeometry(twipsRect(6720, 0, 645, 765));
    cmdInfo = pictureButton(this, QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
                            QStringLiteral(" Displays relevant information on this module "));
    cmdInfo->setGeometry(twipsRect(7380, 0, 675, 750));
    cmdOutlook = pictureButton(this, QStringLiteral("Outlook"), QStyle::SP_DirIcon,
                               QStringLiteral(" Displays or Closes Information "));
    cmdOutlook->setGeometry(twipsRect(8070, 0, 675, 765));
    // Stays hidden until one of the two Outlook contacts previews shows it; DisplayOptions hides
    // it again.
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
    // Mouse presses arrive at the viewport, not at the list itself. Watching it also catches a
    // press on the empty area below the rows, for which itemClicked is not raised.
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

    // Has to follow the creation of the controls it measures and moves.
    fitTopRowToItsTexts();

    // The connections to this window's slots come after the controls got their first states, so
    // the setChecked calls above start no listing. The activated signal is raised by the user's
    // choice only; code that sets the index must call SelectCategory itself.
    connect(cboCategory, &QComboBox::activated, this, &frmImportEvents::cboCategory_Click);
    connect(cboSubjects, &QComboBox::activated, this, &frmImportEvents::cboSubjects_Click);
    for (QRadioButton* option : optPort)
        connect(option, &QRadioButton::toggled, this, &frmImportEvents::direction_Changed);
    connect(chkGridLines, &QCheckBox::toggled, lvExport, &CheckedListView::setGridLines);
    connect(chkRecords, &QCheckBox::toggled, this, &frmImportEvents::CheckAllRows);
    connect(cmdImport, &QToolButton::clicked, this, &frmImportEvents::cmdImport_Click);
    connect(cmdEmail, &QToolButton::clicked, this, &frmImportEvents::cmdEmail_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmImportEvents::cmdInfo_Click);
    connect(cmdOutlook, &QToolButton::clicked, this, &frmImportEvents::cmdOutlook_Click);
    connect(lvExport, &CheckedListView::itemClicked, this, &frmImportEvents::lvExport_Click);
    connect(lvExport, &CheckedListView::itemClicked, this,
            [this](QTableWidgetItem* item) { lvExport_ItemClick(item->row()); });
    // A hidden window gets its resize event only when it is shown, so the first layout is asked
    // for here.
    Form_Resize();
}

// The controls keep their places in twips unless their texts, in the
// desktop's type, need more room: then each moves right of the one before.
void frmImportEvents::fitTopRowToItsTexts() {
    // A widget only ever grows to the width its text asks for and only ever moves right. With a
    // neighbour ending at pixel 100 and a gap of 4, a widget at 90 moves to 104, while one at 120
    // stays where it is.
    const auto fitAfter = [](QWidget* widget, const QWidget* before, int gap) {
        widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
        if (before)
            widget->move(std::max(widget->x(), before->geometry().right() + gap), widget->y());
    };
    // The calls run from left to right, because each one measures from the final place of the
    // widget before it.
    fitAfter(Label3, nullptr, 0);
    fitAfter(cboCategory, Label3, 4);
    fitAfter(optPort[0], nullptr, 0);
    fitAfter(optPort[1], optPort[0], 4);
    // The frame cannot go through fitAfter: its width follows from the options inside it, whose
    // positions are relative to the frame, so they are fitted first.
    SSFrame1->move(std::max(SSFrame1->x(), cboCategory->geometry().right() + 4), SSFrame1->y());
    SSFrame1->resize(std::max(SSFrame1->width(), optPort[1]->geometry().right() + 4),
                     SSFrame1->height());
    fitAfter(chkGridLines, SSFrame1, 6);
    // The four buttons move by one common distance, which keeps the gaps between them. If the
    // check box ends at pixel 410 and the first button starts at 404, the shift is 410 + 6 - 404 =
    // 12; with room enough it is 0.
    const int shift = std::max(0, chkGridLines->geometry().right() + 6 - cmdEmail->x());
    for (QToolButton* button : {cmdEmail, cmdImport, cmdInfo, cmdOutlook})
        button->move(button->x() + shift, button->y());
    fitAfter(Label2, nullptr, 0);
    fitAfter(lblRecords, Label2, 4);
    fitAfter(lblUncheck, nullptr, 0);
    fitAfter(chkRecords, lblUncheck, 8);
}

// Only names found both in the table and in the host's list are offered.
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
    // Setting the index from code raises no activated signal, so the first listing is started by
    // hand. A host without any known category leaves the combo box empty, and nothing is listed.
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

// Null when the combo box is empty or its text matches no row. Otherwise the pointer leads into
// the static table and may be kept.
const frmImportEvents::Category* frmImportEvents::currentCategory() const {
    const QString name = cboCategory->currentText();
    for (const Category& row : categories()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

bool frmImportEvents::exportSide() const {
    return optPort[0]->isChecked();
}

void frmImportEvents::cboCategory_Click() {
    SelectCategory();
}

void frmImportEvents::ChooseCategory(const QString& category, bool importSide) {
    // A category that this host does not offer leaves the window as it is.
    const int index = cboCategory->findText(category);
    if (index < 0)
        return;
    cboCategory->setCurrentIndex(index);
    // Without the blocker the toggled signal would run direction_Changed and list once before
    // SelectCategory lists again. The other option still reports that it was unchecked, but
    // direction_Changed ignores that.
    const QSignalBlocker quiet(optPort[importSide ? 1 : 0]);
    optPort[importSide ? 1 : 0]->setChecked(true);
    SelectCategory();
}

void frmImportEvents::SelectCategory() {
    optPort[0]->show();
    const Category* category = currentCategory();
    // Must be set before FillDataList, whose BusyGuard remembers the button's state and puts it
    // back at the end. With no category the button stays enabled, and cmdEmail_Click returns
    // without mailing.
    cmdEmail->setEnabled(!category || !category->outlook);
    lblInfo->clear();
    DisplayOptions();
    const bool events = cboCategory->currentText() == QLatin1String("Events");
    lblSubjects->setVisible(events);
    cboSubjects->setVisible(events);
    FillDataList();
}

// Brings the window into the resting state for the current category and direction: line, count,
// captions and subjects. It lists nothing itself.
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
            // The direction is changed without a signal, since direction_Changed would start this
            // method again from within and list as well. The code below then takes the import
            // branch, because exportSide now answers false.
            const QSignalBlocker quiet(optPort[1]);
            optPort[1]->setChecked(true);
        }
    }
    chkRecords->setChecked(true);
    chkRecords->adjustSize();
    if (exportSide()) {
        // GetSubjects ends by enabling the button only if the transfer file exists. An export
        // needs no such file, so the button is enabled after that call; the other order would
        // leave it disabled before the first export.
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
        // Hidden until a preview has something to show; showPreview brings the list back.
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
    // One change of direction raises toggled twice, once for each option. Only the option that
    // became checked counts, otherwise each change would list twice.
    if (!checked)
        return;
    DisplayOptions();
    FillDataList();
}

void frmImportEvents::mousePressEvent(QMouseEvent* event) {
    // A right click also brings back the Export option of a category that can only be imported.
    // Choosing it there does no harm: direction_Changed calls DisplayOptions, which hides it again
    // and returns to Import.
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
    // The strip sits 20 twips above the lower edge and the list fills the space down to it. At 15
    // twips to the pixel, a height of 5625 and a strip of 615 give a strip top of 5625 - 615 - 20
    // = 4990, and a list starting at 1500 gets 4990 - 1500 - 20 = 3470.
    const int stripTop = height - pixelsInTwips(strip.height()) - 20;
    panInfo2->setGeometry(strip.x(), twipsToPixels(stripTop), twipsToPixels(width), strip.height());
    const int listTop = pixelsInTwips(lvExport->y());
    lvExport->resize(twipsToPixels(width - 50), twipsToPixels(stripTop - listTop - 20));
    lblInfo->resize(twipsToPixels(width - pixelsInTwips(lblInfo->x()) - 100), lblInfo->height());
}

bool frmImportEvents::eventFilter(QObject* watched, QEvent* event) {
    // The press is only noticed here and then passed on, so the list still selects and ticks as
    // usual.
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
    // The button's visibility stands for an Outlook contacts listing on view, since the two
    // previews show it after their rows are in the list.
    if (cboCategory->currentText() == QLatin1String("Outlook - Contacts") &&
        cmdOutlook->isVisible())
        ShowOutlookContact(lvExport->cell(row, kOutlookEntryIdColumn), true);
}

void frmImportEvents::CheckAllRows(bool ticked) {
    lvExport->setAllTicked(ticked);
}

QString frmImportEvents::GetGridCell(int row, int column) const {
    // Rows count from 1 for the caller and from 0 in the list, while columns count from 0 in both:
    // row 1, column 0 reads cell (0, 0).
    return lvExport->cell(row - 1, column);
}

void frmImportEvents::GetSubjects(bool importSide) {
    const Category* category = currentCategory();
    if (cboCategory->currentText().isEmpty())
        return;
    // True for the Events row, which has neither a fixed file nor the outlook flag. The other
    // categories skip the database and go straight to the button's state.
    if (category && category->fileName.isEmpty() && !category->outlook) {
        cboSubjects->clear();
        try {
            dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
            for (dao::Recordset rs = db.OpenRecordset(QStringLiteral("select * from [Subjects];"),
                                                      dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext()) {
                const QString subject = rs["SUBJECT"].toString();
                // On the import side a subject is offered only if its file is there. IsFileSubject
                // comes first so that no path is built from a subject that cannot be a file name.
                if (importSide &&
                    !(IsFileSubject(subject) && TransferFileExists(EventFilePath(subject))))
                    continue;
                cboSubjects->addItem(subject);
            }
        } catch (const VbError& error) {
            // Subjects added before the error stay in the box.
            MsgBox(error.description(), vbCritical);
        }
        // Adding items to an empty combo box selects the first one. Taking the selection away
        // makes eventSubject empty until the user picks a subject.
        cboSubjects->setCurrentIndex(-1);
    }
    // Events and the Outlook categories have no fixed file name and come out disabled here; the
    // listing that follows enables the button when it finds rows.
    cmdImport->setEnabled(category && !category->fileName.isEmpty() &&
                          TransferFileExists(programFile(category->fileName)));
}

void frmImportEvents::cboSubjects_Click() {
    // DisplayOptions is not called here: it would load the subjects again and throw away the
    // choice just made.
    lblInfo->clear();
    FillDataList();
}

QString frmImportEvents::eventSubject() const {
    return cboSubjects->currentText();
}

// While a listing or an action lets the progress window repaint, the
// category, the direction, the buttons and closing wait for it to end.
class frmImportEvents::BusyGuard {
public:
    // Guards must not be nested: the inner one would clear busy_ at its end while the outer work
    // is still running.
    explicit BusyGuard(frmImportEvents& window) : window_(window) {
        window_.busy_ = true;
        for (QWidget* control : controls()) {
            wasEnabled_.push_back(control->isEnabled());
            control->setEnabled(false);
        }
    }
    ~BusyGuard() {
        const auto list = controls();
        // The saved states are matched by position, so controls() has to return the same controls
        // in the same order each time.
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->setEnabled(wasEnabled_[i]);
        window_.busy_ = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    std::vector<QWidget*> controls() const {
        // cmdImport is not among them, because FillDataList and showPreview decide its state while
        // the guard lives, and putting back the old state would undo that.
        return {window_.cboCategory, window_.SSFrame1,   window_.cmdEmail,
                window_.cmdInfo,     window_.cmdOutlook, window_.chkRecords};
    }
    frmImportEvents& window_;
    std::vector<bool> wasEnabled_;
};

void frmImportEvents::closeEvent(QCloseEvent* event) {
    if (busy_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmImportEvents::reject() {
    // Escape ends a dialog through reject without a close event, so the busy test is needed here
    // as well as in closeEvent.
    if (!busy_)
        QDialog::reject();
}

void frmImportEvents::FillDataList() {
    const BusyGuard busy(*this);
    // Rows, notice and list are emptied and the button disabled before the routine runs. A preview
    // may therefore simply return when it has nothing to show: no old rows remain for an action to
    // take.
    previewRows_.clear();
    previewNotice_.clear();
    cmdImport->setEnabled(false);
    lvExport->hide();
    lvExport->clearList();
    ShowProgress(true);
    try {
        if (const Category* category = currentCategory())
            runRoutine(exportSide() ? category->exportPreview : category->importPreview);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbCritical);
    }
    // Reached after an early return and after a VbError alike, so the previews that set the busy
    // pointer need not restore it.
    RestoreNormalPointer();
    ShowProgress(false);
}

// An import-only category has no routines on the export side.
void frmImportEvents::runRoutine(void (frmImportEvents::*routine)()) {
    if (routine)
        (this->*routine)();
}

// Puts the preview into the list; a damaged file shows why, keeps the rows
// read before the damage and leaves the action disabled. Records the
// preview did not read are told of.
void frmImportEvents::showPreview(const TransferPreview& preview) {
    // A column of width 0 takes the list's width less 350 twips: in a list of 8205 twips it gets
    // 7855.
    const int listWidth = pixelsInTwips(lvExport->width());
    for (const PreviewColumn& column : preview.columns)
        lvExport->addColumn(column.header,
                            column.widthInTwips ? column.widthInTwips : listWidth - 350);
    // Repainting is held back while the rows go in, so the list is drawn once and not after each
    // row.
    lvExport->setUpdatesEnabled(false);
    lvExport->setRowCount(0);
    for (const PreviewRow& row : preview.rows)
        lvExport->addRow(row.cells, row.ticked, row.id);
    lvExport->setUpdatesEnabled(true);
    // Row i here is row i of the list. listedRows and showImportedRows pair the two by index, so
    // the list must keep this order.
    previewRows_ = preview.rows;
    // Set before showPreviewNotice is called, which reads it to keep the notice from replacing the
    // damage text. An undamaged file without records leaves the button disabled, as FillDataList
    // left it.
    ImportFileCorrupt = preview.damage.isDamaged();
    if (ImportFileCorrupt)
        lblInfo->setText(corruptionText + QStringLiteral(" (") + preview.damage.describe() +
                         QStringLiteral(")"));
    else if (!preview.rows.empty())
        cmdImport->setEnabled(true);
    showPreviewNotice(preview);
    lblRecords->setText(QString::number(preview.rows.size()));
    lvExport->show();
}

void frmImportEvents::showPreviewNotice(const TransferPreview& preview) {
    // Remembered even when it is not shown now, because Form_Load and exportRecipes put it on the
    // line again later.
    previewNotice_ = preview.notice;
    if (!ImportFileCorrupt && !previewNotice_.isEmpty())
        lblInfo->setText(previewNotice_);
}

// A table with nothing to export leaves the list hidden; what was left out
// is still told.
void frmImportEvents::showTablePreview(const TransferPreview& preview) {
    // Without rows only the notice is taken over; the action stays disabled as FillDataList left
    // it.
    if (!preview.rows.empty())
        showPreview(preview);
    else
        showPreviewNotice(preview);
}

// The preview's rows with the ticks the user has set since.
std::vector<PreviewRow> frmImportEvents::listedRows() const {
    // Works on a copy: an import that unticks rows changes neither previewRows_ nor the list.
    // showImportedRows carries the new ticks back to the list.
    std::vector<PreviewRow> rows = previewRows_;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].ticked = lvExport->isTicked(static_cast<int>(i));
    return rows;
}

void frmImportEvents::previewAppointmentsExport() {
    showTablePreview(AppointmentsFromDatabase(DataPath));
}

void frmImportEvents::previewEventsExport() {
    showTablePreview(EventsFromDatabase(DataPath, eventSubject()));
}

void frmImportEvents::previewContactsExport() {
    ShowBusyPointer();
    // Uses showPreview directly, so the headings appear even when there is no contact to list.
    showPreview(ContactsFromDatabase(ContactsDBPath, setFloodPercent));
}

void frmImportEvents::previewAppointmentsImport() {
    QString failure;
    // Without a readable file the user gets the reason, and the list stays hidden with the action
    // disabled. The previews of contacts and recipes do the same.
    const auto bytes = ReadTransferFile(programFile(QStringLiteral("APPOINTS.TXT")), failure);
    if (!bytes) {
        MsgBox(failure);
        return;
    }
    showPreview(AppointmentsFromFile(*bytes));
}

// Tells the user why a subject is refused, so a caller that gets false must not show a second
// message. Call it before EventFilePath, which puts the subject into a path.
bool frmImportEvents::subjectNamesFile(const QString& subject) {
    if (IsFileSubject(subject))
        return true;
    MsgBox(QStringLiteral("The subject \"%1\" cannot name a transfer file: a subject must not be "
                          "empty, \".\" or \"..\", nor hold \"/\" or \"\\\".")
               .arg(subject),
           vbExclamation);
    return false;
}

void frmImportEvents::previewEventsImport() {
    const QString subject = eventSubject();
    // Told on the information line and not in a message box, because this is the normal state
    // right after Events is chosen: the subjects are loaded with none selected.
    if (vb::Trim(subject).isEmpty()) {
        lblInfo->setText(QStringLiteral("No Subject Data File available for Import"));
        return;
    }
    // The file is tested again because it may have gone since GetSubjects filled the box.
    if (!IsFileSubject(subject) || !TransferFileExists(EventFilePath(subject))) {
        lblInfo->setText(QStringLiteral("No Data File available for Import"));
        return;
    }
    QString failure;
    const auto bytes = ReadTransferFile(EventFilePath(subject), failure);
    if (!bytes) {
        MsgBox(failure);
        return;
    }
    showPreview(EventsFromFile(*bytes));
}

void frmImportEvents::previewContactsImport() {
    QString failure;
    const auto bytes = ReadTransferFile(programFile(QStringLiteral("CONTACTS.TXT")), failure);
    if (!bytes) {
        MsgBox(failure);
        return;
    }
    showPreview(ContactsFromFile(*bytes, setFloodPercent));
}

// Outlook's tasks: a folder that cannot be read ends the listing quietly
// with the rows read so far; a store file that cannot be read says why.
void frmImportEvents::previewOutlookTasks() {
    const OutlookListing listing = OutlookTasksListing(pixelsInTwips(lvExport->width()));
    // The rows go into the list before the message box opens, so they already stand behind it.
    showTablePreview(listing.preview);
    if (listing.failure && IsUnreadableStoreFile(*listing.failure))
        MsgBox(listing.failure->description(), vbCritical);
}

// Outlook's calendar: a failure is logged and shown once; the rows read
// before it stay.
void frmImportEvents::previewOutlookCalendar() {
    const OutlookListing listing = OutlookCalendarListing(ShortDateFormat, setFloodPercent);
    showPreview(listing.preview);
    if (listing.failure)
        LogError(*listing.failure, QStringLiteral("GetOutlookCalendar"));
}

void frmImportEvents::previewRecipesExport() {
    showTablePreview(RecipesFromDatabase(RecipeDBPath));
}

void frmImportEvents::previewRecipesImport() {
    QString failure;
    const auto bytes = ReadTransferFile(programFile(QStringLiteral("RECIPESA.TXT")), failure);
    if (!bytes) {
        MsgBox(failure);
        return;
    }
    showPreview(RecipesFromFile(*bytes));
}

// A catalogue's titled records; a database without any leaves the list hidden.
void frmImportEvents::previewCatalogueExport() {
    // No null test is needed: this routine is reached through the current row's own pointer, and
    // the rows that name it come from catalogueCategory, which sets both the layout and the path.
    const Category* category = currentCategory();
    showTablePreview(CataloguesFromDatabase(*category->catalogue, *category->databasePath));
}

// A missing file leaves the list empty and is not made: the mail button
// would send it.
void frmImportEvents::previewCatalogueImport() {
    const Category* category = currentCategory();
    const QString path = programFile(category->fileName);
    if (!TransferFileExists(path))
        return;
    QString failure;
    const auto bytes = ReadTransferFile(path, failure);
    if (!bytes) {
        MsgBox(failure);
        return;
    }
    showPreview(CataloguesFromFile(*category->catalogue, *bytes));
}

void frmImportEvents::exportCatalogue() {
    const Category* category = currentCategory();
    const QString path = programFile(category->fileName);
    showExported(ExportCatalogueFile(*category->catalogue, path, listedRows()), path);
}

void frmImportEvents::importCatalogue() {
    const Category* category = currentCategory();
    // The records come from the preview's rows and the file is not read again; this only refuses
    // an import whose file has gone in the meantime.
    if (!TransferFileExists(programFile(category->fileName))) {
        refuseAction(missingFileText);
        return;
    }
    std::vector<PreviewRow> rows = listedRows();
    // The import unticks rows it finds already stored. Both parameters refer to the same vector,
    // so showImportedRows sees those changes.
    showImportedRows(ImportCatalogueRows(*category->catalogue, *category->databasePath, rows),
                     rows);
}

void frmImportEvents::cmdImport_Click() {
    runAction();
}

// The action of the direction on view, then the closing sound; false when
// the action failed.
bool frmImportEvents::runAction() {
    // Cleared before each action; refuseAction sets it, and so do the event routines when the
    // subject names no file. A routine that fails without setting it would count as a success
    // here.
    actionFailed_ = false;
    if (cmdImport->text() == QLatin1String("Import"))
        ImportData();
    else
        ExportData();
    ShowProgress(false);
    // Keeps the same rows from being taken twice by a second click; a click in the list enables
    // the button again.
    cmdImport->setEnabled(false);
    PlayAlertSound(2);
    return !actionFailed_;
}

void frmImportEvents::refuseAction(const QString& message, int flags) {
    // Set together with the message, so that ImportData sends no signal and cmdEmail_Click mails
    // nothing after a refusal.
    actionFailed_ = true;
    MsgBox(message, flags);
}

// The count is what the action really did, also when it failed: a failed
// import must not leave the preview's count beside "# of Records Imported:".
void frmImportEvents::showResult(const TransferResult& result) {
    // For a row-by-row import that stored 3 records and then stopped, the label shows 3 beside the
    // failure message.
    lblRecords->setText(QString::number(result.count));
    if (!result.succeeded())
        refuseAction(result.failure, vbCritical);
}

void frmImportEvents::ExportData() {
    const BusyGuard busy(*this);
    ShowBusyPointer();
    // Cleared before the routine runs, since the routine may write its own outcome on this line.
    lblInfo->clear();
    try {
        if (const Category* category = currentCategory())
            runRoutine(category->exportAction);
    } catch (const VbError& error) {
        refuseAction(error.description(), vbCritical);
    }
    RestoreNormalPointer();
}

// A damaged file is taken whole or not at all: never the rows before the damage.
void frmImportEvents::ImportData() {
    const BusyGuard busy(*this);
    // The button is already disabled for a damaged file; this test holds even if the action is
    // reached in another way.
    if (ImportFileCorrupt) {
        refuseAction(corruptionText);
        return;
    }
    ShowBusyPointer();
    const Category* category = currentCategory();
    try {
        if (category)
            runRoutine(category->importAction);
    } catch (const VbError& error) {
        refuseAction(error.description(), vbCritical);
    }
    RestoreNormalPointer();
    // Sent only when nothing was refused. The guard is still alive at this point, so a slot that
    // tries to close the window is ignored.
    if (category && !actionFailed_)
        Q_EMIT recordsImported(category->name);
}

namespace {
int tickedRowCount(const std::vector<PreviewRow>& rows) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PreviewRow& row) { return row.ticked; }));
}

// The count is the number of records, not of lines, and is taken over only when the file was
// written; after a failure it is 0.
TransferResult writtenFile(const QString& path, const QByteArray& bytes, int count) {
    TransferResult result;
    result.failure = WriteTransferFile(path, bytes);
    result.count = result.succeeded() ? count : 0;
    return result;
}
} // namespace

void frmImportEvents::showExported(const TransferResult& result, const QString& path) {
    showResult(result);
    // After a failure showResult has already told the reason, and the path must not suggest that a
    // file was written.
    if (result.succeeded())
        lblInfo->setText(QStringLiteral("Exported to ") + QDir::toNativeSeparators(path));
}

void frmImportEvents::exportAppointments() {
    // One copy of the rows serves both the bytes and the count, so the two agree.
    const std::vector<PreviewRow> rows = listedRows();
    const QString path = programFile(QStringLiteral("APPOINTS.TXT"));
    showExported(writtenFile(path, AppointmentsFileBytes(rows), tickedRowCount(rows)), path);
}

void frmImportEvents::exportEvents() {
    const QString subject = eventSubject();
    if (!subjectNamesFile(subject)) {
        // Only the flag is set, because subjectNamesFile has already shown its message;
        // refuseAction would show another.
        actionFailed_ = true;
        return;
    }
    const std::vector<PreviewRow> rows = listedRows();
    const QString path = EventFilePath(subject);
    showExported(writtenFile(path, EventsFileBytes(rows), tickedRowCount(rows)), path);
}

void frmImportEvents::exportContacts() {
    const QString path = programFile(QStringLiteral("CONTACTS.TXT"));
    showExported(ExportContactsFile(ContactsDBPath, path, listedRows(), TransferVersionText()),
                 path);
}

// The recipes left out of the list are told again after the export.
void frmImportEvents::exportRecipes() {
    const TransferResult result =
        ExportRecipeFiles(RecipeDBPath, programFile(QStringLiteral("RECIPESA.TXT")),
                          programFile(QStringLiteral("RECIPESB.TXT")), listedRows());
    // showExported is not used here, because the information line is needed for the notice that
    // ExportData cleared.
    showResult(result);
    if (result.succeeded())
        lblInfo->setText(previewNotice_);
}

// The ingredient file is read once, before anything is stored; the overwrite
// question's Escape and close answer No, only its Cancel button means all.
void frmImportEvents::importRecipes() {
    QString failure;
    // A missing second file does not stop the import: the empty optional is passed on, and the
    // recipes themselves come from the listed rows.
    const auto ingredients = ReadTransferFile(programFile(QStringLiteral("RECIPESB.TXT")), failure);
    std::vector<PreviewRow> rows = listedRows();
    // Switched on here for the import's percentages; runAction switches it off after the action.
    ShowProgress(true);
    const RecipeImportResult result = ImportRecipeFiles(
        RecipeDBPath, ingredients, rows,
        [](const QString& question) {
            return MsgBox(question, vbYesNoCancel + vbQuestion + vbEscapeAnswersNo,
                          QStringLiteral("Recipe Import"));
        },
        setFloodPercent);
    // A recipe the user declined comes back unticked, and its tick is taken out of the list here.
    showImportedRows(result, rows);
    if (result.succeeded() && result.valuesCut > 0)
        lblInfo->setText(QStringLiteral("%1 values were longer than their fields and were cut "
                                        "to fit.")
                             .arg(result.valuesCut));
}

void frmImportEvents::importAppointments() {
    if (!TransferFileExists(programFile(QStringLiteral("APPOINTS.TXT")))) {
        refuseAction(missingFileText);
        return;
    }
    // The import gets a temporary copy of the rows, so the ticks in the list stay as the user set
    // them.
    showResult(ImportAppointments(DataPath, listedRows()));
}

void frmImportEvents::importEvents() {
    const QString subject = eventSubject();
    if (!subjectNamesFile(subject)) {
        actionFailed_ = true;
        return;
    }
    if (!TransferFileExists(EventFilePath(subject))) {
        refuseAction(missingFileText);
        return;
    }
    bool markForDeletion = false;
    // The comparison is exact, case included: BIRTHDAY is not asked about, while Birthday would
    // be. Any answer other than Yes leaves the events unmarked.
    if (!keptEventSubjects.contains(subject))
        markForDeletion =
            MsgBox(QStringLiteral("Do you want these records to be marked for automatic deletion "
                                  "after their display date? \r\nIf unsure select NO"),
                   vbYesNo + vbQuestion) == vbYes;
    showResult(ImportEvents(DataPath, listedRows(), markForDeletion));
}

void frmImportEvents::importContacts() {
    QString failure;
    // The file is read again, because the contacts are taken from its bytes and the ticked rows
    // only say which of them to add.
    const auto bytes = ReadTransferFile(programFile(QStringLiteral("CONTACTS.TXT")), failure);
    if (!bytes) {
        refuseAction(failure);
        return;
    }
    showResult(ImportContactsFile(ContactsDBPath, *bytes, listedRows(), setFloodPercent));
}

// Outlook's contacts: the list shows its headings also when empty, and the
// Outlook button opens the contacts of the desktop's address book.
// A store file that cannot be read is named once; the rows of the others stay.
void frmImportEvents::previewOutlookContacts() {
    ShowBusyPointer();
    const OutlookListing listing = OutlookContactsListing(ContactsDBPath, setFloodPercent);
    showPreview(listing.preview);
    chkRecords->show();
    // Shown only after showPreview has filled the list, since lvExport_ItemClick takes the visible
    // button as leave to open the clicked contact.
    cmdOutlook->show();
    if (listing.failure)
        MsgBox(listing.failure->description(), vbCritical);
}

void frmImportEvents::previewContactsForOutlook() {
    ShowBusyPointer();
    // Caught here so that FillDataList shows no message box. The return leaves the list and the
    // Outlook button hidden.
    try {
        showPreview(OutlookExportListing(ContactsDBPath, setFloodPercent));
    } catch (const VbError&) {
        // Without a readable contacts database there is nothing to list.
        return;
    }
    chkRecords->show();
    cmdOutlook->show();
}

void frmImportEvents::exportContactsToOutlook() {
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ExportContactsToOutlook(ContactsDBPath, rows, setFloodPercent), rows);
    // Played in addition to the closing sound of runAction, which follows after this routine has
    // returned.
    if (SoundsEnabled)
        PlayAlertSound(5);
}

void frmImportEvents::importOutlookContacts() {
    std::vector<PreviewRow> rows = listedRows();
    const TransferResult result = ImportOutlookContacts(ContactsDBPath, rows);
    showImportedRows(result, rows);
    // The date moves on only after a success, so a failed import leaves the earlier date in the
    // settings.
    if (result.succeeded())
        SettingsSaved(
            WriteSetting(QStringLiteral("LastOutlookImportDate"),
                         vb::Format(VbDate::fromDate(QDate::currentDate()), ShortDateFormat)),
            windowTitle());
}

void frmImportEvents::importOutlookCalendar() {
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ImportCalendarEvents(DataPath, rows), rows);
}

void frmImportEvents::importOutlookTasks() {
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ImportOutlookTasks(DataPath, rows), rows);
}

// The result, and the rows the import added unticked in the list.
void frmImportEvents::showImportedRows(const TransferResult& result,
                                       const std::vector<PreviewRow>& rows) {
    showResult(result);
    // Sets the tick of each row, not only of the rows just added, so rows must be the vector that
    // listedRows gave, in the same order.
    for (std::size_t i = 0; i < rows.size(); ++i)
        lvExport->setTicked(static_cast<int>(i), rows[i].ticked);
}

// The files the e-mail carries: the category's transfer file.
QStringList frmImportEvents::mailFileNames() const {
    // Empty only when there is no category. The last case gives the file of the chosen event
    // subject; the Outlook categories would also end there, but their mail button is disabled.
    const Category* category = currentCategory();
    if (!category)
        return {};
    if (!category->secondFileName.isEmpty())
        return {category->fileName, category->secondFileName};
    if (!category->fileName.isEmpty())
        return {category->fileName};
    return {eventSubject() + QStringLiteral(".TXT")};
}

// The export side exports first and mails what it wrote; the import side
// mails the file it previewed without importing it again.
void frmImportEvents::cmdEmail_Click() {
    // On the import side the first test is false and runAction is not called. On the export side a
    // failed export ends here, so an older file is not mailed in its place.
    if (exportSide() && !runAction())
        return;
    const Category* category = currentCategory();
    if (!category)
        return;
    // Tested before mailFileNames, which builds the file's name from the subject.
    if (category->fileName.isEmpty() && !subjectNamesFile(eventSubject()))
        return;
    const QStringList files = mailFileNames();
    // files.first() needs a list that is not empty; the null test of the category above ensures
    // this.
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
    // The message lists each file by name, as in "RECIPESA.TXT and RECIPESB.TXT", for the user to
    // add by hand.
    MsgBox(QStringLiteral("You will need to locate the file/s named\r\n") + files.join(" and ") +
           QStringLiteral("\r\n and then insert this file/s into the email before sending"));
    const QString subject = QStringLiteral("Velmo Reminder Pro IMPORT FILE - ") + name +
                            QStringLiteral(" (") + category->mailNote + QStringLiteral(")");
    const QString body =
        QStringLiteral("Save the attachments into the Velmo Reminder Pro default "
                       "Folder for Importing.\r\nThen go into Velmo Reminder Pro to "
                       "the File Menu to Export/Import. Select the Category and "
                       "Click the Import Button");
    // Each part is encoded by itself, so a blank, an ampersand or a line break inside it cannot
    // end the field early; CR LF becomes %0D%0A. The finished link is then read as already
    // encoded, which keeps its percent signs from being encoded a second time.
    const QByteArray link = "mailto:?subject=" + QUrl::toPercentEncoding(subject) +
                            "&attach=" + QUrl::toPercentEncoding(files.first()) +
                            "&body=" + QUrl::toPercentEncoding(body);
    OpenWebAddress(QUrl::fromEncoded(link, QUrl::StrictMode));
}

void frmImportEvents::cmdInfo_Click() {
    frmModuleInformation info(this);
    info.setWindowTitle(QStringLiteral("Information"));
    info.txtInfo->setPlainText(
        InformationText(cboCategory->currentText(), exportSide(), host_.productName));
    info.sizeToActiveWindow();
    info.exec();
}

// "Outlook Express", or no client chosen, stands for the desktop's mail
// program, as the hub's own e-mail button does.
void frmImportEvents::cmdOutlook_Click() {
    // Read at each click, so a client chosen while the window is open takes effect at once.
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
    // Keeps the program to one such window. The window deletes itself when closed, which sets this
    // pointer to null, and the next call makes a new one. While a window is open, the owner and
    // host of a further call are not used.
    static QPointer<frmImportEvents> open;
    if (!open) {
        open = new frmImportEvents(host, owner);
        open->setAttribute(Qt::WA_DeleteOnClose);
        if (owner) {
            const QRect frame = owner->frameGeometry();
            // Centres the window on its owner: with the owner's centre at (500, 400) and the
            // window's own at (303, 187), it moves to (197, 213).
            open->move(frame.center() - open->rect().center());
        }
    }
    // Also run for a window that is already open, to bring it to the front.
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
