#include "programs/reminder/organiser/frmInfoCard.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/LaunchProgram.h"
#include "programs/reminder/Startup.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The information rows in the order they are made, and the field each fills.
struct InfoRow {
    const char* caption;
    CardField field;
};
const InfoRow kInfoRows[] = {
    {"STREET", cfStreet},    {"CITY", cfCity},        {"STATE/PROVINCE", cfState},
    {"ZIPCODE", cfZipCode},  {"COUNTRY", cfCountry},  {"BIRTHDATE", cfBirthDate},
    {"HOME", cfHome},        {"WORK", cfWork},        {"FAX", cfFax},
    {"MOBILE", cfMobile},    {"EMAIL - 1", cfEmail1}, {"EMAIL - 2", cfEmail2},
    {"EMAIL - 3", cfEmail3},
};

const QString kCardFeatureNote = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
    "Serif;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\viewkind4\\uc1\\pard\\cf1\\lang3081\\b\\f0\\fs17 ADDRESS AND PHONE CARD "
    "PRINTOUT\\cf0\\b0\\par This feature will allow you to print "
    "a Purse/Wallet/Pocket size Address and Phone List.Simply, select the contact by clicking "
    "on the CONTACTS list, then select "
    "by checking theinformation in the INFORMATION Box, then click the Add button to add the "
    "contact to the Print List.Click the "
    "Print Button to Print. Laminating the printout is a good way to preserve it. To View the "
    "Information Selected, click the "
    "contacts name in the SELECTED CONTACTS box. You can only select a maximum of 20 Contacts per "
    "print. \\cf2 You should not ever forget an address or phone number again!\\cf0\\par }");

dao::Database openCardContacts() {
    return dao::DBEngine::OpenDatabase(ContactsDBPath, false, true);
}

bool cardHasText(const QString& text) {
    return !text.trimmed().isEmpty();
}

// The information row keeps a birthday typed as words; only the empty dates
// are left out.
bool listsCardBirthday(const QString& text) {
    if (!vb::IsDate(text))
        return true;
    const QString day = vb::Format(vb::CDate(text), QStringLiteral("dd/mm/yyyy"));
    return day != QLatin1String("01/01/4501") &&
           !(day == QLatin1String("01/01/1900") && text == day);
}

// The first number followed by " OR " and each further one that is there;
// a second number equal to the first is left out.
QString cardNumbersText(const QString& first, const QString& second, const QString& other) {
    QString text = first;
    if (cardHasText(second) && second != first)
        text += QStringLiteral(" OR ") + second;
    if (cardHasText(other))
        text += QStringLiteral(" OR ") + other;
    return text;
}

// The DATA text of each information row for one contact row; empty when
// the row is left out.
QString infoRowData(const dao::Recordset& contact, CardField field) {
    const auto text = [&](const char* name) { return contact[name].toString(); };
    switch (field) {
    case cfStreet:
        return text("HomeAddressStreet");
    case cfCity:
        return text("HomeAddressCity");
    case cfState:
        return text("HomeAddressState");
    case cfZipCode:
        return text("HomeAddressPostalCode");
    case cfCountry:
        return text("HomeAddressCountry");
    case cfBirthDate:
        return listsCardBirthday(text("Birthday")) ? text("Birthday") : QString();
    case cfHome:
        return text("HomeTelephoneNumber").isEmpty()
                   ? QString()
                   : cardNumbersText(text("HomeTelephoneNumber"), text("Home2TelephoneNumber"),
                                     text("OtherTelephoneNumber"));
    case cfWork:
        return text("BusinessTelephoneNumber").isEmpty()
                   ? QString()
                   : cardNumbersText(text("BusinessTelephoneNumber"),
                                     text("Business2TelephoneNumber"),
                                     text("OtherTelephoneNumber"));
    case cfFax:
        return contact["Private"].toBool() ? text("HomeFaxNumber") : text("BusinessFaxNumber");
    case cfMobile:
        return text("MobileTelephoneNumber");
    case cfEmail1:
        return text("Email1Address");
    case cfEmail2:
        return text("Email2Address");
    case cfEmail3:
        return text("Email3Address");
    default:
        return {};
    }
}

QPushButton* cardButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFixedSize(twipsToPixels(1200), twipsToPixels(450));
    return button;
}

QLabel* cardLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

int findEntryRow(const QListWidget& list, const QString& name) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace

bool IsCardBirthday(const QString& text) {
    if (!vb::IsDate(text))
        return false;
    const QString day = vb::Format(vb::CDate(text), QStringLiteral("dd/mm/yyyy"));
    return day != QLatin1String("01/01/1900") && day != QLatin1String("01/01/4501");
}

double GetContactIdNum(const QString& sortName) {
    try {
        const dao::Database db = openCardContacts();
        const dao::Recordset rows =
            db.OpenRecordset(QStringLiteral("SELECT [ID] FROM [Contacts] WHERE [SORTNAME]=?"),
                             dao::dbOpenSnapshot, {sortName});
        RefreshDbCache();
        return rows.isEOF() ? 0 : rows["ID"].toDouble();
    } catch (const VbError&) {
        return 0;
    }
}

frmInfoCard::frmInfoCard(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Address and Phone Card"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    lblContacts = cardLabel(this, QStringLiteral("Contacts"));
    lstContacts = new QListWidget(this);
    lstContacts->setObjectName(QStringLiteral("lstContacts"));
    lblInfo = cardLabel(this, QStringLiteral("Information"));
    lvInfo = new CheckedListView(this);
    lvInfo->setObjectName(QStringLiteral("lvInfo"));
    lblSelected = new QLabel(QStringLiteral(" Selected Contacts "), this);
    lblNum = new QLabel(this);
    lstList = new QListWidget(this);
    lstList->setObjectName(QStringLiteral("lstList"));
    lstList->setToolTip(QStringLiteral(" Double Click to Remove Selected Contact "));
    lstList->setStyleSheet(QStringLiteral("QListWidget { background: #C0FFC0; }"));
    lblTitleData = new QLabel(QStringLiteral("Data"), this);
    txtdata = new QPlainTextEdit(this);
    txtdata->setObjectName(QStringLiteral("txtdata"));
    txtdata->setReadOnly(true);
    txtdata->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFC0; }"));
    cmdAdd = cardButton(this, "cmdAdd", QStringLiteral("Add "),
                        QStringLiteral(" Add a New Contact to the Print List "));
    cmdPrint = cardButton(this, "cmdPrint", QStringLiteral("Print"), QString());
    cmdInfo = cardButton(this, "cmdInfo", QStringLiteral("Info"),
                         QStringLiteral(" Displays relevant information on this module "));
    cmdContact = cardButton(this, "cmdContact", QStringLiteral("Contact"), QString());
    cmdAdd->setEnabled(false);
    cmdPrint->setEnabled(false);
    cmdContact->setEnabled(false);

    // A mouse button released over the list shows the contact; moving with
    // the keys only selects.
    connect(lstContacts, &QListWidget::itemClicked, this, &frmInfoCard::ShowContactInformation);
    connect(lstList, &QListWidget::itemClicked, this, &frmInfoCard::lstList_MouseUp);
    connect(lstList, &QListWidget::itemDoubleClicked, this, &frmInfoCard::RemoveCardEntry);
    connect(cmdAdd, &QPushButton::clicked, this, &frmInfoCard::cmdAdd_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmInfoCard::cmdPrint_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &frmInfoCard::cmdInfo_Click);
    connect(cmdContact, &QPushButton::clicked, this, &frmInfoCard::cmdContact_Click);
    showEntryCount();
    FillContactNames();
}

void frmInfoCard::FillContactNames() {
    lstContacts->clear();
    try {
        const dao::Database db = openCardContacts();
        for (dao::Recordset rows = db.OpenRecordset(
                 QStringLiteral("select [SORTNAME] from [CONTACTS] where [INVISIBLE]=False "
                                "ORDER BY [SORTNAME];"),
                 dao::dbOpenSnapshot);
             !rows.isEOF(); rows.MoveNext()) {
            const QString name = rows["SORTNAME"].toString();
            if (!name.isEmpty())
                lstContacts->addItem(name);
        }
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation);
    }
}

void frmInfoCard::ShowContactInformation() {
    lvInfo->clearList();
    lvInfo->addColumn(QStringLiteral("CATEGORY"), 2000);
    lvInfo->addColumn(QStringLiteral("DATA"),
                      std::max(0, int(pixelsToTwips(lvInfo->width())) - 2050));
    fitDataColumn();
    const QListWidgetItem* selected = lstContacts->currentItem();
    if (!selected)
        return;
    try {
        const dao::Database db = openCardContacts();
        for (dao::Recordset contact =
                 db.OpenRecordset(QStringLiteral("SELECT * FROM [Contacts] WHERE [SORTNAME]=?"),
                                  dao::dbOpenSnapshot, {selected->text()});
             !contact.isEOF(); contact.MoveNext())
            for (const InfoRow& row : kInfoRows)
                if (const QString data = infoRowData(contact, row.field); !data.isEmpty())
                    lvInfo->addRow({QLatin1String(row.caption), data}, true);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation);
    }
    cmdAdd->setEnabled(lstList->count() < MaxCardEntries);
    cmdContact->setEnabled(true);
}

void frmInfoCard::cmdAdd_Click() {
    if (lstList->count() >= MaxCardEntries) {
        MsgBox(QStringLiteral("You have reached the maximum of 20 entries"), vbOKOnly);
        return;
    }
    const QListWidgetItem* contact = lstContacts->currentItem();
    if (!contact || findEntryRow(*lstList, contact->text()) >= 0)
        return;
    lstList->addItem(contact->text());
    showEntryCount();
    const int slot = lstList->count() - 1;
    ClearCardEntry(slot);
    CardEntry& entry = CardEntries[std::size_t(slot)];
    entry[cfName] = contact->text();
    for (int row = 0; row < lvInfo->rowCount(); ++row) {
        if (!lvInfo->isTicked(row))
            continue;
        const QString caption = lvInfo->cell(row, 0).toUpper();
        for (const InfoRow& info : kInfoRows)
            if (caption == QLatin1String(info.caption))
                entry[info.field] = lvInfo->cell(row, 1);
    }
    cmdAdd->setEnabled(false);
    cmdPrint->setEnabled(true);
    lstList->setCurrentRow(slot);
    ShowCardEntry(slot);
}

void frmInfoCard::ClearCardEntry(int slot) {
    CardEntries[std::size_t(slot)].fill(QString());
}

void frmInfoCard::ShowCardEntry(int slot) {
    QString text;
    for (const QString& field : CardEntries[std::size_t(slot)])
        if (!field.isEmpty())
            text += field + QStringLiteral("\r\n");
    txtdata->setPlainText(text);
}

void frmInfoCard::lstList_MouseUp() {
    const int row = lstList->currentRow();
    if (row < 0)
        return;
    ShowCardEntry(row);
    SelectEntryContact();
    QCoreApplication::processEvents();
}

void frmInfoCard::SelectEntryContact() {
    const QListWidgetItem* entry = lstList->currentItem();
    if (!entry)
        return;
    const int row = findEntryRow(*lstContacts, entry->text());
    if (row < 0)
        return;
    lstContacts->setCurrentRow(row);
    ShowContactInformation();
}

void frmInfoCard::RemoveCardEntry() {
    const int slot = lstList->currentRow();
    if (slot < 0)
        return;
    delete lstList->takeItem(slot);
    showEntryCount();
    txtdata->clear();
    for (int k = slot; k < MaxCardEntries - 1; ++k)
        CardEntries[std::size_t(k)] = CardEntries[std::size_t(k + 1)];
    ClearCardEntry(MaxCardEntries - 1);
    cmdAdd->setEnabled(true);
    // An empty list has nothing to print.
    cmdPrint->setEnabled(lstList->count() > 0);
}

// DATA takes the list's width beside CATEGORY and its tick boxes.
void frmInfoCard::fitDataColumn() {
    if (lvInfo->columnCount() == 2)
        lvInfo->setColumnWidth(1,
                               std::max(0, lvInfo->viewport()->width() - lvInfo->columnWidth(0)));
}

void frmInfoCard::showEntryCount() {
    lblNum->setText(QString::number(lstList->count()));
}

void frmInfoCard::cmdInfo_Click() {
    auto* note = new frmInformation(this);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowFlag(Qt::Window);
    note->setWindowModality(Qt::ApplicationModal);
    note->setWindowTitle(QLatin1String(ProductName) + QStringLiteral(" Feature"));
    note->txtInfo->setTextRTF(kCardFeatureNote);
    note->resize(twipsToPixels(6000), twipsToPixels(2800));
    note->move(geometry().center() - note->rect().center());
    note->show();
}

void frmInfoCard::cmdContact_Click() {
    const QListWidgetItem* contact = lstContacts->currentItem();
    CurrentRecordID = contact ? int(GetContactIdNum(contact->text())) : 0;
    RecordKind = QStringLiteral("P");
    const QRect frame = frameGeometry();
    HandOff record;
    record.RecordID = CurrentRecordID;
    record.Top = pixelsToTwips(frame.top());
    record.Left = pixelsToTwips(frame.left());
    record.Height = pixelsToTwips(frame.height());
    record.Width = pixelsToTwips(frame.width());
    if (const auto shown = ModuleListSQL.find(QStringLiteral("P")); shown != ModuleListSQL.end())
        record.ListSql = shown->second.sql;
    record.PlaySound =
        ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True")) ? -1 : 0;
    record.CategoryCode = QStringLiteral("P");
    WriteHandOffRecord(record, QStringLiteral("Contacts.set"));
    const SuiteProgram* contacts = FindModuleProgram(QStringLiteral("P"));
    StartModuleProgram(*contacts, record, ProgramTitle);
    ShowContactInformation();
}

// Contacts on the left; the information rows, the print list, the entry's
// data and the buttons on the right.
void frmInfoCard::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int gap = twipsToPixels(20);
    const int labelHeight = twipsToPixels(210);
    lblContacts->setGeometry(0, 0, int(0.35 * w), labelHeight);
    lstContacts->setGeometry(0, labelHeight, int(0.35 * w), h - labelHeight - twipsToPixels(20));
    const int right = lstContacts->geometry().right() + gap;
    lblInfo->setGeometry(right, 0, w - right, labelHeight);
    lvInfo->setGeometry(right, labelHeight, w - right, int(0.5 * h) - labelHeight);
    fitDataColumn();
    const int buttonLeft = w - cmdAdd->width() - twipsToPixels(50);
    int buttonTop = lvInfo->geometry().bottom() + gap;
    for (QPushButton* button : {cmdAdd, cmdPrint, cmdInfo, cmdContact}) {
        button->move(buttonLeft, buttonTop);
        buttonTop += button->height() + gap;
    }
    const int below = lvInfo->geometry().bottom() + gap;
    lblSelected->move(right, below);
    lblSelected->adjustSize();
    lblNum->setGeometry(lblSelected->geometry().right() + gap, below, twipsToPixels(600),
                        lblSelected->height());
    const int listTop = below + lblSelected->height() + gap;
    const int listWidth = int(0.75 * lstContacts->width());
    lstList->setGeometry(right, listTop, listWidth, lstContacts->geometry().bottom() - listTop);
    const int dataLeft = lstList->geometry().right() + gap;
    lblTitleData->move(dataLeft, below);
    txtdata->setGeometry(dataLeft, listTop, std::max(0, buttonLeft - twipsToPixels(50) - dataLeft),
                         lstList->height());
}

void frmMain::ShowInfoCard() {
    frmInfoCard card(this);
    PlaceFormOnRoruz(card, *this);
    card.exec();
}
