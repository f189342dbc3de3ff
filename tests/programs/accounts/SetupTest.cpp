#include "tests/programs/accounts/AccountsFixture.h"

#include "programs/accounts/frmVelmoAccountsSetup.h"
#include "shared/dialogs/BusinessDetailsPane.h"
#include "tests/support/RefusedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

class AccountsSetup : public AccountsFixture {
protected:
    AccountsSetup() {
        createDatabases();
        addRow(AccountsDBPath, "Setup",
               {{"TAXNAME1", "GST"},
                {"GST", true},
                {"GSTDefault", 10.0},
                {"PST", false},
                {"ProvDefault", 0.0},
                {"FiscalMonth", "July"}});
    }
    frmVelmoAccountsSetup& open() {
        window_ = std::make_unique<frmVelmoAccountsSetup>();
        window_->Form_Load();
        window_->show();
        return *window_;
    }
    dao::Value row(const char* field) {
        return value(AccountsDBPath, QStringLiteral("SELECT [%1] FROM [Setup]").arg(field));
    }
    QString key(const char* name) {
        return ReadIniValue(SettingsFilePath, "Settings", name, "<none>");
    }

    std::unique_ptr<frmVelmoAccountsSetup> window_;
};

TEST_F(AccountsSetup, WithoutTaxKeysTheRowShowsAndClosingWritesBoth) {
    frmVelmoAccountsSetup& w = open();
    EXPECT_TRUE(w.pane->chkGST->isChecked());
    EXPECT_EQ(w.pane->txtGST->text(), "10");
    EXPECT_FALSE(w.pane->chkPST->isChecked());
    EXPECT_TRUE(w.pane->txtOtherTaxName->isHidden());
    EXPECT_EQ(w.pane->cboFiscalMonth->currentText(), "July");
    EXPECT_EQ(w.pane->cboStartPercent->currentText(), "60 (default)");
    w.close();
    EXPECT_EQ(key("GST"), "1");
    EXPECT_EQ(key("GSTRATE"), "10");
    EXPECT_EQ(key("PST"), "0");
    EXPECT_EQ(row("OtherStartPercent").toLong(), 60);
}

TEST_F(AccountsSetup, ARefusedSettingsWriteIsToldAndKeepsTheWindowOpen) {
    frmVelmoAccountsSetup& w = open();
    w.pane->txtGST->setText("12");
    ExpectRefusedSettingsKeepTheWindowOpen(w, dialogs_, SettingsFilePath,
                                           [&] { EXPECT_EQ(w.pane->txtGST->text(), "12"); });
    EXPECT_EQ(key("GSTRATE"), "<none>");
}

TEST_F(AccountsSetup, TheSettingsFileDecidesTheTaxesOverTheRow) {
    WriteSetting("GST", "0");
    WriteSetting("PSTRATE", "7.5");
    frmVelmoAccountsSetup& w = open();
    EXPECT_FALSE(w.pane->chkGST->isChecked());
    EXPECT_TRUE(w.pane->txtGST->isHidden());
    EXPECT_EQ(w.pane->txtPST->text(), "7.5");
    w.close();
    EXPECT_FALSE(row("GST").toBool());
    EXPECT_EQ(row("GSTDefault").toDouble(), 10); // hidden, kept
    EXPECT_EQ(row("ProvDefault").toDouble(), 7.5);
}

TEST_F(AccountsSetup, TheStartPercentIsStoredAsItsNumberAndPercentsTakeNumbersOnly) {
    for (const auto& [chosen, stored] : {std::pair{"40", 40}, {"60 (default)", 60}, {"70", 70}}) {
        frmVelmoAccountsSetup& w = open();
        w.pane->cboStartPercent->setCurrentText(chosen);
        w.close();
        EXPECT_EQ(row("OtherStartPercent").toLong(), stored) << chosen;
    }
    frmVelmoAccountsSetup& w = open();
    w.pane->txtGST->clear();
    QTest::keyClicks(w.pane->txtGST, "1x2.5%");
    EXPECT_EQ(w.pane->txtGST->text(), "12.5");
}

} // namespace
