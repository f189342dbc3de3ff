#pragma once

// The password store's editor: the logged-in user's entries of the
// protected file's PASSWORDS table (organisation, web site, user name,
// password, number and a note), one at a time on the navigator. Entries of
// other users are neither shown nor found. The password shows as "*" unless
// its Show button is held.

#include <QDialog>

#include <cstdint>
#include <optional>

class DataControl;
class DataNavigator;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmPasswords : public QDialog {
    Q_OBJECT
public:
    // The window's load: the protected file (made through the schema code
    // when missing, stray entries of the main database moved in) on the
    // user's entries. Loaded stays false when the file could not be made or
    // opened; the user has been told and the window is not to be shown.
    explicit frmPasswords(QWidget* parent = nullptr);
    bool Loaded = false;

    // Adds a blank entry of the current user, saved at once, and shows it.
    void AddNewRecord();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdWeb_Click();
    void cmdInfo_Click();

    QLabel* lblIDNum;
    QLineEdit* txtOrganisation;
    QLineEdit* txtWebsite;
    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
    QLineEdit* txtRegoNum;
    QPlainTextEdit* txtOther;
    QPushButton* cmdShow;
    QToolButton* cmdWeb;
    QToolButton* cmdInfo;
    QToolButton* cmdUpdate;
    QToolButton* cmdNew;
    QToolButton* cmdDelete;
    DataControl* dtaPasswordData;
    DataNavigator* dtaPasswordDataNavigator;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Form_Load();
    void setButtons();
};

// The record toolbar's New (no id) and the opening of the selected entry:
// the window on a new entry or on the entry with that ID, shown modally; the
// caller refills its list afterwards. Nothing opens when the file could not.
void OpenPasswordsWindow(QWidget* parent, std::optional<std::int64_t> id);
