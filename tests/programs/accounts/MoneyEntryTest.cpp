// Every money box and money cell of the accounts windows keeps a typed
// amount to the cent as it is left, by one rule: halves away from zero.

#include "tests/programs/accounts/InvoiceFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "programs/accounts/frmIncome.h"
#include "programs/accounts/frmInvoicePayment.h"
#include "programs/accounts/frmPayBill.h"
#include "programs/accounts/frmVelmoExpenses.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Types into a box of a shown window as the user does, then leaves it.
void typeAndLeave(QLineEdit* box, const QString& text) {
    box->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    box->clearFocus();
}

class MoneyEntry : public InvoiceFixture {
protected:
    MoneyEntry() {
        addRow(AccountsDBPath, "Bill",
               {{"Vendor", "ACME"},
                {"Amount", money("100000000")},
                {"TotalAmount", money("100000000")},
                {"Type", 0},
                {"Paid", false},
                {"AP-Account", "Rent"}});
        document_ = addDocument({{"Name", "ACME PTY"}, {"AccountNumber", "1"}});
    }

    // A money box of a window made for the case, and what it keeps once
    // typed into and left.
    struct Box {
        const char* name;
        std::function<QString(const QString& typed)> keep;
        const char* keptOfText; // what a text that is no amount leaves
    };

    QString expensesBox(QLineEdit* frmVelmoExpenses::*box, const QString& typed) {
        frmVelmoExpenses w;
        w.Form_Load();
        w.show();
        w.cmdNew->click();
        typeAndLeave(w.*box, typed);
        return (w.*box)->text();
    }
    QString incomeBox(const QString& typed, bool deduction) {
        frmIncome w;
        w.Form_Load();
        w.show();
        w.cmdNew->click();
        QLineEdit* box = deduction ? static_cast<QLineEdit*>(w.txtDeductionAmt[0]) : w.txtAmount;
        typeAndLeave(box, typed);
        return box->text();
    }
    QString payBillBox(const QString& typed) {
        frmPayBill w;
        w.Form_Load();
        w.show();
        w.lvBills->setCurrentItem(w.lvBills->topLevelItem(0));
        w.AllotBill();
        typeAndLeave(w.txtAmount, typed);
        return w.txtAmount->text();
    }
    QString invoicePaymentBox(const QString& typed) {
        frmInvoicePayment w;
        w.Form_Load();
        w.show();
        typeAndLeave(w.txtAmount, typed);
        return w.txtAmount->text();
    }
    QString invoiceBox(QLineEdit* frmInvoice::*box, const QString& typed) {
        frmInvoice& w = open();
        w.cmdOrders->click();
        typeAndLeave(w.*box, typed);
        const QString kept = (w.*box)->text();
        window_.reset();
        return kept;
    }
    // The price cell of a line, as the line stores it.
    QString priceCell(const QString& typed) {
        frmInvoice& w = open();
        w.cmdOrders->click();
        QAbstractItemModel* model = w.INVOICEGRID->view()->model();
        model->setData(model->index(0, 3), "1", Qt::EditRole);
        model->setData(model->index(0, 4), typed, Qt::EditRole);
        EXPECT_TRUE(w.INVOICETRANSACTIONS->Update());
        window_.reset();
        const dao::Value price =
            value(AccountsDBPath,
                  "SELECT [ExTaxPrice] FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=?",
                  {double(document_)});
        return MoneyText(price.toCurrency());
    }
    static QString MoneyText(Currency amount) {
        return vb::Format(amount, QStringLiteral("######0.00"));
    }

    std::int32_t document_ = 0;
};

TEST_F(MoneyEntry, EveryMoneyBoxAndCellKeepsWhatIsTypedToTheCent) {
    const Box boxes[] = {
        {"expenses amount",
         [&](const QString& t) { return expensesBox(&frmVelmoExpenses::txtAmount, t); }, "0.00"},
        {"expenses total",
         [&](const QString& t) { return expensesBox(&frmVelmoExpenses::txtAmountDue, t); }, "0.00"},
        {"income amount", [&](const QString& t) { return incomeBox(t, false); }, "0.00"},
        // The record windows type letters in upper case.
        {"income deduction", [&](const QString& t) { return incomeBox(t, true); }, "ABC"},
        {"bill payment", [&](const QString& t) { return payBillBox(t); }, "0.00"},
        {"invoice payment", [&](const QString& t) { return invoicePaymentBox(t); }, "0.00"},
        {"invoice prepaid",
         [&](const QString& t) { return invoiceBox(&frmInvoice::txtPrePaid, t); }, "0.00"},
        {"invoice other details",
         [&](const QString& t) { return invoiceBox(&frmInvoice::txtLabourAmount, t); }, "0.00"},
        {"invoice line price", [&](const QString& t) { return priceCell(t); }, "0.00"},
    };
    const struct {
        const char* typed;
        const char* kept; // nullptr: the box's own answer to a text that is no amount
    } cases[] = {
        {"1234.565", "1234.57"},        {"0.005", "0.01"}, {"-50", "-50.00"}, {"-0.125", "-0.13"},
        {"99999999.99", "99999999.99"}, {"abc", nullptr},
    };
    for (const Box& box : boxes)
        for (const auto& c : cases) {
            EXPECT_EQ(box.keep(QString::fromLatin1(c.typed)).toStdString(),
                      c.kept ? c.kept : box.keptOfText)
                << box.name << ": " << c.typed;
        }
}

// A unit price keeps the four decimals of a Currency, stored or typed: only
// the line's amount is rounded to the cent.
TEST_F(MoneyEntry, APriceWithAFractionOfACentKeepsItsFourDecimals) {
    addLine(document_, {{"ProductCode", "OLD"},
                        {"Quantity", 1.0},
                        {"ExTaxPrice", money("10.005")},
                        {"RecordNumber", std::int64_t{1}}});
    frmInvoice& w = open();
    w.cmdOrders->click();
    QAbstractItemModel* model = w.INVOICEGRID->view()->model();
    model->setData(model->index(0, 3), "2", Qt::EditRole); // the quantity, not the price
    ASSERT_TRUE(w.INVOICETRANSACTIONS->Update());
    const QString price = "SELECT [ExTaxPrice] FROM [tblInvoiceTransactions] WHERE [ProductCode]=?";
    EXPECT_EQ(value(AccountsDBPath, price, {"OLD"}).toCurrency(), money("10.005"));
    model->setData(model->index(0, 4), "10.00549", Qt::EditRole);
    ASSERT_TRUE(w.INVOICETRANSACTIONS->Update());
    EXPECT_EQ(value(AccountsDBPath, price, {"OLD"}).toCurrency(), money("10.0055"));
    EXPECT_EQ(
        value(AccountsDBPath, "SELECT [Amount] FROM [tblInvoiceTransactions]", {}).toCurrency(),
        money("20.01"));
}

} // namespace
