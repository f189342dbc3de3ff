#pragma once

#include "platform/vb/WholeFile.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

// What the program that opens the administration window tells it.
struct AdminHost {
    QString productName;               // "Velmo Contacts"
    QString majorVersion;              // "2005"
    QString* birthdayFormat = nullptr; // the program's copy of BirthdayFormat
    bool outlookIsMailClient = false;  // the setting EmailClient is "Outlook"
};

// The administration window: the suite's maintenance tools over every
// database. A fixed tool window; while a tool runs its buttons are disabled
// and the window cannot be closed.
class frmAdmin : public QDialog {
    Q_OBJECT
public:
    explicit frmAdmin(const AdminHost& host, QWidget* parent = nullptr);

    void Form_Load();
    void LoadAdminSettings();
    // Nothing when the settings file took the window's choice, else why not.
    std::optional<FileWriteFailure> SaveAdminSettings();
    void ChangePicturePaths();
    bool toolRunning() const { return toolRunning_; }

    QFrame* panInfo1;
    QLabel* lblInfo;
    QLabel* Label12;
    QLabel* lblTune;
    std::array<QLabel*, 4> lblTitle{};
    QCheckBox* chkUpper;
    QPushButton* cmdUpper;
    QPushButton* cmdLower;
    QPushButton* cmdRemoveDuplicates;
    QPushButton* cmdContactsAdmin;
    QPushButton* cmdAutoChange;
    QPushButton* cmdDeleteCategory;
    QPushButton* cmdCreateNew;
    QPushButton* cmdSaveToOutlook;
    QPushButton* cmdUpdate;
    QPushButton* cmdPictureMatch;
    QPushButton* cmdBirthdays;
    QComboBox* cboBirthdayformat;
    QComboBox* cboCategory;
    QComboBox* cboFeature;
    QPushButton* cmdErrors;
    QPushButton* cmdInfo;
    QPushButton* cmdAdmin;
    QPushButton* cmdHelp;
    QFrame* panInfo2;
    QLabel* panInfo;
    QFrame* panImport;
    QLineEdit* txtImport;
    QPushButton* cmdImport;

    // The path panel.
    QFrame* panDatapath;
    QLineEdit* txtOldPath;
    QLineEdit* txtNewPath;
    std::array<QRadioButton*, 2> optPath{};
    QComboBox* Drive1;
    QTreeView* Dir1;
    QPushButton* cmdApply;
    QPushButton* cmdCloseCal;

public Q_SLOTS:
    void chkUpper_MouseUp();
    void cmdUpper_Click();
    void cmdLower_Click();
    void cboCategory_Click();
    void cmdDeleteCategory_Click();
    void cboFeature_Click();
    void cmdCreateNew_Click();
    void cmdErrors_Click();
    void cmdInfo_Click();
    void cmdHelp_Click();
    void txtImport_DblClick();
    void cmdImport_Click();
    void cmdAutoChange_Click();
    void cmdCloseCal_Click();
    void cmdApply_Click();
    void Dir1_MouseUp();
    void Drive1_Change();
    void cmdPictureMatch_Click();
    void cmdUpdate_Click();
    void cmdRemoveDuplicates_Click();
    void cmdContactsAdmin_Click();
    void cmdBirthdays_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildPathPanel();
    void buildImportPanel();
    void fillCategories();
    // Runs a tool with the tool buttons disabled and closing refused.
    template <class Tool> void runTool(Tool&& tool);
    void setToolsEnabled(bool enabled);

    AdminHost host_;
    QFileSystemModel* folders_ = nullptr;
    bool toolRunning_ = false;
};

// Opens the administration window over parent. Modal (the hub): returns when
// it closes. Modeless (the contacts program): shown beside the main window;
// asked again while open, it only comes forward.
void ShowAdministration(QWidget* parent, const AdminHost& host, bool modal);
