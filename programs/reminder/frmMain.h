#pragma once

#include "platform/vb/VbDate.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/StatusPanel.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <map>
#include <memory>
#include <vector>

class DataControl;
enum class SearchStep;
class DataGrid;
class ImageCanvas;
class MainScreenArea;
class MiniCalendarBox;
class MonthCalendar;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolBar;
class QToolButton;
class FlatTreeView;
class QTreeWidget;
class QTreeWidgetItem;
struct RowStyle;
class frmInformation;
class frmJotter;
struct MainScreen;

// The settings the main window reads at its load, one member per key.
struct MainWindowSettings {
    QString ListPicture;
    QString SetupPicture;
    QString GridFontName;
    double GridFontSize = 0;
    QString DefaultColour;
    QString EditColour;
    QString NumberFormat;
    short AWarningBefore = 0;
    short AWarningAfter = 0;
    bool ClosePopUp = true;
    QString BirthdayFormat;
    bool AutoEmail = false;
    QString EmailName;
    bool Tips = true;
    bool DisplayAds = true;
    bool Maximised = true; // Screen "2"
    bool AppointmentWarning = true;
    QString SoundFile;
    bool ShowPicBackground = true;
};

// The hub's main window: its frame (load, settings, date labels, period
// controls, caption, start sequence), the category switch and the module
// switches. The record list, tree, card and the tool handlers of other
// subsystems connect to the hooks below.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // The load: settings, main database, Setup row, start period; shows the
    // window and starts the one-shot sequence.
    void Form_Load();
    void LoadSettings();
    void DisplayDates();
    void DisplayCaption();
    // The one-shot sequence after the window first shows.
    void Timer3_Timer();
    // The suite's shared windows, placed over the main window and modal.
    void ShowAbout();
    void ShowCalculator();
    void ShowCalendar();
    // The calendar over the whole main window, as the start shows it.
    void ShowStartCalendar();
    // Today's month printed with its grid and every list.
    void PrintDeskCopy();
    // Closes the calendar or calculator if one is open.
    void UnloadSideWindows();

    void DisplayCategory(const QString& name);
    void TB2_ButtonClick(const QString& tag);
    void TB2_ButtonMenuClick(const QString& key);

    void SelectViewPeriod(const QString& word);
    // The period menu item of a word ("Today", "This Week" ...) clicked.
    void RunPeriodItem(const QString& word);
    void cmdAdd_Click();
    void cmdDeduct_Click();
    void lblSelDate_Click();
    void cboMonthOrYear_Click();

    void ShowModuleButtons();

    // The appointment alarm, the pop-up file and its closer, the launcher,
    // the backup marker, the jotter, the new-entry dialog and the hints.
    void Timer2_Timer();
    void CheckAppointments();
    void CreateAppointsFile();
    void ClosePopUp();
    void LaunchModuleProgram(const QString& listSql = {}, short startNew = 0);
    void StartStickyNote();
    void StartWallpaperChanger();
    void lblTime_Click();
    void CheckForBackupFiles();
    void cmdFileBackup_Click();
    void ShowJotter();
    void ShowNewEntry();
    void panInfo_Click();
    void ScrollMessages();

    // The calendar views: month panel, mini calendar, small calendar, day view.
    void ShowMonthPanel();
    void HideMonthPanel();
    void cmdCloseCal_Click();
    void SSMonth1_MonthChange(int year, int month);
    void MarkMonthDays();
    void ShowPeriodInMonthPanel(VbDate date);
    void ShowDayReminders(const QString& dateText);
    void ShowMiniCalendar();
    void picCalendar_MouseUp(Qt::MouseButton button, double x, double y);
    void ShowSmallCalendar();
    void ShowDayView();
    // The detail card's idle face and the tool buttons' hover help.
    void ClearDetailCard();
    void ShowHoverHelp(const QString& title, const QString& text);
    void cmdBackground_Click();
    void cmdListColour_Click();
    void cmdColor_Click();
    void cmdEmail_Click();
    void cmdInfo_Click();
    void mnuWordPad_Click();
    void mnuUpdate_Click();

    // The record list, the layout per category and the record toolbar
    // (programs/reminder/list/).
    void FillList();
    void ArrangeMainScreen();
    void SetRecordToolbar();
    void TB_ButtonClick(const QString& key);
    void TB_ButtonMenuClick(const QString& key);
    void EditCurrentRecord();
    void cmdEdit_Click();
    // The status bar's search box and its find buttons.
    void txtSearch_Change();
    void txtSearch_GotFocus();
    void txtSearch_KeyUp(int key);
    void txtSearch_KeyPress(int keyAscii);
    void cmdSearchNext_Click();
    void cmdSearchPrevious_Click();
    void ShowFoundTreeNode(const QString& key);
    // The reminder list's and the record grid's events.
    void lv_Click();
    void lv_ColumnClick(int column);
    void lv_MouseMove(QTreeWidgetItem* row);
    void grdData_BeforeDelete(bool& cancel);
    void grdData_DblClick();
    void grdData_FetchRowStyle(int row, RowStyle& style);
    void lblName_Click();
    // True when the key is not for the box.
    bool rtbInfo_KeyDown();
    void rtbInfo_RightClick();
    // The selected recipe as a card in the word processor.
    void SendRecipeToWord();

    // The category tree, its views and navigation, and the record card
    // (programs/reminder/cards/).
    void FillRecordTree(short mode, const QString& path, const QString& table, const QString& field,
                        const QString& kind);
    void DisplayAlphabetically();
    void FillCategoryTree();
    void DisplayBySource();
    void ScrollToCategory();
    // The contacts tree (1 all by letter, 2 business by company, 3 private,
    // 4 by category) and the record toolbar's "Private" and "Business" views.
    void FillContactsTree(short mode);
    void DisplayPrivateContacts();
    void DisplayBusinessContacts();
    void TreeView_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void TreeView_Click();
    void TreeView_MouseMove(const QPoint& at);
    // Draws the card of the record whose key lblVBM holds; raises the error
    // of a module file that fails, which every caller contains.
    void SetToolTip();
    void ShowPicture(const QString& sFile);
    void LoadCardPicture(const QString& file);
    void LoadCardPictureList();
    void ShowPictureStrip();
    void ShowRandomViewPicture();
    void picImage_Click();
    // Colours every label word of the module in rtbInfo red (the card's tail).
    void colourCardLabels();

    // A line the card printed, as the printing step recorded it.
    struct CardLine {
        QString text;
        double x = 0;
        double y = 0;
        long colour = 0;
        bool bold = false;
        double size = 0;
    };
    std::vector<CardLine> cardLines; // since the card was last started

    const MainWindowSettings& settings() const { return settings_; }
    // The card follows the record under the pointer.
    bool HoverDetails = false;
    bool CategoryListShown = false;
    // The card's record: the text under the pointer, the key last drawn, and
    // what a module branch leaves for the card's tail.
    QString HoverText;
    QString LastShownRecordID;
    QString CardName;
    QString CardText;
    QString CardToolTip;
    QStringList CardPictures; // the record's pictures, entry 1 first
    QStringList CardPictureCaptions;
    int CardPictureCount = 0;
    int AlbumIndex = 0;

    // Controls, named as the rest of the hub knows them.
    QToolBar* TB2 = nullptr;
    QToolBar* TB = nullptr;
    std::map<int, QAction*> TBButtons; // the record toolbar's buttons 1 to 35
    QLabel* lblSelDate = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPeriod = nullptr;
    QPushButton* cmdDeduct = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdFileBackup = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QTreeWidget* lv = nullptr;
    QLabel* picDetails = nullptr;
    QLabel* picHidden = nullptr;
    FlatTreeView* TreeView = nullptr;
    QListWidget* lstCategories = nullptr;
    QLabel* lblName = nullptr;
    QTextEdit* rtbInfo = nullptr;
    QLabel* lblVBM = nullptr; // hidden: the card's record key, kind letter first
    QLabel* picImage = nullptr;
    QWidget* picPictures = nullptr;
    QLabel* imgOther = nullptr;
    QLabel* lblPicCaption = nullptr;
    QWidget* panShadowX = nullptr;
    QWidget* panShadowY = nullptr;
    QWidget* Picture1 = nullptr; // the caption strip under the module toolbar
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* lblDate = nullptr;
    StatusPanel* lblTime = nullptr;
    StatusPanel* panInfo = nullptr;
    QLabel* panAppoint = nullptr;     // the alarm panel inside panInfo
    StatusPanel* panBackup = nullptr; // the overdue-backup marker over cmdFileBackup
    QLineEdit* txtSearch = nullptr;
    QMenu* mnuDisplayPeriod = nullptr;
    QMenu* mnuDisplay = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction* mnuTasksToOutlook = nullptr;
    std::array<QAction*, PrintEntryCount> printEntries{};
    std::map<QString, QAction*> periodItems;     // by word: "Today" ... "All Records"
    std::map<QString, QAction*> menuItems;       // every other named menu entry
    std::map<QString, QAction*> moduleButtons;   // TB2 by tag
    std::map<QString, QAction*> dropDownEntries; // TB2 drop-down entries by key
    QTimer Timer1, Timer2, Timer3;

    QWidget* panCalendar = nullptr;
    MonthCalendar* SSMonth1 = nullptr;
    QPushButton* cmdCloseCal = nullptr;
    QTextEdit* rtbCalendar = nullptr;
    MiniCalendarBox* picCalendar = nullptr;
    std::map<QString, QPushButton*> toolButtons; // the top panel's, by name
    QPixmap imgScreen;                           // the window's background picture
    short BackgroundPictureNumber = 0;
    short ListPictureNumber = 0;
    QString CardPictureFile;
    // The sound the record toolbar plays: the setting's, or a profile's.
    QString CurrentSoundFile;

    // The working area, placed in twips per category.
    MainScreenArea* mainArea = nullptr;
    QWidget* panTopPanel = nullptr;
    StatusPanel* cmdJotter = nullptr;
    QWidget* StatusBar1 = nullptr;
    QToolButton* cmdSearchPrevious = nullptr;
    QToolButton* cmdSearchNext = nullptr;
    QToolButton* cmdEdit = nullptr;
    DataControl* dtaData = nullptr;
    DataGrid* grdData = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The detail card's resize: its idle face is drawn again at the new size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a resize and a restore from minimised rebuild.
    void arrangeAfterResize();
    void buildMenus();
    void buildModuleToolbar();
    void buildRecordToolbar();
    void buildPanels();
    void fillMonthAndYearLists();
    void setPrintEntry(PrintEntry entry, bool enabled);
    void setModuleControls();
    void openJournal();
    void forgetShownPicture();
    void buildCalendarViews();
    void buildToolButtons();
    void completeMenus();
    ImageCanvas& startCard();
    ImageCanvas& startPaperCard();
    void showCard();
    void buildCardControls();
    void showCardPanel(int module);
    void showAppointmentCard(double key);
    void showBillCard(double key);
    void showEventCard(double key);
    void showRecipeCard(double key);
    void showModuleCard(double key);
    void finishCard();
    ImageCanvas& startRecordCard();
    void scrollToNodeText(const QString& text, bool select);
    void placeCategoryView();
    void placeSourceView();
    void ShowMonthViewCard();
    void placeCalendarViews();
    void stepShownDay(int days);
    void showDay(const QString& day);
    void listPeriod();
    void buildSearchBox();
    void connectListEvents();
    void selectListMatch();
    void findSearchMatch(SearchStep step);
    QString passwordMatchCriteria(const QString& criteria, const dao::Params& params);

    // Hooks of subsystems that connect to the main window later.
    void SendBirthdayEmails();
    void PromptOutlookImport();
    // The Outlook contacts import, preset and shown modally.
    void OpenOutlookContactsImport();
    void ShowShoppingList();
    void ShowLogin();
    // Windows of subsystems that come later.
    void ShowExportImport();
    void ShowSetup();
    void ShowAdmin();
    void ShowInfoCard();
    // The contacts' address book and labels windows.
    void ShowPrintAddressBook();
    void ShowLabels();

    void buildWorkControls();
    void buildWorkingArea();
    void readScreen(MainScreen& s) const;
    void applyScreen(const MainScreen& s);
    void applyGridSettings(const MainScreen& s);
    void addReminderRows(int& recordRows);
    void fillModuleList(const QString& code);
    void printDetailCard();
    void pagePictures(const QString& key);
    void togglePictureBackground();
    void runSlideShow();
    void saveRecipe();
    void deleteGridRow();
    void newRecord();
    int listRecordRows_ = 0;
    void setAlarmLayout(bool alarm);

    MainWindowSettings settings_;
    QPointer<frmJotter> jotter_;
    QPointer<QDialog> sideWindow_; // the open calendar or calculator
    QPointer<frmInformation> reminderWindow_;
    bool startSequenceRan_ = false;
    bool switching_ = false;
    std::shared_ptr<ImageCanvas> card_;
    bool idleCardShown_ = false; // the card shows what ClearDetailCard drew
};
