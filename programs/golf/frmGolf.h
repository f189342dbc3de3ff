#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"
#include "shared/template/RecordMenuCommands.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class AlbumPage;
class BoundLabel;
class DataControl;
class DataGrid;
class DataNavigator;
class FieldRules;
class PictureBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class FlatTreeView;
class QWidget;
class RichTextBox;
class RichTextToolbar;
struct GolfLayout;

// The program's title, which its message boxes show.
inline constexpr const char* GolfTitle = "Velmo Golf";

// The golf program's main window: the golfers of SPORTS.MDB in a tree under
// their initials, and three pages: the golfer's notes and picture, the
// rounds with their averages, the picture album.
class frmGolf : public QMainWindow, public RecordMenuCommands {
    Q_OBJECT
public:
    explicit frmGolf(QWidget* parent = nullptr);
    ~frmGolf() override;

    void Form_Load();
    void Timer3_Timer();
    void Form_Resize();

    void AddNewRecord();
    void AllowInput();
    void ShowInfo(int page);
    void FillGolfTree();
    void GetColours();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdColor_Click();
    void TreeView_NodeClick(int node);

    // The score grid (frmGolfScores.cpp).
    void FillCourseList();
    void RecalculateScores();
    void cmdLayout_Click();
    void cmdGridFont_Click();
    void cmdHeadFont_Click();
    // The layout file's columns; without the file the grid stays as it is.
    void LoadGridLayout();
    // The grid's columns as designed ("Clear Grid Settings").
    void DesignGridLayout();
    void PrintGolfScores();

    // The pictures (frmGolfPictures.cpp).
    void ShowPic();
    void GetFilePath();
    void LoadOtherPics();
    void imgOther_Click(int index);
    void txtCaption_DblClick(int index);
    void cmdSlideShow_Click();
    void cmdThumbnails_Click();
    void cmdImportAll_Click();

    // The shown golfer's ID; 0 when none is shown.
    int currentId() const;

    // SPORTS.MDB, which the window's data controls read and write.
    dao::Database SportsDb;
    // The shown golfer's rounds, oldest first.
    QString ScoreQuery;
    dao::Params ScoreParams;
    bool AlbumChanged = false;

    DataControl* dtaSport = nullptr;
    DataControl* dtaPersonal = nullptr;
    DataControl* dtaGolf = nullptr;
    DataControl* dtaCourses = nullptr;
    DataNavigator* dtaSportBar = nullptr;
    DataNavigator* dtaPersonalBar = nullptr;

    QWidget* panName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblIDNum = nullptr;
    QLineEdit* txtHandicap = nullptr;
    QLineEdit* txtClub = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    BoundLabel* lblPicIdNum = nullptr;

    QTabBar* TabStrip1 = nullptr;
    QWidget* picNotes = nullptr;
    QWidget* picScores = nullptr;
    AlbumPage* picPictures = nullptr;
    RichTextBox* txtNotes = nullptr;
    RichTextToolbar* TB = nullptr;
    DataGrid* grdSport = nullptr;

    FlatTreeView* TreeView = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdLayout = nullptr;
    QPushButton* cmdGridFont = nullptr;
    QPushButton* cmdHeadFont = nullptr;

    // The button row, from the right edge leftwards (GolfButtonOrder).
    std::array<QPushButton*, 9> buttons{};
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdScores = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdThumbnails = nullptr;
    QPushButton* cmdCalendar = nullptr;
    QPushButton* cmdCalculator = nullptr;
    QPushButton* cmdImportAll = nullptr;

    QMenu* mnuModules = nullptr;

    QTimer Timer3;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildPages();
    void buildButtons();
    void buildMenus();
    void buildScoreGrid();
    void bindGolfer();
    void dtaSport_Reposition();
    void openAlbum();
    void findGolfer(int id);
    // The golfer's first album row, made on demand: false when the golfer is
    // not saved yet or the row cannot be added.
    bool ensureAlbumRow();
    // A further album row of the shown golfer, under his ID and name, shown.
    bool addAlbumRow();
    void grdSport_BeforeUpdate(bool& cancel);
    // Writes the round typed into the grid, as leaving its row would; false
    // when the database refused it (the row keeps what was typed).
    bool saveRound();
    void applyLayout(const GolfLayout& layout);

    FieldRules* rules_ = nullptr;
};
