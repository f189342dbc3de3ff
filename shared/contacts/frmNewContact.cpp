/*
 * Runs a small dialog that collects the names of one person or one business and adds them as a new
 * row of the Contacts table. The constructor builds the widgets and resets them through Form_Load,
 * after which an opener can fill in a name with presetBusiness. Save composes the names in
 * UpdateRecord, which leaves the results in the widgets, and addContactRow reads them from there,
 * so the two must run in that order. Edits clear saved_, a stored row sets both saved_ and
 * stored_, and Save and closing decide by these flags.
 */
#include "shared/contacts/frmNewContact.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/ContactNames.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr double newContactBusinessTop = 30;
// Lies below the window's fixed height of 2160 twips, so a frame moved here is out of sight
// without being hidden.
constexpr double newContactHiddenTop = 3000;

QLineEdit* newContactTextBox(QWidget* frame, const QString& caption, double top, int maxLength,
                             double left = 120) {
    auto* label = new QLabel(caption, frame);
    placeInTwips(label, left, top + 40, 1500, 285);
    auto* box = new QLineEdit(frame);
    LimitCharacters(box, maxLength);
    placeInTwips(box, left + 1560, top, 1800, 315);
    return box;
}

QComboBox* newContactComboBox(QWidget* frame, const QString& caption, double top,
                              const QStringList& items, const QString& start) {
    auto* label = new QLabel(caption, frame);
    placeInTwips(label, 120, top + 40, 1500, 285);
    auto* box = new QComboBox(frame);
    // setEditText has no effect on a box that is not editable, and adding the first items selects
    // entry 0, so the starting text has to come last.
    box->setEditable(true);
    box->addItems(items);
    box->setEditText(start);
    placeInTwips(box, 1680, top, 1800, 315);
    return box;
}

} // namespace

frmNewContact::frmNewContact(bool upperCase, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      upperCase_(upperCase) {
    setWindowTitle(QStringLiteral("New Contact"));
    setFixedSize(twipsToPixels(7425), twipsToPixels(2160));
    buildWindow();
    Form_Load();
    CentreOnScreen(*this, parent);
}

void frmNewContact::buildWindow() {
    fraPrivate = new QGroupBox(this);
    placeInTwips(fraPrivate, 30, newContactBusinessTop, 7305, 1500);
    cboSalutation =
        newContactComboBox(fraPrivate, QStringLiteral("Salutation"), 120,
                           {"Capt.", "Dr.", "Miss.", "Mr.", "Mr and Mrs.", "Mrs.", "Ms.", "Sir."},
                           QStringLiteral("Mr."));
    // The prompt Gender is starting text and not a list entry; addContactRow compares against this
    // exact word, so both must change together.
    cboGender = newContactComboBox(fraPrivate, QStringLiteral("Gender"), 540,
                                   {"Female", "Male", "N/A"}, QStringLiteral("Gender"));
    txtSurname = newContactTextBox(fraPrivate, QStringLiteral("Last Name"), 120, 100, 3600);
    txtFirstName = newContactTextBox(fraPrivate, QStringLiteral("First Name"), 540, 100, 3600);
    txtMiddleName = newContactTextBox(fraPrivate, QStringLiteral("Middle Name"), 960, 100, 3600);

    fraBusiness = new QGroupBox(this);
    // Both frames share one place and the later one lies on top, so the business frame has to be
    // moved away before the private one can be seen.
    placeInTwips(fraBusiness, 30, newContactBusinessTop, 7305, 1500);
    txtCompanyName = newContactTextBox(fraBusiness, QStringLiteral("Company Name"), 120, 200);
    txtABN = newContactTextBox(fraBusiness, QStringLiteral("Business/Gov #"), 540, 25);
    txtContact = newContactTextBox(fraBusiness, QStringLiteral("Contact"), 960, 200);
    txtManager = newContactTextBox(fraBusiness, QStringLiteral("Manager's Name"), 120, 100, 3600);
    txtAssistantName =
        newContactTextBox(fraBusiness, QStringLiteral("Assistant's Name"), 540, 50, 3600);

    chkPrivate = new QCheckBox(QStringLiteral("Private"), this);
    chkPrivate->setToolTip(
        QStringLiteral(" Whether this Contact is a Business or not - for Listing purposes only "));
    placeInTwips(chkPrivate, 150, 1620, 1200, 315);
    connect(chkPrivate, &QCheckBox::clicked, this, &frmNewContact::chkPrivate_Click);

    // The composed full name is never typed: no length limit may cut it (its
    // column holds whatever the name boxes allow).
    txtFullName = new QLineEdit(this);
    txtFullName->setReadOnly(true);
    txtFullName->hide();
    lblSortname = new QLabel(this);
    lblSortname->hide();
    lblFileAs = new QLabel(this);
    lblFileAs->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    placeInTwips(cmdSave, 6000, 1620, 1215, 375);
    connect(cmdSave, &QPushButton::clicked, this, &frmNewContact::cmdSave_Click);

    // A key typed in any field, a choice from a list and a click on Private
    // mark the contact as edited; the opener's presets do not.
    for (QWidget* field : std::initializer_list<QWidget*>{
             cboSalutation, cboGender, txtSurname, txtFirstName, txtMiddleName, txtCompanyName,
             txtABN, txtContact, txtManager, txtAssistantName})
        field->installEventFilter(this);
    cboSalutation->lineEdit()->installEventFilter(this);
    cboGender->lineEdit()->installEventFilter(this);
    // activated and clicked are not sent when code calls setEditText or setChecked, so presets
    // leave saved_ as it is.
    const auto edited = [this] { saved_ = false; };
    connect(cboSalutation, &QComboBox::activated, this, edited);
    connect(cboGender, &QComboBox::activated, this, edited);
    connect(chkPrivate, &QCheckBox::clicked, this, edited);
}

frmNewContact::~frmNewContact() {
    // QDialog's destructor hides the window, and a list box losing the focus
    // may report a choice: none must reach this window half destroyed.
    for (QObject* field : std::initializer_list<QObject*>{cboSalutation, cboGender, chkPrivate})
        field->disconnect(this);
}

// Both frames end up hidden, so presetBusiness or chkPrivate_Click has to run before any name
// field can be seen.
void frmNewContact::Form_Load() {
    // The search goes down through the frames and also finds the line edits inside the combo
    // boxes; those are left out so that Mr. and the Gender prompt survive.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != cboSalutation->lineEdit() && box != cboGender->lineEdit())
            box->clear();
    fraPrivate->hide();
    fraBusiness->hide();
    saved_ = true;
    stored_ = false;
}

// setChecked sends no clicked signal, so chkPrivate_Click is called by hand to arrange the frames.
// The names go in first: with the company name filled, that call has no reason to copy the last
// name over it.
void frmNewContact::presetBusiness(const QString& companyName) {
    txtCompanyName->setText(companyName);
    txtSurname->setText(companyName);
    fraBusiness->show();
    chkPrivate->setChecked(false);
    chkPrivate_Click();
}

// Shows the fields for the kind of contact ticked. Going to business clears the first and middle
// names, and a blank company name takes the last name: Smith typed as a person becomes the company
// Smith, while a company already typed stays.
void frmNewContact::chkPrivate_Click() {
    if (chkPrivate->isChecked()) {
        placeInTwips(fraBusiness, 30, newContactHiddenTop, 7305, 1500);
        fraPrivate->show();
        return;
    }
    placeInTwips(fraBusiness, 30, newContactBusinessTop, 7305, 1500);
    fraBusiness->show();
    fraPrivate->hide();
    txtFirstName->clear();
    txtMiddleName->clear();
    if (vb::Trim(txtCompanyName->text()).isEmpty())
        txtCompanyName->setText(vb::Trim(txtSurname->text()));
}

// Sends the name widgets through ComposeContactNames and writes the results back, so the window
// shows the names as they will be stored. The initializers are matched by position and must follow
// the order of the fields in ContactNameBoxes.
void frmNewContact::UpdateRecord() {
    ContactNameBoxes boxes{txtSurname->text(),     txtFirstName->text(), txtMiddleName->text(),
                           txtCompanyName->text(), txtFullName->text(),  lblSortname->text(),
                           lblFileAs->text()};
    boxes = ComposeContactNames(boxes, {chkPrivate->isChecked(), false, upperCase_});
    txtSurname->setText(boxes.lastName);
    txtFirstName->setText(boxes.firstName);
    txtMiddleName->setText(boxes.middleName);
    txtCompanyName->setText(boxes.companyName);
    txtFullName->setText(boxes.fullName);
    lblSortname->setText(boxes.sortName);
    lblFileAs->setText(boxes.fileAs);
    QCoreApplication::processEvents();
}

// True means closing may go on, which covers a blank last name too: nothing is added then and the
// flags stay as they were. After a failed insert the flags also stay, so another Save tries again.
bool frmNewContact::cmdSave_Click() {
    // saved_ alone is not enough: it is also true for a freshly preset contact, which Save must
    // still add.
    if (saved_ && stored_)
        return true; // nothing typed since this contact was added
    UpdateRecord();
    if (vb::Trim(txtSurname->text()).isEmpty())
        return true;
    if (!addContactRow())
        return false;
    saved_ = true;
    stored_ = true;
    return true;
}

bool frmNewContact::addContactRow() {
    // The gender box still showing its prompt means no gender was chosen.
    const QString gender =
        cboGender->currentText() == QLatin1String("Gender") ? QString() : cboGender->currentText();
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        RefreshDbCache();
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("select * FROM [Contacts];"));
        // AddNew only prepares the row and Update writes it, so an error on a field in between
        // leaves no partial row in the table.
        rs.AddNew();
        rs.setValue("FIRSTNAME", txtFirstName->text());
        rs.setValue("LASTNAME", txtSurname->text());
        rs.setValue("COMPANYNAME", txtCompanyName->text());
        rs.setValue("PRIVATE", chkPrivate->isChecked());
        rs.setValue("FILEAS", lblFileAs->text());
        rs.setValue("SORTNAME", lblSortname->text());
        rs.setValue("GENDER", gender);
        rs.setValue("TITLE", cboSalutation->currentText());
        rs.setValue("FULLNAME", txtFullName->text());
        rs.setValue("ASSISTANTNAME", txtAssistantName->text());
        rs.setValue("GOVERNMENTIDNUMBER", txtABN->text());
        rs.setValue("CONTACT", txtContact->text());
        rs.setValue("MIDDLENAME", txtMiddleName->text());
        rs.setValue("MANAGERNAME", txtManager->text());
        rs.Update();
        rs.Close();
        db.Close();
        return true;
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The Contact could not be saved:\r\n") + error.description(),
               vbExclamation, QStringLiteral("Save Contact"));
        return false;
    }
}

void frmNewContact::closeEvent(QCloseEvent* event) {
    if (!saved_ &&
        MsgBox(QStringLiteral("You have NOT saved this Contact!\r\nDo you want to Save?"),
               vbYesNo | vbQuestion, QStringLiteral("Save Contact")) == vbYes &&
        !cmdSave_Click()) {
        event->ignore(); // what was typed stays for another try
        return;
    }
    event->accept();
}

// Counts any key released in a watched field as an edit, Tab included. The event is passed on, so
// the field still handles it.
bool frmNewContact::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        saved_ = false;
    return QDialog::eventFilter(watched, event);
}
