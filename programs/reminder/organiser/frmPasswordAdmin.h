#pragma once

// The log-in window of the password store and the journal: a user name and
// a password, checked against the main database's Users table. An accepted
// log-in sets LoginAccepted and CurrentUserName; a refused one says so; one
// through the older password code asks for the password to be set first. From
// here a user is added, or a user's password and hint changed, in
// frmPasswordUpdate.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPasswordAdmin : public QDialog {
    Q_OBJECT
public:
    explicit frmPasswordAdmin(QWidget* parent = nullptr);

    // Refills the name list from Users, first dropping the rows without a
    // name; errors leave the list as far as it got.
    void FillUserNameList();
    // Checks the typed name and password, sets LoginAccepted and
    // CurrentUserName and closes. A main database that cannot be read shows
    // the engine's message and keeps the window open.
    void ValidatePassword();

    void cmdOK_Click();
    void cmdChange_Click();

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cboUsername;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint(const QString& name);
    bool passwordSetAgain(const QString& name);
    // The change window for the user; an existing user's current password
    // is the one typed here.
    void openChangeWindow(const QString& name, bool exists);
};
