/*
 * Builds a pane of business details, tax rates and invoice settings and ties its boxes to the
 * SETUP row of the accounts database. The constructor makes the details frame with the tax group
 * inside it, then the invoice frame in a side column, and connects the two tax ticks to the slots
 * that show or hide their boxes. Database work waits until the owner calls connectSetupRow with a
 * DataControl. Every widget gets a Qt parent, which deletes it, so the member pointers own
 * nothing.
 */
#include "shared/dialogs/BusinessDetailsPane.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/vb/VbDate.h"
#include "shared/library/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace {

QLabel* caption(const char* text, QWidget* parent) {
    return new QLabel(QString::fromLatin1(text), parent);
}

// Hands back the same pointer with its own type, so a widget can be made, named and stored in one
// expression.
template <class Box> Box* named(Box* box, const char* name) {
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A maxLength of 0 sets no limit, and without a tip no tooltip is set.
QLineEdit* textBox(QWidget* parent, const char* name, int maxLength = 0,
                   const char* tip = nullptr) {
    auto* box = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        LimitCharacters(box, maxLength);
    if (tip)
        box->setToolTip(QString::fromLatin1(tip));
    return box;
}

QCheckBox* tickBox(const char* text, QWidget* parent, const char* name) {
    return named(new QCheckBox(QString::fromLatin1(text), parent), name);
}

// With typing the box takes free text besides its items, and NoInsert keeps Enter from adding that
// text to the list. Without typing only the given items can be chosen.
QComboBox* listBox(QWidget* parent, const char* name, bool typing, const QStringList& items) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(typing);
    if (typing)
        box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

// The fields are numbers: a percent has at most three whole places, the
// margin and the start percent are whole numbers that fit the Integer field.
void numbersOnly(QLineEdit* box, bool wholeOnly) {
    // Up to three digits, then optionally a point with up to four more: "12.5" and "100" pass,
    // "1234" does not. Every part is optional, so an empty box passes too.
    static const QRegularExpression decimal(QStringLiteral(R"(\d{0,3}(\.\d{0,4})?)"));
    // At most four digits, so the largest entry is 9999, well inside a 16-bit Integer.
    static const QRegularExpression whole(QStringLiteral(R"(\d{0,4})"));
    // The box is the validator's parent and deletes it. A validator restrains typing only; text
    // set by code is not checked.
    box->setValidator(new QRegularExpressionValidator(wholeOnly ? whole : decimal, box));
}

// January comes first, so the list index is the month number less one.
QStringList monthNames() {
    QStringList list;
    for (int month = 1; month <= 12; ++month)
        list << vb::MonthName(month);
    return list;
}

// A tax's boxes and their captions.
void showTaxBoxes(std::initializer_list<QLineEdit*> boxes, bool shown) {
    for (QLineEdit* box : boxes) {
        box->setVisible(shown);
        // A caption is found through its buddy link among the labels under the box's parent, so a
        // label without that link would stay visible when its box is hidden.
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == box)
                label->setVisible(shown);
    }
}

} // namespace

// The side column must exist before the invoice frame is put into it, and both ticks must exist
// before they are connected. The details and the side column share the width 3 to 2.
BusinessDetailsPane::BusinessDetailsPane(Lists lists, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildDetails(lists);
    layout->addWidget(fraAccounts, 3);
    side_ = new QVBoxLayout;
    buildInvoiceLayout(lists);
    side_->addWidget(fraInvoiceLayout);
    // The stretch pushes the frame to the top and has to stay the last item, because
    // addUnderInvoiceLayout inserts just before it.
    side_->addStretch(1);
    layout->addLayout(side_, 2);
    // toggled reports changes made by code as well as by the user, so the boxes follow a tick set
    // either way.
    connect(chkGST, &QCheckBox::toggled, this, &BusinessDetailsPane::chkGST_Click);
    connect(chkPST, &QCheckBox::toggled, this, &BusinessDetailsPane::chkPST_Click);
}

// Lays the frame out on four grid columns, caption and box twice over. Widgets are added in
// reading order, since row is advanced as they go in.
void BusinessDetailsPane::buildDetails(Lists lists) {
    fraAccounts = new QGroupBox(this);
    auto* details = new QGridLayout(fraAccounts);
    int row = 0;
    // Two captioned boxes a row; a wide box takes the row's three columns.
    auto add = [&](const char* text, QWidget* control, int column, int span = 1) {
        details->addWidget(caption(text, fraAccounts), row, column);
        details->addWidget(control, row, column + 1, 1, span);
        // The row ends when the box reaches the last column. Suburb at column 0 gives 0 + 1 and
        // stays on the row, Postal Code at 2 gives 3 and ends it; a wide box gives 0 + 3 and ends
        // it alone.
        if (column + span >= 3)
            ++row;
    };
    cboFiscalMonth =
        listBox(fraAccounts, "cboFiscalMonth", lists == Lists::TakeTyping, monthNames());
    details->addWidget(caption("Fiscal Year Commencement Month", fraAccounts), row, 0, 1, 2);
    details->addWidget(cboFiscalMonth, row++, 2, 1, 2);
    // The tax group uses fraAccounts as its parent, so that frame must have been made before this
    // call.
    details->addWidget(buildTaxes(), row++, 0, 1, 4);

    txtTradingName = textBox(fraAccounts, "txtTradingName", 255);
    txtStreet = textBox(fraAccounts, "txtStreet", 50);
    txtSuburb = textBox(fraAccounts, "txtSuburb", 50);
    txtPostcode = textBox(fraAccounts, "txtPostcode", 7);
    // The country can be typed whatever lists says, and its list starts empty.
    cboCountry = listBox(fraAccounts, "cboCountry", true, {});
    cboCountry->setToolTip(QStringLiteral(" Home Country "));
    txtPhone = textBox(fraAccounts, "txtPhone", 15);
    txtMobile = textBox(fraAccounts, "txtMobile", 18);
    txtFax = textBox(fraAccounts, "txtFax", 15);
    txtEmail = textBox(fraAccounts, "txtEmail", 100);
    txtRegoNum = textBox(fraAccounts, "txtRegoNum", 15);
    add("Name", txtTradingName, 0, 3);
    add("Street", txtStreet, 0, 3);
    add("Suburb", txtSuburb, 0);
    add("Postal Code", txtPostcode, 2);
    add("Country", cboCountry, 0);
    add("Phone", txtPhone, 2);
    add("Mobile", txtMobile, 0);
    add("Fax", txtFax, 2);
    add("Email", txtEmail, 0);
    add("Gov Business #", txtRegoNum, 2);
    // The empty row below the last one takes the spare height, which keeps the boxes together at
    // the top.
    details->setRowStretch(row, 1);
}

// Puts the two taxes side by side, the government tax in columns 0 and 1, the other in 2 and 3,
// with each tick above its own name and percent.
QGroupBox* BusinessDetailsPane::buildTaxes() {
    auto* taxes = new QGroupBox(QStringLiteral(" Tax Rates   "), fraAccounts);
    auto* grid = new QGridLayout(taxes);
    chkGST = tickBox("Government Tax System", taxes, "chkGST");
    txtGovTaxName = textBox(taxes, "txtGovTaxName", 0, " The name of the Tax eg GST");
    txtGST = textBox(taxes, "txtGST");
    chkPST = tickBox("Other Tax System", taxes, "chkPST");
    txtOtherTaxName =
        textBox(taxes, "txtOtherTaxName", 0, " The name of the Tax eg PST or State Tax ");
    txtPST = textBox(taxes, "txtPST");
    numbersOnly(txtGST, false);
    numbersOnly(txtPST, false);
    grid->addWidget(chkGST, 0, 0, 1, 2);
    grid->addWidget(chkPST, 0, 2, 1, 2);
    // Each box's caption is its buddy, shown and hidden with it.
    const std::tuple<int, int, const char*, QLineEdit*> boxes[] = {
        {1, 0, "Tax Name", txtGovTaxName},
        {2, 0, "Tax Percent", txtGST},
        {1, 2, "Tax Name", txtOtherTaxName},
        {2, 2, "Tax Percent", txtPST}};
    for (const auto& [row, column, text, box] : boxes) {
        QLabel* label = caption(text, taxes);
        // showTaxBoxes relies on this link to find the caption; it is set here once for all four
        // boxes.
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    }
    return taxes;
}

void BusinessDetailsPane::buildInvoiceLayout(Lists lists) {
    fraInvoiceLayout = new QGroupBox(QStringLiteral(" Invoice Layout"), this);
    auto* invoice = new QGridLayout(fraInvoiceLayout);
    const bool typing = lists == Lists::TakeTyping;
    cboStartPercent = listBox(fraInvoiceLayout, "cboStartPercent", typing,
                              {QStringLiteral("40"), QStringLiteral("50"),
                               QStringLiteral("60 (default)"), QStringLiteral("70")});
    // A list without typing has no line edit, so lineEdit() would be null there.
    if (typing)
        numbersOnly(cboStartPercent->lineEdit(), true);
    txtInvoiceHeading = textBox(fraInvoiceLayout, "txtInvoiceHeading");
    txtInvoiceTopMargin = textBox(fraInvoiceLayout, "txtInvoiceTopMargin", 50);
    numbersOnly(txtInvoiceTopMargin, true);
    chkCashSys = tickBox("Cash Invoice System", fraInvoiceLayout, "chkCashSys");
    txtInvoiceLogo = textBox(fraInvoiceLayout, "txtInvoiceLogo");
    chkPrintLines = tickBox("Print Lines", fraInvoiceLayout, "chkPrintLines");
    chkPrintName = tickBox("Print Name", fraInvoiceLayout, "chkPrintName");
    // These three rows share one form, caption left and control right; the ticks and the logo
    // follow by hand because their rows differ.
    const std::pair<const char*, QWidget*> captioned[] = {
        {"Other Info Start %", cboStartPercent},
        {"Invoice Heading:", txtInvoiceHeading},
        {"Invoice Top Margin", txtInvoiceTopMargin}};
    int row = 0;
    for (const auto& [text, control] : captioned) {
        invoice->addWidget(caption(text, fraInvoiceLayout), row, 0);
        invoice->addWidget(control, row++, 1);
    }
    invoice->addWidget(chkCashSys, row++, 0, 1, 2);
    invoice->addWidget(caption("Invoice Logo:", fraInvoiceLayout), row, 0);
    invoice->addWidget(txtInvoiceLogo, row++, 1);
    // Both ticks share the last row, so row is not advanced between them.
    invoice->addWidget(chkPrintLines, row, 0);
    invoice->addWidget(chkPrintName, row, 1);
}

// Points data at the SETUP table and binds the boxes once the refresh succeeds. When it fails, the
// result is false and no box has been bound, though data keeps the new database name and source.
bool BusinessDetailsPane::connectSetupRow(DataControl& data) {
    data.setDatabaseName(AccountsDBPath);
    data.setRecordSource(QStringLiteral("SELECT * FROM [SETUP]"));
    if (!data.Refresh())
        return false;
    // Each widget is paired with its column, and the names often differ: txtRegoNum goes to ABN,
    // txtPST to ProvDefault. cboStartPercent is not in the list, so this method does not bind it.
    const std::pair<QWidget*, const char*> bound[] = {
        {cboFiscalMonth, "FiscalMonth"},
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
        {txtPhone, "Phone"},
        {txtMobile, "Mobile"},
        {txtFax, "Fax"},
        {txtEmail, "Email"},
        {txtRegoNum, "ABN"},
        {txtInvoiceHeading, "InvoiceHeading"},
        {txtInvoiceTopMargin, "InvoiceTopMargin"},
        {chkCashSys, "CashSystem"},
        {txtInvoiceLogo, "Logo"},
        {chkPrintLines, "Lines"},
        {chkPrintName, "PrintName"},
    };
    for (const auto& [widget, field] : bound)
        data.bind(widget, QString::fromLatin1(field));
    return true;
}

// Shows or hides the percent and name with their captions; the text in them is kept while they are
// hidden.
void BusinessDetailsPane::chkGST_Click() {
    showTaxBoxes({txtGST, txtGovTaxName}, chkGST->isChecked());
}

void BusinessDetailsPane::chkPST_Click() {
    showTaxBoxes({txtPST, txtOtherTaxName}, chkPST->isChecked());
}

// Inserts before the closing stretch. With the frame and the stretch the count is 2 and the
// control goes in at 1; the next call finds 3 and uses 2, so controls stand in the order they were
// added.
void BusinessDetailsPane::addUnderInvoiceLayout(QWidget* control, Qt::Alignment alignment) {
    side_->insertWidget(side_->count() - 1, control, 0, alignment);
}
