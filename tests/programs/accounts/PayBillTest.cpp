/*
 * Drives the bill payment window through its own widgets and handlers, then checks the window and
 * the rows it leaves in the accounts database. A test stores its bills and earlier payments first
 * and opens the window afterwards, so that loading finds them. From there a bill is made the
 * current row, then either shown in the details or, in multiple mode, moved to the gathered list,
 * and Accept writes the payments and marks the bills paid. What a bill owes is its total less its
 * rows in Payments. Messages the window raises are read back from the fixture's record of dialogs.
 */
#include "tests/programs/accounts/AccountsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/frmPayBill.h"
#include "tests/support/TreeNodes.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Holds one window at a time over the databases its constructor creates. GoogleTest builds the
// fixture anew for each test, so no bill or payment carries over.
class PayBill : public AccountsFixture {
protected:
    PayBill() { createDatabases(); }

    // Stores a bill of Type 0 that is not marked paid, the kind the window lists, and returns its
    // ID. The total is text so that cents reach the money type exactly.
    std::int64_t unpaid(const char* vendor, const char* total, const char* account = "Rent") {
        return addBill({{"Vendor", vendor},
                        {"TotalAmount", money(total)},
                        {"Type", 0},
                        {"Paid", false},
                        {"AP-Account", account},
                        {"Reference", "R"}});
    }
    // Loads a new window without showing it; a test that needs visibility or a calendar calls show
    // itself. The reference lasts until the next open or the end of the test.
    frmPayBill& open(std::int64_t preselected = 0) {
        window_ = std::make_unique<frmPayBill>();
        window_->Form_Load();
        // Zero stands for no bill chosen. Preselecting comes after Form_Load, once the list it
        // picks from has been filled.
        if (preselected)
            window_->preselect(preselected);
        return *window_;
    }
    // Adds a payment straight to the table, behind the window's back: the bill's Paid mark stays
    // false even when the amount covers the total. The TRANSFER method keeps these rows apart from
    // the CASH ones that tests count.
    void payment(std::int64_t bill, const char* amount = "30") {
        addRow(AccountsDBPath, "Payments",
               {{"ID", bill}, {"Amount", money(amount)}, {"PaymentMethod", "TRANSFER"}});
    }
    static QStringList listed(const QTreeWidget* list) { return TopLevelTexts(*list); }
    // Makes the row with this ID current, as a single click would, but calls no handler of the
    // window itself. An ID that is not in the list leaves the current row as it was.
    static void pick(QTreeWidget* list, const QString& id) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == id)
                list->setCurrentItem(list->topLevelItem(i));
    }
    // Empty when no message was raised, so a test can also check that Accept went through
    // silently.
    QString lastMessage() const {
        return dialogs_.messages.empty() ? QString() : dialogs_.messages.back().prompt;
    }

    // As a member of the derived fixture it is destroyed before the base, so the window goes while
    // the base's dialogs and databases are still there.
    std::unique_ptr<frmPayBill> window_;
};

TEST_F(PayBill, NoBillToPayShowsTheLabelAndLeavesAcceptOff) {
    unpaid("", "10");    // no vendor
    unpaid("ZERO", "0"); // no total
    // Has a vendor and a total; its Type of -1 is what differs from the bills that unpaid stores.
    addBill({{"Vendor", "CREDIT"}, {"TotalAmount", money("5")}, {"Type", -1}});
    frmPayBill& w = open();
    EXPECT_FALSE(w.lblBills->isHidden());
    EXPECT_EQ(w.lvBills->topLevelItemCount(), 0);
    EXPECT_FALSE(w.cmdAccept->isEnabled());
}

TEST_F(PayBill, ACostOfGoodsSoldAccountKeepsItsBillsOutOfTheList) {
    addRow(AccountsDBPath, "Accounts", {{"Name", "Stock"}, {"Type", "cost of goods sold"}});
    // A near match that must not count: only the full "cost of goods sold" hides a bill. A bill
    // whose account has no row at all stays listed too.
    addRow(AccountsDBPath, "Accounts", {{"Name", "Purchases"}, {"Type", "Cost Of Goods"}});
    unpaid("A", "10", "Stock");
    const std::int64_t purchases = unpaid("B", "10", "Purchases");
    const std::int64_t missing = unpaid("C", "10", "No Such Account");
    frmPayBill& w = open();
    EXPECT_EQ(listed(w.lvBills),
              QStringList({QString::number(purchases), QString::number(missing)}));
    EXPECT_TRUE(w.lblBills->isHidden());
}

// An amount too wide for its column shows whole in its tooltip; one that
// fits has none.
TEST_F(PayBill, AnAmountTooWideForItsColumnShowsWholeInItsTooltip) {
    unpaid("BIG", "117499999.99");
    unpaid("SMALL", "5");
    frmPayBill& w = open();
    ASSERT_EQ(w.lvBills->topLevelItemCount(), 2);
    EXPECT_EQ(w.lvBills->topLevelItem(0)->toolTip(4), "117499999.99");
    EXPECT_EQ(w.lvBills->topLevelItem(1)->toolTip(4), "");
}

TEST_F(PayBill, AcceptRefusesInOrderAndPaysTheBillOffTheList) {
    const std::int64_t id = unpaid("ACME", "100");
    payment(id);
    frmPayBill& w = open(id);
    // The amount box offers 100.00 while the label says 100 - 30 = 70.00, so accepting the amount
    // as offered would be refused as too much.
    EXPECT_EQ(w.txtAmount->text(), "100.00"); // the total, though 30 is paid
    EXPECT_EQ(w.lblOwing->text(), "70.00");
    // Each row is wrong in one thing only, so its message shows which check stopped it. Text that
    // is no number counts as zero, 100 is over the 70 owing, and a cheque is recognised in lower
    // case.
    const struct {
        const char* amount;
        const char* method;
        const char* cheque;
        const char* date;
        const char* message;
    } refusals[] = {
        {"0", "CASH", "", "05/03/2026", "You have a zero value!"},
        {"abc", "CASH", "", "05/03/2026", "You have a zero value!"},
        {"-5", "CASH", "", "05/03/2026", "You have a negative value!"},
        {"100", "CASH", "", "05/03/2026", "The value you have entered exceeds the amount owing!"},
        {"70", "cheque", "", "05/03/2026", "You have omitted the Cheque Number!"},
        {"70", "", "", "05/03/2026", "You have NOT selected a Payment Method!"},
        {"70", "CASH", "", "someday", "Invalid Date"},
    };
    for (const auto& r : refusals) {
        w.txtAmount->setText(r.amount);
        w.cboPaymentMethod->setEditText(r.method);
        w.txtChequeNum->setText(r.cheque);
        w.txtDate->setText(r.date);
        w.cmdAccept->click();
        EXPECT_EQ(lastMessage(), r.message) << r.amount << " " << r.method;
    }
    // Still just the 30 stored at the start: no refusal wrote a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments]"), 1);
    w.txtAmount->setText("70");
    w.cboPaymentMethod->setEditText("Cheque");
    w.txtChequeNum->setText("55");
    w.txtDate->setText("05/03/2026");
    w.cmdAccept->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments]"), 2);
    EXPECT_TRUE(billField(id, "Paid").toBool()); // its payments reached its total
    EXPECT_EQ(w.lvBills->topLevelItemCount(), 0);
    // Typed as "Cheque", the method is offered in capitals once the payment is stored.
    EXPECT_EQ(w.cboPaymentMethod->itemText(0), "CHEQUE");
}

TEST_F(PayBill, TwoGatheredBillsArePaidWhatEachOwesInTwoRows) {
    const std::int64_t first = unpaid("ACME", "100");
    const std::int64_t second = unpaid("BOLT", "40.50");
    payment(first, "25");
    const std::int64_t third = unpaid("CART", "9");
    frmPayBill& w = open();
    w.cmdMultiple->click();
    // Multiple mode starts with nothing gathered, so there is nothing to accept yet.
    EXPECT_FALSE(w.cmdAccept->isEnabled());
    for (std::int64_t id : {first, second}) {
        pick(w.lvBills, QString::number(id));
        w.lvBills_DblClick();
    }
    // 100 less the 25 already paid gives 75, and 75 + 40.50 = 115.50.
    EXPECT_EQ(w.lblBillTotal->text(), "115.50");
    EXPECT_TRUE(w.cmdAccept->isEnabled());
    w.cboPaymentMethod->setEditText("CASH");
    w.txtDate->setText("05/03/2026");
    w.cmdAccept->click();
    EXPECT_EQ(lastMessage(), "");
    // Counting CASH alone leaves out the TRANSFER of 25 stored beforehand.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments] WHERE [PaymentMethod]='CASH'"), 2);
    EXPECT_EQ(value(AccountsDBPath,
                    "SELECT [Amount] FROM [Payments] WHERE [ID]=? AND [PaymentMethod]='CASH'",
                    {dao::Value(first)})
                  .toCurrency(),
              money("75"));
    EXPECT_TRUE(billField(first, "Paid").toBool());
    EXPECT_TRUE(billField(second, "Paid").toBool());
    EXPECT_EQ(listed(w.lvBills), QStringList({QString::number(third)}));
}

TEST_F(PayBill, TheWindowOpensUnderTheCallersTopWithTheAcceptPicture) {
    // Set before the window opens, because it takes its place while loading. The height is in
    // twips: the caller's 1500 plus 1100, turned into pixels; across, the window is centred on its
    // screen.
    HandOffRecord.Top = 1500;
    frmPayBill& w = open();
    const QRect screenArea = w.screen()->geometry();
    EXPECT_EQ(w.pos(), QPoint(screenArea.left() + (screenArea.width() - w.width()) / 2,
                              twipsToPixels(1500 + 1100)));
    // Icons copied from one another share a cache key, so equal keys mean the very same picture.
    EXPECT_EQ(w.windowIcon().cacheKey(), w.cmdAccept->icon().cacheKey());
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "no buttons but close";
}

// The chosen bill's ID shows whole at the bottom left, under the details.
TEST_F(PayBill, TheChosenBillsIdShowsInsideTheWindow) {
    const std::int64_t id = unpaid("ACME", "10");
    frmPayBill& w = open(id);
    ASSERT_EQ(w.lblID->text(), QString::number(id));
    const QRect shown = w.lblID->geometry();
    // A widget's geometry is relative to its parent, so it can be held against the window's own
    // rectangle.
    EXPECT_TRUE(w.rect().contains(shown)) << shown.bottom() << " " << w.height();
    // At least one line of text high, or the number would be cut off.
    EXPECT_GE(shown.height(), w.lblID->fontMetrics().height());
    EXPECT_LT(shown.left(), w.width() / 4);
    for (const QLabel* detail : {w.lblMemo, w.lblReference, w.lblAccount})
        EXPECT_GT(shown.top(), detail->geometry().bottom());
}

// A bill gathered from the list takes the highlight with it: no other bill is
// highlighted while the details show the one just gathered.
TEST_F(PayBill, GatheringABillLeavesNoOtherBillHighlighted) {
    const std::int64_t first = unpaid("ACME", "10");
    unpaid("BOLT", "20");
    frmPayBill& w = open();
    w.cmdMultiple->click();
    pick(w.lvBills, QString::number(first));
    w.AllotBill();
    w.lvBills_DblClick();
    EXPECT_EQ(w.lblID->text(), QString::number(first));
    EXPECT_TRUE(w.lvBills->selectedItems().isEmpty());
    // Qt moves the current row to a neighbour when the current one is removed, which here would be
    // BOLT; both the selection and the current row must therefore be empty.
    EXPECT_EQ(w.lvBills->currentItem(), nullptr);
}

TEST_F(PayBill, SwitchingMultipleOffReturnsTheGatheredBills) {
    const std::int64_t first = unpaid("ACME", "10");
    const std::int64_t second = unpaid("BOLT", "20");
    frmPayBill& w = open();
    w.cmdMultiple->click();
    pick(w.lvBills, QString::number(first));
    w.lvBills_DblClick();
    EXPECT_EQ(listed(w.lvBills), QStringList({QString::number(second)}));
    w.cmdMultiple->click();
    // The returned bill goes to the end of the list, not back to its old place.
    EXPECT_EQ(listed(w.lvBills), QStringList({QString::number(second), QString::number(first)}));
    EXPECT_TRUE(w.lvMultiple->isHidden());
}

TEST_F(PayBill, AGatheredBillOwingNothingIsLeftOutAndNeverPaid) {
    const std::int64_t settled = unpaid("ACME", "100");
    payment(settled, "100"); // paid off in parts under the older rule
    const std::int64_t overpaid = unpaid("BOLT", "30");
    // Owes 30 - 35 = -5, so the test covers a negative balance as well as the exact zero above.
    payment(overpaid, "35"); // its total lowered after a part payment
    const std::int64_t owing = unpaid("CART", "9");
    frmPayBill& w = open();
    w.cmdMultiple->click();
    for (std::int64_t id : {settled, overpaid, owing}) {
        pick(w.lvBills, QString::number(id));
        w.lvBills_DblClick();
    }
    EXPECT_EQ(listed(w.lvMultiple), QStringList({QString::number(owing)}));
    EXPECT_EQ(prompts(),
              QStringLiteral("Bill # %1 (ACME) has nothing owing and is left out of the payment.|"
                             "Bill # %2 (BOLT) has nothing owing and is left out of the payment.")
                  .arg(settled)
                  .arg(overpaid));
    EXPECT_EQ(w.lblBillTotal->text(), "9.00");
    w.cboPaymentMethod->setEditText("CASH");
    // No date is typed here, so the payment relies on the one the window has already filled in.
    w.cmdAccept->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments] WHERE [PaymentMethod]='CASH'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Payments] WHERE [Amount]<=0"), 0);
    // Left out of the payment, the settled bill is not marked paid either, although its payments
    // cover its total.
    EXPECT_FALSE(billField(settled, "Paid").toBool());
    EXPECT_TRUE(billField(owing, "Paid").toBool());
}

TEST_F(PayBill, ABillBackFromTheGatheredBillsShowsItsTotalAgain) {
    const std::int64_t id = unpaid("ACME", "100");
    payment(id, "25");
    frmPayBill& w = open();
    w.cmdMultiple->click();
    pick(w.lvBills, QString::number(id));
    w.lvBills_DblClick();
    // Column 4 changes meaning with the list: 100 - 25 = 75.00 among the gathered bills, the full
    // total in the main list.
    EXPECT_EQ(w.lvMultiple->topLevelItem(0)->text(4), "75.00"); // what it owes
    pick(w.lvMultiple, QString::number(id));
    w.lvMultiple_DblClick();
    EXPECT_EQ(w.lvBills->topLevelItem(0)->text(4), "100.00");
    w.lvBills_DblClick();
    w.cmdMultiple->click(); // multiple mode off returns it too
    EXPECT_EQ(w.lvBills->topLevelItem(0)->text(4), "100.00");
}

TEST_F(PayBill, ChoosingChequeKeepsTheNumberTypingEmptiesIt) {
    const std::int64_t id = unpaid("ACME", "100");
    addRow(AccountsDBPath, "Payments",
           {{"ID", id}, {"Amount", money("1")}, {"PaymentMethod", "CHEQUE"}});
    payment(id, "1");
    frmPayBill& w = open(id);
    // isVisible is true only when the window itself is shown, so the checks on the cheque box need
    // this.
    w.show();
    const int cheque = w.cboPaymentMethod->findText("CHEQUE");
    const int transfer = w.cboPaymentMethod->findText("TRANSFER");
    ASSERT_GE(cheque, 0);
    w.cboPaymentMethod->setCurrentIndex(cheque);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the test sends it.
    Q_EMIT w.cboPaymentMethod->activated(cheque);
    w.txtChequeNum->setText("123");
    for (int choice : {transfer, cheque}) {
        w.cboPaymentMethod->setCurrentIndex(choice);
        Q_EMIT w.cboPaymentMethod->activated(choice);
        EXPECT_EQ(w.txtChequeNum->isVisible(), choice == cheque);
        EXPECT_EQ(w.txtChequeNum->text(), "123");
    }
    w.cboPaymentMethod->clearEditText();
    // Key clicks reach the line edit as real typing. Three letters are enough to show the cheque
    // box, and the 123 kept through the choices above is gone.
    QTest::keyClicks(w.cboPaymentMethod->lineEdit(), "CHE");
    EXPECT_TRUE(w.txtChequeNum->isVisible());
    EXPECT_EQ(w.txtChequeNum->text(), "");
}

TEST_F(PayBill, TheCalendarButtonPicksThePaymentDateOnceABillIsPicked) {
    const std::int64_t id = unpaid("ACME", "10");
    frmPayBill& w = open();
    w.show();
    w.cmdCalendar->click(); // no bill picked: the date box is locked
    // The calendar may not have been made yet or may exist hidden; either means it did not open.
    EXPECT_TRUE(!w.txtDate->calendar() || w.txtDate->calendar()->isHidden());

    pick(w.lvBills, QString::number(id));
    w.AllotBill();
    w.txtDate->setText("05/03/2026");
    w.cmdCalendar->click();
    QCalendarWidget* calendar = w.txtDate->calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    // The date text is day first: 05/03/2026 is 5 March.
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 5));
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_TRUE(calendar->isHidden());
    // Escape closes the calendar and leaves the date as it was.
    EXPECT_EQ(w.txtDate->text(), "05/03/2026");

    w.txtDate->setText("someday");
    w.cmdCalendar->click();
    EXPECT_EQ(calendar->selectedDate(), vb::Date().date()); // no date: today
    // Stands in for a click on a day; 1 April comes back day first with leading zeros.
    Q_EMIT calendar->clicked(QDate(2026, 4, 1));
    EXPECT_EQ(w.txtDate->text(), "01/04/2026");
}

} // namespace
