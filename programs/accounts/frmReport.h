#pragma once

#include "programs/accounts/ReportPeriods.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>

class DateBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

// The report window: one of five reports over a period (the fiscal or
// calendar year, a month, a span back from today, all) runs into the preview.
class frmReport : public QDialog {
    Q_OBJECT
public:
    // The report routines the OK button calls, so a test can record the calls.
    struct Builders {
        std::function<void(short kind, const QString& from, const QString& to,
                           const QString& caption)>
            incomeExpense;
        std::function<void(const QString& from, const QString& to, bool trading,
                           const QString& title)>
            profitAndLoss;
        std::function<void(const QString& from, const QString& to, const QString& caption)>
            deductions;
        std::function<void(const QString& account, const QString& from, const QString& to, bool all,
                           const QStringList& accounts)>
            generalLedger;
    };
    static Builders DefaultBuilders();

    enum Report { Expenses, Income, ProfitAndLoss, Deductions, GeneralLedger };

    explicit frmReport(QWidget* parent = nullptr);

    void Form_Load();
    void GetPeriod();
    void FillLedgerAccounts();
    void OPT_Period_Click(PeriodOption option);
    void OPT_Period_DblClick(PeriodOption option);
    void optReport_Click(Report report);
    void cmbFinYear_Click();
    void txtTo_DblClick();
    void cmd_OK_Click();

    Builders builders = DefaultBuilders();

    std::array<QRadioButton*, 5> optReport{};
    std::map<PeriodOption, QRadioButton*> OPT_Period;
    QComboBox* cmbFinYear = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    DateBox* txtFrom = nullptr;
    DateBox* txtTo = nullptr;
    QGroupBox* fraGeneralLedger = nullptr;
    QComboBox* cboAccount = nullptr;
    QCheckBox* chkTrading = nullptr;
    QToolButton* cmd_OK = nullptr;
    QLabel* Picture1 = nullptr;
    QFrame* panInfo = nullptr;
    QLabel* lblInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void showPeriod(const Period& period);
    PeriodOption selectedPeriod() const;
    Report selectedReport() const;
    QString periodCaption() const;
    QStringList ledgerAccounts() const;
    bool julyMode_ = false;
};

// Shows the one report window: modeless from the launcher, modal from the
// record windows; while it is open it comes forward instead.
void ShowReportSelection(QWidget* parent, bool modal);
