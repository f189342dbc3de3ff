/*
 * Writes and reads documents, their lines and their income rows through a connection that each
 * public function opens and closes for itself. Functions that change several rows pass their work
 * to allOrNothing as a lambda, and queries by document number go through rowsOf. The income rows,
 * not a stored balance, decide what is owed: owingOn subtracts them from the document's total, and
 * RecordInvoicePayment asks it before setting the paid mark. InvoiceStatus is held on both the
 * document and its lines, so SetInvoiceStatus writes the two together.
 */
#include "programs/accounts/InvoiceRecords.h"

#include "platform/dao/DBEngine.h"
#include "programs/accounts/InvoiceFigures.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

namespace {

dao::Params numberParam(std::int32_t number) {
    return {dao::Value(std::int64_t{number})};
}

// Runs the writes in one transaction of the connection, which takes the
// file's write lock at once.
template <class Writes> void allOrNothing(const dao::Database& db, Writes&& writes) {
    // Leaving writes by a plain return still commits; an exception is what undoes the work. A
    // commit that throws also lands in the catch, and the caller gets the error either way.
    db.BeginTrans();
    try {
        writes();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// The SQL must hold exactly one placeholder, which takes the document number. The default dynaset
// can be edited through the recordset, as ReadPaidState does; callers that just read ask for a
// snapshot.
dao::Recordset rowsOf(const dao::Database& db, const QString& sql, std::int32_t number,
                      int type = dao::dbOpenDynaset) {
    dao::Recordset rows = db.OpenRecordset(sql, type, numberParam(number));
    RefreshDbCache();
    return rows;
}

// What is owed as this connection sees it, its own writes included.
Currency owingOn(const dao::Database& db, std::int32_t number) {
    // The connection is a parameter because RecordInvoicePayment calls this inside its
    // transaction, where another connection would not see the income row just added. A total of
    // 100 with income rows of 60 and 40 gives 0; an overpaid document gives a negative amount.
    Currency owing;
    for (dao::Recordset rows = rowsOf(
             db, QStringLiteral("SELECT [Total] FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?"),
             number, dao::dbOpenSnapshot);
         !rows.isEOF(); rows.MoveNext())
        owing += rows[0].toCurrency();
    for (dao::Recordset rows = rowsOf(
             db, QStringLiteral("SELECT [TotalAmount] FROM [Income] WHERE [InvoiceNumber]=?"),
             number, dao::dbOpenSnapshot);
         !rows.isEOF(); rows.MoveNext())
        owing -= rows[0].toCurrency();
    return owing;
}

} // namespace

std::int32_t AddInvoice(VbDate date, const QString& taxSystem) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    std::int32_t number = 0;
    allOrNothing(db, [&] {
        // The condition matches no row, so the recordset opens empty and serves to add one.
        dao::Recordset rows =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [tblInvoiceDetails] WHERE 0=1"));
        rows.AddNew();
        rows.setValue("Date", date);
        rows.setValue("Include", true);
        rows.setValue("AP-Account", QStringLiteral("Sales"));
        rows.setValue("TaxSystem", taxSystem);
        rows.Update();
        // After Update the new row is not the current one, so the bookmark moves to it before its
        // ID is read. Without this step the ID read and the Edit below would not be on the new
        // row.
        rows.setBookmark(rows.LastModified());
        number = static_cast<std::int32_t>(rows["ID"].toLong());
        rows.Edit();
        // The number repeats the row's own ID, which exists once the row has been stored; hence an
        // insert followed by an edit.
        rows.setValue("InvoiceNumber", std::int64_t{number});
        rows.Update();
    });
    db.Close();
    return number;
}

InvoiceLineSums SumInvoiceLines(std::int32_t number) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    InvoiceLineSums sums;
    for (dao::Recordset lines = rowsOf(db,
                                       QStringLiteral("SELECT [Amount],[Quantity],[ItemGST],"
                                                      "[ItemProvTax],[GST],[PST] FROM "
                                                      "[tblInvoiceTransactions] WHERE "
                                                      "[InvoiceNumber]=?"),
                                       number, dao::dbOpenSnapshot);
         !lines.isEOF(); lines.MoveNext()) {
        // Columns are read by their place in the SELECT: 0 amount, 1 quantity, 2 and 3 the
        // per-unit taxes, 4 and 5 their ticks. Changing the query's order means changing these
        // indexes. With quantity 3 and a ticked first tax of 0.50, firstTax grows by 1.50;
        // unticked, it stays as it was, while the amount counts in both cases.
        const double quantity = lines[1].toDouble();
        sums.amounts += lines[0].toCurrency();
        if (lines[4].toBool())
            sums.firstTax += QuantityTimes(quantity, Currency::fromDouble(lines[2].toDouble()));
        if (lines[5].toBool())
            sums.secondTax += QuantityTimes(quantity, Currency::fromDouble(lines[3].toDouble()));
    }
    db.Close();
    return sums;
}

void SetInvoiceStatus(std::int32_t number, bool finalised, std::optional<VbDate> date) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    allOrNothing(db, [&] {
        const dao::Params status{dao::Value(finalised), dao::Value(std::int64_t{number})};
        // InvoiceStatus and Finalised always get the same value here, so readers of either column
        // agree.
        db.Execute(
            QStringLiteral("UPDATE [tblInvoiceDetails] SET [InvoiceStatus]=?, "
                           "[Finalised]=? WHERE [InvoiceNumber]=?"),
            {dao::Value(finalised), dao::Value(finalised), dao::Value(std::int64_t{number})});
        db.Execute(
            QStringLiteral(
                "UPDATE [tblInvoiceTransactions] SET [InvoiceStatus]=? WHERE [InvoiceNumber]=?"),
            status);
        // The date is written whenever one is given, whichever way the status goes; without one
        // the stored date stays.
        if (date)
            db.Execute(
                QStringLiteral("UPDATE [tblInvoiceDetails] SET [Date]=? WHERE [InvoiceNumber]=?"),
                {dao::Value(*date), dao::Value(std::int64_t{number})});
    });
    db.Close();
}

int InvoicePaymentCount(std::int32_t number) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // COUNT gives one row even when nothing matches, so the first column is read without an end
    // test.
    const int count = static_cast<int>(
        rowsOf(db, QStringLiteral("SELECT COUNT(*) FROM [Income] WHERE [InvoiceNumber]=?"), number,
               dao::dbOpenSnapshot)[0]
            .toLong());
    db.Close();
    return count;
}

PaidState ReadPaidState(std::int32_t number) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    PaidState state;
    // Opened as a dynaset, since the row may be edited below.
    dao::Recordset row =
        rowsOf(db,
               QStringLiteral("SELECT [Name],[Total],[Paid],[InvoiceStatus],[DatePaid] FROM "
                              "[tblInvoiceDetails] WHERE [InvoiceNumber]=?"),
               number);
    // With no such row the defaults go back to the caller, found still false.
    if (!row.isEOF()) {
        state.found = true;
        state.name = row["Name"].toString();
        state.total = row["Total"].toCurrency();
        state.paid = row["Paid"].toBool();
        state.finalised = row["InvoiceStatus"].toBool();
        // A null DatePaid leaves the optional empty, so callers can tell a missing date from a
        // real one.
        if (!row["DatePaid"].isNull())
            state.datePaid = row["DatePaid"].toDate();
        if (state.paid && !state.finalised) { // a paid order is an invoice
            row.Edit();
            row.setValue("InvoiceStatus", true);
            row.Update();
            state.finalised = true;
        }
    }
    db.Close();
    return state;
}

bool RecordInvoicePayment(const InvoicePayment& payment) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    bool settled = false;
    allOrNothing(db, [&] {
        dao::Recordset income =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [Income] WHERE 0=1"));
        RefreshDbCache();
        const QString number = QString::number(payment.invoiceNumber);
        income.AddNew();
        income.setValue("Date", payment.date);
        income.setValue("AccountType", QStringLiteral("Income"));
        income.setValue("AP-Account", QStringLiteral("Sales"));
        income.setValue("AccountNumber", payment.accountNumber);
        income.setValue("Vendor", payment.customer.left(50)); // the customer's name may be longer
        income.setValue("Reference", number);
        income.setValue("Amount", payment.amount);
        income.setValue("TotalAmount", payment.amount);
        income.setValue("PaymentMethod", payment.method);
        if (payment.chequeNumber)
            income.setValue("ChequeNumber", *payment.chequeNumber);
        income.setValue("InvoiceNumber", double(payment.invoiceNumber));
        income.Update();
        // Returning here leaves just the lambda: the income row is still committed and settled
        // stays false. For a total of 100, a payment of 60 leaves 40 owing and stops here; a later
        // 40 brings it to 0 and goes on to mark the document paid. Paying more than is owed
        // settles it too.
        if (owingOn(db, payment.invoiceNumber) > Currency())
            return;
        db.Execute(QStringLiteral("UPDATE [tblInvoiceDetails] SET [Paid]=?, [DatePaid]=? WHERE "
                                  "[InvoiceNumber]=?"),
                   {dao::Value(true), dao::Value(payment.date),
                    dao::Value(std::int64_t{payment.invoiceNumber})});
        settled = true;
    });
    db.Close();
    return settled;
}
