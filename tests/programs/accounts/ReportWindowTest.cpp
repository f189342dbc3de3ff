/*
 * Drives the report window on 15 August 2024 against a small database and checks its lists, its
 * dates and the reports it asks for. open() swaps the window's report builders for recorders that
 * add one line of text to calls, so a test can compare what would be run, in order, without
 * printing. The tests then call the window's event handlers in the order a user would set them
 * off. The fiscal month and the clock have to be set before open(), because loading the window
 * fills the lists from them.
 */
#include "programs/accounts/basExpensesReports.h"
#include "programs/accounts/frmReport.h"
#include "tests/programs/accounts/AccountsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

// The report window on a fixed day, with the report calls recorded.
class ReportWindow : public AccountsFixture {
protected:
    ReportWindow() : clock_(QDateTime(QDate(2024, 8, 15), QTime(10, 0))) { createDatabases(); }

    // The old rows are deleted first so that the new one is the only Setup row, which lets a test
    // change the month repeatedly. The connection is closed before addRow works on the same file
    // by its path.
    void setFiscalMonth(const QString& month) {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Setup]");
        db.Close();
        addRow(AccountsDBPath, "Setup", {{"FiscalMonth", month}});
    }

    // Each call makes a new window and destroys the one before, so a reference from an earlier
    // call must not be used again. The recorded calls are not cleared.
    frmReport& open() {
        window_ = std::make_unique<frmReport>();
        // The recorders are matched to the builders by position, so their order has to follow the
        // order of the members in the window. They are in place before Form_Load runs.
        window_->builders = {
            [this](short kind, const QString& from, const QString& to, const QString& caption) {
                // The number is filled in first and the three texts together in one pass, so a
                // percent sign inside a text is not taken for another marker.
                calls << QStringLiteral("incomeExpense %1 %2 %3 [%4]")
                             .arg(kind)
                             .arg(from, to, caption);
            },
            [this](const QString& from, const QString& to, bool trading, const QString& title) {
                calls << QStringLiteral("profitAndLoss %1 %2 %3 %4")
                             .arg(from, to, yes(trading), title);
            },
            [this](const QString& from, const QString& to, const QString& caption) {
                calls << QStringLiteral("deductions %1 %2 [%3]").arg(from, to, caption);
            },
            [this](const QString& account, const QString& from, const QString& to, bool all,
                   const QStringList& accounts) {
                // The brackets around the account make an empty name or a trailing space show up
                // in the comparison.
                calls << QStringLiteral("generalLedger [%1] %2 %3 %4 {%5}")
                             .arg(account, from, to, yes(all), accounts.join(','));
            },
        };
        window_->Form_Load();
        return *window_;
    }
    static QString yes(bool flag) {
        return flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    QString period() const { return window_->txtFrom->text() + " to " + window_->txtTo->text(); }
    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // Declared before window_ and so destroyed after it, which keeps the clock set for as long as
    // the window lives.
    FixedClock clock_;
    std::unique_ptr<frmReport> window_;
    QStringList calls;
};

TEST_F(ReportWindow, LoadsTheFiscalYearThatHoldsTodayInEitherMode) {
    addBill({{"AP-Account", "Rent"}, {"Date", vb::DateSerial(2021, 3, 10)}});
    // This older bill must not move the lists: they still start at 2020, the year before the bill
    // of 2021.
    addBill({{"AP-Account", "Old"}, {"Date", vb::DateSerial(1998, 5, 1)}});
    struct Case {
        const char* month;
        QDateTime now;
        const char* first;
        const char* last;
        const char* period;
        const char* firstMonth;
    } cases[] = {
        {"July", QDateTime(QDate(2024, 8, 15), {}), "2020/2021", "2024/2025",
         "01/07/2024 to 30/06/2025", "Jul"},
        {"July", QDateTime(QDate(2025, 3, 15), {}), "2020/2021", "2024/2025",
         "01/07/2024 to 30/06/2025", "Jul"},
        {"January", QDateTime(QDate(2024, 8, 15), {}), "2020", "2024", "01/01/2024 to 31/12/2024",
         "Jan"},
        {"july", QDateTime(QDate(2025, 3, 15), {}), "2020", "2025", "01/01/2025 to 31/12/2025",
         "Jan"},
        {"April", QDateTime(QDate(2024, 8, 15), {}), "2020", "2024", "01/01/2024 to 31/12/2024",
         "Jan"},
        {"", QDateTime(QDate(2024, 8, 15), {}), "2020", "2024", "01/01/2024 to 31/12/2024", "Jan"},
    };
    // The same bills are read under each month setting. "July" alone gives split years; "july",
    // "January", "April" and an empty month all give calendar years.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        setFiscalMonth(c.month);
        clock_.set(c.now);
        frmReport& w = open();
        EXPECT_EQ(w.cmbFinYear->itemText(0), c.first);
        EXPECT_EQ(w.cmbFinYear->currentText(), c.last);
        // The year that holds today is the last entry and the one selected.
        EXPECT_EQ(w.cmbFinYear->currentIndex(), w.cmbFinYear->count() - 1);
        EXPECT_EQ(period(), c.period);
        EXPECT_EQ(w.cmbMonth->itemText(0), c.firstMonth);
        // The month's number is kept as the entry's data, so the check holds wherever the list
        // starts: August is the second entry after Jul but the eighth after Jan.
        EXPECT_EQ(w.cmbMonth->currentData().toInt(), c.now.date().month());
        EXPECT_EQ(w.cmbYear->currentText(), QString::number(c.now.date().year()));
        // The window has not been shown, so isVisible would be false for every control.
        // isVisibleTo tells whether the control would appear along with the window.
        EXPECT_TRUE(w.chkTrading->isVisibleTo(&w));
    }
}

// The window shows its picture, and its information panel the icon beside
// the disclaimer.
TEST_F(ReportWindow, ThePictureTheIconAndTheDisclaimerShow) {
    frmReport& w = open();
    EXPECT_EQ(w.lblInfo->text(),
              "Neither Orvane Software nor Dravenor is liable for indirect, special or "
              "consequential damages, or for lost use, data or profits, arising from the use of "
              "the software.");
    // The assertion stops the test before a null picture is dereferenced.
    ASSERT_NE(w.Picture1, nullptr);
    EXPECT_EQ(w.Picture1->geometry(), twipsRect(5490, 930, 1455, 1560));
    EXPECT_FALSE(w.Picture1->pixmap().isNull());
    const QRect iconPlace = twipsRect(120, 330, 480, 480);
    const QList<QLabel*> labels = w.panInfo->findChildren<QLabel*>();
    // The icon's label is found by its place and by having a picture, and exactly one label in the
    // panel may match.
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [&](const QLabel* label) {
                                return label->geometry() == iconPlace && !label->pixmap().isNull();
                            }),
              1);
}

TEST_F(ReportWindow, PeriodOptionsSetTheDates) {
    setFiscalMonth("July");
    frmReport& w = open();
    EXPECT_EQ(items(w.cmbFinYear), QStringList({"2023/2024", "2024/2025"})); // no bill after 1999
    EXPECT_EQ(w.cmbYear->itemText(0), "2023");
    w.cmbFinYear->setCurrentIndex(0);
    w.cmbFinYear_Click();
    EXPECT_EQ(period(), "01/07/2023 to 30/06/2024");

    w.OPT_Period_Click(PeriodOption::Month);
    EXPECT_TRUE(w.cmbMonth->isVisibleTo(&w));
    EXPECT_FALSE(w.cmbFinYear->isVisibleTo(&w));
    w.cmbMonth->setCurrentIndex(w.cmbMonth->findText("Feb"));
    w.cmbYear->setCurrentText("2024");
    // The period is worked out again once both lists are set. February 2024 ends on the 29th, so
    // the leap year is covered too.
    w.GetPeriod();
    EXPECT_EQ(period(), "01/02/2024 to 29/02/2024");

    struct Case {
        PeriodOption option;
        const char* expected;
    } cases[] = {
        {PeriodOption::Today, "15/08/2024 to 15/08/2024"},
        {PeriodOption::OneYear, "15/08/2023 to 15/08/2024"},
        {PeriodOption::TwoYears, "15/08/2022 to 15/08/2024"},
        {PeriodOption::SixMonths, "15/02/2024 to 15/08/2024"},
        {PeriodOption::All, "01/07/1994 to 15/08/2024"},
    };
    // These periods all end today, and the date boxes stay locked while one of them is chosen.
    for (const Case& c : cases) {
        w.OPT_Period_Click(c.option);
        EXPECT_EQ(period(), c.expected) << static_cast<int>(c.option);
        EXPECT_FALSE(w.txtFrom->isEnabled());
    }
    w.OPT_Period_Click(PeriodOption::User);
    // User keeps the dates already in the boxes and unlocks them. They come from the last case
    // above, so All has to stay last there.
    EXPECT_EQ(period(), "01/07/1994 to 15/08/2024");
    EXPECT_TRUE(w.txtFrom->isEnabled());
    EXPECT_FALSE(w.cmbMonth->isEnabled());

    // The double clicks below are sent as mouse events and not as handler calls, so the window is
    // shown first.
    w.show();
    QTest::mouseDClick(w.OPT_Period[PeriodOption::All], Qt::LeftButton);
    // A double click on All moves the start back from 01/07/1994 to 01/01/1900.
    EXPECT_EQ(period(), "01/01/1900 to 15/08/2024");
    w.OPT_Period_Click(PeriodOption::User);
    w.txtTo->setText("01/01/2000");
    QTest::mouseDClick(w.txtTo, Qt::LeftButton);
    // A double click on the end date replaces what was typed with today.
    EXPECT_EQ(w.txtTo->text(), "15/08/2024");
}

TEST_F(ReportWindow, TheReportButtonPassesEachReportItsPeriod) {
    addBill({{"AP-Account", "Rent"}, {"Date", vb::DateSerial(2024, 3, 10)}});
    addBill({{"AP-Account", "Phone"}, {"Date", vb::DateSerial(2024, 3, 11)}});
    // The finalised invoices' accounts follow the bills', each once.
    for (const auto& [account, finalised, hidden] : {std::tuple{"Sales", true, false},
                                                     {"Rent", true, false},
                                                     {"Orders", false, false},
                                                     {"Hidden", true, true}})
        addRow(AccountsDBPath, "tblInvoiceDetails",
               {{"AP-Account", account}, {"InvoiceStatus", finalised}, {"Invisible", hidden}});
    setFiscalMonth("July");
    frmReport& w = open();
    w.optReport_Click(frmReport::Expenses);
    // User is chosen before the dates are typed, because the other options write their own dates
    // into the boxes.
    w.OPT_Period_Click(PeriodOption::User);
    w.txtFrom->setText("01/03/2025");
    w.txtTo->setText("31/03/2025");
    w.cmd_OK_Click();
    w.optReport_Click(frmReport::Income);
    // The lists still stand on August 2024 from loading, which gives 01/08/2024 to 31/08/2024 with
    // the month's name as caption.
    w.OPT_Period_Click(PeriodOption::Month);
    w.cmd_OK_Click();
    w.OPT_Period_Click(PeriodOption::FinancialYear);
    w.cmd_OK_Click();
    w.OPT_Period_Click(PeriodOption::Today);
    w.cmd_OK_Click();
    // The period is not chosen again from here on, so Today carries over to the deductions, profit
    // and loss and ledger reports.
    w.optReport_Click(frmReport::Deductions);
    w.cmd_OK_Click();
    w.optReport_Click(frmReport::ProfitAndLoss);
    // One check box serves two reports: it reads "Trading" for profit and loss and "All" for the
    // general ledger.
    EXPECT_EQ(w.chkTrading->text(), "Trading");
    w.chkTrading->setChecked(true);
    w.cmd_OK_Click();
    w.chkTrading->setChecked(false);
    w.cmd_OK_Click();
    w.optReport_Click(frmReport::GeneralLedger);
    EXPECT_EQ(w.chkTrading->text(), "All");
    EXPECT_TRUE(w.fraGeneralLedger->isVisibleTo(&w));
    // Phone comes from a bill alone, Sales from an invoice alone and Rent from both. Orders is not
    // finalised and Hidden is invisible, so neither is listed.
    EXPECT_EQ(items(w.cboAccount), QStringList({"Phone", "Rent", "Sales"}));
    // Blanks alone count as no account, so with All unticked the button prompts and records no
    // call. Once All is ticked, an empty account is accepted.
    w.cboAccount->setEditText("   ");
    w.cmd_OK_Click();
    EXPECT_EQ(prompts(), "Please select a General Ledger Account to Tick the All option");
    w.chkTrading->setChecked(true);
    w.cboAccount->setEditText({});
    w.cmd_OK_Click();
    w.chkTrading->setChecked(false);
    // The trailing space reaches the report as typed.
    w.cboAccount->setEditText("Rent ");
    w.cmd_OK_Click();

    // Ten presses of the button give nine lines, since the one without an account only prompted.
    // The first number is -1 for expenses and 0 for income.
    EXPECT_EQ(calls, QStringList({
                         "incomeExpense -1 01/03/2025 31/03/2025 [01/03/2025 to 31/03/2025]",
                         "incomeExpense 0 01/08/2024 31/08/2024 [Aug]",
                         "incomeExpense 0 01/07/2024 30/06/2025 [2024]",
                         "incomeExpense 0 15/08/2024 15/08/2024 [15/08/2024 - 15/08/2024]",
                         "deductions 15/08/2024 15/08/2024 [15/08/2024 - 15/08/2024]",
                         "profitAndLoss 15/08/2024 15/08/2024 true Profit and Loss Report",
                         "profitAndLoss 15/08/2024 15/08/2024 false Profit and Loss Report",
                         "generalLedger [] 15/08/2024 15/08/2024 true {Phone,Rent,Sales}",
                         "generalLedger [Rent ] 15/08/2024 15/08/2024 false {Phone,Rent,Sales}",
                     }));
}

TEST_F(ReportWindow, ABoxWithoutADateRunsNoReport) {
    frmReport& w = open();
    // Each of the four reports has to refuse the text by itself, which gives four prompts and no
    // recorded call.
    for (frmReport::Report report : {frmReport::Expenses, frmReport::Income, frmReport::Deductions,
                                     frmReport::ProfitAndLoss}) {
        w.optReport_Click(report);
        w.OPT_Period_Click(PeriodOption::User);
        w.txtFrom->setText("soon");
        w.cmd_OK_Click();
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(prompts(), "You need to enter two Dates|You need to enter two Dates|"
                         "You need to enter two Dates|You need to enter two Dates");
    // The refused text stays in the box for the user to correct.
    EXPECT_EQ(w.txtFrom->text(), "soon");
}

TEST_F(ReportWindow, TheFiscalYearStartAsksForAMissingMonth) {
    setFiscalMonth("JULY");
    // Letter case does not matter here, and 15 March 2025 falls in the year that began on 1 July
    // 2024.
    EXPECT_EQ(GetFiscalYearStart("15/03/2025"), "01-07-2024");
    setFiscalMonth("");
    // The answer is queued before the call that asks. Answering No leaves the start date empty.
    dialogs_.answer(vbNo);
    EXPECT_EQ(GetFiscalYearStart("15/03/2025"), "");
    EXPECT_EQ(prompts(), "Fiscal Year Start Month is NOT entered in the Setup details!\r\n"
                         "Do you wish to enter in now?");
}

TEST_F(ReportWindow, ADatabaseThatCannotBeOpenedGivesOneMessage) {
    // The path is changed before the window opens, so loading itself meets the missing file. It
    // must give one message in all and still fill the year list with calendar years.
    AccountsDBPath = folder_.file("MISSING.MDB");
    frmReport& w = open();
    EXPECT_EQ(dialogs_.messages.size(), 1u) << prompts().toStdString();
    EXPECT_EQ(items(w.cmbFinYear), QStringList({"2023", "2024"}));
}

} // namespace
