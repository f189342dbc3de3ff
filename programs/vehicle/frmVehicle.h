#pragma once

#include "platform/dao/Database.h"
#include "shared/template/RecordFinder.h"

#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AlbumPage;
class BoundLabel;
class DataControl;
class DataGrid;
class DataNavigator;
class DateBox;
class NumberBox;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;
class QToolButton;
class FlatTreeView;
class RichTextBox;
class RichTextToolbar;
struct ListLayout;
struct ListReport;
struct ScreenBox;
struct VehicleLayout;

// The vehicle program's main window: one vehicle at a time on six pages
// bound to dtaVehicleData, its picture over the tree of all vehicles, the
// search panel under the tree and a row of buttons along the bottom.
// Closing it ends the program.
class frmVehicle : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVehicle(QWidget* parent = nullptr);
    ~frmVehicle() override;

    // record: the load steps, the record-move chain, the input state, New,
    // Save and Delete.
    void Form_Load();
    void AllowInput();
    void AddNewRecord();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void Timer3_Timer();
    // The vehicle on view, 0 when none is.
    int currentId() const;

    // tree:
    // mode 4: by category; any other: alphabetically. Sets TreeMode.
    void FillVehicleTree(int mode);
    void cmdAll_Click();
    void cmdCategory_Click();
    void TreeView_NodeClick(int node);

    // display: the pages, the pictures, the search box, the category list
    // and the money boxes.
    void ShowInfo(int page);
    void ShowPic();
    void LoadOtherPics();
    void GetCategories();
    void FormatMoneyFields();
    void txtSearch_KeyUp(int keyCode);
    void txtNotes_MouseUp(Qt::MouseButton button);

    // fields: captions, colours and keys.
    void chkLeased_Click();
    void GetColours();
    void ApplyFormColours();

    // menus and the other buttons.
    void cmdColor_Click();
    void cmdInfo_Click();
    void cmdCancel_Click();
    void mnuAbout_Click();
    void mnuSetup_Click();
    void mnuCalendar_Click();
    void mnuCalculator_Click();

    // due dates: the four boxes beside the date boxes and their bills and
    // appointments in the main database.
    void chkDueDate_MouseUp(QCheckBox* box);
    // kind: "INSURANCE DUE", "REGISTRATION DUE", "PLATES DUE", "NEXT SERVICE
    // DUE" or "LEASE EXPIRY"; any case for the delete.
    void AddDueDateReminder(const QString& kind);
    void DeleteDueDateReminder(const QString& kind, const QString& dateText);
    void RefreshDueDateChecks();
    // "REGISTRATION DUE" under a day-first date order, else "PLATES DUE".
    static QString RegistrationKind();

    // grids: the service expenses and the log book.
    void grdExpenses_InitColumnProps();
    void grdLog_InitColumnProps();
    // Amounts read as typed ("1,234.50"), a non-number refused; the vehicle
    // on view and the total filled in.
    void grdExpenses_BeforeUpdate(bool& cancel);
    void grdLog_BeforeUpdate(bool& cancel);
    // Posts the written row to the accounts while the feature is on.
    void grdExpenses_AfterUpdate();

    // reports: the print panel, the log book and the expense report.
    void cmdPrint_Click();
    void cmdPrintBlank_Click();
    void ShowPrintOptions();
    void OPT_Period_Click(int index);
    // Writes the chosen period into txtFrom and txtTo in DateDisplay.
    void GetPeriod();
    // Both grids' pending rows are written first; a refused row, lines per
    // page outside 1 to 57 or (unless blank) a From or To that is no date
    // print nothing.
    void cmdPrintLog_Click();
    void PrintLogBook(bool blank, short pages, short linesPerPage, bool faceSheet);
    void PrintExpenseReport(short pages, short linesPerPage);
    bool BlankLogMode = false;

    // pictures: the vehicle's picture, its album, the slide show, the
    // thumbnails, the overview and the vehicle as a web page.
    // The album's slots and captions take input while the vehicle has an
    // album row; the row on view is drawn.
    void EnablePictures();
    void GetFilePath();
    // Nothing while the vehicle has no album row.
    void imgOther_Click(int index);
    void ShowOtherPicture(int index, QString& fileName);
    void txtCaption_DblClick(int index);
    void cmdView_Click();
    void cmdThumbnails_Click();
    void cmdSlideShow_Click();
    void mnuViewAllPictures_Click();

    // layout:
    std::vector<std::pair<QWidget*, ScreenBox*>> layoutBoxes(VehicleLayout& layout) const;
    // Lays the window out for its client size, unless minimised.
    void Form_Resize();

    // The search box's text colour while it is not in use: light grey.
    static constexpr long SearchIdleTextColour = 12632256;

    // The form-level state.
    dao::Database VehicleDb;
    int TreeMode = 1;
    bool PictureOrderChanged = false;
    // The size at which the main picture was last fitted, in whole twips.
    int MainPictureWidth = 0;
    int MainPictureHeight = 0;

    DataControl* dtaVehicleData = nullptr;
    DataControl* dtaPictures = nullptr;
    DataControl* dtaExpenses = nullptr;
    DataControl* dtaLog = nullptr;
    DataNavigator* dtaVehicleDataNavigator = nullptr;
    DataNavigator* dtaPicturesNavigator = nullptr;
    QTimer Timer3;

    QWidget* inner = nullptr; // the client area
    QLineEdit* txtMake = nullptr;
    QLineEdit* txtModel = nullptr;
    QLabel* lblMake = nullptr;
    QLabel* lblModel = nullptr;
    QToolButton* cmdColor = nullptr;
    QToolButton* cmdSlideShow = nullptr;
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    QToolButton* cmdAll = nullptr;
    QToolButton* cmdCategory = nullptr;
    FlatTreeView* TreeView = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QToolButton* cmdNext = nullptr;
    QLabel* lblID = nullptr;
    BoundLabel* lblIDNum = nullptr;
    QTabBar* TabStrip1 = nullptr;

    // The bottom row.
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdUpdate = nullptr;
    QToolButton* cmdView = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdThumbnails = nullptr;
    QToolButton* cmdPrintBlank = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QToolButton* cmdCalculator = nullptr;

    // The six pages.
    QFrame* picOther = nullptr;
    QFrame* picPurchase = nullptr;
    QFrame* picNotes = nullptr;
    QFrame* picExpenses = nullptr;
    QFrame* picLog = nullptr;
    AlbumPage* picPictures = nullptr;

    // Page 1, other details.
    QComboBox* cboCategory = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtColour = nullptr;
    QLineEdit* txtSerialNum = nullptr;
    QLabel* lblLicenceNum = nullptr;
    QLineEdit* txtLicenceNum = nullptr;
    QPlainTextEdit* txtInsuranceCompany = nullptr;
    DateBox* txtInsuranceExpiryDate = nullptr;
    DateBox* txtRegoExpiryDate = nullptr;
    DateBox* txtNextServiceDate = nullptr;
    QLabel* lblLeaseExpiryDate = nullptr;
    DateBox* txtLeaseExpiryDate = nullptr;
    QCheckBox* chkInsuranceExpiryDate = nullptr;
    QCheckBox* chkRegistrationExpiryDate = nullptr;
    QCheckBox* chkNextServiceDate = nullptr;
    QCheckBox* chkLeaseExpiryDate = nullptr;

    // Page 2, purchase and sale.
    QCheckBox* chkLeased = nullptr;
    QLabel* lblDatePurchased = nullptr;
    DateBox* txtDatePurchased = nullptr;
    QLabel* lblPurchaseAmt = nullptr;
    NumberBox* txtCost = nullptr;
    NumberBox* txtGST = nullptr;
    NumberBox* txtOtherTax = nullptr;
    QLineEdit* txtReceiptNumber = nullptr;
    QLabel* lblPaymentMethod = nullptr;
    QLineEdit* txtPaymentMethod = nullptr;
    QLabel* lblPurchasedFrom = nullptr;
    QPlainTextEdit* txtPurchasedFrom = nullptr;
    QLabel* lblDateDisposed = nullptr;
    DateBox* txtDateSold = nullptr;
    QLabel* lblSaleAmt = nullptr;
    NumberBox* txtSaleAmount = nullptr;
    NumberBox* txtSaleGST = nullptr;
    NumberBox* txtSaleOtherTax = nullptr;
    QLineEdit* txtSaleReceipt = nullptr;
    QLineEdit* txtSalePaymentMethod = nullptr;
    QLabel* lblDisposedTo = nullptr;
    QPlainTextEdit* txtSoldTo = nullptr;

    // Page 3, notes; pages 4 and 5, the grids.
    RichTextToolbar* TB = nullptr;
    RichTextBox* txtNotes = nullptr;
    DataGrid* grdExpenses = nullptr;
    DataGrid* grdLog = nullptr;

    // The log-book print options.
    QFrame* panPrint = nullptr;
    QLabel* lblAction = nullptr;
    QLabel* lblPages = nullptr;
    QLineEdit* txtLogPages = nullptr;
    QLineEdit* txtLPP = nullptr;
    QCheckBox* chkFaceSheet = nullptr;
    QGroupBox* fraPeriod = nullptr;
    std::array<QRadioButton*, 5> OPT_Period{};
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QToolButton* cmdPrintLog = nullptr;
    QToolButton* cmdCancel = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuSetup = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuCalendar = nullptr;
    QAction* mnuCalculator = nullptr;
    // The Pictures page's context menu.
    QAction* mnuViewAllPictures = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopAndColumn();
    void buildOtherPage();
    void buildPurchasePage();
    void buildNotesAndGrids();
    void buildButtons();
    void buildPrintPanel();
    void buildMenus();
    void dtaVehicleData_Reposition();
    // Moves to the vehicle with the ID; false when none has it.
    bool showVehicle(int id);
    void setViewPictures(int mode);
    void deleteVehicle(int id);
    // Reads the rows of the grid on show when the vehicle changed since.
    void refreshShownGrid();
    // Each part of the window makes its connections here.
    void wireRecord();
    void wireFields();
    void wireDisplay();
    void wireCommands();
    void wireDueDates();
    void wireGrids();
    void wirePrintPanel();
    void wirePictures();
    // Make and model as the boxes show them.
    QString vehicleName() const;
    bool hasAlbumRow() const;
    // The print button's tag: the log book, else the expense report.
    bool printingLog() const;
    std::optional<VbDate> oldestReportDate() const;
    bool writePendingGridRows();
    // A report of the vehicle: its title the start, make, model, year and
    // licence; its fonts and database.
    ListReport vehicleReport(const QString& titleStart) const;
    void printFaceSheet(const ListLayout& layout) const;

    struct DueDateBox {
        QCheckBox* box;
        DateBox* date;
        QString kind;
    };
    // The four in the order insurance, registration, next service, lease.
    std::array<DueDateBox, 4> dueDateBoxes() const;
    DateBox* dueDateBoxOf(const QString& kind) const;
    QString reminderText(const QString& kind) const;

    // The six money boxes in the order FormatMoneyFields rewrites them.
    std::array<NumberBox*, 6> moneyBoxes() const;

    std::unique_ptr<RecordFinder> finder_;
    // Why the vehicle database could not be opened at load.
    QString openFailure_;
    bool logStale_ = true;
    bool expensesStale_ = true;
    QIcon orangePicture_;
    QIcon greyPicture_;
    // The van picture on the first two pages.
    QLabel* otherBackdrop_ = nullptr;
    QLabel* purchaseBackdrop_ = nullptr;
    // The setup window while it is open.
    QPointer<QWidget> setup_;
    // The thumbnail view while it is open.
    QPointer<QWidget> thumbs_;
};

// The bill of one service row in the accounts database (AccountsDBPath):
// the bill whose VEHICLEID is the row's BILLID is rewritten, or added when
// there is none, in one transaction; other fields of an existing bill (its
// payment) stay. The date text is read once; a text that is no date leaves
// the bill undated. A missing or locked file raises its VbError; the file is
// never created here.
void PostVehicleExpense(long billLink, const QString& dateText, const QString& vendor,
                        const QString& accountType, const QString& account, Currency amount,
                        Currency firstTax, Currency secondTax, Currency total, const QString& memo);
