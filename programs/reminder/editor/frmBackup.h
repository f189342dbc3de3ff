#pragma once

// The file-backup reminders window: one row of the main database's
// FILEBACKUP table per file to back up, with its file date, last backup
// date, interval, backup program and copy target; the overdue day count in
// red; stamping today's date on one or every overdue row; starting the
// backup program and copying the file.

#include <QDialog>

#include <array>

class DataControl;
class DataNavigator;
class DateBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

class frmBackup : public QDialog {
    Q_OBJECT
public:
    // The window's Load: the rows by file name, the first one shown.
    explicit frmBackup(QWidget* parent = nullptr);

    void AddNewRecord();
    void AllowInput();
    void GetFilePath();
    void GetSoftwarePath();
    // The day count and its colour for the row on view.
    void GetVariation();
    void FillSoftwareList();
    bool isOverdueShown() const;

    void cmdUpdate_Click();
    void cmdUpdateAll_Click();
    void cmdDelete_Click();
    void cmdRun_Click();
    void cmdFileCopy_Click();
    void SetCopyTarget();
    void Drive1_Change();

    DataControl* dtaBackupData;
    DataNavigator* dtaBackupNavigator;
    std::array<QPushButton*, 2> panPath{};
    QLineEdit* txtFilename;
    DateBox* txtFileDate;
    DateBox* txtBackupDate;
    QPushButton* cmdUpdateAll;
    QComboBox* cboDays;
    QLabel* lblVariation;
    QComboBox* cboSoftware;
    QToolButton* cmdRun;
    QPushButton* panCopy;
    QLineEdit* txtFileCopy;
    QToolButton* cmdFileCopy;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QFileSystemModel* Dir1Model;
    QToolButton* cmdInfo;
    QToolButton* cmdDelete;
    QToolButton* cmdUpdate;
    QToolButton* cmdNew;
    QLabel* lblIDNum;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void stampToday();
    bool programExists() const;
    QString FileNamePart() const;
};
