#pragma once

// The table editor ("Database Edit Utility"): one table of the accounts
// database in an editable grid. It opens on the chart of accounts; a double
// click on its picture lists every table of the file.

#include "platform/dao/Database.h"
#include "platform/forms/DataControl.h"

#include <QDialog>
#include <QStringList>

#include <array>

class DataGrid;
class VbError;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class frmAdminEdit final : public QDialog {
    Q_OBJECT
public:
    // accountsPath: the accounts database the window edits.
    explicit frmAdminEdit(const QString& accountsPath, QWidget* parent = nullptr);
    ~frmAdminEdit() override;

    // Lists the tables (only "Accounts" until every table is asked for) and
    // shows the first.
    void GetTables();

    void cboTables_Click();
    void Image1_DblClick();
    void grdEdit_HeadClick(int column);
    void grdEdit_BeforeDelete(bool& cancel);
    void optSelect_Click(int index);
    void cmdRefresh_Click();

    QComboBox* cboTables;
    QLabel* Image1;
    std::array<QRadioButton*, 3> optSelect{};
    DataGrid* grdEdit;
    QFrame* panInfo1;
    QLabel* Image2;
    QLabel* SSPanel2;
    QFrame* panInfo;
    DataControl dtaEdit;
    QPushButton* cmdRefresh;
    QPushButton* cmdExit;

    // The listed tables and the file each lies in.
    QStringList TableNames;
    QStringList TablePaths;
    QString ChosenTable;
    bool AllTables = false;
    bool SortDescending = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpColumns();
    // The chart of accounts: "ID #" 1000 twips, the type 3000, the name the rest.
    void sizeAccountColumns();
    void showError(const VbError& error);

    QString accountsPath_;
    dao::Database database_;
};
