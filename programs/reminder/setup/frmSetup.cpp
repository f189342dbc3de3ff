/*
 * Builds the five-tab Setup window in code, loads the settings into it and saves them when it
 * closes. The constructor makes the tabs first, then applyFocusColours and Form_Load run, since
 * both use boxes the build methods create. The Accounts tab works on a bound record through
 * dtaSetup, while Form_Load calls LoadSetupInfo for the settings. Closing goes through done, which
 * keeps the window open while SaveSetupInfo fails. Double clicks, clicks on the picture and focus
 * changes arrive in eventFilter, for the boxes that have it installed.
 */
#include "programs/reminder/setup/frmSetup.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/dialogs/BusinessDetailsPane.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Shortcuts.h"
#include "shared/pictures/frmDataPath.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The picture frame's design measures, twips.
constexpr double kPictureLeft = 150;
// buildColoursTab places the picture and its label by these measures, and cmdRemovePic_Click
// returns to them after ShowPic has moved things.
constexpr double kPictureTop = 240;
constexpr double kPictureWidth = 4185;
constexpr double kPictureHeight = 2895;
constexpr double kNoImageLeft = 1170;
constexpr double kNoImageTop = 840;
constexpr double kPictureFrameWidth = 4500;
constexpr double kPictureFrameHeight = 4300;

// The module boxes by index: the switch, then the caption.
const Feature kFeatureBoxes[SetupFeatureBoxes - 1] = {
    Feature::Passwords,    Feature::Backup,    Feature::Notes,   Feature::HowTo,
    Feature::ToDo,         Feature::Contacts,  Feature::Books,   Feature::Movies,
    Feature::Music,        Feature::Inventory, Feature::Profile, Feature::Health,
    Feature::Garden,       Feature::Calendar,  Feature::Journal, Feature::Gifts,
    Feature::Shopping,     Feature::Recipes,   Feature::Golf,    Feature::Email,
    Feature::Appointments, Feature::Bills,     Feature::Events,  Feature::Vehicle,
    Feature::Accounts};
// Runs parallel to kFeatureBoxes: index 0 is Passwords and index 24 Accounts in both, so a new
// module must go in at the same place in each. Select All stands last and has no switch, which is
// why the other list is one shorter.
const char* const kFeatureCaptions[SetupFeatureBoxes] = {
    "Passwords", "File Backup", "Notes",        "How To",    "To Do",         "Contacts",
    "Books",     "Movies",      "Music",        "Inventory", "Profile",       "Health",
    "Garden",    "Calendar",    "Journal",      "Gifts",     "Shopping List", "Recipes",
    "Golf",      "Email",       "Appointments", "Bills",     "Events",        "Motor Vehicle",
    "Accounts",  "Select All"};

QLabel* setupCaption(const char* text, QWidget* parent) {
    return new QLabel(QString::fromUtf8(text), parent);
}

QComboBox* setupCombo(QWidget* parent, bool editable, const QStringList& items = {}) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->addItems(items);
    // Without this, Qt adds a typed text to the list when Enter is pressed; the text should stay
    // in the box only.
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLineEdit* setupTextBox(QWidget* parent, int maxLength = 0, const char* tip = nullptr) {
    auto* box = new QLineEdit(parent);
    // A maxLength of 0 leaves the length unlimited.
    if (maxLength > 0)
        LimitCharacters(box, maxLength);
    if (tip)
        box->setToolTip(QString::fromUtf8(tip));
    return box;
}

QCheckBox* setupCheckBox(const char* text, QWidget* parent) {
    return new QCheckBox(QString::fromUtf8(text), parent);
}

QPushButton* setupBrowseButton(const char* tip, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setToolTip(QString::fromUtf8(tip));
    button->setFixedWidth(twipsToPixels(450));
    return button;
}

// Both ends are included: 1 to 30 gives 30 entries, 0 to 90 gives 91, and in a list from 0 the
// index equals the number.
QStringList setupNumberList(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

QStringList setupMonthNames() {
    QStringList list;
    for (int m = 1; m <= 12; ++m)
        list << vb::MonthName(m);
    return list;
}

} // namespace

// A box's back colour, or a sample label's.
void frmSetup::setBackColour(QWidget* widget, long vbColour) {
    // Text boxes paint with the Base role and labels with Window, so both are set and one method
    // serves either. A label paints its background only with auto-fill on.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colorFromVb(vbColour));
    palette.setColor(QPalette::Window, colorFromVb(vbColour));
    widget->setPalette(palette);
    if (qobject_cast<QLabel*>(widget))
        widget->setAutoFillBackground(true);
}

namespace {

// Reads back the Window role, one of the two setBackColour sets, so a sample label returns the
// colour it was last given.
long setupBackColour(const QWidget* widget) {
    return vbFromColor(widget->palette().color(QPalette::Window));
}

} // namespace

// The index must be from 0 to SetupFeatureBoxes - 2; the last box, Select All, has no switch and
// there is no range check.
Feature SetupFeatureOfBox(int index) {
    return kFeatureBoxes[index];
}

frmSetup::frmSetup(MainWindowSettings& values, const QPixmap& banner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      values_(values), banner_(banner) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    CommonDialog1 = new CommonDialog(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(buildFilesTab(), QStringLiteral("&Databases and Files"));
    SSTab1->addTab(buildColoursTab(), QStringLiteral("Colours and Fonts"));
    SSTab1->addTab(buildOtherTab(), QStringLiteral("Other"));
    SSTab1->addTab(buildFeaturesTab(), QStringLiteral("Features"));
    SSTab1->addTab(buildAccountsTab(), QStringLiteral("Accounts"));
    // Connected only after the tabs are in: adding the first one already emits currentChanged, and
    // SSTab1_Click uses picFeatures and lblFeatures, which buildFeaturesTab makes later.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmSetup::SSTab1_Click);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTab1);
    // Must follow the tab building, as it goes through boxes from the first and third tabs.
    applyFocusColours();
    Form_Load();
}

QWidget* frmSetup::buildFilesTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    // Makes one path line and stores the box and button in the members passed by reference. The
    // event filter lets a double click in the box act as a press of its button.
    auto pathRow = [&](int row, const char* text, QLineEdit*& box, int maxLength,
                       QPushButton*& button, const char* tip) {
        grid->addWidget(setupCaption(text, tab), row, 0);
        box = setupTextBox(tab, maxLength, "Double Click to Locate");
        box->installEventFilter(this);
        button = setupBrowseButton(tip, tab);
        grid->addWidget(box, row, 1, 1, 4);
        grid->addWidget(button, row, 5);
    };
    pathRow(0, "General Database:", txtDataPath, 70, cmdDataFile,
            "Find the General Velmo Reminder Database ");
    pathRow(1, "Contacts Database:", txtContactsDB, 70, cmdContactsDB,
            "Find the Contacts Database");
    pathRow(2, "Sound File:", txtSoundFile, 70, cmdSound, "Select a Sound File");
    connect(cmdDataFile, &QPushButton::clicked, this, [this] {
        cmdFile_Click(txtDataPath, QStringLiteral("Database(velmo.mdb)|velmo.mdb"));
    });
    connect(cmdContactsDB, &QPushButton::clicked, this, [this] {
        cmdFile_Click(txtContactsDB, QStringLiteral("Database(contacts.mdb)|contacts.mdb"));
    });
    connect(cmdSound, &QPushButton::clicked, this,
            [this] { cmdFile_Click(txtSoundFile, QStringLiteral("Sound(*.wav)|*.wav")); });

    cboDeleteAfterDays = setupCombo(tab, true);
    cboBackDays = setupCombo(tab, true);
    cboDeleteAfterDays->setToolTip(QStringLiteral("Deletes records after selected days"));
    cboBackDays->setToolTip(QStringLiteral("Deletes records after selected days"));
    grid->addWidget(setupCaption("Delete selected records after", tab), 3, 0);
    grid->addWidget(cboDeleteAfterDays, 3, 1);
    grid->addWidget(setupCaption("days", tab), 3, 2);
    grid->addWidget(setupCaption("File Backup Reminder after", tab), 4, 0);
    grid->addWidget(cboBackDays, 4, 1);
    grid->addWidget(setupCaption("days", tab), 4, 2);

    // The list's order is the order of PicturePaths: 0 to 11 are January to December, and 12 is
    // the calculator. The index is used directly, so the entries must not be sorted or moved.
    cboMonth = setupCombo(tab, false, setupMonthNames() << QStringLiteral("CALCULATOR"));
    txtCalPicturePath = setupTextBox(tab, 100, "Double Click to Locate");
    txtCalPicturePath->installEventFilter(this);
    cmdCalPicPath = setupBrowseButton("Select a Picture", tab);
    grid->addWidget(setupCaption("Month or Calculator", tab), 5, 0);
    grid->addWidget(cboMonth, 5, 1);
    grid->addWidget(setupCaption("Calendar OR Calculator Picture", tab), 6, 0);
    grid->addWidget(txtCalPicturePath, 6, 1, 1, 4);
    grid->addWidget(cmdCalPicPath, 6, 5);
    // activated comes only when the user picks an entry, so setting the month from code does not
    // overwrite the path box.
    connect(cboMonth, &QComboBox::activated, this, &frmSetup::cboMonth_Click);
    connect(cmdCalPicPath, &QPushButton::clicked, this, &frmSetup::cmdCalPicPath_Click);

    // Kept for the settings they carry; the window never shows them.
    chkNetwork = setupCheckBox("Is the above Data Path located on a network?", tab);
    txtMailServer = setupTextBox(tab, 70);
    chkNetwork->hide();
    txtMailServer->hide();

    picLogo = new QLabel(tab);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setAlignment(Qt::AlignCenter);
    picLogo->setWordWrap(true);
    picLogo->setMinimumHeight(twipsToPixels(1800));
    picLogo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    picLogo->setStyleSheet(QStringLiteral(
        "QLabel#picLogo { color: white; background: #203450; border: 1px solid #0e2640; }"));
    picLogo->setTextFormat(Qt::RichText); // the program's own caption, never record text
    picLogo->setText(QStringLiteral("<b style='font-size:14pt'>Velmo Reminder Pro</b><br>"
                                    "Your reminders, contacts and records in one place.<br>"
                                    "Appointments, bills, events, notes and more, "
                                    "each a click away."));
    grid->addWidget(picLogo, 7, 0, 1, 6, Qt::AlignHCenter);
    grid->setRowStretch(8, 1);
    // The path boxes span columns 1 to 4 and so take up the spare width, while the short lists in
    // column 1 keep theirs.
    grid->setColumnStretch(4, 1);
    return tab;
}

QWidget* frmSetup::buildColoursTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    auto* colours = new QGroupBox(QStringLiteral("TEXT BOX COLOURS"), tab);
    auto* colourGrid = new QGridLayout(colours);
    auto colourRow = [&](int row, const char* text, QLabel*& sample, QToolButton*& arrow) {
        sample = new QLabel(QString::fromUtf8(text), colours);
        sample->setFrameShape(QFrame::Box);
        sample->setMinimumWidth(twipsToPixels(1800));
        arrow = new QToolButton(colours);
        arrow->setArrowType(Qt::DownArrow);
        arrow->setToolTip(QStringLiteral(" Edit Colours "));
        colourGrid->addWidget(sample, row, 0);
        colourGrid->addWidget(arrow, row, 1);
        // sample refers to the member itself, so the capture still reaches the label after this
        // helper has returned.
        connect(arrow, &QToolButton::clicked, this, [this, &sample] { GetColours(sample); });
    };
    colourRow(0, " DEFAULT", lblDefaultColour, cmdDefault);
    colourRow(1, "EDIT", lblEditColour, cmdEdit);
    left->addWidget(colours);
    auto* note = setupCaption("Please Note: The font colours of the Grids cannot be changed.", tab);
    note->setStyleSheet(QStringLiteral("color: red;"));
    note->setWordWrap(true);
    left->addWidget(note);

    fraRecipeFont = new QGroupBox(QStringLiteral(" Recipe Font "), tab);
    auto* recipe = new QGridLayout(fraRecipeFont);
    lblRecipeFontName = setupCaption("FONT SIZE", fraRecipeFont);
    lblRecipeFontName->setFrameShape(QFrame::Box);
    chkFontBold = setupCheckBox("Font Bold", fraRecipeFont);
    cmdRecipeFont = new QPushButton(QStringLiteral("Font"), fraRecipeFont);
    recipe->addWidget(setupCaption("Display Fontname", fraRecipeFont), 0, 0);
    recipe->addWidget(lblRecipeFontName, 1, 0, 1, 2);
    recipe->addWidget(chkFontBold, 2, 0);
    recipe->addWidget(cmdRecipeFont, 2, 1);
    connect(cmdRecipeFont, &QPushButton::clicked, this, &frmSetup::cmdRecipeFont_Click);
    left->addWidget(fraRecipeFont);
    left->addStretch(1);
    layout->addLayout(left);

    fraPicture = new QGroupBox(QStringLiteral(" Main Screen Background Picture"), tab);
    // The frame has no layout; its contents are placed by fixed twip positions, so it must not
    // change size with the window.
    fraPicture->setFixedSize(twipsToPixels(kPictureFrameWidth), twipsToPixels(kPictureFrameHeight));
    picImage = AddRecordPicture(fraPicture).picImage;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setLeft(kPictureLeft);
    picImage->setTop(kPictureTop);
    picImage->setWidth(kPictureWidth);
    picImage->setHeight(kPictureHeight);
    picImage->installEventFilter(this);
    lblNoImage =
        setupCaption("NO BACKGROUND PICTURE SELECTED... A PICTURE MAY SLOW DOWN YOUR SCREEN "
                     "LOADING",
                     fraPicture);
    lblNoImage->setWordWrap(true);
    lblNoImage->setAlignment(Qt::AlignCenter);
    placeInTwips(lblNoImage, kNoImageLeft, kNoImageTop, 2200, 1000);
    lblNoImage->installEventFilter(this);
    // Never shown: its text holds the path of the chosen background picture, and an empty text
    // means there is none. ShowPic, picImage_Click and the two picture buttons work through it.
    lblPictureFile = new QLabel(fraPicture);
    lblPictureFile->hide();
    auto* fontCaption = setupCaption(" Font Color", fraPicture);
    placeInTwips(fontCaption, 150, 3260, 900, 300);
    cboScreenFontColor = setupCombo(fraPicture, false);
    placeInTwips(cboScreenFontColor, 1050, 3220, 1800, 330);
    cmdRemovePic = new QPushButton(QStringLiteral("Remove Picture"), fraPicture);
    placeInTwips(cmdRemovePic, 150, 3750, 1700, 360);
    cmdDefaultScreen = new QPushButton(QStringLiteral("Change"), fraPicture);
    placeInTwips(cmdDefaultScreen, 1950, 3750, 1000, 360);
    connect(cmdRemovePic, &QPushButton::clicked, this, &frmSetup::cmdRemovePic_Click);
    connect(cmdDefaultScreen, &QPushButton::clicked, this, &frmSetup::cmdDefaultScreen_Click);
    layout->addWidget(fraPicture, 0, Qt::AlignTop);
    return tab;
}

// The frames share a three-column grid. Options takes rows 0 and 1 of column 0, Formats and
// Startup the top of columns 1 and 2, and Shortcuts row 1 across columns 1 and 2. Warnings and
// Miscellaneous take rows 2 and 3 across columns 0 and 1, beside the wallpaper frame in column 2.
// A new frame needs free cells, and row 4 is the stretch that pushes the others up.
QWidget* frmSetup::buildOtherTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    auto frame = [&](const char* title, int row, int column, int rowSpan = 1) {
        auto* box = new QGroupBox(QString::fromUtf8(title), tab);
        grid->addWidget(box, row, column, rowSpan, 1);
        return box;
    };

    QGroupBox* options = frame(" Options ", 0, 0, 2);
    // Wide captions get a frame across two columns.
    auto wideFrame = [&](const char* title, int row, int column) {
        auto* box = new QGroupBox(QString::fromUtf8(title), tab);
        grid->addWidget(box, row, column, 1, 2);
        return box;
    };
    auto* optionsLayout = new QVBoxLayout(options);
    chkSound = setupCheckBox("Sound On:", options);
    chkDisplayAds = setupCheckBox("Display Adverts", options);
    chkTips = setupCheckBox("Display Tips:", options);
    chkAutoEmails = setupCheckBox("Enable Auto Emails", options);
    chkPicBack = setupCheckBox("Picture Background Pictures", options);
    for (QCheckBox* box : {chkSound, chkDisplayAds, chkTips, chkAutoEmails, chkPicBack})
        optionsLayout->addWidget(box);
    optionsLayout->addWidget(setupCaption("Week Commencement Day", options));
    QStringList days;
    for (int d = 1; d <= 7; ++d)
        days << vb::WeekdayName(d);
    cboWeekDay = setupCombo(options, true, days);
    optionsLayout->addWidget(cboWeekDay);
    chkOutlookPrompt = setupCheckBox("Prompt to Update Outlook Contact when saving", options);
    optionsLayout->addWidget(chkOutlookPrompt);
    optionsLayout->addStretch(1);

    QGroupBox* formats = frame(" Formats  ", 0, 1);
    auto* formatsLayout = new QGridLayout(formats);
    cboDateDisplay = setupCombo(formats, false);
    cboNumberFormat = setupCombo(formats, true);
    cboEmail =
        setupCombo(formats, true, {QStringLiteral("Outlook"), QStringLiteral("Outlook Express")});
    formatsLayout->addWidget(setupCaption("Date Display Format", formats), 0, 0);
    formatsLayout->addWidget(cboDateDisplay, 0, 1);
    formatsLayout->addWidget(setupCaption("Number Format", formats), 1, 0);
    formatsLayout->addWidget(cboNumberFormat, 1, 1);
    formatsLayout->addWidget(setupCaption("Email Client Used", formats), 2, 0);
    formatsLayout->addWidget(cboEmail, 2, 1);
    // currentTextChanged covers typing, picking and changes from code, so the Outlook prompt box
    // follows the client however it is set.
    connect(cboEmail, &QComboBox::currentTextChanged, this, &frmSetup::cboEmail_Change);

    QGroupBox* shortcuts = wideFrame(" Shortcuts ", 1, 1);
    auto* shortcutsLayout = new QVBoxLayout(shortcuts);
    chkStartup = setupCheckBox("Velmo Reminder Pro Shortcut in Startup Folder", shortcuts);
    chkDesktop = setupCheckBox("Velmo Reminder Pro Shortcut on Desktop", shortcuts);
    chkDesktopSticky = setupCheckBox("Velmo Sticky Note Shortcut on Desktop", shortcuts);
    chkStickyStartup = setupCheckBox("Velmo Sticky Note Shortcut in Startup Folder", shortcuts);
    for (QCheckBox* box : {chkStartup, chkDesktop, chkDesktopSticky, chkStickyStartup})
        shortcutsLayout->addWidget(box);
    connectShortcutBox(chkStartup, HubStartUpShortcut);
    connectShortcutBox(chkDesktop, HubDesktopShortcut);
    connectShortcutBox(chkDesktopSticky, StickyDesktopShortcut);
    connectShortcutBox(chkStickyStartup, StickyStartUpShortcut);

    QGroupBox* startup = frame(" Velmo Reminder Startup ", 0, 2);
    auto* startupLayout = new QGridLayout(startup);
    cboDisplayPeriod = setupCombo(startup, true,
                                  {QStringLiteral("Today"), QStringLiteral("This Week"),
                                   QStringLiteral("This Month"), QStringLiteral("This Year"),
                                   QStringLiteral("All Records")});
    cboCategory = setupCombo(startup, true);
    chkCalendarStart = setupCheckBox("Start with Calendar", startup);
    chkSplash = setupCheckBox("Show Startup Screen", startup);
    chkScreen = setupCheckBox("Maximized Screen ", startup);
    startupLayout->addWidget(setupCaption("On Load start with ", startup), 0, 0, 1, 2);
    startupLayout->addWidget(setupCaption("PERIOD", startup), 1, 0);
    startupLayout->addWidget(cboDisplayPeriod, 1, 1);
    startupLayout->addWidget(setupCaption("CATEGORY", startup), 2, 0);
    startupLayout->addWidget(cboCategory, 2, 1);
    startupLayout->addWidget(chkCalendarStart, 3, 0, 1, 2);
    startupLayout->addWidget(chkSplash, 4, 0, 1, 2);
    startupLayout->addWidget(chkScreen, 5, 0, 1, 2);

    QGroupBox* wallpaper = frame(" Auto Wallpaper changer ", 2, 2, 2);
    auto* wallpaperLayout = new QGridLayout(wallpaper);
    chkWallpaper = setupCheckBox(" Wallpaper ", wallpaper);
    // The first entry is two blanks and stands for no period; cboWallpaper_Click trims it and
    // clears the check box.
    cboWallpaper = setupCombo(wallpaper, false,
                              {QStringLiteral("  "), QStringLiteral("Daily"),
                               QStringLiteral("Weekly"), QStringLiteral("Fortnightly"),
                               QStringLiteral("Monthly"), QStringLiteral("Quarterly"),
                               QStringLiteral("Half Yearly"), QStringLiteral("Annually")});
    chkVelmoWallpaperChanger = setupCheckBox("Wallpaper Shortcut on Desktop", wallpaper);
    wallpaperLayout->addWidget(chkWallpaper, 0, 0);
    wallpaperLayout->addWidget(setupCaption("Period", wallpaper), 1, 0);
    wallpaperLayout->addWidget(cboWallpaper, 1, 1);
    wallpaperLayout->addWidget(chkVelmoWallpaperChanger, 2, 0, 1, 2);
    wallpaperLayout->setRowStretch(3, 1);
    // The check box and the list set each other. Both signals come from user actions only, so the
    // change one makes in the other does not come back as a second call.
    connect(chkWallpaper, &QCheckBox::clicked, this, &frmSetup::chkWallpaper_MouseUp);
    connect(cboWallpaper, &QComboBox::activated, this, &frmSetup::cboWallpaper_Click);
    connectShortcutBox(chkVelmoWallpaperChanger, WallpaperDesktopShortcut);

    QGroupBox* warnings = wideFrame(" Appointment Warnings ", 2, 0);
    auto* warningsLayout = new QGridLayout(warnings);
    chkAppointWarning = setupCheckBox("Use Appointment Time Warning", warnings);
    lblWarningMinutes =
        setupCaption("Warning Minutes   before   and   after   Appointment", warnings);
    cboBefore = setupCombo(warnings, true);
    cboAfter = setupCombo(warnings, true);
    chkClosePopup =
        setupCheckBox("Enable Appointment PopUp Alerts after Closing Velmo Reminder", warnings);
    chkClosePopup->setToolTip(QStringLiteral(
        " Checking will disable the Appointment Alerts after closing this software "));
    warningsLayout->addWidget(chkAppointWarning, 0, 0, 1, 3);
    warningsLayout->addWidget(lblWarningMinutes, 1, 0);
    warningsLayout->addWidget(cboBefore, 1, 1);
    warningsLayout->addWidget(cboAfter, 1, 2);
    warningsLayout->addWidget(chkClosePopup, 2, 0, 1, 3);
    // toggled also fires when code changes the box, so the minute lists follow a loaded value as
    // well as a click.
    connect(chkAppointWarning, &QCheckBox::toggled, this, &frmSetup::chkAppointWarning_Click);

    QGroupBox* miscellaneous = wideFrame(" Miscellaneous ", 3, 0);
    auto* miscellaneousLayout = new QHBoxLayout(miscellaneous);
    miscellaneousLayout->addWidget(
        setupCaption("The Sender/sName to appear on all Automatic Emails ", miscellaneous));
    txtEmailName = setupTextBox(miscellaneous);
    miscellaneousLayout->addWidget(txtEmailName);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return tab;
}

QWidget* frmSetup::buildFeaturesTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);
    auto* pictures = new QVBoxLayout;
    auto pictureFrame = [&](const char* title, QCheckBox*& box) {
        auto* frame = new QGroupBox(QString::fromUtf8(title), tab);
        auto* frameLayout = new QVBoxLayout(frame);
        box = setupCheckBox("Display Screen Picture", frame);
        frameLayout->addWidget(box);
        pictures->addWidget(frame);
    };
    pictureFrame(" Vehicle  ", chkVehiclePic);
    pictureFrame(" Inventory   ", chkAssetPic);
    pictureFrame(" Books  ", chkBookPic);
    pictures->addStretch(1);
    layout->addLayout(pictures);

    auto* right = new QVBoxLayout;
    lblFeatures = setupCaption("Select the Features that you wish to use in this software", tab);
    lblFeatures->setStyleSheet(QStringLiteral("font-weight: bold;"));
    right->addWidget(lblFeatures);
    picFeatures = new QWidget(tab);
    picFeatures->setObjectName(QStringLiteral("picFeatures"));
    auto* grid = new QGridLayout(picFeatures);
    for (int index = 0; index < SetupFeatureBoxes; ++index) {
        chkFeature[index] = setupCheckBox(kFeatureCaptions[index], picFeatures);
        // Fills the columns downwards, five boxes each: index 7, Movies, goes to row 2 of column
        // 1.
        grid->addWidget(chkFeature[index], index % 5, index / 5);
        // index is captured by value, so each box keeps its own number after the loop has moved
        // on.
        connect(chkFeature[index], &QCheckBox::clicked, this,
                [this, index] { chkFeature_Click(index); });
    }
    chkFeature[SetupFeatureBoxes - 1]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    right->addWidget(picFeatures);
    right->addStretch(1);
    layout->addLayout(right, 1);
    return tab;
}

QWidget* frmSetup::buildAccountsTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);
    pane = new BusinessDetailsPane(BusinessDetailsPane::Lists::TakeTyping, tab);
    layout->addWidget(pane);
    // The postcode box needs the filter for leaving the field, the logo box for the double click
    // that opens the file dialog.
    pane->txtPostcode->installEventFilter(this);
    pane->txtInvoiceLogo->installEventFilter(this);
    connect(pane->cboStartPercent, &QComboBox::activated, this, &frmSetup::cboStartPercent_Click);
    cmdInfo = new QPushButton(QStringLiteral("Info"), tab);
    cmdInfo->setToolTip(QStringLiteral(" Displays or Closes Information "));
    connect(cmdInfo, &QPushButton::clicked, this, &frmSetup::cmdInfo_Click);
    pane->addUnderInvoiceLayout(cmdInfo, Qt::AlignRight);
    return tab;
}

// The box ends up showing what SetSuiteShortcut returned, not merely what was clicked, so it goes
// back if the shortcut was not changed. setChecked does not emit clicked, so this does not repeat.
// The shortcut is captured by reference and must outlive the window.
void frmSetup::connectShortcutBox(QCheckBox* box, const SuiteShortcut& shortcut) {
    // clicked comes from the user's mouse or key, never from loading.
    connect(box, &QCheckBox::clicked, this,
            [box, &shortcut](bool on) { box->setChecked(SetSuiteShortcut(shortcut, on)); });
}

// Ties the Accounts tab to its record. On failure the two frames are disabled, so nothing can be
// typed into boxes with no record behind them, and the error text is kept for Form_Load to show
// once the window is filled.
void frmSetup::connectAccountsData() {
    if (!pane->connectSetupRow(dtaSetup)) {
        accountsError_ = dtaSetup.Caption();
        pane->fraAccounts->setEnabled(false);
        pane->fraInvoiceLayout->setEnabled(false);
        return;
    }
    // The start percent shows as the number it is; choosing the list's
    // default entry puts 60 in the box.
    dtaSetup.bind(pane->cboStartPercent, QStringLiteral("OtherStartPercent"));
}

// Fills the fixed lists, then loads the settings. The lists come first because a list that is not
// editable, such as cboDateDisplay, can only show an entry it already has.
void frmSetup::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    connectAccountsData();
    SSTab1->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when tab 0 is already the current one,
    // and the feature boxes would then not be hidden.
    SSTab1_Click();
    cboBefore->addItems(setupNumberList(1, 30));
    cboAfter->addItems(setupNumberList(1, 30));
    // The 25th cannot be read as a month, so the sample makes the order of day and month plain.
    // The short form is entry 0, the long form entry 1.
    const VbDate sample = VbDate::fromDate(QDate(2003, 12, 25));
    cboDateDisplay->addItem(vb::Format(sample, ShortDateFormat));
    cboDateDisplay->addItem(vb::Format(sample, LongDateFormat));
    cboNumberFormat->addItems({QStringLiteral("######0.00"), QStringLiteral("######0.000"),
                               QStringLiteral("######0.0000")});
    cboCategory->addItems({QStringLiteral("All"), QStringLiteral("Appointments"),
                           QStringLiteral("Appointments and Bills"),
                           QStringLiteral("Appointments and Events"), QStringLiteral("Bills"),
                           QStringLiteral("Bills and Events"), QStringLiteral("Events")});
    cboDeleteAfterDays->addItems(setupNumberList(0, 90));
    cboBackDays->addItems(setupNumberList(0, 90));
    LoadSetupInfo();
    QApplication::restoreOverrideCursor();
    // Held back until the wait cursor is gone, so the user meets the message with a normal
    // pointer.
    if (!accountsError_.isEmpty())
        MsgBox(QStringLiteral("The business details of the accounts database cannot be shown, "
                              "so they stay as they are:\n") +
                   accountsError_,
               vbExclamation, QStringLiteral("Setup"));
}

// QDialog brings accept, reject, Escape and the title bar's close button through here, so each way
// out saves. When saving fails the window stays open and saved_ stays false, so the next attempt
// to close saves again; once it has succeeded, a second pass does not repeat it.
void frmSetup::done(int result) {
    if (!saved_) {
        if (!SaveSetupInfo())
            return;
        saved_ = true;
    }
    QDialog::done(result);
}

void frmSetup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the caption panel 1500 twips narrower than the window, so its text wraps inside the
    // tab. At 96 dots per inch that is 100 pixels, so a window 785 wide allows 685. The lower
    // bound of 0 matters because Qt does not accept a negative maximum.
    picLogo->setMaximumWidth(std::max(0, width() - twipsToPixels(1500)));
}

// Returning true ends the event here, which is done for the double clicks and picture clicks that
// were handled. Focus events go on to the base class, because the boxes still need them for their
// own caret and selection.
bool frmSetup::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == txtDataPath)
            cmdDataFile->click();
        else if (watched == txtContactsDB)
            cmdContactsDB->click();
        else if (watched == txtSoundFile)
            cmdSound->click();
        else if (watched == txtCalPicturePath)
            cmdCalPicPath_Click();
        else if (watched == pane->txtInvoiceLogo)
            cmdFile_Click(pane->txtInvoiceLogo,
                          QStringLiteral("Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    // Both are watched because the label lies over the picture area while no picture is chosen,
    // and a click on either should open the picture dialog.
    if (type == QEvent::MouseButtonRelease && (watched == picImage || watched == lblNoImage)) {
        picImage_Click();
        return true;
    }
    // No return here: the event still has to run through the focus handling below.
    if (type == QEvent::FocusOut && watched == pane->txtPostcode)
        txtPostcode_LostFocus();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // Read at each focus change rather than kept, so colours changed in the settings apply
        // from the next one.
        const QString& colour =
            type == QEvent::FocusIn ? values_.EditColour : values_.DefaultColour;
        // The property marks the boxes from applyFocusColours. Others, such as the postcode box,
        // have the filter for different reasons and keep their colour.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->property("focusColour").toBool())
            setBackColour(widget, colour.toLong());
    }
    return QDialog::eventFilter(watched, event);
}

// The path boxes already have this filter from buildFilesTab. Qt moves a filter that is installed
// twice instead of adding it again, so a double click is still handled once.
void frmSetup::applyFocusColours() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             cboCategory, cboDateDisplay, cboDisplayPeriod, cboEmail, cboMonth, cboNumberFormat,
             cboWeekDay, txtCalPicturePath, txtContactsDB, txtDataPath, txtSoundFile}) {
        widget->setProperty("focusColour", true);
        widget->installEventFilter(this);
    }
}

void frmSetup::SSTab1_Click() {
    // 3 is the place of the Features tab in the constructor's addTab calls; a tab put in before it
    // changes the number.
    const bool features = SSTab1->currentIndex() == 3;
    picFeatures->setVisible(features);
    lblFeatures->setVisible(features);
}

// The dialog starts in the folder of the path already in the box and offers that file; cancelling
// leaves the box as it was.
void frmSetup::cmdFile_Click(QLineEdit* box, const QString& filter) {
    const QFileInfo current(box->text().trimmed());
    const std::optional<QString> chosen = FileDialogSeam::get().openFile(
        {QString(), current.absolutePath(), box->text().trimmed(), filter});
    if (chosen)
        box->setText(*chosen);
}

void frmSetup::cboMonth_Click() {
    const int index = cboMonth->currentIndex();
    // The index is -1 when no month is selected, and the list of paths may be shorter than the
    // list of months; in both cases the box keeps its text.
    if (index >= 0 && index < PicturePaths.size())
        txtCalPicturePath->setText(PicturePaths[index]);
}

void frmSetup::cmdCalPicPath_Click() {
    frmDataPath dialog(txtCalPicturePath->text(), this);
    dialog.setWindowTitle(QStringLiteral("Calendar Picture"));
    dialog.setCurrentFile(txtCalPicturePath->text());
    dialog.exec();
    txtCalPicturePath->setText(dialog.chosenFile());
    // The choice goes into PicturePaths at once, so it is shown again when the user moves to
    // another month and back. With no month selected only the box changes.
    const int index = cboMonth->currentIndex();
    if (index >= 0 && index < PicturePaths.size())
        PicturePaths[index] = txtCalPicturePath->text();
}

void frmSetup::picImage_Click() {
    frmDataPath dialog(lblPictureFile->text(), this);
    dialog.setWindowTitle(QStringLiteral("Setup Picture"));
    dialog.setCurrentFile(lblPictureFile->text().trimmed());
    dialog.lblInfo->setText(QStringLiteral("SETUP PICTURE"));
    dialog.lblInfo->show();
    dialog.exec();
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
    // The button is offered only while there is a picture to remove.
    cmdRemovePic->setVisible(!lblPictureFile->text().isEmpty());
}

// Shows the picture named by lblPictureFile, or the "no picture" label when that is empty. Callers
// change the path first and then call this.
void frmSetup::ShowPic() {
    const int frameWidth = twipsToPixels(kPictureFrameWidth);
    if (!lblPictureFile->text().isEmpty()) {
        lblNoImage->hide();
        // A copy is passed on, so the stored path stays as chosen whatever happens to the
        // argument.
        QString shown = lblPictureFile->text();
        ShowRecordPicture(fraPicture, shown, static_cast<int>(picImage->Left()),
                          static_cast<int>(picImage->Top()), 3000, 3000);
        // Centres the picture by the width it has after loading, so this must come after
        // ShowRecordPicture. At 96 dots per inch the frame is 300 pixels wide; a picture 200 wide
        // gets a left edge of 50 pixels, or 750 twips.
        picImage->setLeft(pixelsToTwips((frameWidth - twipsToPixels(picImage->Width())) / 2));
        picImage->show();
    } else {
        picImage->clearPicture();
        picImage->cls();
        lblNoImage->move((frameWidth - lblNoImage->width()) / 2, lblNoImage->y());
        lblNoImage->show();
        // The picture control is emptied but not hidden, so the label has to be brought in front
        // of it.
        lblNoImage->raise();
    }
}

void frmSetup::cmdDefaultScreen_Click() {
    // Steps through the pictures 1 to 10 and round again: 0 gives 1, 9 gives 10 and 10 gives 1.
    BackgroundCounter = BackgroundCounter % 10 + 1;
    lblPictureFile->setText(
        programFile(QStringLiteral("defaultscreen%1.jpg").arg(BackgroundCounter)));
    ShowPic();
    cboScreenFontColor->setCurrentIndex(0);
    cmdRemovePic->show();
}

void frmSetup::cmdRemovePic_Click() {
    lblPictureFile->clear();
    ShowPic();
    cmdRemovePic->hide();
    // The places are restored after ShowPic, not before: an earlier picture may have moved and
    // resized the control, and ShowPic has just moved the label.
    picImage->setLeft(kPictureLeft);
    picImage->setTop(kPictureTop);
    picImage->setWidth(kPictureWidth);
    picImage->setHeight(kPictureHeight);
    placeInTwips(lblNoImage, kNoImageLeft, kNoImageTop, 2200, 1000);
}

// Opens with the label's present colour; the sample label itself holds the choice, and cancelling
// leaves it untouched.
void frmSetup::GetColours(QLabel* label) {
    CommonDialog1->Flags = 259;
    CommonDialog1->Color = setupBackColour(label);
    if (CommonDialog1->ShowColor())
        setBackColour(label, CommonDialog1->Color);
}

QString frmSetup::GetBackColour(const QString& key, const QString& defaultValue) const {
    return ReadSetting(key, defaultValue);
}

void frmSetup::cmdRecipeFont_Click() {
    CommonDialog1->Flags = 259;
    CommonDialog1->FontName = lblRecipeFontName->font().family();
    CommonDialog1->FontSize = lblRecipeFontName->font().pointSizeF();
    if (!CommonDialog1->ShowFont())
        return;
    // A size above 20 falls back to 9 rather than to 20, so 24 gives 9 while 20 stays 20. Text,
    // font and colour below all go on the label, which shows the choice and holds it.
    const double size = CommonDialog1->FontSize > 20 ? 9 : CommonDialog1->FontSize;
    QFont font(CommonDialog1->FontName);
    font.setPointSizeF(size);
    lblRecipeFontName->setFont(font);
    QPalette palette = lblRecipeFontName->palette();
    palette.setColor(QPalette::WindowText, colorFromVb(CommonDialog1->Color));
    lblRecipeFontName->setPalette(palette);
    lblRecipeFontName->setText(CommonDialog1->FontName + QStringLiteral(" Size: ") +
                               QString::number(size));
}

// Hiding the lists does not clear them, so the minutes are still there when the warning is
// switched on again.
void frmSetup::chkAppointWarning_Click() {
    const bool on = chkAppointWarning->isChecked();
    cboBefore->setVisible(on);
    cboAfter->setVisible(on);
    lblWarningMinutes->setVisible(on);
}

// Switching on needs a period, so Weekly is chosen for the user; switching off leaves no entry
// selected, which reads as empty text.
void frmSetup::chkWallpaper_MouseUp() {
    if (chkWallpaper->isChecked())
        cboWallpaper->setCurrentText(QStringLiteral("Weekly"));
    else
        cboWallpaper->setCurrentIndex(-1);
}

void frmSetup::cboWallpaper_Click() {
    // The blank first entry trims to nothing and clears the check box; a named period sets it.
    chkWallpaper->setChecked(!cboWallpaper->currentText().trimmed().isEmpty());
}

void frmSetup::chkFeature_Click(int index) {
    // Only the last box, Select All, acts on the others: they take its state, on or off.
    // setChecked emits no clicked, so the changes do not call this method again.
    if (index != SetupFeatureBoxes - 1)
        return;
    for (int i = 0; i < SetupFeatureBoxes - 1; ++i)
        chkFeature[i]->setChecked(chkFeature[index]->isChecked());
}

// The list's default entry carries words beside its number, and the box is bound to a field, so
// the entry is replaced by the plain "60" before it can be stored.
void frmSetup::cboStartPercent_Click() {
    if (pane->cboStartPercent->currentText().endsWith(QLatin1String("(default)")))
        pane->cboStartPercent->setEditText(QStringLiteral("60"));
}

// Done when the field is left, not at each key, because setText moves the caret to the end.
void frmSetup::txtPostcode_LostFocus() {
    pane->txtPostcode->setText(pane->txtPostcode->text().toUpper());
}

void frmSetup::cmdInfo_Click() {
    // ShowModuleHelp takes no argument, so the shared RecordKind has to be set before the call; it
    // keeps this value afterwards.
    RecordKind = QStringLiteral("X");
    ShowModuleHelp();
}

// The whole text must match, so "Outlook Express" and a client typed by hand both hide the prompt
// box. Hiding leaves its check mark as it was.
void frmSetup::cboEmail_Change() {
    chkOutlookPrompt->setVisible(cboEmail->currentText() == QLatin1String("Outlook"));
}
