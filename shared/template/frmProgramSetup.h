#pragma once

// The setup window of the record programs: the settings the suite shares
// (date display, number format, e-mail client, sound) and the program's own
// (its start screen, the path of its database where it has one). It fills
// itself when it loads and saves every setting when it closes: closing is
// saving. A program opens it modeless from its Setup menu:
//
//     auto* setup = new frmProgramSetup(QStringLiteral("O"), mainWindow);
//     connect(setup, &frmProgramSetup::restartRequested, mainWindow, &QWidget::close);
//     setup->Form_Load();
//     setup->show();
//
// The window deletes itself when closed. A changed database path emits
// restartRequested after its message, and the program ends by its main
// window's ordinary close.

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct RecordProgram;
struct SetupRow;

// Two paths name the same file, however spelt (links, "."); letter case
// counts, as it does for the file system.
bool SameDatabaseFile(const QString& a, const QString& b);

class frmProgramSetup : public QDialog {
    Q_OBJECT
public:
    // The window of the program with that code ("O", "MV", "Q");
    // std::invalid_argument for a program without a setup row.
    explicit frmProgramSetup(const QString& code, QWidget* parent = nullptr);

    void Form_Load();
    void LoadSetupInfo();
    // False when the settings file refused the write and the user keeps the
    // window open.
    bool SaveSetupInfo();
    void cmdContactsDB_Click();
    void cmdDefaultGrid_Click();

    // Golf: reloads the score grid's layout after "Clear Grid Settings".
    std::function<void()> reloadGridLayout;

    QCheckBox* chkSound = nullptr;
    QCheckBox* chkSplash = nullptr;
    QComboBox* cboNumberFormat = nullptr;
    QComboBox* cboDateDisplay = nullptr;
    QComboBox* cboEmail = nullptr;
    QLineEdit* txtContactsDB = nullptr; // programs with a database box only
    QPushButton* cmdContactsDB = nullptr;
    QPushButton* cmdDefaultGrid = nullptr; // golf only

Q_SIGNALS:
    // The database path changed: the program must start again.
    void restartRequested();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // The path to store: an emptied box takes the default when that file
    // exists; a box naming no file keeps the running path and says so.
    QString checkedDatabasePath();

    const RecordProgram& program_;
    const SetupRow& row_;
    bool saved_ = false;
};
