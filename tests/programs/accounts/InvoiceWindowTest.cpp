/*
 * Drives the invoice window and its payment window against real database files and checks both
 * what the controls show and what is stored. A test adds documents, lines, contacts or payments
 * first, then calls open(), which keeps the window in window_, and works it by buttons, by typing,
 * through the grid's model or by calling a handler directly. Message boxes are played by dialogs_:
 * answers are queued before the press that asks, and the messages are kept for checking. Payments
 * are rows of the Income table tied to a document by its number. Routines installed for printing
 * and receipts are global and are taken out again at the end of the test.
 */
#include "tests/programs/accounts/InvoiceFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/InvoiceHooks.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "programs/accounts/frmInvoicePayment.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/GridRows.h"
#include "tests/support/HoldingProcess.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class InvoiceWindow : public InvoiceFixture {
protected:
    // An order of customer 1 with one line of 2 x 9.99 with both taxes.
    std::int32_t addOrderWithLine(RowFields more = {}) {
        // Unlike a replacement, more is simply put after the defaults, so a name can occur twice.
        // The finalise test relies on a later empty AccountNumber winning over the "1" given here.
        RowFields fields{{"Name", "ACME PTY"}, {"AccountNumber", "1"}, {"Total", money("22.98")}};
        fields.insert(fields.end(), more.begin(), more.end());
        const std::int32_t number = addDocument(fields);
        // The figures agree with each other: the rate is 9.99 + 1.00 + 0.50 = 11.49 and the amount
        // 2 x 11.49 = 22.98, the total stored with the document. Recalculating the document
        // therefore leaves it unchanged.
        addLine(number, {{"ProductCode", "A1"},
                         {"Quantity", 2.0},
                         {"ExTaxPrice", money("9.99")},
                         {"ItemGST", 1.0},
                         {"ItemProvTax", 0.5},
                         {"Rate", 11.49},
                         {"Amount", money("22.98")},
                         {"GST", true},
                         {"PST", true},
                         {"RecordNumber", std::int64_t{1}}});
        return number;
    }
    // Writes through the grid's model, the way a cell editor hands over its value, so the window's
    // own reactions to a changed cell run. The line is not saved by this. A failed assertion
    // leaves only this helper, not the test that called it.
    void setCell(frmInvoice& w, int row, int column, const QVariant& value) {
        QAbstractItemModel* model = w.INVOICEGRID->view()->model();
        // A tax box takes its value as a check state under its own role; a plain true under the
        // edit role would not tick it.
        const bool tick = value.typeId() == QMetaType::Bool;
        ASSERT_TRUE(
            model->setData(model->index(row, column),
                           tick ? QVariant(value.toBool() ? Qt::Checked : Qt::Unchecked) : value,
                           tick ? Qt::CheckStateRole : Qt::EditRole))
            << row << "," << column;
    }
    // Column 1 of the customer list holds the sort name, and the match is exact. The result is -1
    // when no customer has that name.
    static int customerRow(frmInvoice& w, const QString& sortName) {
        for (int row = 0; row < w.CUSTOMERS->rowCount(); ++row)
            if (w.CUSTOMERS->item(row, 1)->text() == sortName)
                return row;
        return -1;
    }
    // The number is bound as a double, as for the transactions table, while tblInvoiceDetails is
    // asked with a 64-bit integer.
    int incomeRows(std::int32_t number) {
        return count("SELECT COUNT(*) FROM [Income] WHERE [InvoiceNumber]=?", {double(number)});
    }
    // Without carriage returns an address can be compared with text that has \n alone between its
    // lines.
    static QString plain(const QPlainTextEdit* box) { return box->toPlainText().remove('\r'); }
};

TEST_F(InvoiceWindow, AnEmptyDatabaseOpensOnAnEmptyLockedInvoiceList) {
    frmInvoice& w = open();
    EXPECT_EQ(w.windowTitle(), "Velmo Reminder Pro - Standard Invoice");
    EXPECT_EQ(w.kind(), frmInvoice::Invoice);
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.cmdFinalise->isEnabled());
    EXPECT_FALSE(w.cmdUnFinalise->isEnabled());
    EXPECT_FALSE(w.COM_NAME->isEnabled());
    EXPECT_FALSE(w.INVOICEGRID->allowUpdate());
    // The first-tax switch on gives the sales-tax layout to an empty list.
    EXPECT_EQ(w.INVOICEGRID->columns()[4].caption, "E/TAX");
    // isHidden tells whether the control itself was hidden, whether or not its window is on the
    // screen, which isVisible would not.
    EXPECT_TRUE(w.txtGST->isHidden());
    w.txtSearch->setText("12"); // nothing to find in, nothing happens
    EXPECT_FALSE(w.INVOICEDETAILS->hasCurrentRow());
}

// New from the credits list: an order numbered 1, on the orders list, the
// focus in the customer; picking a customer fills the address, cut to the
// document's fields.
TEST_F(InvoiceWindow, ANewOrderTakesItsCustomerFromTheContacts) {
    addContact({{"SortName", "ACME PTY"},
                {"MailingAddressStreet", "  12 High St  "},
                {"MailingAddressCity", " Brisbane"},
                {"MailingAddressState", "QLD"},
                {"MailingAddressPostalCode", "4000"},
                {"MailingAddressCountry", "Australia"},
                {"Email1Address", "a@acme.example"},
                {"BusinessTelephoneNumber", "555 0101"}});
    // The second contact is longer than the document allows in each field it fills: name 150
    // against 100, contact 80 and street 90 against 50, postcode 10 against 8, phone 40 against
    // 20.
    const QString longName = QString(150, 'N');
    addContact({{"SortName", longName},
                {"Contact", QString(80, 'C')},
                {"MailingAddressStreet", QString(90, 'S')},
                {"MailingAddressPostalCode", "1234567890"},
                {"BusinessTelephoneNumber", QString(40, '9')}});
    frmInvoice& w = open();
    // Qt reports a focus widget only for the active window, so the focus check below needs this.
    QApplication::setActiveWindow(&w);
    w.cmdCredits->click();
    EXPECT_EQ(w.windowTitle(), "Credit");
    w.cmdNew->click();
    EXPECT_EQ(w.windowTitle(), "Standard Order");
    EXPECT_EQ(w.kind(), frmInvoice::Order);
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), "1");
    EXPECT_FALSE(w.cmdOrders->isEnabled());
    // An editable combo box may pass the focus to the line edit inside it, so either of the two is
    // accepted.
    EXPECT_TRUE(w.COM_NAME->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == w.COM_NAME);
    EXPECT_TRUE(w.COM_NAME->isEnabled());
    // The drop-down is as wide as its eight columns.
    const auto* list = static_cast<const QTableView*>(w.COM_NAME->view());
    EXPECT_EQ(w.CUSTOMERS->columnCount(), 8);
    // The header's length is the sum of the column widths; a narrower list would hide the last
    // columns.
    EXPECT_GE(list->minimumWidth(), list->horizontalHeader()->length());

    // The handler is called with the row, as if that row had been picked from the open list. The
    // street box keeps the contact's surrounding blanks, while the delivery address trims them.
    w.COM_NAME_Click(customerRow(w, "ACME PTY"));
    EXPECT_EQ(w.TXT_AccountNumber->text(), "1");
    EXPECT_EQ(w.TXT_CustomerStreet->text(), "  12 High St  ");
    EXPECT_EQ(plain(w.txtDeliverTo), "ACME PTY\n12 High St\nBrisbane QLD 4000 Australia");
    EXPECT_EQ(w.txtEmail->text(), "a@acme.example");
    EXPECT_EQ(w.txtPhone->text(), "555 0101");

    // Picking again replaces the first customer's details. The cut values have to be saved without
    // a message, which shows that they fit their fields.
    w.COM_NAME_Click(customerRow(w, longName));
    EXPECT_EQ(w.COM_NAME->currentText(), QString(100, 'N'));
    EXPECT_EQ(w.TXT_Attention->text(), QString(50, 'C'));
    EXPECT_EQ(w.TXT_CustomerStreet->text(), QString(50, 'S'));
    EXPECT_LE(w.TXT_CustomerPostCode->text().size(), 8);
    EXPECT_EQ(w.txtPhone->text(), QString(20, '9'));
    ASSERT_TRUE(w.INVOICEDETAILS->UpdateRecord());
    EXPECT_EQ(documentField(1, "Name").toString(), QString(100, 'N'));
    EXPECT_EQ(dialogs_.messages.size(), 0u) << prompts().toStdString();

    // A double click builds the delivery address again from the document's own, already cut
    // fields. This contact has no city or state, so the last line starts with the blank before the
    // postcode.
    w.txtDeliverTo_DblClick();
    EXPECT_EQ(plain(w.txtDeliverTo),
              QString(100, 'N') + "\n" + QString(50, 'S') + "\n " + w.TXT_CustomerPostCode->text());
}

TEST_F(InvoiceWindow, LinesWorkOutTheirTaxesAndTheDocumentItsTotal) {
    const std::int32_t number = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    frmInvoice& w = open();
    w.cmdOrders->click();
    ASSERT_EQ(w.TXT_InvoiceNumber->text(), QString::number(number));
    // In this grid column 0 is the product code, 3 the quantity, 4 the price before tax, 7 the
    // price with taxes and 8 the amount; 17 and 18 are the two tax boxes.
    setCell(w, 0, 0, "A'1");
    setCell(w, 0, 3, "2");
    setCell(w, 0, 4, "9.99");
    setCell(w, 0, 17, true);
    setCell(w, 0, 18, true);
    // An apostrophe typed in a product code is turned into a backquote, in the cell and in the
    // stored row.
    EXPECT_EQ(w.INVOICEGRID->cellText(0, 0), "A`1");
    EXPECT_EQ(w.INVOICEGRID->cellText(0, 7), "11.4900");
    // The checks of the stored row below need the line written first; filling the cells leaves it
    // pending. For two items the taxes come to 2 x 1.00 and 2 x 0.50, and the total to 2 x 11.49 =
    // 22.98.
    ASSERT_TRUE(w.INVOICETRANSACTIONS->Update());
    w.TotalInvoice();
    EXPECT_EQ(w.txtGrandTotal->text(), "22.98");
    EXPECT_EQ(w.txtItemGST->text(), "2.00");
    EXPECT_EQ(w.txtItemTax->text(), "1.00");
    const QString line = "SELECT [%1] FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?";
    const dao::Params n{double(number)};
    EXPECT_EQ(value(AccountsDBPath, line.arg("ProductCode"), n).toString(), "A`1");
    EXPECT_EQ(value(AccountsDBPath, line.arg("Amount"), n).toCurrency(), money("22.98"));
    // The first line of a document gets record number 1, and the line takes over the document's
    // account number, although neither was typed.
    EXPECT_EQ(value(AccountsDBPath, line.arg("RecordNumber"), n).toLong(), 1);
    EXPECT_EQ(value(AccountsDBPath, line.arg("AccountNumber"), n).toString(), "1");

    // A typed other tax whose box is clear: No leaves it out, Yes ticks it.
    w.txtGST->setText("5");
    // The 5 stays in its box after No, so the second TotalInvoice asks the same question again and
    // the answer Yes can be tried without typing anew.
    dialogs_.answer(vbNo);
    w.TotalInvoice();
    EXPECT_EQ(w.txtGrandTotal->text(), "22.98");
    EXPECT_EQ(dialogs_.messages.back().title, "Irregular Entry");
    dialogs_.answer(vbYes);
    w.TotalInvoice();
    EXPECT_TRUE(w.chkGST->isChecked());
    // Now the typed tax counts: 22.98 + 5.00 = 27.98.
    EXPECT_EQ(w.txtGrandTotal->text(), "27.98");
    w.txtPrePaid->setText("50");
    w.TotalInvoice();
    // A prepayment larger than the bill gives a negative total, 27.98 - 50.00 = -22.02, and is not
    // cut off at zero.
    EXPECT_EQ(w.txtGrandTotal->text(), "-22.02");
    ASSERT_TRUE(w.INVOICEDETAILS->UpdateRecord());
    // The stored parts add up to the stored total.
    EXPECT_EQ(documentField(number, "Total").toCurrency(),
              money("22.98") + documentField(number, "OtherGST").toCurrency() -
                  documentField(number, "PrePaid").toCurrency() +
                  documentField(number, "LabourAmount").toCurrency());

    // A box holding text shows the amount the total counted for it, and the
    // document saves with it.
    w.txtPrePaid->setText("12abc");
    // The leading digits count and the rest is dropped: "12abc" is 12, and 27.98 - 12.00 = 15.98.
    w.TotalInvoice();
    EXPECT_EQ(w.txtPrePaid->text(), "12.00");
    EXPECT_EQ(w.txtGrandTotal->text(), "15.98");
    const std::size_t before = dialogs_.messages.size();
    EXPECT_TRUE(w.INVOICEDETAILS->UpdateRecord());
    EXPECT_EQ(dialogs_.messages.size(), before);
    EXPECT_EQ(documentField(number, "PrePaid").toCurrency(), money("12"));
}

// Leaving the lines for the totals panel, from a cell still open or from
// one just passed by Tab, writes the line and totals the document with it.
TEST_F(InvoiceWindow, LeavingTheLinesForTheTotalsWritesTheLineAndTotalsIt) {
    for (const bool tabFirst : {false, true}) {
        SCOPED_TRACE(tabFirst ? "after Tab" : "from an open cell");
        // Both passes use the same database, so the second pass finds two orders and has to look
        // its own up by number.
        const std::int32_t number = addOrderWithLine(); // 2 x 9.99, both taxes
        frmInvoice& w = open();
        // Clicks and typing move the focus only in an active window, and the whole test is about
        // the focus leaving the grid.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.cmdOrders->click();
        ASSERT_TRUE(w.INVOICEDETAILS->FindFirst("[InvoiceNumber] = ?", {double(number)}));
        QTableView& view = *w.INVOICEGRID->view();
        view.setFocus();
        view.setCurrentIndex(view.model()->index(0, 4));
        // The editor is left open with 20 typed in it. In the first pass the click on the prepaid
        // box is the only thing that closes it.
        QWidget* editor = TypeIntoCell(*w.INVOICEGRID, "20");
        ASSERT_NE(editor, nullptr);
        // Tab closes the editor and moves to the next cell, but the line as a whole is still
        // unsaved when the box is clicked.
        if (tabFirst)
            QTest::keyClick(editor, Qt::Key_Tab);
        QTest::mouseClick(w.txtPrePaid, Qt::LeftButton);
        ASSERT_TRUE(w.txtPrePaid->hasFocus());
        w.txtPrePaid->selectAll();
        QTest::keyClicks(w.txtPrePaid, "5");
        const QString line = "SELECT [%1] FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?";
        const dao::Params n{double(number)};
        // At a price of 20 the taxes are 2.00 and 1.00, so the line is 2 x 23.00 = 46.00, and both
        // taxes follow the new price.
        EXPECT_EQ(value(AccountsDBPath, line.arg("ExTaxPrice"), n).toCurrency(), money("20"));
        EXPECT_EQ(value(AccountsDBPath, line.arg("Amount"), n).toCurrency(), money("46"));
        EXPECT_EQ(w.txtItemGST->text(), "4.00");
        // The 5 typed as prepaid is taken off while it is typed, with no further command: 46.00 -
        // 5.00 = 41.00.
        EXPECT_EQ(w.txtGrandTotal->text(), "41.00");
        w.close();
    }
}

// A unit price keeps the four decimals it was typed with; only the line's
// amount is rounded to the cent, so nineteen lines add up to the cent too.
TEST_F(InvoiceWindow, AUnitPriceKeepsItsDecimalsAndOnlyTheAmountIsRounded) {
    // In the first case 3 x 1234.565 = 3703.695, stored as 3703.70, and 19 x 3703.70 = 70370.30.
    // Rounding the price first would give 3703.71 or 3703.68 a line, and adding unrounded amounts
    // 70370.205 in all. The second case takes a negative quantity: -2 x 50.125 = -100.25.
    const struct {
        const char* quantity;
        const char* price;
        int lines;
        const char* amount; // of each line
        const char* total;
    } cases[] = {
        {"3", "1234.565", 19, "3703.70", "70370.30"},
        {"-2", "50.125", 1, "-100.25", "-100.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const std::int32_t number = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
        frmInvoice& w = open();
        w.cmdOrders->click();
        ASSERT_TRUE(w.INVOICEDETAILS->FindFirst("[InvoiceNumber] = ?", {double(number)}));
        QTableView& view = *w.INVOICEGRID->view();
        for (int row = 0; row < c.lines; ++row) {
            // The cells are typed as a user would, and Tab commits each one. No tax box is ticked,
            // so the amount is just quantity times price.
            for (const auto& [column, text] : {std::pair{0, "P"}, {3, c.quantity}, {4, c.price}}) {
                view.setCurrentIndex(view.model()->index(row, column));
                QWidget* editor = TypeIntoCell(*w.INVOICEGRID, QLatin1String(text));
                ASSERT_NE(editor, nullptr) << row << "," << column;
                QTest::keyClick(editor, Qt::Key_Tab);
            }
            // The line has to be saved before the next one is started on the row below it.
            ASSERT_TRUE(w.INVOICEGRID->Update());
            EXPECT_EQ(w.INVOICEGRID->cellText(row, 8), vb::Format(vb::CCur(c.amount), "Currency"));
        }
        const dao::Params n{double(number)};
        // The count is of rows that match both the full price and the rounded amount, so a price
        // stored as 1234.57 would not be counted.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=? "
                        "AND [ExTaxPrice]=" +
                            QLatin1String(c.price) + " AND [Amount]=" + QLatin1String(c.amount),
                        n),
                  c.lines);
        w.TotalInvoice();
        EXPECT_EQ(w.txtGrandTotal->text(), c.total);
        w.close();
    }
}

// A quantity that makes the line's amount more than an amount can hold is
// taken back with a message: the cell and the line's figures stay as they
// were before it was typed.
TEST_F(InvoiceWindow, AQuantityTooLargeForTheLinesAmountIsTakenBack) {
    const std::int32_t number = addOrderWithLine();
    frmInvoice& w = open();
    w.cmdOrders->click();
    ASSERT_EQ(w.TXT_InvoiceNumber->text(), QString::number(number));
    // A good value comes first, so that the value to return to is 3 and not the 2 the line was
    // stored with.
    setCell(w, 0, 3, "3");
    const std::size_t before = dialogs_.messages.size();
    // This quantity would still fit in an amount by itself, but times 11.49 it is about 1,149
    // trillion, beyond the roughly 922 trillion a VB Currency can hold.
    setCell(w, 0, 3, "99999999999999");
    ASSERT_EQ(dialogs_.messages.size(), before + 1);
    EXPECT_EQ(dialogs_.messages.back().prompt,
              "That makes the line's amount too large. The cell keeps its earlier value.");
    // The line can still be saved after the refusal, with the figures of the earlier quantity: 3 x
    // 11.49 = 34.47.
    ASSERT_TRUE(w.INVOICETRANSACTIONS->Update());
    const QString line = "SELECT [%1] FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?";
    const dao::Params n{double(number)};
    EXPECT_EQ(value(AccountsDBPath, line.arg("Quantity"), n).toDouble(), 3.0);
    EXPECT_EQ(value(AccountsDBPath, line.arg("Amount"), n).toCurrency(), money("34.47"));
}

TEST_F(InvoiceWindow, AnInvoiceHoldsNineteenLinesAtMost) {
    const std::int32_t number = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    // Eighteen stored lines fill rows 0 to 17, so row 18 is the empty new-row line and the
    // nineteenth line can still be added.
    for (int i = 1; i <= 18; ++i)
        addLine(number, {{"ProductCode", "X"}, {"RecordNumber", std::int64_t{i}}});
    frmInvoice& w = open();
    w.cmdOrders->click();
    EXPECT_TRUE(w.INVOICEGRID->allowAddNew());
    setCell(w, 18, 0, "19th");
    ASSERT_TRUE(w.INVOICETRANSACTIONS->Update());
    // After the lines are read again the limit is reached: adding is off, and the 19 rows are the
    // stored lines with no new-row line below them.
    w.GetInvoiceTransactions();
    EXPECT_FALSE(w.INVOICEGRID->allowAddNew());
    EXPECT_EQ(w.INVOICEGRID->rowCount(), 19);
}

TEST_F(InvoiceWindow, FinaliseChecksTheDocumentThenMakesItAndItsLinesAnInvoice) {
    // Three orders for three outcomes: one without lines whose total is zero, one without an
    // account number, and one that can be finalised.
    const std::int32_t empty = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    const std::int32_t unnamed = addOrderWithLine({{"AccountNumber", ""}});
    const std::int32_t ready = addOrderWithLine();
    frmInvoice& w = open();
    w.cmdOrders->click();

    // Text in the search box makes the document with that number the current one, and the command
    // then works on it.
    w.txtSearch->setText(QString::number(empty));
    // The first answer accepts the finalising itself, the second turns down the warning about the
    // zero total; the order then has to stay an order.
    dialogs_.answer(vbYes).answer(vbNo);
    w.cmdFinalise_Click();
    EXPECT_EQ(dialogs_.messages.back().prompt, "Grand Total is Zero ... Do you wish to Continue?");
    EXPECT_EQ(dialogs_.messages.back().title, "Finalise  ");
    EXPECT_FALSE(documentField(empty, "InvoiceStatus").toBool());

    w.txtSearch->setText(QString::number(unnamed));
    // Yes to the question is not enough here: the check for missing details comes after it and
    // refuses.
    dialogs_.answer(vbYes);
    w.cmdFinalise_Click();
    EXPECT_EQ(dialogs_.messages.back().prompt,
              "CANNOT FINALISE ... \r\n* No Account Number Entered\r\n");
    EXPECT_FALSE(documentField(unnamed, "InvoiceStatus").toBool());

    w.txtSearch->setText(QString::number(ready));
    dialogs_.answer(vbYes);
    w.cmdFinalise_Click();
    // The question is the last message, so nothing was objected to after the answer.
    EXPECT_EQ(dialogs_.messages.back().prompt,
              "Are you sure that you want to Finalise this Standard Order?");
    EXPECT_TRUE(documentField(ready, "InvoiceStatus").toBool());
    EXPECT_TRUE(documentField(ready, "Finalised").toBool());
    // The lines carry a status of their own, which has to change with the document's; none may be
    // left behind at 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=? AND "
                    "[InvoiceStatus]=0",
                    {double(ready)}),
              0);
    // A finalised order leaves the orders list, so the window changes to the invoices and stays on
    // the same document. Nothing has been paid, so the whole 22.98 is owing.
    EXPECT_EQ(w.windowTitle(), "Standard Invoice");
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(ready));
    EXPECT_FALSE(w.cmdReceivePayment->isHidden());
    EXPECT_EQ(w.txtOwing->text(), "22.98");
    EXPECT_FALSE(w.COM_NAME->isEnabled()) << "a finalised document is locked";
}

TEST_F(InvoiceWindow, UnFinaliseIsRefusedOnceAPaymentIsReceived) {
    const std::int32_t paid = addOrderWithLine({{"InvoiceStatus", true}, {"Finalised", true}});
    // A local variable called plain open would hide the fixture's open(), which is called below.
    const std::int32_t open_ = addOrderWithLine({{"InvoiceStatus", true}, {"Finalised", true}});
    // The fields are the document number, account, name, date, amount, method and cheque number,
    // the last left empty for cash.
    RecordInvoicePayment({paid, "1", "ACME PTY", vb::Date(), money("10"), "CASH", {}});
    frmInvoice& w = open();
    w.txtSearch->setText(QString::number(paid));
    dialogs_.answer(vbYes);
    w.cmdUnFinalise_Click();
    EXPECT_EQ(dialogs_.messages.back().prompt, "CANNOT UNFINALISE\r\n* Payments Received");
    EXPECT_TRUE(documentField(paid, "InvoiceStatus").toBool());
    // The refusal must leave the payment itself alone.
    EXPECT_EQ(incomeRows(paid), 1);

    w.txtSearch->setText(QString::number(open_));
    // Answering No ends in the same refusal, but without a reason under it, and the document stays
    // finalised for the next try.
    dialogs_.answer(vbNo);
    w.cmdUnFinalise_Click();
    EXPECT_EQ(dialogs_.messages.back().prompt, "CANNOT UNFINALISE");
    dialogs_.answer(vbYes);
    w.cmdUnFinalise_Click();
    EXPECT_FALSE(documentField(open_, "InvoiceStatus").toBool());
    EXPECT_FALSE(documentField(open_, "Finalised").toBool());
    // As with finalising, the lines' status has to follow, this time back to 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=? AND "
                    "[InvoiceStatus]<>0",
                    {double(open_)}),
              0);
    // The document has moved to the orders list, the window has followed it there, and its
    // customer can be edited again.
    EXPECT_EQ(w.windowTitle(), "Standard Order");
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(open_));
    EXPECT_TRUE(w.COM_NAME->isEnabled());
}

TEST_F(InvoiceWindow, PaymentsLowerWhatIsOwingAndTheLastSettlesTheInvoice) {
    const std::int32_t number = addOrderWithLine({{"InvoiceStatus", true}, {"Finalised", true}});
    // The return value tells whether this payment settled the invoice. After 10.00 of 22.98, 12.98
    // is still owing, so it is false.
    EXPECT_FALSE(
        RecordInvoicePayment({number, "1", "ACME PTY", vb::Date(), money("10"), "CASH", {}}));
    EXPECT_EQ(InvoiceOwing(QString::number(number)), money("12.98"));
    EXPECT_FALSE(documentField(number, "Paid").toBool());
    // Exactly the remainder is paid, which marks the invoice as paid on the date of this last
    // payment.
    EXPECT_TRUE(RecordInvoicePayment(
        {number, "1", "ACME PTY", vb::DateSerial(2026, 3, 5), money("12.98"), "CHEQUE", 77.0}));
    EXPECT_EQ(InvoiceOwing(QString::number(number)), Currency());
    EXPECT_TRUE(documentField(number, "Paid").toBool());
    EXPECT_EQ(documentField(number, "DatePaid").toDate(), vb::DateSerial(2026, 3, 5));
    // Both payments are kept as separate rows and booked to the same accounts.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [InvoiceNumber]=? AND "
                    "[AccountType]='Income' AND [AP-Account]='Sales' AND [TotalAmount]=[Amount]",
                    {double(number)}),
              2);

    // The window shows the stamp, the receipt, no owing and no more payments.
    int receipts = 0;
    QStringList receipt;
    // The installed routine takes the place of printing and notes what it was given. It refers to
    // local variables of this test.
    InstallReceiptPrinter([&](const Receipt& r) {
        ++receipts;
        receipt = {r.date, r.number, r.amount, r.receivedFrom, r.reference};
    });
    frmInvoice& w = open();
    EXPECT_FALSE(w.lblPaid->isHidden());
    EXPECT_FALSE(w.cmdReceipt->isHidden());
    EXPECT_TRUE(w.cmdReceivePayment->isHidden());
    EXPECT_TRUE(w.txtOwing->isHidden());
    EXPECT_FALSE(w.cmdUnFinalise->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_EQ(w.lblDatePaid[1]->text(), "05/03/2026");
    w.cmdReceipt->click();
    EXPECT_EQ(receipts, 1);
    // The date is skipped. The receipt is for the whole 22.98, not for the last payment of 12.98.
    EXPECT_EQ(receipt.mid(1),
              QStringList({QString::number(number), "22.98", "ACME PTY", QString::number(number)}));
    // Taken out before the variables the routine refers to go out of scope.
    InstallReceiptPrinter({});
}

TEST_F(InvoiceWindow, ThePaymentWindowRefusesWhatItCannotRecord) {
    const std::int32_t number = addOrderWithLine({{"InvoiceStatus", true}, {"Finalised", true}});
    // A date that does not exist, an amount without digits (read as zero), a negative one, one
    // above the 22.98 owing, and a cheque without its number are refused. "check" in small letters
    // counts as a cheque too. "Cheque Account" shows the cheque number box but may leave it empty,
    // and is the one case recorded.
    const struct {
        const char* date;
        const char* amount;
        const char* method;
        const char* cheque;
        const char* refusal; // "" when it is recorded
    } cases[] = {
        {"31/31/2026", "10", "CASH", "", "Invalid Date"},
        {"05/03/2026", "abc", "CASH", "", "You have a zero value!"},
        {"05/03/2026", "-5", "CASH", "", "You have a negative value!"},
        {"05/03/2026", "30", "CASH", "", "The value you have entered exceeds the amount owing!"},
        {"05/03/2026", "1", "Cheque", "", "You have omitted the Cheque Number!"},
        {"05/03/2026", "1", "check", "", "You have omitted the Cheque Number!"},
        {"05/03/2026", "1", "", "", "You have NOT selected a Payment Method!"},
        {"05/03/2026", "1", "Cheque Account", "", ""},
    };
    int recorded = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        frmInvoicePayment payment;
        // The payment window is used without the invoice window, so the test sets up the form and
        // fills in the invoice number and the amount owing by hand.
        payment.Form_Load();
        payment.lblInvoiceNum->setText(QString::number(number));
        payment.lblOwing->setText("22.98");
        payment.txtDate->setText(c.date);
        payment.txtAmount->setText(c.amount);
        payment.cboPaymentMethod->setEditText(c.method);
        payment.txtChequeNum->setText(c.cheque);
        // The cheque number box appears as soon as the method contains CHE in capital or small
        // letters, which is wider than the methods that require a number.
        EXPECT_EQ(payment.txtChequeNum->isHidden(), !QString(c.method).toUpper().contains("CHE"));
        dialogs_.messages.clear();
        dialogs_.answer(vbYes).answer(vbYes); // accept; and a part payment
        payment.cmdAccept_Click();
        // The cases share one invoice, so the number of payments expected grows only with a case
        // that has no refusal text.
        recorded += QString(c.refusal).isEmpty();
        EXPECT_EQ(incomeRows(number), recorded);
        if (*c.refusal) {
            EXPECT_EQ(dialogs_.messages.back().prompt, c.refusal);
        }
    }
    // Cancel closes the window without adding a payment to those already recorded.
    frmInvoicePayment cancelled;
    cancelled.Form_Load();
    cancelled.cmdCancel->click();
    EXPECT_EQ(incomeRows(number), recorded);
}

TEST_F(InvoiceWindow, DeleteRemovesTheDocumentItsLinesAndItsPaymentsOnly) {
    // Both orders get a line and a payment, so anything deleted by too wide a condition would show
    // in the counts for kept.
    const std::int32_t kept = addOrderWithLine();
    const std::int32_t gone = addOrderWithLine();
    RecordInvoicePayment({gone, "1", "ACME PTY", vb::Date(), money("1"), "CASH", {}});
    RecordInvoicePayment({kept, "1", "ACME PTY", vb::Date(), money("1"), "CASH", {}});
    frmInvoice& w = open();
    w.cmdOrders->click();
    // A list opens on its last document, here the order to be deleted.
    ASSERT_EQ(w.TXT_InvoiceNumber->text(), QString::number(gone));
    // No is tried first and has to leave the payment in place; the second press asks again.
    dialogs_.answer(vbNo);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs_.messages.back().prompt, "Do you want to Delete this Standard Order?");
    EXPECT_EQ(dialogs_.messages.back().title, "Delete Standard Order");
    EXPECT_EQ(incomeRows(gone), 1);
    dialogs_.answer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?",
                    {std::int64_t{gone}}),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?",
                    {double(gone)}),
              0);
    EXPECT_EQ(incomeRows(gone), 0);
    EXPECT_EQ(incomeRows(kept), 1);
    // One line is left in the whole table, the line of kept.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions]"), 1);
    // After the delete the remaining order becomes the current one, and its buttons can be used.
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(kept));
    EXPECT_TRUE(w.cmdDelete->isEnabled());
}

TEST_F(InvoiceWindow, ADeleteTheFileRefusesKeepsTheLinesAndPaymentsToo) {
    const std::int32_t number = addOrderWithLine();
    RecordInvoicePayment({number, "1", "ACME PTY", vb::Date(), money("1"), "CASH", {}});
    // The document row cannot leave, after its lines and payments have.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(AccountsDBPath).constData(), &raw), SQLITE_OK);
    // The trigger makes SQLite abort a DELETE on the document table with this message. Lines and
    // payments carry no such trigger, so they can be deleted and have to be brought back when the
    // document's own delete fails.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER [KeepDocuments] BEFORE DELETE ON [tblInvoiceDetails] "
                           "BEGIN SELECT RAISE(ABORT, 'The document is kept'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The raw connection is closed before the window opens, so that it plays no further part in
    // the test.
    sqlite3_close(raw);
    frmInvoice& w = open();
    w.cmdOrders->click();
    ASSERT_EQ(w.TXT_InvoiceNumber->text(), QString::number(number));
    dialogs_.answer(vbYes);
    w.cmdDelete->click();
    ASSERT_EQ(dialogs_.messages.size(), 2u); // the question, then the refusal
    EXPECT_EQ(dialogs_.messages[1].flags & vbExclamation, vbExclamation);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?",
                    {std::int64_t{number}}),
              1);
    // The line and the payment are still there and the document is still current: either all three
    // kinds of row go or none does.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?",
                    {double(number)}),
              1);
    EXPECT_EQ(incomeRows(number), 1);
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(number));
}

// One fixture of every kind: each list's rows, caption and buttons, search,
// and the print flag.
TEST_F(InvoiceWindow, EachKindListsItsOwnDocuments) {
    // The kinds are mixed in the order of their numbers, so a list that did not filter would show
    // it. The credit is also marked as an invoice and still belongs to the credits alone.
    const std::int32_t invoice1 = addOrderWithLine({{"InvoiceStatus", true}});
    const std::int32_t order = addOrderWithLine();
    const std::int32_t invoice2 = addOrderWithLine({{"InvoiceStatus", true}});
    const std::int32_t credit = addOrderWithLine({{"Credit", true}, {"InvoiceStatus", true}});
    addOrderWithLine({{"Quote", true}}); // a quote is in no list
    std::vector<bool> flags;
    // The routine stands in for printing and notes only the second argument, which depends on the
    // list shown.
    InstallPrintInvoice([&](std::int32_t, bool hide) { flags.push_back(hide); });
    frmInvoice& w = open();
    // The window opens on the invoices, so this press gives the first false in the list of flags.
    w.cmdPrint->click();
    const struct {
        QToolButton* button;
        const char* caption;
        std::vector<std::int32_t> rows;
        bool owingShown;
    } kinds[] = {
        {w.cmdOrders, "Standard Order", {order}, false},
        {w.cmdCredits, "Credit", {credit}, false},
        {w.cmdInvoices, "Standard Invoice", {invoice1, invoice2}, true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.caption);
        k.button->click();
        EXPECT_EQ(w.windowTitle(), k.caption);
        // The button of the list on show is disabled, and the list opens on its highest number.
        EXPECT_FALSE(k.button->isEnabled());
        EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(k.rows.back()));
        std::vector<std::int32_t> listed;
        // Walking past the last row leaves no current document, which ends the loop. MoveLast then
        // goes back to one, so that Print has a document to work on.
        for (w.INVOICEDETAILS->MoveFirst(); w.INVOICEDETAILS->hasCurrentRow();
             w.INVOICEDETAILS->MoveNext())
            listed.push_back(w.TXT_InvoiceNumber->text().toInt());
        w.INVOICEDETAILS->MoveLast();
        EXPECT_EQ(listed, k.rows);
        EXPECT_EQ(!w.txtOwing->isHidden(), k.owingShown);
        w.cmdPrint->click();
    }
    // One flag for each press, in order: the opening invoices list, the orders, the credits, and
    // the invoices again.
    EXPECT_EQ(flags, std::vector<bool>({false, true, true, false}));
    w.txtSearch->setText(QString::number(invoice1));
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(invoice1));
    w.txtSearch->setText("abc"); // number 0: no document, none moves
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), QString::number(invoice1));
    // The routine refers to the local flags and has to be removed before they are gone.
    InstallPrintInvoice({});
}

// The frame shows the lines or, under them, the other details: the first
// press of Other leaves the lines in view, the second brings the other
// details' heading to the frame's top, the third the lines again.
TEST_F(InvoiceWindow, TheOtherButtonTurnsBetweenTheLinesAndTheOtherDetails) {
    frmInvoice& w = open();
    // Gives the height of a control's top edge within the frame: 0 is the frame's upper edge, and
    // a negative value means it is scrolled out above.
    const auto topInFrame = [&](const QWidget* part) {
        return part->mapTo(w.Picture2, QPoint(0, 0)).y();
    };
    const bool detailsInView[] = {false, true, false};
    for (const bool details : detailsInView) {
        SCOPED_TRACE(details ? "the other details" : "the lines");
        w.cmdOther->click();
        if (details) {
            EXPECT_NEAR(topInFrame(w.Label2_3), 0, 2);
            // The first of the other details has to be well in view too, not just the heading
            // above it.
            EXPECT_LT(topInFrame(w.TXT_Labour), w.Picture2->height() / 2);
        } else {
            EXPECT_NEAR(topInFrame(w.INVOICEGRID), 0, 2);
        }
    }
}

// The lines fill their frame: the headings and the horizontal bar stay in
// view, Down to the new-row line brings it into view, and another document
// opens on its lines wherever the frame's bar was left.
TEST_F(InvoiceWindow, TheLinesStayInTheirFrameAndEachDocumentOpensOnThem) {
    const std::int32_t number = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    // Eighteen lines and the new-row line make the grid as long as a document allows. The empty
    // document added after it is there to be moved to later.
    for (int i = 1; i <= 18; ++i)
        addLine(number, {{"ProductCode", "X"}, {"RecordNumber", std::int64_t{i}}});
    addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    frmInvoice& w = open();
    w.cmdOrders->click();
    ASSERT_TRUE(w.INVOICEDETAILS->FindFirst("[InvoiceNumber] = ?", {double(number)}));
    // A part counts as in view only when its whole rectangle, moved into the frame's coordinates,
    // lies inside the frame.
    const auto inFrame = [&](const QWidget* part, const QRect& rect) {
        return w.Picture2->rect().contains(
            QRect(part->mapTo(w.Picture2, rect.topLeft()), rect.size()));
    };
    QTableView& view = *w.INVOICEGRID->view();
    const QHeaderView& headings = *view.horizontalHeader();
    EXPECT_TRUE(inFrame(&headings, headings.rect()));
    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, 8)); // AMT
    EXPECT_TRUE(inFrame(view.viewport(), view.visualRect(view.currentIndex())));
    // The bar is hidden when the columns fit the width, and then there is nothing to check.
    const QScrollBar& across = *view.horizontalScrollBar();
    EXPECT_TRUE(across.isHidden() || inFrame(&across, across.rect()));
    // Eighteen presses lead from row 0 to row 18, the line below the last stored one.
    for (int row = 1; row <= 18; ++row)
        QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_EQ(w.INVOICEGRID->currentRow(), 18); // the new-row line
    EXPECT_TRUE(inFrame(view.viewport(), view.visualRect(view.currentIndex())));
    EXPECT_TRUE(inFrame(&headings, headings.rect()));

    // Halfway down, the headings have left the frame; the assertion makes sure of that, or the
    // check after the move would prove nothing.
    w.VScroll1->setValue(w.VScroll1->maximum() / 2);
    ASSERT_FALSE(inFrame(&headings, headings.rect()));
    ASSERT_TRUE(w.INVOICEDETAILS->MoveNext());
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_TRUE(inFrame(&headings, headings.rect()));
    w.cmdOther->click(); // the next press brings the other details
    EXPECT_EQ(w.VScroll1->value(), w.VScroll1->maximum());
}

// Today's date goes into the ten-character ship date field in the short
// form, whichever form the window shows its dates in.
TEST_F(InvoiceWindow, AClickInAnEmptyShipDateBoxStoresTodayInTheShortForm) {
    // This form gives 11 characters, as in "05 Mar 2026", one more than the ship date field holds.
    // A date stored in the window's form would not fit.
    AccountsDateDisplay = QStringLiteral("dd mmm yyyy");
    const std::int32_t number = addOrderWithLine();
    frmInvoice& w = open();
    w.cmdOrders->click();
    ASSERT_TRUE(w.INVOICEDETAILS->FindFirst("[InvoiceNumber] = ?", {double(number)}));
    ASSERT_TRUE(w.TXT_ShipDate->isEnabled());
    QTest::mouseClick(w.TXT_ShipDate, Qt::LeftButton);
    const QString today = vb::Format(vb::Date(), ShortDateFormat);
    EXPECT_EQ(w.TXT_ShipDate->text(), today);
    QTest::mouseClick(w.TXT_ShipDate, Qt::LeftButton); // a date is kept
    EXPECT_EQ(w.TXT_ShipDate->text(), today);
    // Saving has to succeed with the date as shown, and the stored text is compared with the same
    // short form.
    ASSERT_TRUE(w.INVOICEDETAILS->UpdateRecord());
    EXPECT_EQ(documentField(number, "DateShipped").toString(), today);
}

// The commands that save first save as a record move does: an emptied GST
// box is stored as 0 and the command goes on at the first press.
TEST_F(InvoiceWindow, NewAndPrintSaveAnEmptiedGstAsZero) {
    // The buttons are given as pointers to members because each pass opens a new window, to which
    // w.*command is then applied.
    for (QToolButton* frmInvoice::*command : {&frmInvoice::cmdNew, &frmInvoice::cmdPrint}) {
        dialogs_.messages.clear();
        const std::int32_t number = addOrderWithLine({{"OtherGST", money("5")}});
        frmInvoice& w = open();
        w.cmdOrders->click();
        // The second pass has earlier orders in the list, so its own is looked up by number.
        ASSERT_TRUE(w.INVOICEDETAILS->FindFirst("[InvoiceNumber] = ?", {double(number)}));
        w.txtGST->clear();
        // One press, no message: the empty box must not stop the save or call for a second press.
        QTest::mouseClick(w.*command, Qt::LeftButton);
        EXPECT_EQ(prompts(), "");
        EXPECT_EQ(documentField(number, "OtherGST").toCurrency(), Currency());
        // The window is closed before the next pass adds its order, so that the next one reads the
        // list afresh.
        window_.reset();
    }
}

TEST_F(InvoiceWindow, ThePageIsTheSameForEveryKindAndOpensInTheBrowser) {
    // Notes what would be opened in the browser, and so has to exist before the first press of the
    // e-mail button.
    RecordingLauncher launcher;
    // Stored totals that add up, as the documents that are still edited
    // store them again before their page is made.
    const auto taxesAnd = [](RowFields more) {
        // The line's taxes for two items, 2 x 1.00 and 2 x 0.50. Without them the stored invoice
        // would differ from the order and credit, whose totals are stored again.
        more.insert(more.end(), {{"ItemGST", money("2")}, {"ItemProvTax", money("1")}});
        return more;
    };
    const std::int32_t invoice = addOrderWithLine(taxesAnd({{"InvoiceStatus", true}}));
    const std::int32_t credit = addOrderWithLine(taxesAnd({{"Credit", true}}));
    const std::int32_t order = addOrderWithLine(taxesAnd({}));
    frmInvoice& w = open();
    QStringList pages;
    for (const auto& [button, number] :
         {std::pair{w.cmdInvoices, invoice}, std::pair{w.cmdCredits, credit},
          std::pair{w.cmdOrders, order}}) {
        button->click();
        ASSERT_EQ(w.TXT_InvoiceNumber->text(), QString::number(number));
        w.cmdEmail->click();
        // Each document is written to the same file, so the page is read before the next one
        // replaces it.
        QFile page(folder_.file("Invoice.HTML"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        // The same number on each page.
        pages << QString::fromLatin1(page.readAll())
                     .replace(QStringLiteral(">%1</td>").arg(number), ">1</td>");
    }
    // With the number made the same, the pages have to be equal to the letter, so nothing on them
    // may depend on the kind of document.
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_EQ(pages[0], pages[2]);
    EXPECT_TRUE(pages[0].contains("content='Velmo Traders'"));
    EXPECT_EQ(launcher.opened.size(), 3u);

    // A page that cannot be written names its path.
    QFile::remove(folder_.file("Invoice.HTML"));
    // A folder with the page's name makes the file impossible to open for writing, whatever rights
    // the user has.
    QDir(folder_.path()).mkdir("Invoice.HTML");
    w.cmdEmail->click();
    EXPECT_TRUE(dialogs_.messages.back().prompt.contains(folder_.file("Invoice.HTML")));
}

// A database another program holds for itself: the window says so and
// opens empty; once it is free, documents are added as usual.
TEST_F(InvoiceWindow, ALockedDatabaseIsReportedAndNothingIsLost) {
    addOrderWithLine();
    {
        // Another process holds the file until the end of this block; the window opens while it is
        // held and stays open after it is released.
        const HoldingProcess other(AccountsDBPath, true);
        open();
    }
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.front().prompt.contains("opened exclusively"))
        << dialogs_.messages.front().prompt.toStdString();
    // The window that met the locked file is used on; it is not opened a second time.
    frmInvoice& w = *window_;
    w.cmdNew->click();
    // The earlier order is still there and the new one is number 2, so numbering goes by the file
    // and not by the empty list the window opened with.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceDetails]"), 2);
    EXPECT_EQ(w.TXT_InvoiceNumber->text(), "2");
}

// Print and Receipt with no routine installed: the printed invoice and the
// receipt with its amount in words, each in the preview.
TEST_F(InvoiceWindow, PrintsTheDocumentAndItsReceipt) {
    ResetReportEngine();
    TestPrinters printers;
    ScriptedPreviewWindows windows;
    const std::int32_t number = addOrderWithLine({{"InvoiceStatus", true}, {"Finalised", true}});
    frmInvoice& w = open();
    // Reads the script file afresh at each call, because the receipt is checked in the same file
    // as the invoice.
    const auto printed = [&] { return ReadScriptFileLines(folder_.file("PRINT.TMP")).join('\n'); };
    w.cmdPrint->click();
    EXPECT_TRUE(printed().contains("\"TAX INVOICE\""));
    EXPECT_TRUE(printed().contains(QStringLiteral("\" %1\"").arg(number)));
    // The receipt gives the amount of 22.98 in words, with the cents as digits, and opens a second
    // preview.
    w.cmdReceipt_Click();
    EXPECT_TRUE(printed().contains("Twenty Two dollars and 98 cents"));
    EXPECT_TRUE(printed().contains("ACME PTY"));
    EXPECT_EQ(windows.record.windowsMade, 2);
    // The script file is held in a global and would otherwise stay open after the test.
    ScriptFile.reset();
}

TEST_F(InvoiceWindow, PrintWritesTheLineBeingEditedAndPrintsWhatTheScreenShows) {
    ResetReportEngine();
    TestPrinters printers;
    ScriptedPreviewWindows windows;
    const std::int32_t number = addOrderWithLine();
    frmInvoice& w = open();
    w.cmdOrders->click();
    // The cell is changed but the line is not saved; Print has to do that itself.
    setCell(w, 0, 3, "5"); // still in the line: 5 x 9.99
    w.cmdPrint->click();
    const QString printed = ReadScriptFileLines(folder_.file("PRINT.TMP")).join('\n');
    // Before tax the line is now 5 x 9.99 = 49.95. The old 2 x 9.99 = 19.98 would mean that the
    // stored line was printed instead of the one on the screen.
    EXPECT_TRUE(printed.contains("\"$49.95\""));
    EXPECT_FALSE(printed.contains("\"$19.98\""));
    // The total on the screen has moved on from the stored 22.98, and the same new figure has to
    // be on the paper and in the document.
    EXPECT_NE(w.txtGrandTotal->text(), "22.98");
    EXPECT_TRUE(printed.contains("\"$" + w.txtGrandTotal->text() + "\""));
    EXPECT_EQ(documentField(number, "Total").toCurrency(), vb::CCur(w.txtGrandTotal->text()));
    ScriptFile.reset();
}

TEST_F(InvoiceWindow, WithoutAContactsDatabaseTheCustomerBoxSaysWhatIsMissing) {
    addDocument({});
    // The contacts file is removed before the window opens, so the window never gets a customer
    // list.
    ASSERT_TRUE(QFile::remove(ContactsDBPath));
    frmInvoice& w = open();
    w.cmdOrders->click();
    w.COM_NAME->setEditText("NEW CUSTOMER");
    // The event is sent straight to the box, so the test does not depend on the window being
    // active.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.COM_NAME, &out);
    const QString missing = "There is no contacts database at " +
                            QDir::toNativeSeparators(ContactsDBPath) +
                            ".\r\nA customer is chosen from the contacts: add the customer in "
                            "the contacts program first, then choose it here.";
    EXPECT_EQ(prompts(), missing);
    // Starting a line without a customer gives the same message again; prompts() joins the two
    // with a bar.
    setCell(w, 0, 0, "A1");
    EXPECT_EQ(prompts(), missing + "|" + missing);
}

// Print takes the quantity still being typed in a line's cell: the line is
// written and totalled before the document is printed.
TEST_F(InvoiceWindow, PrintTakesTheLineBeingTyped) {
    ResetReportEngine();
    TestPrinters printers;
    ScriptedPreviewWindows windows;
    addOrderWithLine();
    frmInvoice& w = open();
    w.cmdOrders->click();
    QTableView& view = *w.INVOICEGRID->view();
    view.setCurrentIndex(view.model()->index(0, 3));
    // The 5 stays in an open editor, a step earlier than a changed cell: the grid's model does not
    // have it yet.
    ASSERT_NE(TypeIntoCell(*w.INVOICEGRID, "5"), nullptr);
    // click() does not move the focus, so the editor is not closed by losing it, and Print has to
    // take the value over itself.
    w.cmdPrint->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceTransactions] WHERE [Quantity]=5"), 1);
    const QString printed = ReadScriptFileLines(folder_.file("PRINT.TMP")).join('\n');
    // The printed page shows the line and its taxes worked out anew: 5 x 11.49 = 57.45.
    EXPECT_TRUE(printed.contains("57.45")) << printed.toStdString();
    ScriptFile.reset();
}

} // namespace
