/*
 * Takes one payment against one invoice in a modal window and hands it to RecordInvoicePayment.
 * The constructor builds and wires the controls, Form_Load resets them, and the caller then fills
 * in the invoice number, customer, amount owing and date before running the dialog.
 * cmdAccept_Click reads everything back from the controls, the labels included, so the label texts
 * are input as well as display. A failed check leaves the window open with the focus on the faulty
 * field; the window is accepted only after the payment has been recorded.
 */
#include "programs/accounts/frmInvoicePayment.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/InvoiceControls.h"
#include "programs/accounts/InvoiceRecords.h"
#include "programs/accounts/RecordBoxes.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/Money.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace {

// A refusal: the message, and the focus where the fault is.
void refuse(const QString& message, QWidget* field = nullptr) {
    MsgBox(message, vbOKOnly, QLatin1String(AccountsTitle));
    // A null field means there is nowhere to send the focus, so the message stands alone.
    if (field)
        field->setFocus();
}

} // namespace

// Qt::CustomizeWindowHint drops the default title bar hints and only the title is put back, so the
// window offers no close button there and is left through Accept, Cancel or the Escape key.
frmInvoicePayment::frmInvoicePayment(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmInvoicePayment"));
    setWindowTitle(QStringLiteral("Invoice Payment"));
    // Positions and sizes are in twips, 1440 to the inch: 5400 by 4200 is 3.75 by about 2.92
    // inches. The size is fixed because the controls sit at fixed places with no layout to move
    // them.
    setFixedSize(twipsToPixels(5400), twipsToPixels(4200));
    const int left = 240;
    const int field = 2000;
    invoicecontrols::boldLabel(this, QStringLiteral("Invoice #:"), twipsRect(left, 180, 1700, 300));
    lblInvoiceNum =
        invoicecontrols::placed<QLabel>(this, "lblInvoiceNum", twipsRect(field, 180, 3000, 300));
    invoicecontrols::boldLabel(this, QStringLiteral("Customer:"), twipsRect(left, 500, 1700, 300));
    lblContact =
        invoicecontrols::placed<QLabel>(this, "lblContact", twipsRect(field, 500, 3000, 300));
    invoicecontrols::boldLabel(this, QStringLiteral("Contact ID:"),
                               twipsRect(left, 820, 1700, 300));
    lblContactID =
        invoicecontrols::placed<QLabel>(this, "lblContactID", twipsRect(field, 820, 3000, 300));
    invoicecontrols::boldLabel(this, QStringLiteral("Owing:"), twipsRect(left, 1140, 1700, 300));
    lblOwing = invoicecontrols::placed<QLabel>(this, "lblOwing", twipsRect(field, 1140, 3000, 300));
    invoicecontrols::boldLabel(this, QStringLiteral("Method:"), twipsRect(left, 1500, 1700, 300));
    cboPaymentMethod = invoicecontrols::placed<QComboBox>(this, "cboPaymentMethod",
                                                          twipsRect(field, 1480, 3000, 340));
    // The user may type a method that is not in the list. NoInsert keeps Enter from adding the
    // typed text to the list; the accept handler reads the text, not the index.
    cboPaymentMethod->setEditable(true);
    cboPaymentMethod->setInsertPolicy(QComboBox::NoInsert);
    invoicecontrols::boldLabel(this, QStringLiteral("Date:"), twipsRect(left, 1900, 1700, 300));
    txtDate = invoicecontrols::placed<DateBox>(this, "txtDate", twipsRect(field, 1880, 2500, 320));
    cmdCalendar = invoicecontrols::placed<QToolButton>(this, "cmdCalendar",
                                                       twipsRect(field + 2540, 1880, 460, 320));
    cmdCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    cmdCalendar->setToolTip(QStringLiteral("Display Calendar"));
    lblCheque = invoicecontrols::boldLabel(this, QStringLiteral("Cheque #"),
                                           twipsRect(left, 2280, 1700, 300));
    lblCheque->setObjectName(QStringLiteral("lblCheque"));
    txtChequeNum =
        invoicecontrols::placed<QLineEdit>(this, "txtChequeNum", twipsRect(field, 2260, 3000, 320));
    invoicecontrols::boldLabel(this, QStringLiteral("Amount:"), twipsRect(left, 2660, 1700, 300));
    txtAmount = MoneyBox(this, "txtAmount", twipsRect(field, 2640, 3000, 320));
    cmdAccept = PictureButton(this, QStringLiteral("&Accept"), QStyle::SP_DialogApplyButton, {});
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    cmdAccept->setGeometry(twipsRect(field, 3180, 1400, 700));
    cmdCancel = PictureButton(this, QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton, {});
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(field + 1600, 3180, 1400, 700));
    // Connected before Form_Load runs, so filling the list there already triggers the handler
    // through the signal.
    connect(cboPaymentMethod, &QComboBox::currentTextChanged, this,
            &frmInvoicePayment::cboPaymentMethod_Change);
    connect(cmdCalendar, &QToolButton::clicked, this, [this] { ShowCalendarForDate(txtDate); });
    connect(cmdAccept, &QToolButton::clicked, this, &frmInvoicePayment::cmdAccept_Click);
    connect(cmdCancel, &QToolButton::clicked, this, &QDialog::reject);
}

// Must run before the caller fills in the payment: it sets the date's display format and empties
// the method and cheque number.
void frmInvoicePayment::Form_Load() {
    txtDate->setDisplayFormat(AccountsDateDisplay);
    txtChequeNum->clear();
    cboPaymentMethod->clear();
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // Offers the methods already used in earlier payments. The recordset lives in the loop's own
    // scope, so it is gone before the database is closed below.
    for (dao::Recordset rows = db.OpenRecordset(
             QStringLiteral("SELECT DISTINCT [PaymentMethod] FROM [Payments] ORDER BY "
                            "[PaymentMethod];"),
             dao::dbOpenSnapshot);
         !rows.isEOF(); rows.MoveNext())
        cboPaymentMethod->addItem(rows[0].toString().toUpper());
    RefreshDbCache();
    db.Close();
    // Adding the first item to an empty combo box selects it. Index -1 and an empty edit text undo
    // that, so the user has to choose a method rather than accept whichever sorts first.
    cboPaymentMethod->setCurrentIndex(-1);
    cboPaymentMethod->setEditText(QString());
    // Called directly because currentTextChanged is emitted only when the text differs; the cheque
    // controls must match the empty method in either case.
    cboPaymentMethod_Change();
    if (screen())
        move(screen()->availableGeometry().center() - rect().center());
}

void frmInvoicePayment::cboPaymentMethod_Change() {
    // A part match in upper case, so "Cheque" and "check" both count, and the box appears as soon
    // as "che" has been typed. Every later change that still contains it empties the number again,
    // so the method has to be settled before the number is typed.
    const bool cheque = cboPaymentMethod->currentText().toUpper().contains(QLatin1String("CHE"));
    if (cheque)
        txtChequeNum->clear();
    txtChequeNum->setVisible(cheque);
    lblCheque->setVisible(cheque);
}

void frmInvoicePayment::cmdAccept_Click() {
    if (MsgBox(QStringLiteral("Accept Payment for this Invoice?"), vbYesNo | vbQuestion,
               QLatin1String(AccountsTitle)) != vbYes)
        return;
    const std::optional<VbDate> date = vb::ParseDate(txtDate->text());
    // refuse returns void, so this one statement shows the message and leaves the handler with the
    // window still open.
    if (!date)
        return refuse("Invalid Date", txtDate);
    const Currency amount = LeaveMoneyBox(txtAmount);
    const Currency owing = ParseMoney(lblOwing->text());
    // An empty text from PaymentRefusal means the amount is acceptable; anything else is the
    // message to show.
    if (const QString refusal = PaymentRefusal(amount, owing); !refusal.isEmpty())
        return refuse(refusal, txtAmount);
    // A part payment is allowed once confirmed: with 110.00 owing and 50.00 entered the question
    // appears, with 110.00 entered it does not.
    if (owing > amount && MsgBox(QStringLiteral("The amount entered is less than amount owing!\r\n"
                                                "Continue?"),
                                 vbYesNo | vbQuestion, QLatin1String(AccountsTitle)) != vbYes)
        return;
    const QString method = cboPaymentMethod->currentText();
    const QString upper = method.toUpper();
    // A blank box gives 0, which the next check takes as a number not entered. The number is
    // compulsory only when the whole method is CHEQUE or CHECK, a narrower test than the one that
    // shows the box.
    const double cheque = vb::Val(txtChequeNum->text());
    if ((upper == QLatin1String("CHEQUE") || upper == QLatin1String("CHECK")) && cheque == 0)
        return refuse("You have omitted the Cheque Number!", txtChequeNum);
    if (method.isEmpty())
        return refuse("You have NOT selected a Payment Method!", cboPaymentMethod);
    // Filled only after all the checks above have passed, so the date is known to hold a value
    // when it is dereferenced.
    InvoicePayment payment;
    payment.invoiceNumber = static_cast<std::int32_t>(vb::Val(lblInvoiceNum->text()));
    payment.accountNumber = lblContactID->text();
    payment.customer = lblContact->text();
    payment.date = *date;
    payment.amount = amount;
    payment.method = method;
    // A blank box leaves chequeNumber as the structure initialises it, instead of recording a
    // cheque numbered 0.
    if (!txtChequeNum->text().trimmed().isEmpty())
        payment.chequeNumber = cheque;
    try {
        RecordInvoicePayment(payment);
    } catch (const VbError& error) {
        // Nothing was written: the window stays with what was typed.
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
        return;
    }
    // Reached only when recording did not throw.
    accept();
}
