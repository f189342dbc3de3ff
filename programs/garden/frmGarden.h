#pragma once

#include "platform/dao/Database.h"
#include "shared/template/LetterTree.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordFinder.h"
#include "shared/template/RecordMenuCommands.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class BoundLabel;
class DataControl;
class DataNavigator;
class FieldRules;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;
class RichTextToolbar;
struct GardenLayout;

// The program's title, which its message boxes show.
inline constexpr const char* GardenTitle = "Velmo Garden";

// How the tree lists the plants: the sort name under its letter (all 26
// headings) or under its category (every category, an empty one too).
TreeListing GardenTreeListing();

// The periods offered by the sowing-time and guide boxes: every distinct
// PlantTime, an empty entry for a missing one.
QStringList GardenSowingTimes(const dao::Database& db);

// The planting guide: category and name of every plant of the period, by
// plant name.
std::vector<std::pair<QString, QString>> PlantsOfPeriod(const dao::Database& db,
                                                        const QString& period);

// The garden program's main window: one plant of GARDEN.MDB at a time on
// four pages (information, notes, pictures, planting guide), the tree of all
// plants and the search under it. Closing it ends the program.
class frmGarden : public QMainWindow, public RecordMenuCommands, public RecordColumnControls {
    Q_OBJECT
public:
    explicit frmGarden(QWidget* parent = nullptr);
    ~frmGarden() override;

    // record: load, the record move, New, Update, Delete.
    void Form_Load();
    void Timer3_Timer();
    void AddNewRecord();
    void AllowInput();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void CheckForDuplicates();
    void txtPlantName_DblClick();
    void txtWebsite_DblClick();

    // tree, lists and search.
    void FillGardenTree();
    void FillCategories();
    void RefreshList();
    void cmdAll_Click();
    void cmdCategory_Click();
    void TreeView_NodeClick(int node);
    void txtSearch_Change();
    void txtSearch_KeyUp(int key);
    void cmdNext_Click();
    void cmdPrevious_Click();

    // pages, guide, pictures.
    void ShowInfo(int page);
    void cboPlantGuide_Click();
    void cmdPlantGuide_Click();
    void GetFilePath();
    void imgOther_Click(int index);
    void cmdSlideShow_Click();
    void cmdThumbnails_Click();
    void cmdImportAll_Click();
    void cmdView_Click();

    // commands and windows.
    void GetColours();
    void cmdColor_Click();

    void Form_Resize();

    dao::Database GardenDb;
    // 1: by letter, 2: by category.
    int TreeMode = 1;
    // The album's sort numbers were edited and not yet repacked.
    bool AlbumChanged = false;
    // Names are stored in upper case ("ContactsUpperCase").
    bool UpperCaseNames = true;

    DataControl* dtaGarden = nullptr;
    DataControl* dtaGardenData = nullptr;
    DataNavigator* dtaGardenBar = nullptr;
    DataNavigator* dtaGardenDataBar = nullptr;
    QTimer Timer3;

    QLabel* lblTitle = nullptr;
    QLineEdit* txtPlantName = nullptr;
    BoundLabel* lblSortname = nullptr;

    QFrame* picDetails = nullptr;
    QLineEdit* txtBotanicalName = nullptr;
    QComboBox* cboCategory = nullptr;
    QLineEdit* txtWebsite = nullptr;
    QComboBox* cboSowing = nullptr;
    QFrame* picNotes = nullptr;
    RichTextToolbar* TB = nullptr;
    RichTextBox* txtNotes = nullptr;
    QFrame* picList = nullptr;
    QComboBox* cboPlantGuide = nullptr;
    QPushButton* cmdPlantGuide = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildColumn();
    void buildPages();
    void wire();
    void dtaGarden_Reposition();
    bool findPlant(int id);
    // Before a plant is written: a blank name becomes "Unnamed", a blank
    // sort name the name. Whether anything changed.
    bool NameBlankPlant();
    void applyLayout(const GardenLayout& layout);

    FieldRules* rules_ = nullptr;
    std::unique_ptr<RecordFinder> beginsFinder_;   // the search box's change
    std::unique_ptr<RecordFinder> containsFinder_; // its keys, Next and Previous
    std::unique_ptr<GardenLayout> layout_;         // the last pass
};
