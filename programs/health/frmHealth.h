#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"
#include "shared/template/RecordFinder.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class BoundLabel;
class DataControl;
class DataNavigator;
class FieldRules;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class RichTextBox;
class RichTextToolbar;
struct HealthLayout;

// The program's title, which its message boxes show.
inline constexpr const char* HealthTitle = "Velmo Health";

// What the health window calls of its pages, pictures, reports and meal
// planner; a hook not set does nothing.
struct HealthHooks {
    std::function<void()> FillList;          // the visits page's lists
    std::function<void()> ShowPic;           // the person's picture
    std::function<void()> LoadOtherPics;     // the album of the pictures tab
    std::function<void()> GetFilePath;       // a click on the picture
    std::function<void()> RecalculateWeight; // the weight differences, after a save
    std::function<void()> ShowWeightPage;    // cmdShow
    std::function<void()> NotesReport;       // cmdView
    std::function<void(int id, const QString& name)> PrintVisitsReport;
    std::function<void()> ShowMealPlanner;
    std::function<void()> Thumbnails;
    std::function<void()> SlideShow;
    // Closes the meal planner its own way before the window closes.
    std::function<void()> CloseMealPlanner;

    static void run(const std::function<void()>& hook) {
        if (hook)
            hook();
    }
};

// The health program's main window: the people of HOWTO.MDB in a tree under
// their initials, the current person's notes and four more pages on tabs.
class frmHealth : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHealth(QWidget* parent = nullptr);
    ~frmHealth() override;

    void Form_Load();
    void Timer3_Timer();
    void Form_Resize();

    void AddNewRecord();
    void AllowInput();
    void ShowInfo(int tab);
    void FillHealthTree();
    void GetColours();
    void DisplayInfo();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdColor_Click();
    void cmdAll_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void txtSearch_Enter();
    void mnuSetup_Click();
    void mnuCalendar_Click();
    void mnuCalculator_Click();
    void TreeView_NodeClick(QTreeWidgetItem* node);

    // The current person's ID; 0 when none is shown.
    int currentId() const;
    // HOWTO.MDB, which the window's data controls read and write.
    dao::Database HowToDb;
    // The record the weight rows of the current person come from.
    QString WeightQuery;
    dao::Params WeightParams;
    bool SortNumbersEdited = false;
    HealthHooks hooks;

    DataControl* dtaHealth = nullptr;
    DataControl* dtaGeneral = nullptr;
    DataControl* dtaVisits = nullptr;
    DataControl* dtaInjections = nullptr;
    DataControl* dtaWeight = nullptr;
    DataControl* dtaHealthInfoData = nullptr;
    DataNavigator* dtaHealthBar = nullptr;
    DataNavigator* dtaGeneralBar = nullptr;

    QWidget* panName = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblIDNum = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    QLabel* picImage = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;

    QTabBar* TabStrip1 = nullptr;
    QWidget* picNotes = nullptr;
    QWidget* picWeight = nullptr;
    QWidget* picVisits = nullptr;
    QWidget* picInjections = nullptr;
    QWidget* picPictures = nullptr;
    QLabel* lblInfo = nullptr;
    RichTextBox* txtNotes = nullptr;
    RichTextToolbar* TB = nullptr;

    QTreeWidget* TreeView = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdAll = nullptr;
    QWidget* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;

    // The button row, from the right edge leftwards (HealthButtonOrder).
    std::array<QPushButton*, 11> buttons{};
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdThumbnails = nullptr;
    QPushButton* cmdCalendar = nullptr;
    QPushButton* cmdCalculator = nullptr;
    QPushButton* cmdMeal = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdPrint = nullptr;

    QAction* mnuSetup = nullptr;
    QAction* mnuCalendar = nullptr;
    QAction* mnuCalculator = nullptr;

    QTimer Timer3;

    // The setup window while it is open.
    QWidget* setupWindow() const { return setup_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildPages();
    void buildButtons();
    void buildMenus();
    void bindPerson();
    QPushButton* button(const char* name, const char* caption, const char* tip);
    void dtaHealth_Reposition();
    void openDetailQueries(int id, const QString& name);
    void findPerson(int id);
    void applyLayout(const HealthLayout& layout);

    FieldRules* rules_ = nullptr;
    std::unique_ptr<RecordFinder> finder_;
    QPointer<QWidget> setup_;
};
