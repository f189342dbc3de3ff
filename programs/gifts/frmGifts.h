#pragma once

#include "platform/dao/Database.h"
#include "platform/vb/Currency.h"
#include "shared/template/RecordMenuCommands.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BoundLabel;
class DataControl;
class DataGrid;
class DataNavigator;
class FieldRules;
class NumberBox;
class QComboBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class RecordFinder;
class RichTextBox;
class RichTextToolbar;
struct GiftsLayout;

// The program's title, which its message boxes show.
inline constexpr const char* GiftsTitle = "Velmo Gifts";

// The tabs, by their 1-based index.
enum GiftsTab { GiftsPage = 1, StockingPage, OtherPage, SummaryPage, CardsPage };

// The gifts program's main window: the occasions and the names under the
// current one on the right; the current name's gifts and stocking fillers,
// comments, the occasion's budget summary and the card list on five tabs.
// Occasions, names, gifts and stocking fillers are tied together by their
// texts. Closing the window ends the program.
class frmGifts : public QMainWindow, public RecordMenuCommands {
    Q_OBJECT
public:
    explicit frmGifts(QWidget* parent = nullptr);
    ~frmGifts() override;

    void Form_Load();
    void ShowInfo(int tab);
    void GetColours();

    // occasions, names and their lists.
    void LoadOccasionList();
    void LoadOccasionNames();
    void LoadNameGifts();
    void LoadNameStockings();
    void LoadNameDropDown();
    // The footer total of the gift grid (kind 1) or the stocking grid.
    void OccasionCostTotals(int kind);
    void cmdNewOccasion_Click();
    void cmdDeleteOccasion_Click();
    void cmdNewName_Click();
    void cmdDeleteName_Click();
    void cmdUpdate_Click();

    // search.
    void txtSearch_KeyUp(int key);
    void cmdNext_Click();
    void cmdPrevious_Click();

    // the card list.
    void FillLists();
    void cmdImport_Click();
    void cmdNew_Click();
    void cmdLabels_Click();
    void cmdEnvelope_Click();

    // summary and printout.
    void DrawBudgetSummary();
    void cmdPrint_Click();

    // commands and windows.
    void cmdColor_Click();
    void cmdWeb_Click();

    void Form_Resize();

    // The occasion and name on view; empty when none.
    QString occasion() const;
    QString name() const;
    bool IsBirthdayOccasion = false;
    // The occasion's budget as the box holds it; 0 when empty or no number.
    double budget() const;
    // The file the Other tab's comments are kept in.
    static QString CommentsFile();

    dao::Database GiftsDb;

    DataControl* dtaOccasionData = nullptr;
    DataControl* dtaNameData = nullptr;
    DataControl* dtaGift = nullptr;
    DataControl* dtaStockingData = nullptr;
    DataControl* dtaListName = nullptr;
    DataControl* dtaCards = nullptr;
    DataNavigator* dtaOccasionDataBar = nullptr;

    QWidget* inner = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QLabel* lblOccasion1 = nullptr; // "Occasion", beside txtOccasion
    QLineEdit* txtOccasion = nullptr;
    QLabel* lblBudget = nullptr;
    NumberBox* txtBudget = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtNames = nullptr;
    QLabel* lblSingleBudget = nullptr;
    NumberBox* txtIndividualBudget = nullptr;
    QLabel* lblID = nullptr;
    BoundLabel* lblIDNum = nullptr;
    BoundLabel* lblNameID = nullptr;

    QPushButton* cmdColor = nullptr;
    QPushButton* cmdNewOccasion = nullptr;
    QPushButton* cmdDeleteOccasion = nullptr;
    QPushButton* cmdNewName = nullptr;
    QPushButton* cmdDeleteName = nullptr;
    DataGrid* grdOccasion = nullptr;
    DataGrid* grdNames = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

    QFrame* picGifts = nullptr;
    DataGrid* grdGifts = nullptr;
    QFrame* picStocking = nullptr;
    DataGrid* grdStockings = nullptr;
    QFrame* picReview = nullptr;
    RichTextToolbar* TB = nullptr;
    RichTextBox* txtComments = nullptr;
    QFrame* picSummary = nullptr;
    QLabel* lblOccasion0 = nullptr; // the summary's title
    QLabel* lblGifts = nullptr;
    QLabel* lblStockings = nullptr;
    QLabel* lblTotals = nullptr;
    QTreeWidget* lvGifts = nullptr;
    QTreeWidget* lvStockings = nullptr;
    QTreeWidget* lvSummary = nullptr;
    QFrame* picCards = nullptr;
    DataGrid* grdCards = nullptr;
    QGroupBox* fraPostalAddress = nullptr;
    QLineEdit* txtDisplayName = nullptr;
    QLineEdit* txtName = nullptr; // the sort name
    QLineEdit* txtMailingAddressStreet = nullptr;
    QLineEdit* txtMailingPOBox = nullptr;
    QComboBox* cboMailingAddressCity = nullptr;
    QLineEdit* txtMailingPostalCode = nullptr;
    QComboBox* cboMailingAddressState = nullptr;
    QComboBox* cboMailingAddressCountry = nullptr;
    QLabel* lblMailingAddress = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdLabels = nullptr;
    QPushButton* cmdEnvelope = nullptr;
    QLabel* picInfo = nullptr;

    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdWeb = nullptr;
    QPushButton* cmdCalendar = nullptr;
    QPushButton* cmdCalculator = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildColumn();
    void buildPages();
    void buildSummary();
    void buildCards();
    void buildButtons();
    void wire();
    void wireGrids();
    void dtaOccasionData_Reposition();
    void dtaNameData_Reposition();
    void stampItem(DataGrid& grid);
    // A renamed occasion or name takes its rows along to the new text.
    void occasionWritten(bool added);
    void nameWritten(bool added);
    // Runs the statements in one transaction; false, after the message,
    // when the database refused one.
    bool runInTransaction(const std::vector<std::pair<QString, dao::Params>>& statements);
    // How many rows the query counts.
    int countRows(const QString& sql, const dao::Params& params) const;
    RecordFinder& finder();
    void applyLayout(const GiftsLayout& layout);
    GiftsLayout currentLayout() const;

    FieldRules* rules_ = nullptr;
    std::unique_ptr<RecordFinder> occasionFinder_;
    std::unique_ptr<RecordFinder> cardFinder_;
    // The stored text of the occasion or name row about to be written.
    std::optional<QString> oldOccasion_;
    std::optional<QString> oldName_;
    double listButtonWidth_ = 2715; // the data control's width the last pass left
};
