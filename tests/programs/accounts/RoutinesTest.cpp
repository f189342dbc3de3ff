/*
 * Checks the accounts routines that work out what is owed, record and delete payments, and look up
 * setup values, accounts and contacts. Each test starts from new databases made by the fixture's
 * constructor, adds its own rows, calls a routine and reads the tables back with billField and
 * count. Payments get in by two ways: pay goes through RecordBillPayment, which also updates the
 * bill, while payment writes a bare row for the tests of what is owed.
 */
#include "tests/programs/accounts/AccountsFixture.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/basCreateAccountsDB.h"

#include <QFile>

namespace {

class Routines : public AccountsFixture {
protected:
    Routines() { createDatabases(); }

    // Fills in the values the tests do not care about. The fields are given by position, and the
    // bill, cheque number and date go in as text.
    void pay(std::int64_t bill, const char* amount, const char* method = "Cash",
             const char* date = "05/03/2026", const char* cheque = "") {
        RecordBillPayment({QString::number(bill), "12", "REF", "ACME", money(amount),
                           QString::fromLatin1(method), QString::fromLatin1(cheque),
                           QString::fromLatin1(date)});
    }
    // Writes the row directly, so the bill's own paid fields stay as they were.
    std::int64_t payment(std::int64_t bill, Currency amount) {
        addRow(AccountsDBPath, "Payments", {{"ID", bill}, {"Amount", amount}});
        return bill;
    }
};

TEST_F(Routines, WhatIsOwedOnABillIsItsTotalLessItsPayments) {
    const struct {
        const char* total;
        std::vector<const char*> payments;
        const char* owing;
    } cases[] = {
        {"100", {}, "100"},
        {"100", {"30", "20"}, "50"},
        {"100", {"60", "45"}, "-5"},
        {"40000", {"0.01"}, "39999.99"},
    };
    // Each case has its own bill, so payments do not mix. Overpaying gives a negative sum, as 100
    // less 60 and 45 is -5, and 40000 less 0.01 has to come out exact to the cent.
    for (const auto& c : cases) {
        const std::int64_t id = addBill({{"TotalAmount", money(c.total)}});
        for (const char* amount : c.payments)
            payment(id, money(amount));
        EXPECT_EQ(BillOwing(static_cast<std::int32_t>(id)), money(c.owing)) << c.total;
    }
    EXPECT_EQ(BillOwing(0), Currency());
    EXPECT_EQ(BillOwing(999), Currency()); // no such bill: nothing owed
}

TEST_F(Routines, APaymentIsRecordedAndTheBillPaidOncePaymentsReachItsTotal) {
    const std::int64_t full = addBill({{"TotalAmount", money("100")}});
    const std::int64_t parts = addBill({{"TotalAmount", money("100")}});
    const std::int64_t cheque = addBill({{"TotalAmount", money("50")}});

    pay(full, "100");
    EXPECT_TRUE(billField(full, "Paid").toBool());
    EXPECT_EQ(vb::Format(billField(full, "DatePaid").toDate(), "dd/mm/yyyy"), "05/03/2026");

    // 60 of 100 leaves the bill unpaid. The later 40 reaches the total, and the bill takes the
    // date of that payment, 9 March, not that of the first.
    pay(parts, "60", "Cash", "01/03/2026");
    EXPECT_FALSE(billField(parts, "Paid").toBool());
    pay(parts, "40", "Cash", "09/03/2026"); // the part that completes it
    EXPECT_TRUE(billField(parts, "Paid").toBool());
    EXPECT_EQ(vb::Format(billField(parts, "DatePaid").toDate(), "dd/mm/yyyy"), "09/03/2026");

    // The method counts as a cheque in lower case too, and the text 000123 is stored as the number
    // 123.
    pay(cheque, "10", "cheque", "05/03/2026", "000123");
    EXPECT_EQ(billField(cheque, "ChequeNumber").toDouble(), 123);
    EXPECT_EQ(billField(cheque, "PaymentMethod").toString(), "cheque");
    pay(cheque, "10", "Cash", "05/03/2026", "77");
    EXPECT_EQ(billField(cheque, "ChequeNumber").toDouble(), 123); // cash leaves the bill's
    // The number given with the cash payment is still kept on the payment's own row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments] WHERE [ChequeNumber]=77"), 1);

    pay(4242, "10"); // a bill deleted since: the payment is still recorded
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments] WHERE [ID]=4242"), 1);
    // One payment for the first bill, two for each of the next two and one for the bill that does
    // not exist.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments]"), 6);
}

TEST_F(Routines, APaymentThatFailsOrHasNoDateLeavesNothing) {
    const std::int64_t id = addBill({{"TotalAmount", money("100")}});
    // The vendor does not fit the payment row: the bill's change goes too.
    EXPECT_THROW(RecordBillPayment({QString::number(id), "1", "R", QString(51, 'V'), money("100"),
                                    "Cheque", "5", "05/03/2026"}),
                 VbError);
    // Caught by hand so that the error's text can be checked as well; reaching ADD_FAILURE means
    // nothing was thrown.
    try {
        pay(id, "100", "Cash", "not a date");
        ADD_FAILURE();
    } catch (const VbError& error) {
        EXPECT_EQ(error.description(), "Invalid Date");
    }
    // Both attempts offered the full 100, so either would have marked the bill paid had any part
    // of it been kept.
    EXPECT_FALSE(billField(id, "Paid").toBool());
    EXPECT_TRUE(billField(id, "PaymentMethod").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments]"), 0);
}

TEST_F(Routines, InvoicesOwingAndTheirPaymentsDeleted) {
    addRow(AccountsDBPath, "tblInvoiceDetails", {{"InvoiceNumber", 12}, {"Total", money("200")}});
    addRow(AccountsDBPath, "tblInvoiceDetails", {{"InvoiceNumber", 13}, {"Total", money("80")}});
    for (const auto& [invoice, amount] : {std::pair{12, "50"}, {12, "25.5"}, {13, "80"}, {0, "9"}})
        addRow(AccountsDBPath, "Income",
               {{"InvoiceNumber", invoice}, {"TotalAmount", money(amount)}});
    addRow(AccountsDBPath, "tblInvoiceTransactions", {{"InvoiceNumber", 12}});
    addRow(AccountsDBPath, "tblInvoiceTransactions", {{"InvoiceNumber", 13}});

    // 200 less 50 and 25.5 leaves 124.5, and invoice 13 is paid in full.
    EXPECT_EQ(InvoiceOwing("12"), money("124.5"));
    EXPECT_EQ(InvoiceOwing("13"), Currency());
    // Number 0 stands for no invoice, so the income row of 9 stored under 0 does not turn into a
    // sum owed.
    EXPECT_EQ(InvoiceOwing("0"), Currency());
    EXPECT_EQ(InvoiceOwing(""), Currency());
    EXPECT_EQ(InvoiceOwing("99"), Currency());

    // A row numbered 0 does exist in Income, so taking "0" literally would delete income that
    // belongs to no invoice.
    for (const char* nothing : {"0", ""})
        DeleteInvoicePayments(nothing);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income]"), 4);
    DeleteInvoicePayments("12");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income]"), 2); // invoice 13's and the one without
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=12"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions]"), 1);
}

TEST_F(Routines, SetupValuesAndContactLookUpsTakeOnlyTheirTablesColumns) {
    addRow(AccountsDBPath, "Setup",
           {{"TAXNAME1", "GST"}, {"GSTDefault", 10.0}, {"PrintName", true}, {"GST", false}});
    const struct {
        const char* field;
        const char* value;
    } setup[] = {{"TAXNAME1", "GST"},  {"taxname1", "GST"},
                 {"GSTDEFAULT", "10"}, {"PrintName", "True"},
                 {"GST", "False"},     {"TAXNAME2", ""},
                 {"NoSuchField", ""},  {"TAXNAME1] FROM [Setup]; --", ""}};
    // Column names match in any letter case, and values come back as text, so 10.0 reads "10" and
    // a flag "True" or "False". An unset value and a name that is no column, such as the one
    // holding SQL text, both give an empty text.
    for (const auto& c : setup)
        EXPECT_EQ(GetSetupValue(c.field), c.value) << c.field;

    // The name is stored with a backquote where the caller passes an apostrophe, so the look-up
    // has to bridge the two. Account names below work the same way.
    const std::int64_t obrien = addRow(ContactsDBPath, "Contacts",
                                       {{"SortName", "O`BRIEN, PAT"}, {"Email1Address", "p@x"}});
    addRow(ContactsDBPath, "Contacts", {{"SortName", "O`BRIEN, PAT"}});
    EXPECT_EQ(GetContactID("O'BRIEN, PAT"), QString::number(obrien)); // the first of two
    EXPECT_EQ(GetContactID("NOBODY"), "");
    const auto id = static_cast<std::int32_t>(obrien);
    EXPECT_EQ(GetContactField(id, "Email1Address"), "p@x");
    EXPECT_EQ(GetContactField(id, "NoSuchField"), "");
    EXPECT_EQ(GetContactField(0, "SortName"), "");

    addRow(AccountsDBPath, "Accounts", {{"Name", "Owner`s Drawings"}, {"Type", "Equity"}});
    EXPECT_EQ(GetAccountType("Owner's Drawings"), "Equity");
    EXPECT_EQ(GetAccountType("Nothing"), "");
}

TEST_F(Routines, AVendorThatIsNoContactIsOfferedAsOne) {
    addRow(ContactsDBPath, "Contacts", {{"SortName", "ACME"}});
    // Neither a listed contact nor an empty vendor brings up the offer.
    CheckContactListed("ACME");
    CheckContactListed("");
    EXPECT_TRUE(dialogs_.messages.empty());
    dialogs_.answer(vbNo);
    CheckContactListed("NEW VENDOR");
    // The assertion guards the access to the first message on the next line.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].title, "Add New Contact");
    // Without the contacts database vendors are typed: nothing is looked up or offered.
    ASSERT_TRUE(QFile::remove(ContactsDBPath));
    CheckContactListed("ANOTHER VENDOR");
    // The count still includes the earlier offer, so one means that nothing new was asked.
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(GetContactID("ACME"), "");
}

} // namespace
