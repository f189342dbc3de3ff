/*
 * Drives the income window through its widgets and checks what it shows as well as what the
 * accounts database then holds. Tests that need existing incomes store them before the window
 * opens, then call open(), or openOnNew() to start on a fresh record. From there they type, press
 * or move between records, and count rows with SQL to see what was saved. Messages are recorded
 * rather than answered by a person, so an empty prompts() means that the window raised none.
 */
#include "tests/programs/accounts/AccountsFixture.h"
#include "tests/programs/accounts/MoneyBoxChecks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/frmIncome.h"
#include "programs/accounts/frmReport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

class Income : public AccountsFixture {
protected:
    // The databases come first because the tax setup is stored in them. The figures below rest on
    // its rates: an amount of 100 gives 10.00 and 5.00.
    Income() {
        createDatabases();
        addTaxSetup();
    }
    // Loads the window before showing it. The new window is built before the old one in window_ is
    // dropped, so a test that must not have two at once resets window_ first. The reference is
    // good until then or until the next open().
    frmIncome& open() {
        window_ = std::make_unique<frmIncome>();
        window_->Form_Load();
        window_->show();
        return *window_;
    }
    // New stores its row at once, so a test that starts here already has one income in the table
    // before any Update.
    frmIncome& openOnNew() {
        frmIncome& w = open();
        w.cmdNew->click();
        return w;
    }
    static std::int64_t addIncome(RowFields fields) {
        return addRow(AccountsDBPath, "Income", fields);
    }
    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // As a member of the derived class it is destroyed before the members of the base fixture, so
    // the window goes first.
    std::unique_ptr<frmIncome> window_;
};

TEST_F(Income, TaxesAndTotalsFollowTheAmountTheTotalAndTheTicks) {
    ExpectTaxesFollowTheTyping(openOnNew(), "0.00");
}

// A typed amount or total sets an unticked tax to 0 and totals without it.
TEST_F(Income, ATypedAmountOrTotalSetsAnUntickedTaxToZero) {
    frmIncome& w = openOnNew();
    w.txtOtherTax->setText("20.00");
    w.chkPST->setChecked(false);
    TypeInto(w.txtAmount, "100");
    // The boxes are compared as they read: the typed one keeps its raw text, the calculated tax
    // has the currency form and the unticked one is a bare 0.
    EXPECT_EQ(MoneyTexts(w), QStringList({"100", "$10.00", "0", "110.00"}));
    w.txtOtherTax->setText("20.00");
    TypeInto(w.txtAmountDue, "110");
    // A typed total is split by taking 10 % of the total itself: 110 gives 11.00 and leaves 99.00.
    // Typing a total is therefore not the reverse of typing an amount, where 100 led to 110.00.
    EXPECT_EQ(MoneyTexts(w), QStringList({"99.00", "11.00", "0.00", "110"}));
}

// New and Reports save the record as a record move does, the money typed
// in the currency form included, and go on at the first press.
TEST_F(Income, NewAndReportsSaveTheTypedMoneyAtTheFirstPress) {
    int reports = 0;
    InstallReportWindow([&reports](QWidget*, bool) { ++reports; });
    for (QToolButton* frmIncome::*command : {&frmIncome::cmdNew, &frmIncome::cmdReport}) {
        // Without this, open() would build the next window while the last round's window still
        // stood on a table that has been emptied underneath it.
        window_.reset();
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Income]");
        db.Close();
        dialogs_.messages.clear();
        frmIncome& w = openOnNew();
        w.cboSource->setEditText("ACME");
        TypeInto(w.txtAmount, "100");
        ASSERT_EQ(MoneyTexts(w), QStringList({"100", "$10.00", "$5.00", "115.00"}));
        // The command gets a single press, so saving the typed amount and going on must both come
        // out of it.
        QTest::mouseClick(w.*command, Qt::LeftButton);
        EXPECT_EQ(prompts(), "");
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Amount]=100 AND [GST]=10 AND "
                        "[OtherTax]=5 AND [TotalAmount]=115"),
                  1);
        // New adds its own empty row to the saved one, which makes 2; the report adds none.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Income]"), command == &frmIncome::cmdNew ? 2 : 1);
    }
    EXPECT_EQ(reports, 1);
    // Replaces the handler above, which holds a reference to a local that ends with this test.
    InstallReportWindow(ShowReportSelection);
}

TEST_F(Income, EachSavedIncomesPartsAddUpToItsTotal) {
    frmIncome& w = open();
    // The contact is filled in because Update refuses an income without one.
    ExpectSavedPartsAddUp(w, "Income", [&] { w.cboSource->setEditText("ACME"); });
    EXPECT_EQ(prompts(), "");
}

TEST_F(Income, AnEmptyTableLeavesOnlyNewAndTheDeductionNames) {
    frmIncome& w = open();
    // Without a record there is nothing to store an amount in, so these are off until New is
    // pressed. Deduction index 0 is the first box and 9 the last.
    for (QWidget* off :
         std::initializer_list<QWidget*>{w.txtAmount, w.cboSource, w.CHK_Lock, w.cmdUpdate,
                                         w.cmdDelete, w.cmdReplicate, w.txtDeductionAmt[0]})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(w.txtDeductionName[0]->isEnabled());
    EXPECT_TRUE(w.cmdNew->isEnabled());
    w.cmdNew->click();
    EXPECT_TRUE(w.txtAmount->isEnabled());
    EXPECT_TRUE(w.txtDeductionAmt[9]->isEnabled());
    EXPECT_FALSE(w.CHK_Lock->isChecked());
    EXPECT_EQ(w.cboAccountType->currentText(), "Income");
    // The row is there before any Update, with its account type filled in and IncomeID equal to
    // its own ID.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [AccountType]='Income' AND "
                    "[IncomeID]=[ID]"),
              1);
}

TEST_F(Income, NewShowsTheNewRecordWhereverItsDateSortsIt) {
    // The far date keeps the new record, dated today, from being the latest, so a window that
    // simply went to the latest one would show LATER.
    addIncome({{"Vendor", "LATER"}, {"Date", vb::DateSerial(2099, 1, 1)}});
    frmIncome& w = openOnNew();
    EXPECT_EQ(w.cboSource->currentText(), "");
    EXPECT_EQ(w.txtDate->date(), vb::Date().datePart());
}

TEST_F(Income, AnAccountNamingPayShowsThePayrollDeductions) {
    const struct {
        const char* account;
        // The word counts in any case and at any place: "Payroll Income" starts with it, "weekly
        // pay" ends with it in small letters, and "Other Income" lacks it.
        bool payroll;
    } cases[] = {{"Payroll Income", true}, {"weekly pay", true}, {"Other Income", false}};
    // The dates rise by a day per case, so that MoveNext meets the rows in the order of the table
    // above.
    int day = 1;
    for (const auto& c : cases)
        addIncome({{"AP-Account", c.account}, {"Date", vb::DateSerial(2026, 1, day++)}});
    frmIncome& w = open();
    for (const auto& c : cases) {
        EXPECT_EQ(w.cboAccount->currentText(), c.account);
        EXPECT_EQ(w.panPayroll->isVisible(), c.payroll) << c.account;
        w.INCOMEDATA->MoveNext();
    }
    EXPECT_TRUE(w.cboAccount->findText("Payroll Income") >= 0); // the chart's income accounts
    EXPECT_EQ(w.cboAccount->findText("Rent"), -1);
}

TEST_F(Income, TheDeductionListHoldsEachNameOnceAfterABlankAndFillsTheBoxPicked) {
    addIncome({{"DeductionName1", "TAX"}, {"DeductionName2", "UNION"}, {"DeductionName10", "CAR"}});
    addIncome({{"DeductionName1", "UNION"}, {"DeductionName3", ""}, {"DeductionName5", "tax"}});
    frmIncome& w = open();
    // UNION is stored twice and TAX in two spellings, yet each is listed once, and the empty third
    // name adds nothing. The upper case leaves open which spelling of TAX is kept.
    EXPECT_EQ(items(w.lstDeductions).join('|').toUpper(), " |CAR|TAX|UNION");
    EXPECT_FALSE(w.lstDeductions->isVisible());

    // The account is set from code, so the panel is asked for directly; its boxes have to be
    // showing before one can be double-clicked.
    w.cboAccount->setEditText("PAYROLL");
    w.ShowPayrollPanel();
    QTest::mouseDClick(w.txtDeductionName[1], Qt::LeftButton);
    ASSERT_TRUE(w.lstDeductions->isVisible());
    // The second box holds UNION, the DeductionName2 of the record shown, and the list opens with
    // that name current.
    EXPECT_EQ(w.lstDeductions->currentItem()->text(), "UNION");
    // The list's position is relative to its parent, so the box's lower left corner is translated
    // into the parent's coordinates. mapTo needs that parent to be an ancestor of the box.
    const QPoint under = w.txtDeductionName[1]->mapTo(w.lstDeductions->parentWidget(),
                                                      QPoint(0, w.txtDeductionName[1]->height()));
    EXPECT_EQ(w.lstDeductions->pos(), under);
    // Item 0 is the blank, so item 1 is CAR, the first name in order.
    w.lstDeductions_Click(w.lstDeductions->item(1));
    EXPECT_EQ(w.txtDeductionName[1]->text(), "CAR");
    EXPECT_FALSE(w.lstDeductions->isVisible());

    // The list of the last box opens above it rather than past the window.
    w.txtDeductionName_DblClick(9);
    EXPECT_LE(w.lstDeductions->geometry().bottom(), w.lstDeductions->parentWidget()->height());
    // The event is sent by hand, because real keyboard focus would depend on the window being the
    // active one.
    QFocusEvent entered(QEvent::FocusIn);
    QCoreApplication::sendEvent(w.txtDeductionAmt[0], &entered);
    EXPECT_FALSE(w.lstDeductions->isVisible());
}

TEST_F(Income, UpdateNeedsAContactAndWarnsOfAZeroTotalAfterSaving) {
    frmIncome& w = openOnNew();
    w.cmdUpdate->click();
    EXPECT_EQ(prompts(), "Source Contact Not Selected");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]<>''"), 0);
    // The first message would otherwise still be in prompts() when the second is compared.
    dialogs_.messages.clear();
    w.cboSource->setEditText("ACME");
    w.txtDeductionName[0]->setText("TAX");
    w.cmdUpdate->click();
    EXPECT_EQ(prompts(), "Zero Amount Entered");
    // A zero total only warns: unlike a missing contact it does not stop the save. The record
    // stays unlocked and its total box is marked, so that the figure can still be entered.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='ACME' AND [TotalAmount]=0"), 1);
    EXPECT_FALSE(w.CHK_Lock->isChecked());
    EXPECT_TRUE(w.txtAmountDue->styleSheet().contains("#00FF00"));
    EXPECT_EQ(items(w.lstDeductions), QStringList({" ", "TAX"})); // the list follows the saves
}

TEST_F(Income, UpdateLocksTheSavedRecord) {
    frmIncome& w = openOnNew();
    w.cboSource->setEditText("ACME");
    TypeInto(w.txtAmount, "100");
    w.cmdUpdate->click();
    EXPECT_EQ(prompts(), "");
    // A saved total other than zero ticks the lock, where the zero total of the test above left it
    // off.
    EXPECT_TRUE(w.CHK_Lock->isChecked());
    EXPECT_TRUE(w.TXT_Reference->isReadOnly());
}

TEST_F(Income, ADeductionThatIsNoAmountIsRefusedAndKept) {
    frmIncome& w = openOnNew();
    w.cboSource->setEditText("ACME");
    TypeInto(w.txtAmount, "100");
    w.txtDeductionAmt[2]->setText("abc");
    // Formatting must pass over a text that is no amount; turning it into 0 would lose what was
    // typed before the user is told of it.
    w.FormatCurrencyValues();
    EXPECT_EQ(w.txtDeductionAmt[2]->text(), "abc");
    w.cmdUpdate->click();
    EXPECT_NE(prompts(), "");
    EXPECT_EQ(w.txtDeductionAmt[2]->text(), "abc");
    EXPECT_EQ(w.txtAmount->text(), "100.00");
    // One bad deduction holds back the whole record, the valid amount and the contact included.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='ACME'"), 0);
    w.txtDeductionAmt[2]->setText("12.5");
    w.txtDeductionAmt[3]->setText("1");
    w.txtDeductionAmt[3]->clear(); // emptied: no deduction
    w.cmdUpdate->click();
    EXPECT_EQ(w.txtDeductionAmt[2]->text(), "12.50");
    EXPECT_EQ(MoneyTexts(w), QStringList({"100.00", "10.00", "5.00", "115.00"}));
    EXPECT_EQ(w.txtDeductionAmt[3]->text(), "");
    // Boxes count from 0 and columns from 1, so boxes 2 and 3 are DeductionAmt3 and DeductionAmt4.
    // The emptied box is stored as Null rather than 0. The deduction of 12.50 does not lower the
    // total, which stays 100 + 10 + 5 = 115.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='ACME' AND "
                    "[DeductionAmt3]=12.5 AND [DeductionAmt4] IS NULL AND [TotalAmount]=115"),
              1);
}

TEST_F(Income, AnUntickedTaxIsSavedAsZeroWhenTheRecordIsLeft) {
    addIncome({{"Vendor", "FIRST"}, {"Date", vb::DateSerial(2026, 1, 1)}});
    addIncome({{"Vendor", "SECOND"}, {"Date", vb::DateSerial(2026, 1, 2)}});
    frmIncome& w = open();
    TypeInto(w.txtAmount, "100");
    // The click is aimed at the tick itself on the left, since the middle of a wide check box can
    // lie outside the part that reacts.
    QTest::mouseClick(w.chkPST, Qt::LeftButton, {}, QPoint(5, w.chkPST->height() / 2));
    EXPECT_EQ(w.txtOtherTax->text(), "0.00");
    // The move alone has to save the record; Update is not pressed. With the second tax at 0 the
    // total is 100 + 10 = 110.
    w.INCOMEDATA->MoveNext();
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='FIRST' AND [OtherTax]=0 AND "
                    "[TotalAmount]=110"),
              1);
}

TEST_F(Income, MovingThroughIncomesWritesOnlyTheEditedOne) {
    // The first letter picks the day, so FIRST is dated before SECOND and is the record that the
    // window opens on.
    for (const char* vendor : {"FIRST", "SECOND"})
        addIncome({{"Vendor", vendor},
                   {"Date", vb::DateSerial(2026, 1, vendor[0] == 'F' ? 1 : 2)},
                   {"Amount", AccountsFixture::money("10")},
                   {"TotalAmount", AccountsFixture::money("11")}});
    frmIncome& w = open();
    ExpectOnlyTheEditedRecordWritten(w, w.INCOMEDATA);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='FIRST' AND [Reference]='R9'"),
              1);
}

TEST_F(Income, ALockedRecordKeepsItsContactAccountAndReferenceButNotItsAmounts) {
    addIncome({{"Vendor", "KEPT"}, {"Reference", "R1"}, {"AP-Account", "Sales - General"}});
    frmIncome& w = open();
    // The row was stored without a word on the lock and still opens locked. The keys below go to
    // the widgets as a user's would and must change nothing.
    EXPECT_TRUE(w.CHK_Lock->isChecked());
    QTest::keyClicks(w.TXT_Reference, "XYZ");
    QTest::keyClicks(w.cboSource->lineEdit(), "XYZ");
    QTest::keyClick(w.cboAccount, Qt::Key_Down);
    EXPECT_EQ(w.TXT_Reference->text(), "R1");
    EXPECT_EQ(w.cboSource->currentText(), "KEPT");
    EXPECT_EQ(w.cboAccount->currentText(), "Sales - General");
    EXPECT_TRUE(w.txtAmount->isEnabled());
    QTest::mouseClick(w.CHK_Lock, Qt::LeftButton, {}, QPoint(5, w.CHK_Lock->height() / 2));
    // End puts the caret behind R1. The small x then arrives as X, because the box turns typed
    // letters into capitals.
    QTest::keyClick(w.TXT_Reference, Qt::Key_End);
    QTest::keyClicks(w.TXT_Reference, "x");
    EXPECT_EQ(w.TXT_Reference->text(), "R1X");
}

TEST_F(Income, ReplicateCopiesTheIncomeWithoutItsSecondTaxReferenceAndDeductions) {
    frmIncome& w = openOnNew();
    w.cboSource->setEditText("ACME");
    w.cboAccount->setEditText("Payroll Income");
    w.TXT_Reference->setText("INV-1");
    w.TXT_Memo->setPlainText("WAGES");
    w.txtDeductionName[0]->setText("TAX");
    TypeInto(w.txtAmount, "100");
    w.cmdUpdate->click();
    // The answer has to be set before the press, since the question is asked while the click is
    // being handled.
    dialogs_.answer(vbYes);
    w.cmdReplicate->click();
    EXPECT_EQ(w.cboSource->currentText(), "ACME");
    EXPECT_EQ(w.cboAccount->currentText(), "Payroll Income");
    EXPECT_EQ(w.TXT_Reference->text(), "");
    EXPECT_EQ(w.TXT_Memo->toPlainText(), "WAGES");
    EXPECT_EQ(w.txtDeductionName[0]->text(), "");
    // The copy shows the old total of 115.00 beside an empty second tax. The Update below works it
    // out afresh as 100 + 10 = 110.
    EXPECT_EQ(MoneyTexts(w), QStringList({"100.00", "10.00", "", "115.00"}));
    EXPECT_EQ(w.txtDate->date(), vb::Date().datePart());
    EXPECT_TRUE(w.panPayroll->isVisible());
    w.cmdUpdate->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='ACME' AND [TotalAmount]=110"),
              1);
    // Answering No adds nothing, so the two rows are the first income and its one copy.
    dialogs_.answer(vbNo);
    w.cmdReplicate->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Income] WHERE [Vendor]='ACME'"), 2);
}

TEST_F(Income, SearchFindsTheReferenceStoredWithABackQuote) {
    addIncome({{"Vendor", "FIRST"}, {"Reference", "A1"}, {"Date", vb::DateSerial(2026, 1, 1)}});
    addIncome(
        {{"Vendor", "SECOND"}, {"Reference", "O`NEIL"}, {"Date", vb::DateSerial(2026, 1, 2)}});
    frmIncome& w = open();
    // The apostrophe typed here has to find the back quote in the stored reference, so the search
    // must treat the one as the other.
    w.txtSearch->setText("O'NEIL");
    EXPECT_EQ(w.cboSource->currentText(), "SECOND");
    w.txtSearch->setText("*");
    EXPECT_EQ(w.cboSource->currentText(), "SECOND"); // no reference is "*"
}

TEST_F(Income, TheReceiptGoesToThePrintout) {
    addIncome({{"Vendor", "ACME"},
               {"Memo", "JOB 5"},
               {"TotalAmount", money("115")},
               {"Amount", money("100")},
               {"GST", money("10")},
               {"OtherTax", money("5")},
               {"Date", vb::DateSerial(2026, 3, 5)}});
    frmIncome& w = open();
    std::vector<Receipt> printed;
    InstallReceiptPrinter([&](const Receipt& receipt) { printed.push_back(receipt); });
    w.cmdReceipt->click();
    // Taken out before the assertions: a failed ASSERT leaves the test at once, and the printer
    // would go on holding a reference to a vector that is gone.
    InstallReceiptPrinter({});
    ASSERT_EQ(printed.size(), 1u);
    // The day comes first, so 5 March reads 05/03. Further down, the receipt's reference is filled
    // from the income's memo.
    EXPECT_EQ(printed[0].date, "05/03/2026");
    EXPECT_EQ(printed[0].number, w.lblID->text());
    EXPECT_EQ(printed[0].amount, "115.00");
    EXPECT_EQ(printed[0].receivedFrom, "ACME");
    EXPECT_EQ(printed[0].reference, "JOB 5");
}

TEST_F(Income, TheContactButtonWithoutAContactDoesNothing) {
    RecordingLauncher launcher;
    // The income names a vendor that has no contact, so the button finds nothing to open: no
    // program is started and no message appears.
    addIncome({{"Vendor", "NOBODY"}});
    frmIncome& w = open();
    w.cmdContact->click();
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(prompts(), "");
}

TEST_F(Income, TheCalendarButtonOpensOnTheRecordsDate) {
    addIncome({{"Vendor", "ACME"}, {"Date", vb::DateSerial(2026, 3, 5)}});
    frmIncome& w = open();
    w.cmdCalendar->click();
    ASSERT_NE(w.txtDate->calendar(), nullptr);
    EXPECT_TRUE(w.txtDate->calendar()->isVisible());
    EXPECT_EQ(w.txtDate->calendar()->selectedDate(), QDate(2026, 3, 5));
    // Emitting the signal takes the place of a click on a day in the popup; the box must take over
    // the date that it carries.
    Q_EMIT w.txtDate->calendar()->clicked(QDate(2026, 3, 9));
    EXPECT_EQ(w.txtDate->text(), "09/03/2026");
}

} // namespace
