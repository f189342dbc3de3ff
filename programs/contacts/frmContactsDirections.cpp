// Directions, envelope, postal copy, e-mail, the desk copy of the month, and
// the connections of the menus' buttons. Each command takes the contact as
// the boxes show it, unsaved edits included.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/services/MailCompose.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbDate.h"
#include "programs/contacts/ContactsState.h"
#include "shared/contacts/frmLabels.h"
#include "shared/dialogs/CalendarPrintout.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/SystemUtilities.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// The address page's kinds, in the order of its frames and box arrays.
constexpr int kDirectionsHome = 0;
constexpr int kDirectionsBusiness = 1;
constexpr int kDirectionsPostal = 3;

const QString kAddressJoin = QStringLiteral(", ");
const QString kDirectionsCrLf = QStringLiteral("\r\n");

// Street, city, state and postal code of one address, joined by ", ", blank
// parts included.
QString joinedAddress(const frmContacts& w, int kind) {
    return w.addressStreet[kind]->text() + kAddressJoin + w.addressCity[kind]->currentText() +
           kAddressJoin + w.addressState[kind]->currentText() + kAddressJoin +
           w.addressPostalCode[kind]->text();
}

bool directionsForPerson(const frmContacts& w) {
    return w.chkPrivate->isChecked();
}

// Whom the directions lead to: the person, or the business's address.
QString directionsName(const frmContacts& w) {
    return directionsForPerson(w) ? w.txtFirstName->text() + u' ' + w.txtSurname->text()
                                  : joinedAddress(w, kDirectionsBusiness);
}

QString directionsAddress(const frmContacts& w) {
    return joinedAddress(w, directionsForPerson(w) ? kDirectionsHome : kDirectionsBusiness);
}

// The directions' plain text with CR LF line ends, as reports and mails break lines.
QString directionsText(const frmContacts& w) {
    return w.rtbDirections->toPlainText().replace(u'\n', kDirectionsCrLf);
}

// The postal address of the contact on view, as an envelope carries it.
QString envelopeAddress(const frmContacts& w) {
    return EnvelopeAddress({w.txtFullName->text(), w.addressStreet[kDirectionsPostal]->text(),
                            w.addressPOBox[kDirectionsPostal]->text(),
                            w.addressCity[kDirectionsPostal]->currentText(),
                            w.addressPostalCode[kDirectionsPostal]->text(),
                            w.addressCountry[kDirectionsPostal]->currentText()});
}

// The product and its major version, the maker's line straight after, as the
// suite's other page footers carry it.
QString directionsFooter() {
    return QLatin1String(ContactsTitle) + u' ' +
           QCoreApplication::applicationVersion().section(u'.', 0, 0) +
           QLatin1String(MakerCopyrightLine);
}

// The product and the maker's web address at the foot of the page.
void printDirectionsFooter() {
    SetCurrentY(GetScaleHeight() - 900);
    SetFontSize(7);
    SetFontName(QStringLiteral("Small Fonts"));
    PrintAt(50, QStringLiteral("L"), directionsFooter(), 0);
    PrintAt(vb::CInt(GetScaleWidth() - 400), QStringLiteral("R"), QLatin1String(MakerWebAddress),
            1);
    SetFontName(QStringLiteral("Arial"));
}

void copyToPostalAddress(frmContacts& w, int kind) {
    w.addressStreet[kDirectionsPostal]->setText(w.addressStreet[kind]->text());
    w.addressCity[kDirectionsPostal]->setEditText(w.addressCity[kind]->currentText());
    w.addressPostalCode[kDirectionsPostal]->setText(w.addressPostalCode[kind]->text());
    w.addressState[kDirectionsPostal]->setEditText(w.addressState[kind]->currentText());
    w.addressCountry[kDirectionsPostal]->setEditText(w.addressCountry[kind]->currentText());
}

// Puts the button at the end of the frame's last line, beside the composed
// address, which then spans one column less.
void addToAddressFrame(QGroupBox* frame, QPushButton* button) {
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    if (!grid)
        return;
    const int row = grid->rowCount() - 1;
    const int columns = grid->columnCount();
    if (QLayoutItem* composed = grid->itemAtPosition(row, 0); composed && composed->widget()) {
        QWidget* label = composed->widget();
        grid->removeWidget(label);
        grid->addWidget(label, row, 0, 1, columns - 1);
    }
    grid->addWidget(button, row, columns - 1);
    button->setVisible(true);
}

// The e-mail page's caption of an address becomes the button that mails it.
void putInPlaceOfCaption(QWidget* box, QPushButton* button) {
    auto* grid = box ? qobject_cast<QGridLayout*>(box->parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(box) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* caption = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    if (caption && caption->widget()) {
        delete caption->widget();
        grid->addWidget(button, row, column - 1);
    }
}

} // namespace

void frmContacts::wireDirectionsAndMenus() {
    connect(cmdPrintDirections, &QPushButton::clicked, this,
            &frmContacts::cmdPrintDirections_Click);
    connect(cmdEmailDirections, &QPushButton::clicked, this,
            &frmContacts::cmdEmailDirections_Click);
    cmdEnvelope->setToolTip(QStringLiteral(" Print an Envelope containing this Contacts Address "));

    const QString postalTip = QStringLiteral(" Use this Address for Postal Address ");
    cmdPostal->setToolTip(postalTip);
    addToAddressFrame(fraHomeAddress, cmdPostal);
    cmdBusAsPostal = new QPushButton(QStringLiteral(" As Postal "));
    cmdBusAsPostal->setObjectName(QStringLiteral("cmdBusAsPostal"));
    cmdBusAsPostal->setToolTip(postalTip);
    addToAddressFrame(fraBusinessAddress, cmdBusAsPostal);
    connect(cmdPostal, &QPushButton::clicked, this, &frmContacts::cmdPostal_Click);
    connect(cmdBusAsPostal, &QPushButton::clicked, this, &frmContacts::cmdBusAsPostal_Click);

    for (int index = 0; index < 4; ++index) {
        cmdEmail[index] = new QPushButton(QStringLiteral("Email %1").arg(index + 1));
        cmdEmail[index]->setObjectName(QStringLiteral("cmdEmail%1").arg(index));
        putInPlaceOfCaption(fieldBox(QStringLiteral("Email%1Address").arg(index + 1)),
                            cmdEmail[index]);
        connect(cmdEmail[index], &QPushButton::clicked, this,
                [this, index] { cmdEmail_Click(index); });
    }

    const std::tuple<QPushButton*, const char*, QStyle::StandardPixmap> pictureButtons[] = {
        {cmdFridge, " Desk/Fridge Copy ", QStyle::SP_FileDialogDetailedView},
        {cmdEContact, " Email This Contact ", QStyle::SP_DriveNetIcon},
        {cmdColor, " Change Page Background Colour ", QStyle::SP_DesktopIcon},
    };
    for (const auto& [button, tip, picture] : pictureButtons) {
        button->setToolTip(QLatin1String(tip));
        button->setIcon(StandardPicture(*this, picture));
    }
    connect(cmdFridge, &QPushButton::clicked, this, &frmContacts::cmdFridge_Click);
    connect(cmdEContact, &QPushButton::clicked, this, &frmContacts::cmdEContact_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmContacts::cmdColor_Click);
    // The companion buttons run their menu items.
    connect(cmdBusinessCard, &QPushButton::clicked, this, &frmContacts::mnuBusinessCard_Click);
    connect(cmdCalculator, &QPushButton::clicked, this, &frmContacts::mnuCalculator_Click);
    connect(cmdCalendar, &QPushButton::clicked, this, &frmContacts::mnuCalendar_Click);
}

void frmContacts::cmdPrintDirections_Click() {
    if (directionsText(*this).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to Print"), vbOKOnly);
        return;
    }
    PrintDirections();
}

void frmContacts::PrintDirections() {
    if (!CheckPrinter())
        return;
    const QString title = QStringLiteral("DIRECTIONS to ") + directionsName(*this);
    const QString address = directionsAddress(*this);
    const QString text = directionsText(*this);
    const QString left = QStringLiteral("L");
    RunReportBuild([&] {
        StartReport(QStringLiteral("Arial"), 10, 1, 1); // twips, portrait
        const short w = vb::CInt(GetScaleWidth());
        SetFontSize(12);
        ReportBold(1);
        PrintAt(vb::CInt(w / 2.0), QStringLiteral("C"), title, 1);
        DrawRule();
        PrintAt(100, left, address, 1);
        DrawRule();
        ReportBold(0);
        SetCurrentY(GetCurrentY() + 30);
        // Directions longer than the page go on over the next, so none of
        // them is lost under the footer. An empty line between steps stays
        // an empty line; those after the last step would only add a page.
        QStringList lines = WrapReportLines(text, 100);
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        for (const QString& line : lines) {
            if (GetCurrentY() + GetTextHeight(QStringLiteral("X")) > GetScaleHeight() - 900) {
                printDirectionsFooter();
                StartNewPage();
                SetFontSize(12);
            }
            PrintAt(100, left, line, 1);
        }
        printDirectionsFooter();
        EndReport();
    });
}

// The desktop's mail program gets the mail for the user to finish: with the
// Outlook setting the subject names the person or the business's address
// and the body begins with the address; otherwise the subject carries the
// full name and the body only the directions.
void frmContacts::cmdEmailDirections_Click() {
    MailDraft draft;
    if (UsesOutlook) {
        draft.subject = QStringLiteral("Directions to ") + directionsName(*this);
        draft.body = directionsAddress(*this) + kDirectionsCrLf + directionsText(*this);
    } else {
        draft.subject = QStringLiteral("Directions to ") + txtFullName->text();
        draft.body = directionsText(*this);
    }
    SendToMailProgram(draft);
}

void frmContacts::cmdEnvelope_Click() {
    // The labels window prints one envelope from its address box.
    frmLabels envelope(false, frmLabels::Opener::Contacts, this);
    envelope.Form_Load();
    envelope.txtAddress->setPlainText(envelopeAddress(*this));
    envelope.exec();
}

void frmContacts::cmdPostal_Click() {
    copyToPostalAddress(*this, kDirectionsHome);
}

void frmContacts::cmdBusAsPostal_Click() {
    copyToPostalAddress(*this, kDirectionsBusiness);
}

void frmContacts::cmdEmail_Click(int index) {
    if (index >= 0 && index < 4)
        OpenMailTo(fieldBox(QStringLiteral("Email%1Address").arg(index + 1)));
}

// Both mail clients of the setup stand for the desktop's mail program.
void frmContacts::cmdEContact_Click() {
    const QString client = ReadSetting(QStringLiteral("EmailClient"), QString());
    if (client == QLatin1String("Outlook") || client == QLatin1String("Outlook Express"))
        StartMailProgram();
}

void frmContacts::cmdFridge_Click() {
    CloseHoverCard();
    const VbDate today = vb::Date();
    PrintMonthCalendar(vb::Month(today), vb::Year(today), true, true, true, true, true);
}
