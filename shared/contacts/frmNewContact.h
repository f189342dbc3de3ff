#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds one contact to the contacts database with its names only: a person
// (salutation, gender, last, first and middle names) or a business (company,
// business number, contact person, manager and assistant). The sort, full
// and file-as names are composed on save.
class frmNewContact : public QDialog {
    Q_OBJECT
public:
    // upperCase: the names go to capitals (ContactsUpperCase), else to
    // proper case.
    explicit frmNewContact(bool upperCase = false, QWidget* parent = nullptr);
    ~frmNewContact() override;

    void Form_Load();
    // Shows the business fields with the company and last name preset, as a
    // program does that offers to add a name it did not find.
    void presetBusiness(const QString& companyName);
    void chkPrivate_Click();
    void UpdateRecord();
    // False when the contact could not be stored (the user was told).
    bool cmdSave_Click();
    bool isSaved() const { return saved_; }

    QGroupBox* fraPrivate = nullptr;
    QGroupBox* fraBusiness = nullptr;
    QComboBox* cboSalutation = nullptr;
    QComboBox* cboGender = nullptr;
    QLineEdit* txtSurname = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QLineEdit* txtCompanyName = nullptr;
    QLineEdit* txtABN = nullptr;
    QLineEdit* txtContact = nullptr;
    QLineEdit* txtManager = nullptr;
    QLineEdit* txtAssistantName = nullptr;
    QCheckBox* chkPrivate = nullptr;
    QLineEdit* txtFullName = nullptr;
    QLabel* lblSortname = nullptr;
    QLabel* lblFileAs = nullptr;
    QPushButton* cmdSave = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool addContactRow();

    bool upperCase_ = false;
    // True after loading and after a save; a key typed in a field clears it.
    bool saved_ = true;
    // Whether this window has added a row since the last edit, so a second
    // Save of the same contact adds nothing.
    bool stored_ = false;
};
