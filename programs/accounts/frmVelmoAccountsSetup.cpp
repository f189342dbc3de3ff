#include "programs/accounts/frmVelmoAccountsSetup.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/TaxKeys.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

const QString DefaultStartPercent = QStringLiteral("60 (default)");

template <class Box>
Box* field(QWidget* parent, const QString& caption, const char* name, int left, int top, int width,
           int captionWidth = 1600) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(left, top, captionWidth, 285));
    auto* box = new Box(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(left + captionWidth + 20, top, width, 315));
    return box;
}

QLineEdit* textField(QWidget* parent, const QString& caption, const char* name, int left, int top,
                     int width, int maxLength = 0) {
    auto* box = field<QLineEdit>(parent, caption, name, left, top, width);
    if (maxLength > 0)
        LimitCharacters(box, maxLength);
    return box;
}

QCheckBox* tick(QWidget* parent, const QString& caption, const char* name, QRect twips) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twips);
    return box;
}

void numbersOnly(QLineEdit* box, const char* pattern) {
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), box));
}

int columnOf(const dao::Recordset& rows, const char* name) {
    for (int i = 0; i < rows.FieldCount(); ++i)
        if (rows.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

frmVelmoAccountsSetup::frmVelmoAccountsSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVelmoAccountsSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    setFixedSize(twipsToPixels(10200), twipsToPixels(6600));
    dtaSetup = new DataControl(this);

    Combo1 = field<QComboBox>(this, QStringLiteral("Fiscal Year Commencement Month"), "Combo1", 120,
                              120, 2000, 3000);
    for (int month = 1; month <= 12; ++month)
        Combo1->addItem(QLocale::c().standaloneMonthName(month));

    auto* taxes = new QGroupBox(QStringLiteral(" Tax Rates   "), this);
    taxes->setGeometry(twipsRect(120, 600, 4600, 2500));
    chkGST = tick(taxes, QStringLiteral("Government Tax System"), "chkGST",
                  twipsRect(120, 300, 3000, 300));
    txtGovTaxName =
        textField(taxes, QStringLiteral("Tax Name"), "txtGovTaxName", 120, 650, 1500, 20);
    txtGovTaxName->setToolTip(QStringLiteral(" The name of the Tax eg GST"));
    txtGST = textField(taxes, QStringLiteral("Tax Percent"), "txtGST", 120, 1000, 1000);
    chkPST =
        tick(taxes, QStringLiteral("Other Tax System"), "chkPST", twipsRect(120, 1400, 3000, 300));
    txtOtherTaxName =
        textField(taxes, QStringLiteral("Tax Name"), "txtOtherTaxName", 120, 1750, 1500, 20);
    txtOtherTaxName->setToolTip(QStringLiteral(" The name of the Tax eg PST or State Tax "));
    txtPST = textField(taxes, QStringLiteral("Tax Percent"), "txtPST", 120, 2100, 1000);
    for (QLineEdit* percent : {txtGST, txtPST})
        numbersOnly(percent, "[0-9]{0,3}([.][0-9]{0,4})?");

    auto* layout = new QGroupBox(QStringLiteral(" Invoice Layout"), this);
    layout->setGeometry(twipsRect(120, 3200, 4600, 3200));
    cboStartPercent = field<QComboBox>(layout, QStringLiteral("Other Info Start %"),
                                       "cboStartPercent", 120, 300, 1500);
    cboStartPercent->addItems(
        {QStringLiteral("40"), QStringLiteral("50"), DefaultStartPercent, QStringLiteral("70")});
    txtInvoiceHeading = textField(layout, QStringLiteral("Invoice Heading:"), "txtInvoiceHeading",
                                  120, 700, 2700, 100);
    txtInvoiceTopMargin = textField(layout, QStringLiteral("Invoice Top Margin"),
                                    "txtInvoiceTopMargin", 120, 1100, 1000, 5);
    numbersOnly(txtInvoiceTopMargin, "[0-9]{0,4}");
    txtInvoiceLogo =
        textField(layout, QStringLiteral("Invoice Logo:"), "txtInvoiceLogo", 120, 1500, 2700, 150);
    chkCashSys = tick(layout, QStringLiteral("Cash Invoice System"), "chkCashSys",
                      twipsRect(120, 1950, 3000, 300));
    chkPrintLines = tick(layout, QStringLiteral("Print Lines"), "chkPrintLines",
                         twipsRect(120, 2300, 3000, 300));
    chkPrintName =
        tick(layout, QStringLiteral("Print Name"), "chkPrintName", twipsRect(120, 2650, 3000, 300));

    const int left = 4900;
    txtTradingName =
        textField(this, QStringLiteral("Name"), "txtTradingName", left, 700, 3400, 255);
    txtStreet = textField(this, QStringLiteral("Street"), "txtStreet", left, 1100, 3400, 50);
    txtSuburb = textField(this, QStringLiteral("Suburb"), "txtSuburb", left, 1500, 3400, 50);
    txtPostcode =
        textField(this, QStringLiteral("Postal Code"), "txtPostcode", left, 1900, 1200, 7);
    cboCountry = field<QComboBox>(this, QStringLiteral("Country"), "cboCountry", left, 2300, 3400);
    cboCountry->setEditable(true);
    cboCountry->setToolTip(QStringLiteral(" Home Country "));
    txtEmail = textField(this, QStringLiteral("Email"), "txtEmail", left, 2700, 3400, 100);
    txtPhone = textField(this, QStringLiteral("Phone"), "txtPhone", left, 3100, 2000, 15);
    txtMobile = textField(this, QStringLiteral("Mobile"), "txtMobile", left, 3500, 2000, 18);
    txtFax = textField(this, QStringLiteral("Fax"), "txtFax", left, 3900, 2000, 15);
    txtRegoNum =
        textField(this, QStringLiteral("Gov Business #"), "txtRegoNum", left, 4300, 2000, 15);

    cmdInfo =
        PictureButton(this, QStringLiteral("Info"), QStyle::SP_MessageBoxInformation, QString());
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdInfo->setGeometry(twipsRect(8900, 5500, 1100, 800));
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        RecordKind = QStringLiteral("X");
        ShowModuleHelp();
    });
    connect(chkGST, &QCheckBox::toggled, this, &frmVelmoAccountsSetup::chkGST_Click);
    connect(chkPST, &QCheckBox::toggled, this, &frmVelmoAccountsSetup::chkPST_Click);
}

frmVelmoAccountsSetup::~frmVelmoAccountsSetup() = default;

void frmVelmoAccountsSetup::Form_Load() {
    RestoreFormPosition(this);
    dtaSetup->setDatabaseName(AccountsDBPath);
    dtaSetup->setRecordSource(QStringLiteral("SELECT * FROM [SETUP]"));
    const std::pair<QWidget*, const char*> bound[] = {
        {Combo1, "FiscalMonth"},
        {chkGST, "GST"},
        {txtGovTaxName, "TAXNAME1"},
        {txtGST, "GSTDefault"},
        {chkPST, "PST"},
        {txtOtherTaxName, "TAXNAME2"},
        {txtPST, "ProvDefault"},
        {txtTradingName, "TradingName"},
        {txtStreet, "Street"},
        {txtSuburb, "Suburb"},
        {txtPostcode, "Postcode"},
        {cboCountry, "Country"},
        {txtEmail, "Email"},
        {txtPhone, "Phone"},
        {txtMobile, "Mobile"},
        {txtFax, "Fax"},
        {txtRegoNum, "ABN"},
        {txtInvoiceHeading, "InvoiceHeading"},
        {txtInvoiceTopMargin, "InvoiceTopMargin"},
        {chkCashSys, "CashSystem"},
        {txtInvoiceLogo, "Logo"},
        {chkPrintLines, "Lines"},
        {chkPrintName, "PrintName"},
    };
    for (const auto& [widget, name] : bound)
        dtaSetup->bind(widget, QString::fromLatin1(name));
    dtaSetup->Refresh();
    showStartPercent();
    LoadSetupInfo();
}

// The start percent is a number in the row; 0 (never set) and 60 show as the default.
void frmVelmoAccountsSetup::showStartPercent() {
    const long percent =
        dtaSetup->hasCurrentRow() ? dtaSetup->Recordset()["OtherStartPercent"].toLong() : 0;
    cboStartPercent->setCurrentText(percent == 0 || percent == 60 ? DefaultStartPercent
                                                                  : QString::number(percent));
}

void frmVelmoAccountsSetup::LoadSetupInfo() {
    // A key the settings file holds decides over the row; a missing key
    // leaves the row's value on screen.
    LoadTaxKeys({chkGST, txtGST, chkPST, txtPST});
    chkGST_Click();
    chkPST_Click();
}

void frmVelmoAccountsSetup::chkGST_Click() {
    txtGovTaxName->setVisible(chkGST->isChecked());
    txtGST->setVisible(chkGST->isChecked());
}

void frmVelmoAccountsSetup::chkPST_Click() {
    txtOtherTaxName->setVisible(chkPST->isChecked());
    txtPST->setVisible(chkPST->isChecked());
}

bool frmVelmoAccountsSetup::SaveSetupInfo() {
    if (dtaSetup->hasCurrentRow()) {
        const QString percent = cboStartPercent->currentText();
        dtaSetup->setPendingValue(columnOf(dtaSetup->Recordset(), "OtherStartPercent"),
                                  dao::Value(static_cast<std::int64_t>(
                                      percent == DefaultStartPercent ? 60 : vb::Val(percent))));
        if (!dtaSetup->UpdateRecord())
            return false;
    }
    return MayCloseAfterSettingsWrite(
        WriteIniValues(SettingsFilePath, TaxKeyEntries({chkGST, txtGST, chkPST, txtPST})),
        windowTitle());
}

void frmVelmoAccountsSetup::closeEvent(QCloseEvent* event) {
    if (SaveSetupInfo())
        event->accept();
    else
        event->ignore(); // the typing stays; the message said why
}
