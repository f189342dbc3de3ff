#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"
#include "shared/template/RecordFinder.h"
#include "shared/template/RecordMenuCommands.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

class AlbumPage;
class BoundLabel;
class DataControl;
class DataGrid;
class DataNavigator;
class FieldRules;
class PictureBox;
class frmHealthMeal;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class FlatTreeView;
class RichTextBox;
class RichTextToolbar;
struct HealthLayout;

// The program's title, which its message boxes show.
inline constexpr const char* HealthTitle = "Velmo Health";

// The health program's main window: the people of HOWTO.MDB in a tree under
// their initials, the current person's notes and four more pages on tabs.
class frmHealth : public QMainWindow, public RecordMenuCommands {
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

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdColor_Click();
    void cmdAll_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void txtSearch_Enter();
    void TreeView_NodeClick(int node);

    // grids: visits, injections and weights of the person on view.
    void LayoutHealthGrids();
    // The visits grid's drop-down lists: the professions and doctors of
    // every person, the fixed reasons and the stored ones.
    void FillList();
    void grdVisits_HeadClick(int column);
    // A weight that is no number is refused, the row and typing kept.
    void grdWeight_BeforeUpdate(bool& cancel);
    // Reopens the visits ordered by VisitsSortText; "Error:" and the rows
    // kept on a failure.
    void SortData();
    // Rewrites the "+/-" of the person's weights, each against the reading
    // before it in date order, in one transaction writing only changed rows.
    // False (the rows as they were) when the database refused.
    bool RecalculateWeightVariation();
    QString VisitsSortText;

    // pictures: the person's picture and album, slide show and thumbnails.
    void ShowPic();
    void GetFilePath();
    void LoadOtherPics();
    void ShowOtherPicture(int index, QString& fileName);
    void imgOther_Click(int index);
    void txtCaption_DblClick(int index);
    void txtPicNum_KeyDown(int index);
    void cmdSlideShow_Click();
    void cmdThumbnails_Click();
    // The person's first album row, made now when they have none; false when
    // there is no saved person or the row could not be written.
    bool EnsureAlbumRow();

    // reports: the weight page, the notes report, the visits report.
    void WriteWeightPage();
    void PrintHealthNotesReport();
    void PrintVisitsReport(std::int64_t recordId, const QString& name);
    void cmdMeal_Click();
    frmHealthMeal* mealPlanner() const;

    // The current person's ID; 0 when none is shown.
    int currentId() const;
    // HOWTO.MDB, which the window's data controls read and write.
    dao::Database HowToDb;
    // The record the weight rows of the current person come from.
    QString WeightQuery;
    dao::Params WeightParams;
    bool SortNumbersEdited = false;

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
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;

    QTabBar* TabStrip1 = nullptr;
    QWidget* picNotes = nullptr;
    QWidget* picWeight = nullptr;
    QWidget* picVisits = nullptr;
    QWidget* picInjections = nullptr;
    AlbumPage* picPictures = nullptr;
    QLabel* lblInfo = nullptr;
    DataGrid* grdVisits = nullptr;
    DataGrid* grdInjections = nullptr;
    DataGrid* grdWeight = nullptr;
    RichTextBox* txtNotes = nullptr;
    RichTextToolbar* TB = nullptr;

    FlatTreeView* TreeView = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdAll = nullptr;
    QFrame* panSearch = nullptr;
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

    QTimer Timer3;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildPages();
    void buildGrids();
    void wireGrids();
    void wirePictures();
    // Writes the rows typed in the visits, injections and weight grids.
    bool saveGrids();
    // Fills in the person on view before a grid row is written.
    void stampPerson(DataGrid& grid);
    // Appends an album row for the person on view and shows its empty slots.
    bool addAlbumRow();
    void buildButtons();
    void buildMenus();
    void bindPerson();
    void dtaHealth_Reposition();
    void openDetailQueries(int id, const QString& name);
    void findPerson(int id);
    void applyLayout(const HealthLayout& layout);

    FieldRules* rules_ = nullptr;
    std::unique_ptr<RecordFinder> finder_;
    QPointer<frmHealthMeal> meal_;
};
