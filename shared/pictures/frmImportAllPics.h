#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;
class PictureBox;

// Adds the checked JPEG and bitmap files of one folder to CurrentRecordID's
// album. The folder shown when the dialog closes is kept in "LastFolder".
class frmImportAllPics final : public QDialog {
    Q_OBJECT
public:
    explicit frmImportAllPics(QWidget* parent = nullptr);

    // The folder whose pictures are listed.
    QString folderPath() const { return folder_; }
    void setFolder(const QString& path);
    // Shows the current entry in the preview.
    void PreviewImportFile();

    QComboBox* drvList;
    QTreeView* dirList;
    QListWidget* lstfiles;
    QLabel* lblInfo;
    PictureBox* picImage;
    PictureBox* picHidden;
    QCheckBox* chkSelect;
    QLabel* lblImported;
    QPushButton* cmdApply;

public Q_SLOTS:
    void cmdApply_Click();
    void chkSelect_Click();
    void picImage_Click();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fullPath(int row) const;
    void showDriveOfFolder();

    QFileSystemModel* folders_;
    QString folder_;
};
