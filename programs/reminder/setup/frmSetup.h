#pragma once

// The hub's setup window: every path, colour, picture, start-up choice,
// module switch, shortcut and business detail on five tabs. It has no OK or
// Cancel: opening it loads every setting, closing it saves every one.

#include "platform/forms/DataControl.h"
#include "shared/library/Settings.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <vector>

class BusinessDetailsPane;
class CommonDialog;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
struct MainWindowSettings;
struct SuiteShortcut;

inline constexpr int SetupPictureCount = 13; // January .. December, then the calculator
inline constexpr int SetupFeatureBoxes = 26; // the 25 module switches and "Select All"

enum class Feature;
// The module switch of a box of the Features tab (0 to 24): the boxes stand
// in five columns of five, index 5 x column + row.
Feature SetupFeatureOfBox(int index);

class frmSetup final : public QDialog {
    Q_OBJECT
public:
    // values: the main window's settings, which the window shows and saving
    // updates; banner: the picture the main window's detail card shows.
    frmSetup(MainWindowSettings& values, const QPixmap& banner, QWidget* parent = nullptr);

    void Form_Load();
    void LoadSetupInfo();
    // False when a database step failed and the user keeps the window open.
    bool SaveSetupInfo();
    // After the window closed: a database path now names another file, so
    // the program must be started again.
    bool DatabasePathsChanged() const { return pathsChanged_; }

    void ShowPic();
    void GetColours(QLabel* label);
    QString GetBackColour(const QString& key, const QString& defaultValue) const;

    // The handlers the controls call.
    void SSTab1_Click();
    void cmdFile_Click(QLineEdit* box, const QString& filter);
    void cboMonth_Click();
    void cmdCalPicPath_Click();
    void picImage_Click();
    void cmdDefaultScreen_Click();
    void cmdRemovePic_Click();
    void cmdRecipeFont_Click();
    void chkAppointWarning_Click();
    void chkWallpaper_MouseUp();
    void cboWallpaper_Click();
    void chkFeature_Click(int index);
    void cboStartPercent_Click();
    void txtPostcode_LostFocus();
    void cmdInfo_Click();
    void cboEmail_Change();

    QTabWidget* SSTab1;
    CommonDialog* CommonDialog1;
    // Databases and Files
    QLineEdit* txtDataPath;
    QPushButton* cmdDataFile;
    QLineEdit* txtContactsDB;
    QPushButton* cmdContactsDB;
    QLineEdit* txtSoundFile;
    QPushButton* cmdSound;
    QComboBox* cboDeleteAfterDays;
    QComboBox* cboBackDays;
    QComboBox* cboMonth;
    QLineEdit* txtCalPicturePath;
    QPushButton* cmdCalPicPath;
    QLabel* picLogo;
    QCheckBox* chkNetwork;
    QLineEdit* txtMailServer;
    // Colours and Fonts
    QLabel* lblDefaultColour;
    QLabel* lblEditColour;
    QToolButton* cmdDefault;
    QToolButton* cmdEdit;
    QGroupBox* fraPicture;
    PictureBox* picImage;
    QLabel* lblNoImage;
    QLabel* lblPictureFile;
    QComboBox* cboScreenFontColor;
    QPushButton* cmdRemovePic;
    QPushButton* cmdDefaultScreen;
    QGroupBox* fraRecipeFont;
    QLabel* lblRecipeFontName;
    QCheckBox* chkFontBold;
    QPushButton* cmdRecipeFont;
    // Other
    QCheckBox* chkSound;
    QCheckBox* chkDisplayAds;
    QCheckBox* chkTips;
    QCheckBox* chkAutoEmails;
    QCheckBox* chkPicBack;
    QComboBox* cboWeekDay;
    QCheckBox* chkOutlookPrompt;
    QComboBox* cboDateDisplay;
    QComboBox* cboNumberFormat;
    QComboBox* cboEmail;
    QCheckBox* chkStartup;
    QCheckBox* chkDesktop;
    QCheckBox* chkDesktopSticky;
    QCheckBox* chkStickyStartup;
    QComboBox* cboDisplayPeriod;
    QComboBox* cboCategory;
    QCheckBox* chkCalendarStart;
    QCheckBox* chkSplash;
    QCheckBox* chkScreen;
    QCheckBox* chkWallpaper;
    QComboBox* cboWallpaper;
    QCheckBox* chkVelmoWallpaperChanger;
    QCheckBox* chkAppointWarning;
    QLabel* lblWarningMinutes;
    QComboBox* cboBefore;
    QComboBox* cboAfter;
    QCheckBox* chkClosePopup;
    QLineEdit* txtEmailName;
    // Features
    QCheckBox* chkVehiclePic;
    QCheckBox* chkAssetPic;
    QCheckBox* chkBookPic;
    QWidget* picFeatures;
    QLabel* lblFeatures;
    std::array<QCheckBox*, SetupFeatureBoxes> chkFeature{};
    // Accounts
    DataControl dtaSetup;
    BusinessDetailsPane* pane;
    QPushButton* cmdInfo;

    // January .. December and the calculator picture, from load to save.
    QStringList PicturePaths;
    int BackgroundCounter = 0;

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFilesTab();
    QWidget* buildColoursTab();
    QWidget* buildOtherTab();
    QWidget* buildFeaturesTab();
    QWidget* buildAccountsTab();
    void connectShortcutBox(QCheckBox* box, const SuiteShortcut& shortcut);
    void connectAccountsData();
    void loadShortcutBoxes();
    void loadSettingsKeys();
    void loadMainSetupRow();
    void loadTaxKeys();
    std::vector<IniEntry> settingsToSave();
    QString saveMainSetupRow();
    QString saveDatabasePath(QLineEdit* box, const QString& key, const QString& runningPath,
                             std::vector<IniEntry>& keys);
    void applyFocusColours();
    static void setBackColour(QWidget* widget, long vbColour);

    MainWindowSettings& values_;
    QPixmap banner_;
    QString accountsError_;
    QStringList taxKeysInFile_; // the tax keys the file held at load
    bool pathsChanged_ = false;
    bool saved_ = false;
};
