/*
 * Works out what bills and invoices still owe, records and deletes payments, and looks up contacts
 * and account types. Routines open their own connection and close it before returning, except the
 * DeleteInvoicePayments that is handed one. Queries that only read go through snapshot, with sumOf
 * and firstValue on top of it. The contact lookups first test for the contacts file, so without it
 * they give an empty text instead of an error.
 */
#include "programs/accounts/basCreateAccountsDB.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/contacts/frmNewContact.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The suite's rule for names stored in its databases.
QString withBackQuotes(const QString& name) {
    return ReplaceChars(name, QStringLiteral("'"), QStringLiteral("`"));
}

double numberOf(const QString& text) {
    return ParseNumber(text, NumberText::Amount);
}

dao::Recordset snapshot(const dao::Database& db, const QString& sql, const dao::Params& params) {
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    RefreshDbCache();
    return rows;
}

// The sum of a currency column over the rows a query gives, added as
// Currency so no cent is lost.
Currency sumOf(const dao::Database& db, const QString& sql, const dao::Params& params) {
    Currency total;
    for (dao::Recordset rows = snapshot(db, sql, params); !rows.isEOF(); rows.MoveNext())
        total += rows[0].toCurrency();
    return total;
}

// The first row's first column as text; "" when there is no row.
QString firstValue(const dao::Database& db, const QString& sql, const dao::Params& params) {
    dao::Recordset rows = snapshot(db, sql, params);
    return rows.isEOF() ? QString() : rows[0].toString();
}

} // namespace

bool ContactsFileExists() {
    return QFileInfo(ContactsDBPath).isFile();
}

// Letter case does not matter. RecordBillPayment uses this to decide whether the bill takes the
// cheque number.
bool IsChequePayment(const QString& method) {
    const QString upper = method.toUpper();
    return upper == QLatin1String("CHEQUE") || upper == QLatin1String("CHEQUE ACCOUNT");
}

// A total of 100 with payments of 30 and 20 leaves 50, and an overpaid bill gives a negative
// amount. ID 0 owes nothing and opens no database.
Currency BillOwing(std::int32_t billID) {
    if (billID == 0)
        return {};
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    const dao::Params id{dao::Value(std::int64_t{billID})};
    const Currency paid =
        sumOf(db, QStringLiteral("SELECT [Amount] FROM [Payments] WHERE [ID]=?"), id);
    const Currency total =
        sumOf(db, QStringLiteral("SELECT [TotalAmount] FROM [Bill] WHERE [ID]=?"), id);
    db.Close();
    return total - paid;
}

Currency InvoiceOwing(const QString& invoiceNumber) {
    const double number = numberOf(invoiceNumber);
    if (number == 0)
        return {};
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    const dao::Params n{dao::Value(number)};
    const Currency received =
        sumOf(db, QStringLiteral("SELECT [TotalAmount] FROM [Income] WHERE [InvoiceNumber]=?"), n);
    dao::Recordset invoice = snapshot(
        db, QStringLiteral("SELECT [Total] FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?"), n);
    // An invoice that is not found counts as 0, so any income recorded under its number makes the
    // result negative.
    const Currency total = invoice.isEOF() ? Currency() : invoice[0].toCurrency();
    db.Close();
    return total - received;
}

void RecordBillPayment(const BillPayment& payment) {
    // The date is checked before the database is opened, so a bad one writes nothing. 13 is Visual
    // Basic's type mismatch error.
    const std::optional<VbDate> datePaid = vb::ParseDate(payment.datePaid);
    if (!datePaid)
        throw VbError(13, QStringLiteral("Invalid Date"));
    const double chequeNumber = numberOf(payment.chequeNumber);
    const dao::Value billID(static_cast<std::int64_t>(numberOf(payment.billID)));
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // In one transaction of the routine's own connection: the workspace's
    // would take in the windows' connections to the same file, whose write
    // lock this connection would then wait for.
    db.AllOrNothing([&] {
        dao::Recordset payments = db.OpenRecordset(QStringLiteral("SELECT * FROM [Payments];"));
        RefreshDbCache();
        payments.AddNew();
        payments.setValue("Date", *datePaid);
        payments.setValue("AccountNumber", payment.accountNumber);
        payments.setValue("Vendor", payment.vendor);
        payments.setValue("Reference", payment.reference);
        payments.setValue("Amount", payment.amount);
        payments.setValue("PaymentMethod", payment.method);
        payments.setValue("ChequeNumber", chequeNumber);
        // In Payments the ID column holds the bill's ID, not a number of the payment's own; the
        // sums over a bill's payments depend on it.
        payments.setValue("ID", billID);
        payments.Update();
        // Summed after the Update, so the new payment is included: 60 paid before and 40 now reach
        // a total of 100.
        const Currency paidSoFar =
            sumOf(db, QStringLiteral("SELECT [Amount] FROM [Payments] WHERE [ID]=?"), {billID});
        dao::Recordset bill = db.OpenRecordset(QStringLiteral("SELECT * FROM [Bill] WHERE [ID]=?"),
                                               dao::dbOpenDynaset, {billID});
        RefreshDbCache();
        // Leaves only the lambda, and without an error, so a missing bill does not refuse the
        // payment and the database is still closed below.
        if (bill.isEOF())
            return;
        bill.Edit();
        // Other methods leave an earlier cheque number on the bill, while the payment row above
        // takes the number whatever the method.
        if (IsChequePayment(payment.method))
            bill.setValue("ChequeNumber", chequeNumber);
        bill.setValue("PaymentMethod", payment.method);
        // Paid in parts or at once: paid once the payments reach the total.
        if (paidSoFar >= bill["TotalAmount"].toCurrency()) {
            // A part payment leaves both fields as they were, so DatePaid is the date of a payment
            // that reached the total.
            bill.setValue("Paid", true);
            bill.setValue("DatePaid", *datePaid);
        }
        bill.Update();
    });
    db.Close();
}

void DeleteInvoicePayments(const QString& invoiceNumber) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // One transaction covers both deletes, so the invoice's transactions and its income go
    // together or not at all.
    db.AllOrNothing([&] { DeleteInvoicePayments(db, invoiceNumber); });
    db.Close();
}

// For a caller that already has a connection, and perhaps a transaction, of its own; it neither
// opens nor closes anything.
void DeleteInvoicePayments(const dao::Database& db, const QString& invoiceNumber) {
    const double number = numberOf(invoiceNumber);
    // Without this test a number of 0 would delete every row whose InvoiceNumber is 0.
    if (invoiceNumber.isEmpty() || number == 0)
        return;
    const dao::Params n{dao::Value(number)};
    db.Execute(QStringLiteral("DELETE FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?"), n);
    db.Execute(QStringLiteral("DELETE FROM [Income] WHERE [InvoiceNumber]=?"), n);
}

QString GetContactID(const QString& name) {
    if (!ContactsFileExists())
        return {};
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    // The name is looked up with back-quotes, as it is stored. When several contacts share it the
    // lowest ID is taken, and an unknown name gives an empty text.
    const QString id = firstValue(
        db, QStringLiteral("SELECT [ID] FROM [CONTACTS] WHERE [SortName]=? ORDER BY [ID]"),
        {dao::Value(withBackQuotes(name))});
    db.Close();
    return id;
}

QString GetContactField(std::int32_t contactID, const QString& fieldName) {
    if (contactID == 0 || !ContactsFileExists())
        return {};
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    QString value;
    // A column name cannot be a query parameter, so it is written into the SQL. Checking it
    // against the table first gives an empty text for an unknown field instead of a failed query.
    if (TableHasColumn(db, QStringLiteral("Contacts"), fieldName))
        value = firstValue(
            db, QStringLiteral("SELECT [%1] FROM [Contacts] WHERE [ID]=?").arg(fieldName),
            {dao::Value(std::int64_t{contactID})});
    db.Close();
    return value;
}

QString GetAccountType(const QString& accountName) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    const QString type =
        firstValue(db, QStringLiteral("SELECT [Type] FROM [Accounts] WHERE [Name]=?"),
                   {dao::Value(withBackQuotes(accountName))});
    db.Close();
    return type;
}

QString CustomerNeededText() {
    if (ContactsFileExists())
        return QStringLiteral("Please Select a Customer");
    return QStringLiteral("There is no contacts database at %1.\r\nA customer is chosen from the "
                          "contacts: add the customer in the contacts program first, then "
                          "choose it here.")
        .arg(QDir::toNativeSeparators(ContactsDBPath));
}

void CheckContactListed(const QString& name, QWidget* parent) {
    if (name.isEmpty() || !ContactsFileExists())
        return; // without a contacts database there is no list to add to
    if (!GetContactID(name).isEmpty())
        return;
    if (MsgBox(QStringLiteral("This Contact DOES NOT appear in the Contacts List!\r\n"
                              "Do you want to Add this Contact?"),
               vbYesNo, QStringLiteral("Add New Contact")) != vbYes)
        return;
    frmNewContact form(UseUpperCaseNames, parent);
    // The form is loaded before the name is put in, so whatever loading sets comes first. The
    // result of exec is not looked at, as CheckContactBox reads the list again either way.
    form.Form_Load();
    form.presetBusiness(name);
    form.exec();
}
