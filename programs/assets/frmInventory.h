#pragma once

#include "shared/template/CatalogueWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class DataControl;
class DateBox;
class FieldRules;
class NumberBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The assets program's main window: one item of INVENTORY at a time bound to
// dtaInventoryData over four pages, its picture over the item tree, the
// search box under it, the record buttons along the bottom. Closing it ends
// the program.
class frmInventory : public QMainWindow, public CatalogueWindowControls {
    Q_OBJECT
public:
    explicit frmInventory(QWidget* parent = nullptr);
    ~frmInventory() override;

    // record (frmInventoryRecord.cpp)
    void Form_Load();
    void AddNewRecord();
    void AllowInput();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void FormatAmounts();
    void txtWarrantyPeriod_Change();
    void chkInsured_Click();
    // The ID of the item on view; 0 when none.
    int currentId() const;
    bool FindItem(int id);

    // the warranty's event in the main database (frmInventoryEvents.cpp)
    void cmdTransfer_Click();

    // tree and search (frmInventoryTree.cpp)
    void GetCategories();
    void cmdAll_Click();
    void cmdCategory_Click();
    void cmdRefresh_Click();

    // page and list (frmInventoryView.cpp)
    void cmdView_Click();
    void PrintInventory();

    // layout, colours, picture, menus (frmInventoryLayout.cpp)
    void Form_Resize();
    void ShowPic();
    void GetColours();
    void cmdColor_Click();
    void ShowInfo(int index);
    void GetFilePath();
    void mnuCalculator_Click();
    void mnuCalendar_Click();
    void cmdInfo_Click();
    void mnuSetup_Click();
    QWidget* setupWindow() const { return setup_; }

    double DesignHeight = 0; // the inner height at load

    DataControl* dtaInventoryData = nullptr;

    QLabel* lblItem = nullptr;
    QComboBox* cboItem = nullptr;
    QWidget* picPurchase = nullptr;
    QWidget* picDisposal = nullptr;

    // Details
    QLineEdit* txtMake = nullptr;
    QLineEdit* txtModel = nullptr;
    QLineEdit* txtSerialNum = nullptr;
    QPlainTextEdit* txtLocation = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* chkInsured = nullptr;
    QGroupBox* fraInsurance = nullptr;
    QPlainTextEdit* txtInsuredWith = nullptr;
    QLineEdit* txtPolicyNum = nullptr;
    QLineEdit* txtInsuredAmt = nullptr;
    QLineEdit* txtExpiryDate = nullptr;
    // Purchase
    DateBox* txtDatePurchased = nullptr;
    QPlainTextEdit* txtPurchasedFrom = nullptr;
    QLineEdit* txtReceiptNumber = nullptr;
    QLineEdit* txtPaymentMethod = nullptr;
    NumberBox* txtCost = nullptr;
    NumberBox* txtGST = nullptr;
    NumberBox* txtOtherTax = nullptr;
    // Disposal
    DateBox* txtDateDisposed = nullptr;
    QPlainTextEdit* txtDisposedTo = nullptr;
    NumberBox* txtDisposalCost = nullptr;
    // Other
    NumberBox* txtWarrantyPeriod = nullptr;
    DateBox* txtWarrantyExpiryDate = nullptr;
    QToolButton* cmdTransfer = nullptr;
    QPlainTextEdit* txtOnLoan = nullptr;
    QPlainTextEdit* txtNotes = nullptr;

    QToolButton* cmdRefresh = nullptr;
    QToolButton* cmdPrint = nullptr;

    // The window's design: what its arrangement reads.
    static const CatalogueDesign& Design();
    // The window's arrangement for an inner size (twips): the shared
    // column's, then the item box's width and the tab strip's final top.
    struct Arrangement {
        CatalogueArrangement shared;
        double itemWidth = 0;
        double tabStripTop = 0;
    };
    static Arrangement Arrange(double W, double H, double tabBottom, double lblIDWidth);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildHead(QWidget* inner);
    void buildDetails();
    void buildPurchase();
    void buildDisposal();
    void buildOther();
    void buildColumn(QWidget* inner);
    void buildButtons(QWidget* inner);
    void buildMenus();
    void wireFieldRules();
    // The boxes that follow the window's size on their pages, and the item box.
    void placeOwnControls(const Arrangement& a);
    void dtaInventoryData_Reposition();
    bool hasItems() const;
    std::vector<QWidget*> panels() const;
    std::vector<QWidget*> inputBoxes() const;
    std::vector<QWidget*> recordButtons() const;

    FieldRules* rules_ = nullptr;
    QPointer<QWidget> setup_;
    QString detailsPicture_; // the details page's picture file; empty: none
};
