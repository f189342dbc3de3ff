#pragma once

#include "platform/vb/WholeFile.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// Sets up and starts the printed address book: font, margins, lines per
// page and heading colours (kept in the settings the report reads), marking
// every contact for it, and the three ways of printing it.
class frmPrintAddressBook : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintAddressBook(QWidget* parent = nullptr);

    void Form_Load();
    void ShowHeadingExample();
    // Nothing when the settings file took the settings, else why not.
    std::optional<FileWriteFailure> SaveAddressBookSettings();
    void cmdContactsFont_Click();
    void cboPrint_Click();
    void cmdPrintContacts_Click();
    void cboAddressHeadingColor_Click();
    // The print buttons: each stores the settings first.
    void cmdStandardBook_Click();
    void cmdFormatBook_Click();
    void cmdPrintWithoutSettings_Click();

    QLabel* lblContactsFont = nullptr;
    QLabel* lblContactsSize = nullptr;
    QPushButton* cmdContactsFont = nullptr;
    QComboBox* cboLeftMargin = nullptr;
    QComboBox* cboTopMargin = nullptr;
    QComboBox* cboLinesPerPage = nullptr;
    QComboBox* cboAddressHeadingColor = nullptr;
    QComboBox* cboAddressHeadingFontColor = nullptr;
    QLabel* lblExample = nullptr;
    QComboBox* cboPrint = nullptr;
    QPushButton* cmdPrintContacts = nullptr;
    QPushButton* cmdStandardBook = nullptr;
    QPushButton* cmdFormatBook = nullptr;
    QPushButton* cmdPrintWithoutSettings = nullptr;
    QLabel* Label24 = nullptr;

    // The address book report (booklet, with settings); tests record the call.
    std::function<void(bool, bool)> printReport;

protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void buildWindow();
    void printBook(bool booklet, bool withSettings);

    QImage background_;
};
