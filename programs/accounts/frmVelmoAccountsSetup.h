#pragma once

#include <QDialog>

class BusinessDetailsPane;
class DataControl;
class QToolButton;

// The accounts Setup row: trading details, the two taxes (their switches and
// rates kept in the settings file too), the fiscal month and the invoice
// layout. What is on screen is saved when the window closes.
class frmVelmoAccountsSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmVelmoAccountsSetup(QWidget* parent = nullptr);
    ~frmVelmoAccountsSetup() override;

    void Form_Load();
    void LoadSetupInfo();
    // False when the row could not be written (the user was told).
    bool SaveSetupInfo();

    DataControl* dtaSetup = nullptr;
    BusinessDetailsPane* pane = nullptr;
    QToolButton* cmdInfo = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showStartPercent();
};
