/*
 * Drives the expenses window through its own boxes and buttons, then checks both what it shows and
 * what reached the Bill table. Rows a test needs in place are added straight to the database
 * before the window loads, and results are read back with separate queries, so a value that is
 * merely displayed does not pass as saved. The scripted dialogs collect the messages and supply
 * the answers to questions, which have to be queued before the click that asks them. Money, saving
 * and record moves are checked partly by helpers that take the window as an argument.
 */
#include "tests/programs/accounts/AccountsFixture.h"
#include "tests/programs/accounts/MoneyBoxChecks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "programs/accounts/frmVelmoExpenses.h"
#include "shared/database/SampleRecords.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

class Expenses : public AccountsFixture {
protected:
    // The Setup row goes into the accounts database, so the databases are made first. Its rates of
    // 10 and 5 percent are behind the money in the tests below: an amount of 100 gives taxes of 10
    // and 5 and a total of 115.
    Expenses() {
        createDatabases();
        addTaxSetup();
    }
    // Form_Load is called by hand before the window is shown, so rows it should find on loading
    // must be added before this call. The returned reference is good only until the next open()
    // replaces the window or the test ends.
    frmVelmoExpenses& open() {
        window_ = std::make_unique<frmVelmoExpenses>();
        window_->Form_Load();
        window_->show();
        return *window_;
    }
    // A new bill, unlocked, its boxes ready for typing.
    frmVelmoExpenses& openOnNewBill() {
        // New stores a row at once, not at the first Update, so tests that count bills must
        // include the one made here.
        frmVelmoExpenses& w = open();
        w.cmdNew->click();
        return w;
    }
    // Sets the three boxes Update insists on. The amount is left alone, so a bill with nothing
    // more than this saves with a total of zero and draws the warning about it.
    void fillRequired(frmVelmoExpenses& w) {
        w.cboVendor->setEditText("ACME");
        w.cboAccountType->setEditText("Expense");
        w.cboAccount->setEditText("Rent");
    }

    // Being a member of the derived class, the window is destroyed before the fixture's dialogs
    // and program folder, which it may still use while closing.
    std::unique_ptr<frmVelmoExpenses> window_;
};

TEST_F(Expenses, TaxesAndTotalsFollowTheAmountTheTotalAndTheTicks) {
    ExpectTaxesFollowTheTyping(openOnNewBill(), "");
}

// New saves the bill as a record move does, the money typed in the
// currency form included, and adds the next bill at the first press.
TEST_F(Expenses, NewSavesTheTypedMoneyAtTheFirstPress) {
    frmVelmoExpenses& w = openOnNewBill();
    fillRequired(w);
    TypeInto(w.txtAmount, "100");
    // The box typed in keeps the bare text while the taxes worked out from it carry the currency
    // sign. The query below compares numbers, so it matches only if "$10.00" was stored as 10.
    ASSERT_EQ(MoneyTexts(w), QStringList({"100", "$10.00", "$5.00", "115.00"}));
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Amount]=100 AND [GST]=10 AND "
                    "[OtherTax]=5 AND [TotalAmount]=115"),
              1);
    // One row is the bill just saved, the other the blank one this press added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill]"), 2);
}

TEST_F(Expenses, EachSavedBillsPartsAddUpToItsTotal) {
    frmVelmoExpenses& w = open();
    ExpectSavedPartsAddUp(w, "Bill", [&] { fillRequired(w); });
    EXPECT_EQ(prompts(), "");
}

TEST_F(Expenses, ALockedBillTakesNoTypingAndUpdateSavesNothing) {
    addBill(
        {{"Vendor", "KEPT"}, {"Reference", "R1"}, {"TotalAmount", AccountsFixture::money("10")}});
    frmVelmoExpenses& w = open();
    EXPECT_TRUE(w.CHK_Lock->isChecked());
    QTest::keyClicks(w.TXT_Reference, "XYZ");
    QTest::keyClicks(w.TXT_Memo, "XYZ");
    EXPECT_EQ(w.TXT_Reference->text(), "R1");
    EXPECT_EQ(w.TXT_Memo->toPlainText(), "");
    w.cmdUpdate->click();
    // This bill was given no account, which on an unlocked bill would bring up a message. Silence
    // shows that Update stops at the lock before it checks the boxes.
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='KEPT' AND [Reference]='R1'"), 1);
}

// A bill another program wrote with a total and no amount, shown locked and
// left with New, keeps its total: nothing is written to a bill not edited.
TEST_F(Expenses, NewLeavesABillWithATotalAndNoAmountAsItIs) {
    addBill(
        {{"Vendor", "KEPT"}, {"Reference", "R1"}, {"TotalAmount", AccountsFixture::money("110")}});
    const QString keptWithoutAmount =
        "SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='KEPT' AND [Amount] IS NULL";
    // Counted before the window opens instead of assumed to be 1, so the comparison holds whether
    // the table leaves an omitted amount Null or fills in a default.
    const int withoutAmount = count(keptWithoutAmount);
    frmVelmoExpenses& w = open();
    EXPECT_TRUE(w.CHK_Lock->isChecked());
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='KEPT' AND [TotalAmount]=110"), 1);
    EXPECT_EQ(count(keptWithoutAmount), withoutAmount);
}

TEST_F(Expenses, MovingThroughBillsWritesOnlyTheEditedOne) {
    for (const char* vendor : {"FIRST", "SECOND"})
        addBill({{"Vendor", vendor},
                 {"Date", vb::DateSerial(2026, 1, vendor[0] == 'F' ? 1 : 2)},
                 {"Amount", AccountsFixture::money("10")},
                 {"TotalAmount", AccountsFixture::money("11")}});
    frmVelmoExpenses& w = open();
    ExpectOnlyTheEditedRecordWritten(w, w.BILLDATA);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='FIRST' AND [Reference]='R9'"), 1);
}

TEST_F(Expenses, UpdateNamesWhatIsMissingInOrderAndWarnsOfAZeroTotalAfterSaving) {
    frmVelmoExpenses& w = openOnNewBill();
    const struct {
        const char* vendor;
        const char* type;
        const char* account;
        const char* message;
    } cases[] = {
        {"", "Expense", "Rent", "Vendor Not Selected"},
        {"ACME", "", "Rent", "Account Type Not Selected"},
        {"ACME", "Expense", "", "Account Not Selected"},
    };
    // Each case sets all three boxes again and leaves exactly one empty, so the single message
    // expected can only come from that box.
    for (const auto& c : cases) {
        dialogs_.messages.clear();
        w.cboVendor->setEditText(c.vendor);
        w.cboAccountType->setEditText(c.type);
        w.cboAccount->setEditText(c.account);
        w.cmdUpdate->click();
        EXPECT_EQ(prompts(), c.message);
    }
    // The row made by New exists already, but none of the refused updates may have written the
    // vendor to it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='ACME'"), 0);
    dialogs_.messages.clear();
    fillRequired(w);
    w.cmdUpdate->click();
    // Unlike a missing vendor or account, a zero total does not stop the save: the row is stored
    // with 0 and the warning follows. The bill then stays unlocked, so the amount can still be
    // typed.
    EXPECT_EQ(prompts(), "Zero Amount Entered");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='ACME' AND [TotalAmount]=0"), 1);
    EXPECT_FALSE(w.CHK_Lock->isChecked());
    EXPECT_TRUE(w.txtAmountDue->styleSheet().contains("#00FF00"));
}

// A saved bill is shown again as on arrival: locked, its owing worked out.
TEST_F(Expenses, UpdateLocksTheSavedBill) {
    frmVelmoExpenses& w = openOnNewBill();
    fillRequired(w);
    TypeInto(w.txtAmount, "100");
    w.cmdUpdate->click();
    EXPECT_EQ(prompts(), "");
    EXPECT_TRUE(w.CHK_Lock->isChecked());
    EXPECT_TRUE(w.TXT_Reference->isReadOnly());
    EXPECT_EQ(w.txtOwing->text(), w.txtAmountDue->text());
    // Without this check, two boxes both showing zero would satisfy the comparison above.
    EXPECT_NE(w.txtOwing->text(), "0.00");
}

TEST_F(Expenses, TypedTextBecomesUpperCaseAndEnterMovesOn) {
    frmVelmoExpenses& w = openOnNewBill();
    w.TXT_Memo->setFocus();
    QTest::keyClicks(w.TXT_Memo, "paid late");
    QTest::keyClick(w.TXT_Memo, Qt::Key_Return);
    // The text has no line break at its end, so Return was not taken as typing in the memo.
    EXPECT_EQ(w.TXT_Memo->toPlainText(), "PAID LATE");
    QTest::keyClicks(w.cboVendor->lineEdit(), "o'brien");
    // The vendor box drops the apostrophe as well as raising the case.
    EXPECT_EQ(w.cboVendor->currentText(), "OBRIEN");
}

TEST_F(Expenses, ReplicateCopiesTheBillWithoutItsSecondTaxAndReference) {
    frmVelmoExpenses& w = openOnNewBill();
    fillRequired(w);
    w.TXT_Reference->setText("INV-1");
    TypeInto(w.txtAmount, "100");
    w.cmdUpdate->click();
    // The answer is queued first because Replicate asks its question during the click.
    dialogs_.answer(vbYes);
    w.cmdReplicate->click();
    EXPECT_EQ(w.cboVendor->currentText(), "ACME");
    EXPECT_EQ(w.TXT_Reference->text(), "");
    // The copy still shows the original total of 115.00 although its second tax is empty. Update
    // works the total out again, so the row saved below holds 100 + 10 = 110.
    EXPECT_EQ(MoneyTexts(w), QStringList({"100.00", "10.00", "", "115.00"}));
    EXPECT_FALSE(w.CHK_Lock->isChecked());
    w.cmdUpdate->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='ACME' AND [TotalAmount]=110"), 1);
    dialogs_.answer(vbNo);
    w.cmdReplicate->click();
    // Answering No adds nothing: the two rows are the original and the first copy.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [Vendor]='ACME'"), 2);
}

TEST_F(Expenses, SearchFindsAReferenceFirstThenAVendorLiterally) {
    addBill({{"Vendor", "O`BRIEN"}, {"Reference", "A1"}});
    addBill({{"Vendor", "STAR*"}, {"Reference", "B1"}});
    addBill({{"Vendor", "STARLIGHT"}, {"Reference", "STAR"}});
    addBill({{"Vendor", "MOON"}, {"Reference", "C1"}});
    frmVelmoExpenses& w = open();
    // A typed apostrophe finds the stored backtick. As a wildcard, "*" would match the first bill,
    // but it finds the one vendor containing that character. "STAR" goes to STARLIGHT, whose
    // reference it is, ahead of STAR*, whose name also starts with it. "MOO" matches no reference
    // and falls back to part of a vendor name.
    const struct {
        const char* text;
        const char* vendor;
    } cases[] = {{"O'BRIEN", "O`BRIEN"}, {"*", "STAR*"}, {"STAR", "STARLIGHT"}, {"MOO", "MOON"}};
    for (const auto& c : cases) {
        // Changing the text is enough to run the search; no button is pressed.
        w.txtSearch->setText(c.text);
        EXPECT_EQ(w.cboVendor->currentText(), c.vendor) << c.text;
    }
    EXPECT_TRUE(w.cmdNext->isEnabled());
    w.txtSearch->clear();
    EXPECT_FALSE(w.cmdNext->isEnabled());
}

TEST_F(Expenses, TheContactButtonHandsTheVendorToTheContactsProgramOnce) {
    RecordingLauncher launcher;
    // Puts an executable file under the contacts program's name in the program folder. The
    // launcher records each start, so the test can count them.
    QFile program(folder_.file("VelmoContacts"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program.close();
    addBill({{"Vendor", "NOBODY"}});
    addBill({{"Vendor", "ACME"}, {"AccountNumber", "27"}});
    frmVelmoExpenses& w = open();
    // What this program was started with is not handed on.
    HandOffRecord.ListSql = "SELECT * FROM Bill";
    HandOffRecord.CategoryCode = "A";
    w.cmdContact->click(); // the first bill has no contact
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set")));
    w.BILLDATA->MoveNext();
    w.cmdContact->click();
    ASSERT_EQ(launcher.started.size(), 1u);
    QFile file(folder_.file("Roruz.set"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The length is checked before decoding, since the record has a fixed size.
    ASSERT_EQ(bytes.size(), HandOff::RecordLength);
    const HandOff record = DecodeHandOff(bytes);
    // The vendor's account number, stored as the text "27", travels as the ID of the contact to
    // show.
    EXPECT_EQ(record.RecordID, 27);
    EXPECT_EQ(record.StartNew, 0);
    EXPECT_GT(record.Width, 0);
    EXPECT_EQ(record.ListSql.trimmed(), "");
    EXPECT_EQ(record.CategoryCode.trimmed(), "");
    EXPECT_TRUE(dialogs_.messages.empty());

    // A contacts program already running gets the record, not a second copy.
    SuiteInstance running("VelmoContacts");
    // Holding the claim makes this test look like a running contacts program until the object goes
    // out of scope.
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    w.cmdContact->click();
    EXPECT_EQ(launcher.started.size(), 1u);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Contacts is already running");
    EXPECT_EQ(dialogs_.messages[0].title, "Velmo Accounts");
    EXPECT_TRUE(QFile::exists(folder_.file("Roruz.set")));
}

TEST_F(Expenses, TheExpenseTypeListsAssetExpenseAndCostOfGoodsAccounts) {
    for (const auto& [name, type] : {std::pair{"Rent", "Expense"},
                                     {"Van", "Asset"},
                                     {"Purchases", "Cost Of Goods"},
                                     {"Sales", "Income"}})
        addRow(AccountsDBPath, "Accounts", {{"Name", name}, {"Type", type}});
    frmVelmoExpenses& w = open();
    QStringList names;
    for (int i = 0; i < w.cboAccount->count(); ++i)
        names << w.cboAccount->itemText(i);
    // The names come back in alphabetical order, not the order they were added, and Sales is left
    // out as an income account.
    EXPECT_EQ(names, QStringList({"Purchases", "Rent", "Van"}));
    w.cboAccountType->setEditText("Income");
    w.RefreshAccountData();
    EXPECT_EQ(w.cboAccount->count(), 1);
}

TEST_F(Expenses, ABillIsPaidWhileTheWindowShowsIt) {
    const std::int64_t id =
        addBill({{"Vendor", "ACME"}, {"TotalAmount", AccountsFixture::money("5")}});
    frmVelmoExpenses& w = open();
    w.cmdNew->click(); // the window has written through its own connection
    // The payment date is text read in the fixture's day-first order, so it means 5 March.
    RecordBillPayment({QString::number(id), "", "", "ACME", AccountsFixture::money("5"), "Cash", "",
                       "05/03/2026"});
    EXPECT_TRUE(billField(id, "Paid").toBool());
}

TEST_F(Expenses, AnEmptyTableLeavesOnlyNew) {
    frmVelmoExpenses& w = open();
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.txtAmount->isEnabled());
    EXPECT_TRUE(w.cmdNew->isEnabled());
    w.cmdNew->click();
    EXPECT_TRUE(w.txtAmount->isEnabled());
    // The new row is in the table before any Update, with its own ID repeated in BillID.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Bill] WHERE [TaxSystem]='G' AND [BillID]=[ID]"), 1);
}

TEST_F(Expenses, DoubleClicksReEnableTheLockOfAPaidBillAndOfferToday) {
    addBill({{"Vendor", "ACME"},
             {"TotalAmount", AccountsFixture::money("5")},
             {"Paid", true},
             {"DatePaid", vb::DateSerial(2026, 3, 5)},
             {"Date", vb::DateSerial(2026, 3, 1)}});
    frmVelmoExpenses& w = open();
    EXPECT_FALSE(w.CHK_Lock->isEnabled());
    QLabel* heading = nullptr;
    // Several labels may share this object name, so the heading is picked by its text.
    for (QLabel* label : w.findChildren<QLabel*>("Label2"))
        if (label->text() == "MEMO")
            heading = label;
    ASSERT_NE(heading, nullptr);
    QTest::mouseDClick(heading, Qt::LeftButton);
    EXPECT_TRUE(w.CHK_Lock->isEnabled());

    // Clicks near the left edge, where the tick box is drawn, because the middle of a wide check
    // box can lie outside the area that reacts.
    QTest::mouseClick(w.CHK_Lock, Qt::LeftButton, {}, QPoint(5, w.CHK_Lock->height() / 2));
    ASSERT_TRUE(w.txtDate->isEnabled());
    // The first double click takes No and must leave 1 March; the second takes Yes and sets today.
    dialogs_.answer(vbNo).answer(vbYes);
    QTest::mouseDClick(w.txtDate, Qt::LeftButton);
    EXPECT_EQ(w.txtDate->date(), vb::DateSerial(2026, 3, 1));
    QTest::mouseDClick(w.txtDate, Qt::LeftButton);
    EXPECT_EQ(w.txtDate->date(), vb::Date().datePart());
    EXPECT_EQ(prompts(), "Do you want to apply todays date?|Do you want to apply todays date?");

    EXPECT_TRUE(w.lblAccountNumber->isHidden());
    // A hidden label cannot be clicked, so the double click goes to the widget that holds it.
    QTest::mouseDClick(w.lblAccountNumber->parentWidget(), Qt::LeftButton);
    EXPECT_FALSE(w.lblAccountNumber->isHidden());
}

TEST_F(Expenses, TheVendorAndAccountListsDropOnEntry) {
    addRow(ContactsDBPath, "Contacts", {{"SORTNAME", "ACME"}});
    frmVelmoExpenses& w = openOnNewBill();
    w.activateWindow();
    // Focus events reach a box only in the active window, so the lists could not drop before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (QComboBox* list : {w.cboVendor, w.cboAccount}) {
        list->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(list->view()->isVisible()) << list->objectName().toStdString();
        // Closes the list so that an open popup does not interfere with focus on the next box.
        list->hidePopup();
    }
}

} // namespace
