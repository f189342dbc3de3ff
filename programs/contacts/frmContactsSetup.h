#pragma once

#include <QDialog>
#include <QFont>

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The contacts program's settings: shown when it opens, all stored when it
// closes (closing is saving).
class frmContactsSetup : public QDialog {
    Q_OBJECT
public:
    // listGraphics: the main window's tree graphics in use.
    frmContactsSetup(bool listGraphics, QWidget* parent = nullptr);

    void Form_Load();
    void LoadSetupInfo();
    // False when the settings file refused the write and the user keeps the
    // window open.
    bool SaveSetupInfo();
    void ShowPic();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdRemovePic_Click();
    void picImage_Click();
    void cmdListFont_Click();
    void cmdContactsDB_Click();

    // What the main window takes over after the window closed.
    bool databasePathChanged() const { return pathChanged_; }
    bool listGraphics() const { return listGraphics_; }
    QFont listFont() const;

    QGroupBox* fraPicture = nullptr;
    PictureBox* picImage = nullptr;
    QLabel* lblNoImage = nullptr;
    QLabel* lblPictureFile = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdRemovePic = nullptr;
    QComboBox* cboDateDisplay = nullptr;
    QComboBox* cboNumberFormat = nullptr;
    QComboBox* cboEmail = nullptr;
    QCheckBox* chkOutlookPrompt = nullptr;
    QCheckBox* chkAutoEmails = nullptr;
    QCheckBox* chkSplash = nullptr;
    QCheckBox* chkListGraphics = nullptr;
    QPushButton* cmdListFont = nullptr;
    QLabel* lblListFontName = nullptr;
    QLineEdit* txtContactsDB = nullptr;
    QPushButton* cmdContactsDB = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void showListFont(const QString& name, double size, bool bold);
    void showStockPicture();
    // The empty picture box: 2500 twips square at its place in the frame.
    void resetPictureBox();
    // The path to store: a typed path naming no file is refused with a
    // message and the path in use stays.
    QString checkedDatabasePath();

    int DefaultPictureNumber = 0;
    bool listGraphics_ = false;
    bool pathChanged_ = false;
    double listFontSize_ = 9;
};
