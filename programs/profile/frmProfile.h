#pragma once

#include "platform/dao/Database.h"
#include "shared/template/LetterTree.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordFinder.h"
#include "shared/template/RecordMenuCommands.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class DataControl;
class DataGrid;
class DataNavigator;
class FieldRules;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;
class RichTextToolbar;
struct ProfileLayout;

// The program's title, which its message boxes show.
inline constexpr const char* ProfileTitle = "Velmo Profile";

// How the tree lists the profiles: "Surname, Other names" under the letter
// of the surname, or under the category; no heading for an empty category.
TreeListing ProfileTreeListing();

// The notes a new profile starts with: nine headings, each followed by two
// line breaks.
QString ProfileNotesTemplate();

// The profile program's main window: one profile of PROFILE.MDB at a time,
// its notes, other notes, picture album and sounds on four tabs, the tree of
// all profiles and the search under it. Closing it ends the program.
class frmProfile : public QMainWindow, public RecordMenuCommands, public RecordColumnControls {
    Q_OBJECT
public:
    explicit frmProfile(QWidget* parent = nullptr);
    ~frmProfile() override;

    // record: load, the record move, New, Save, Delete, Find.
    void Form_Load();
    void Timer3_Timer();
    void AddNewRecord();
    void AllowInput();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void SaveProfileRecord();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();

    // tree and search.
    void FillProfileTree(int arrangement);
    void FillCategories();
    void cmdAll_Click();
    void cmdCategory_Click();
    void TreeView_NodeClick(int node);
    // A key going down in the search box, before it changes the text.
    void txtSearch_KeyDown(int key);

    // pages, pictures, sounds.
    void ShowInfo(int page);
    void EnablePictures();
    void GetFilePath();
    void imgOther_Click(int index);
    void cmdSlideShow_Click();
    void cmdThumbnails_Click();
    void cmdImportAll_Click();
    void RefreshSounds();
    void grdSounds_DblClick();
    void cmdPlaysound_Click();

    // commands and windows.
    void GetColours();
    void cmdColor_Click();
    void cmdView_Click();

    void Form_Resize();

    dao::Database ProfileDb;

    DataControl* dtaProfileData = nullptr;
    DataControl* dtaPictures = nullptr;
    DataControl* dtaSounds = nullptr;
    DataNavigator* dtaProfileDataBar = nullptr;
    DataNavigator* dtaPicturesBar = nullptr;
    DataNavigator* dtaSoundsBar = nullptr;
    QTimer Timer3;

    QLabel* lblSurname = nullptr;
    QLineEdit* txtSurname = nullptr;
    QLabel* lblNames = nullptr;
    QLineEdit* txtNames = nullptr;
    QLabel* lblCategory = nullptr;
    QComboBox* cboCategory = nullptr;

    RichTextToolbar* TB = nullptr;
    RichTextBox* txtNotes = nullptr;
    QFrame* picOther = nullptr;
    RichTextBox* txtOther = nullptr;
    QFrame* picSounds = nullptr;
    DataGrid* grdSounds = nullptr;
    QPushButton* cmdPlaysound = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildColumn();
    void buildPages();
    void buildMenus();
    void wire();
    void dtaProfileData_Reposition();
    bool findProfile(int id);
    void applyLayout(const ProfileLayout& layout);
    ProfileLayout currentLayout() const;
    // "Surname, Other names", or the surname alone.
    QString profileName() const;

    FieldRules* rules_ = nullptr;
    std::unique_ptr<RecordFinder> finder_;        // Find Next and Previous: either name
    std::unique_ptr<RecordFinder> surnameFinder_; // the search box: the surname
    // The category box's top as the last layout pass left it.
    double categoryTop_ = 630;
};
