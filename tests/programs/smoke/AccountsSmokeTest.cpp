#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/InvoiceHooks.h"
#include "programs/accounts/InvoiceRecords.h"
#include "programs/accounts/frmIncome.h"
#include "programs/accounts/frmInvoice.h"
#include "programs/accounts/frmReport.h"
#include "programs/accounts/frmVelmoExpenses.h"
#include "programs/accounts/frmVelmoExpensesStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

bool fitsTheSmallScreen(const QWidget& window) {
    return window.frameGeometry().width() <= 1366 && window.frameGeometry().height() <= 768;
}

// The accounts program started from a fresh program folder as a user starts
// it: its launcher, each window the launcher opens, and every menu item and
// button of the expenses window.
class AccountsSmoke : public ::testing::Test {
protected:
    // The suite's other files as the hub leaves them: the calendar reads the
    // main database, the vendor lists the contacts.
    AccountsSmoke() {
        SettingsFilePath = folder_.file("ZQM.ini");
        InstallPreviewWindow();
        for (SuiteFile file : {SuiteFile::Main, SuiteFile::Contacts})
            EXPECT_TRUE(CreateDatabase(
                SuiteDatabaseInstance(file),
                folder_.file(file == SuiteFile::Main ? "VELMO.MDB" : "CONTACTS.MDB")));
        InstallInvoicing();
    }

    TempProgramFolder folder_;
    RecordingLauncher launcher_;
};

TEST_F(AccountsSmoke, TheLauncherAndEveryCommandOfItsWindowsRunAndFit) {
    frmVelmoExpensesStart start;
    ASSERT_TRUE(start.Form_Load());
    ASSERT_TRUE(start.isVisible());
    EXPECT_EQ(start.size(), QSize(twipsToPixels(6105), twipsToPixels(4215)));
    QStringList problems;
    WindowWatchdog watchdog(&start, [&](QWidget& window) {
        // The shared calendar's captions are the hub's smoke test's to check.
        if (window.objectName() != QLatin1String("frmCalendar"))
            problems << CaptionsThatDoNotFit(window);
        // The preview takes the screen it is given, as the reports' own tests check.
        if (!fitsTheSmallScreen(window) && !window.inherits("frmPreview"))
            problems << window.objectName() + QStringLiteral(" does not fit 1366x768");
    });
    problems << CaptionsThatDoNotFit(start);
    int run = 0;
    for (QAbstractButton* button :
         {start.cmdExpenses, start.cmdInvoice, start.cmdIncome, start.cmdReports}) {
        button->click();
        EXPECT_TRUE(watchdog.settle()) << button->objectName().toStdString();
        ASSERT_TRUE(start.isVisible());
        ++run;
    }

    // The expenses and income windows driven on their own: their menus and buttons.
    const auto drive = [&](QWidget* window) {
        watchdog.leaveAlone(window);
        problems << CaptionsThatDoNotFit(*window);
        EXPECT_TRUE(fitsTheSmallScreen(*window)) << window->objectName().toStdString();
        std::vector<QAction*> items;
        collectMenuItems(window->findChild<QMenuBar*>()->actions(), items);
        for (QAction* item : items) {
            item->trigger();
            EXPECT_TRUE(watchdog.settle()) << item->text().toStdString();
            ++run;
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            button->click();
            EXPECT_TRUE(watchdog.settle()) << button->objectName().toStdString();
            ASSERT_TRUE(window->isVisible()) << button->objectName().toStdString();
            ++run;
        }
    };
    drive(ShowExpensesWindow());

    // The invoice window driven on its own, on a new order with a customer
    // and a total: its menus and every button.
    frmInvoice* invoice = ShowInvoiceForm();
    watchdog.leaveAlone(invoice);
    invoice->cmdNew->click();
    EXPECT_TRUE(watchdog.settle());
    invoice->COM_NAME->setEditText(QStringLiteral("ACME"));
    invoice->TXT_AccountNumber->setText(QStringLiteral("1"));
    invoice->txtLabourAmount->setText(QStringLiteral("10"));
    invoice->TotalInvoice();
    // Finalised, so the payment window opens too.
    ASSERT_TRUE(invoice->INVOICEDETAILS->UpdateRecord());
    SetInvoiceStatus(invoice->TXT_InvoiceNumber->text().toInt(), true);
    invoice->cmdInvoices->click();
    EXPECT_FALSE(invoice->cmdReceivePayment->isHidden());
    drive(invoice);
    drive(ShowIncomeWindow());

    // The report window: each report with each period, then its report button.
    ShowReportWindow(nullptr, false);
    auto* reports = qobject_cast<frmReport*>(QApplication::activeModalWidget());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmReport*>(window); found && found->isVisible())
            reports = found;
    ASSERT_TRUE(reports);
    watchdog.leaveAlone(reports);
    problems << CaptionsThatDoNotFit(*reports);
    for (QRadioButton* report : reports->optReport) {
        report->click();
        for (const auto& [option, button] : reports->OPT_Period) {
            button->click();
            reports->cmd_OK->click();
            EXPECT_TRUE(watchdog.settle()) << button->text().toStdString();
            ++run;
        }
        reports->chkTrading->click();
        reports->cmd_OK->click();
        EXPECT_TRUE(watchdog.settle()) << report->text().toStdString();
    }
    reports->close();
    EXPECT_GT(run, 40);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmInvoicePayment").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmCalendar").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    // The reports and the printed invoice reach the preview.
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmPreview").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(CloseAccountsWindows());
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(problems.join('\n').toStdString(), "");
}

// Lines typed into a new order are each kept.
TEST_F(AccountsSmoke, TheInvoiceGridKeepsNewLinesLeftByEnterTabOrAClick) {
    frmVelmoExpensesStart start;
    ASSERT_TRUE(start.Form_Load());
    frmInvoice* invoice = ShowInvoiceForm();
    invoice->cmdNew->click();
    invoice->COM_NAME->setEditText(QStringLiteral("ACME"));
    invoice->TXT_AccountNumber->setText(QStringLiteral("1"));
    ASSERT_TRUE(invoice->INVOICEDETAILS->UpdateRecord());
    // The panel out of the way: a watchdog closes every window but the one
    // typed into, and closing the panel ends the program.
    start.hide();
    QStringList typed = TypeNewRowsInEveryGrid(*invoice, nullptr);
    typed.sort();
    EXPECT_EQ(typed, QStringList({"INVOICEGRID"}));
    // The windows the panel opened go with the test.
    EXPECT_TRUE(CloseAccountsWindows());
}

} // namespace
