#pragma once

// Adds a user, or changes a user's password and hint, over the log-in
// window. For an existing user the current password must be given; the
// third wrong one closes the window.

#include <QDialog>

class frmPasswordAdmin;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPasswordUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmPasswordUpdate(frmPasswordAdmin* login);

    void cmdOK_Click();
    void txtOldPassword_LostFocus();

    QLabel* lblUsername;
    QLineEdit* txtOldPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtConfirmPassword;
    QLineEdit* txtPasswordHint;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Wrong current passwords given so far.
    short AttemptCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkCurrentPassword(bool& right);
    void refuse(const QString& text, const QString& title, QLineEdit* focus);

    frmPasswordAdmin* login_;
    bool checking_ = false;
};
