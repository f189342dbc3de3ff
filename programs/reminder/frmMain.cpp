/*
 * Builds the hub's main window and runs it from start to close. The constructor only creates the
 * menus, toolbars and panels; Form_Load then reads the settings, opens the shared database, sets
 * the start period and shows the window. Timer3 starts the slower opening tasks once the window is
 * up. Menu and toolbar clicks reach their handlers by fixed words and tags, so captions can change
 * freely. Resizes and restores from the task bar meet in arrangeAfterResize, and closeEvent shuts
 * the other windows before the database they may still write to.
 */
#include "programs/reminder/frmMain.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/FlowLayout.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmJotter.h"
#include "programs/reminder/list/MainScreenArea.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <string_view>

namespace {

// The ranges the main window's number settings are held to.
constexpr double kLargestFontSize = 72;
// 1440, which fits a short, so the warning minutes read in LoadSettings can be cast without
// overflow.
constexpr double kMinutesInADay = 24 * 60;

// A colour setting: a VB colour value from black to white, as text.
QString colourSetting(const QString& key, int defaultColour) {
    // Format 'f' with no decimals writes white as 16777215; the default number format would turn
    // it into 1.67772e+07.
    return QString::number(ReadNumberSetting(key, defaultColour, 0, 0xFFFFFF), 'f', 0);
}

// One toolbar button. The tag identifies it in moduleButtons and is what TB2_ButtonClick receives;
// the caption is for display. Each entry pairs a visible text with the key handed to
// TB2_ButtonMenuClick.
struct ModuleButton {
    const char* tag;
    const char* caption;
    const char* tooltip;
    std::vector<std::pair<const char*, const char*>> entries; // text, key
};

// The module toolbar; an empty tag stands for a separator.
const std::vector<ModuleButton>& moduleButtonTable() {
    static const std::vector<ModuleButton> table = {
        {"Appointments", "Appointments", " Appointments ", {}},
        {"Bills", "Bills", " Bills ", {}},
        {"Events", "Events", " Events ", {{"All", "All"}}},
        {"", "", "", {}},
        {"Contacts", "Contacts", " Contacts ", {}},
        {"Profile", "Profile", " Profile ", {}},
        {"Golf", "Golf", " Golf ", {}},
        {"Gardening", "Gardening", " Garden ", {}},
        {"Health", "Health", " Health ", {}},
        {"Inventory", "Inventory", " Inventory ", {}},
        {"Vehicle", "Motor Vehicle", " Motor Vehicle ", {}},
        {"Gifts", "Gifts", " Gifts ", {}},
        {"", "", "", {}},
        {"Personal",
         " Personal ",
         "",
         {{"Journal", "Journal"},
          {"Notes", "Notes"},
          {"Passwords", "Passwords"},
          {"To Do", "ToDo"}}},
        {"Recipes", "Recipes", " Recipes ", {}},
        {"Shopping", "Shopping List", " Shopping List  ", {}},
        {"", "", "", {}},
        {"Libraries",
         " Libraries ",
         "",
         {{"Books", "Books"}, {"Movies", "Movies"}, {"Music", "Music"}}},
        {"", "", "", {}},
        {"Accounts", "Accounting", " Accounting ", {}},
        {"How To", "How To", " How To ", {}},
    };
    return table;
}

// The period menu items in menu order: word and menu name.
const std::pair<const char*, const char*> kPeriodMenuItems[] = {
    {"Today", "mnuToday"},          {"Tomorrow", "mnuTomorrow"},    {"Yesterday", "mnuYesterday"},
    {"This Week", "mnuThisWeek"},   {"Last Week", "mnuLastWeek"},   {"Next Week", "mnuNextweek"},
    {"This Month", "mnuThisMonth"}, {"Last Month", "mnuLastMonth"}, {"Next Month", "mnuNextMonth"},
    {"This Year", "mnuThisYear"},   {"Last Year", "mnuLastYear"},   {"Next Year", "mnuNextYear"},
    {"All Records", "mnuAll"},
};

// Rows are object name, then caption with its & shortcut letter. A row's position is its index in
// printEntries, so moving a row here moves what that index means to the users of printEntries.
const char* const kPrintEntries[PrintEntryCount][2] = {
    {"mnuPrintAppointments", "&Appointments"},
    {"mnuPrintBills", "&Bills"},
    {"mnuPrintBooks", "B&ooks"},
    {"mnuPrintXmasList", "&Christmas Card List"},
    {"mnuPrintEmergencyPhoneList", "E&mergency Phone List"},
    {"mnuPrintEvents", "&Events"},
    {"mnuPrintFiles", "&Files (Backup)"},
    {"mnuPrintHowTo", "&How To"},
    {"mnuPrintInventory", "&Inventory"},
    {"mnuPrintJournal", "&Journal"},
    {"mnuPrintMovies", "&Movies"},
    {"mnuPrintMusic", "M&usic"},
    {"mnuPrintNotes", "&Notes"},
    {"mnuPrintPasswords", "Pass&words"},
    {"mnuPrintPhone", "&Phone Numbers"},
    {"mnuPrintToDo", "&To Do"},
};

QString today(const QString& format) {
    return vb::Format(vb::Date(), format);
}

// Counts from the present day at each call, so a program left running past midnight gets the new
// day.
VbDate dayOffset(int days) {
    return vb::DateAdd(QStringLiteral("d"), days, vb::Date());
}

} // namespace

// Order matters here: the main area exists before the panels and the module toolbar, which take it
// as their parent. No setting is read and no database opened yet; that is Form_Load's work.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The design size is the smallest at which every control keeps its place.
    setMinimumSize(twipsToPixels(11655), twipsToPixels(7785));
    resize(minimumSize());
    setStyleSheet(QStringLiteral("QMainWindow { background: #FFFFC0; }"));
    setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    // Setting an interval does not start a timer. Timer3 is started at the end of Form_Load and
    // stops itself at its first tick; Timer2, at one minute, is the one PopUpFormatMenu pauses.
    Timer1.setInterval(1);
    Timer2.setInterval(60000);
    Timer3.setInterval(1);
    connect(&Timer3, &QTimer::timeout, this, &frmMain::Timer3_Timer);
    buildMenus();
    mainArea = new MainScreenArea(this);
    setCentralWidget(mainArea);
    buildPanels();
    buildModuleToolbar();
    buildRecordToolbar();
    buildWorkingArea();
    buildCardControls();
    connectListEvents();
    buildWorkControls();
    buildCalendarViews();
}

// Besides building the menus, this fills the lookups other methods rely on: periodItems by word,
// menuItems by object name and printEntries by index. DisplayDates looks up the period words, so
// it needs this to have run.
void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

    mnuDisplayPeriod = menuBar()->addMenu(QStringLiteral("V&iew Period"));
    mnuDisplayPeriod->setObjectName(QStringLiteral("mnuDisplayPeriod"));
    static const char* const kSubmenus[] = {"Day", "Week", "Month", "Year"};
    QMenu* submenu = nullptr;
    // Items 0 to 11 go in threes into the Day, Week, Month and Year submenus: Last Week is item 4,
    // 4 / 3 = 1, so it lands in Week. A new submenu opens at 0, 3, 6 and 9, and item 12 sits
    // directly on the menu.
    for (int i = 0; i < 13; ++i) {
        const QString word = QLatin1String(kPeriodMenuItems[i].first);
        if (i == 12)
            periodItems[word] = mnuDisplayPeriod->addAction(QStringLiteral("&All"));
        else {
            if (i % 3 == 0)
                submenu = mnuDisplayPeriod->addMenu(QLatin1String(kSubmenus[i / 3]));
            periodItems[word] = submenu->addAction(word);
        }
        periodItems[word]->setObjectName(QLatin1String(kPeriodMenuItems[i].second));
        // The word is captured by value because the loop variable is gone when the item is
        // clicked. It stands for the item even after DisplayDates has put dates into the caption.
        connect(periodItems[word], &QAction::triggered, this,
                [this, word] { RunPeriodItem(word); });
    }

    mnuDisplay = menuBar()->addMenu(QStringLiteral("&Display"));
    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    // A row of the Display or View menu; category is the text passed to DisplayCategory when the
    // item is chosen. An empty key sequence means no shortcut.
    struct MenuEntry {
        QMenu* menu;
        const char* name;
        const char* caption;
        const char* category;
        QKeySequence key;
    };
    const MenuEntry entries[] = {
        {mnuDisplay, "mnuDisplayA", "Appointments", "Appointments", {}},
        {mnuDisplay, "mnuDisplayAB", "Appointments and Bills", "AB", {}},
        {mnuDisplay, "mnuDisplayAE", "Appointments and Events", "AE", {}},
        {mnuDisplay, "mnuDisplayB", "Bills", "Bills", {}},
        {mnuDisplay, "mnuDisplayBE", "Bills and Events", "BE", {}},
        {mnuDisplay, "mnuDisplayE", "Events", "Events", {}},
        {mnuView, "mnuCatNumbers", "&Business Phone Category Numbers", "Business", Qt::Key_F4},
        {mnuView, "mnuXmasList", "&Christmas Card List", "Christmas Cards", Qt::Key_F2},
        {mnuView, "mnuEmergencyPhone", "&Emergency Phone Numbers", "Emergency", Qt::Key_F12},
        {mnuView, "mnuViewPrivateNums", "&Private Phone Numbers", "Private", Qt::Key_F5},
    };
    for (const MenuEntry& entry : entries) {
        QAction* action = entry.menu->addAction(QLatin1String(entry.caption));
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(entry.key);
        menuItems[QLatin1String(entry.name)] = action;
        const QString category = QLatin1String(entry.category);
        // View items stop after DisplayCategory, while Display items go on to FillList. The flag
        // is worked out here because the lambda outlives the entries table.
        const bool fillsItself = entry.menu == mnuView;
        connect(action, &QAction::triggered, this, [this, category, fillsItself] {
            DisplayCategory(category);
            if (!fillsItself)
                FillList();
        });
    }

    mnuPrint = menuBar()->addMenu(QStringLiteral("&Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->addAction(QStringLiteral("Desk/Fridge Copy"));
    // The name is compared through string_view because == on two plain char pointers would compare
    // addresses, not letters. The extra contact items are added to the menu without taking an
    // index in printEntries.
    for (int i = 0; i < PrintEntryCount; ++i) {
        printEntries[i] = mnuPrint->addAction(QLatin1String(kPrintEntries[i][1]));
        printEntries[i]->setObjectName(QLatin1String(kPrintEntries[i][0]));
        // The two contact printouts follow the books.
        if (kPrintEntries[i][0] == std::string_view("mnuPrintBooks")) {
            mnuPrint->addAction(QStringLiteral("Contacts Addresses"));
            menuItems[QStringLiteral("mnuPrintLabels")] =
                mnuPrint->addAction(QStringLiteral("Contact Address &Labels"));
        }
    }

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    menuItems[QStringLiteral("mnuInfoCard")] =
        tools->addAction(QStringLiteral("&Address and Phone Card"));
    mnuTasksToOutlook = tools->addAction(QStringLiteral("Add To Do Tasks  to &Outlook"));
    mnuTasksToOutlook->setObjectName(QStringLiteral("mnuTasksToOutlook"));
    mnuTasksToOutlook->setVisible(false);
}

void frmMain::buildModuleToolbar() {
    TB2 = new QToolBar(QStringLiteral("Modules"), mainArea);
    TB2->setObjectName(QStringLiteral("TB2"));
    TB2->setMovable(false);
    for (const ModuleButton& button : moduleButtonTable()) {
        // An empty tag is a string whose first character is the terminator, so the pointer itself
        // must not be null in the table.
        if (*button.tag == '\0') {
            TB2->addSeparator();
            continue;
        }
        const QString tag = QLatin1String(button.tag);
        QAction* action = TB2->addAction(QLatin1String(button.caption));
        action->setToolTip(QLatin1String(button.tooltip));
        action->setData(tag);
        moduleButtons[tag] = action;
        connect(action, &QAction::triggered, this, [this, tag] { TB2_ButtonClick(tag); });
        if (button.entries.empty())
            continue;
        // Parented to the main window because QAction::setMenu does not take ownership; the window
        // deletes the menu at its end.
        auto* menu = new QMenu(this);
        for (const auto& [text, key] : button.entries) {
            const QString entryKey = QLatin1String(key);
            QAction* entry = menu->addAction(QLatin1String(text));
            entry->setData(entryKey);
            dropDownEntries[entryKey] = entry;
            connect(entry, &QAction::triggered, this,
                    [this, entryKey] { TB2_ButtonMenuClick(entryKey); });
        }
        // MenuButtonPopup splits the button: its face still triggers TB2_ButtonClick, and the
        // arrow beside it opens the entries. The mode belongs to the tool button the bar made for
        // the action, so that widget has to be looked up.
        action->setMenu(menu);
        if (auto* toolButton = qobject_cast<QToolButton*>(TB2->widgetForAction(action)))
            toolButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// Needs mainArea as parent. The month and year lists are filled before the signals are connected
// and well before Form_Load chooses a year from them.
void frmMain::buildPanels() {
    panTopPanel = new QWidget(mainArea);
    panTopPanel->setObjectName(QStringLiteral("panTopPanel"));
    // The top panel's controls wrap onto a second row on a narrow window.
    // The period controls stay together as one group of the row.
    auto* top = new FlowLayout(panTopPanel);
    auto* periodGroup = new QWidget(panTopPanel);
    auto* period = new QHBoxLayout(periodGroup);
    period->setContentsMargins(0, 0, 0, 0);
    lblPeriod = new QLabel(periodGroup);
    lblSelDate = new QLabel(periodGroup);
    Label2 = new QLabel(QStringLiteral("Day"), periodGroup);
    cmdDeduct = new QPushButton(QStringLiteral("3"), periodGroup);
    cmdAdd = new QPushButton(QStringLiteral("4"), periodGroup);
    // The digits 3 and 4 draw arrows only in the Marlett font, so they are replaced by Unicode
    // triangles, which a fallback font can supply where Marlett is not installed.
    for (QPushButton* arrow : {cmdDeduct, cmdAdd}) {
        arrow->setFont(QFont(QStringLiteral("Marlett"), 10));
        arrow->setText(arrow == cmdDeduct ? QStringLiteral("\u25C0") : QStringLiteral("\u25B6"));
        arrow->setFixedWidth(28);
    }
    cboMonth = new QComboBox(periodGroup);
    cboYear = new QComboBox(periodGroup);
    cboMonth->setMinimumContentsLength(10);
    cmdFileBackup = new QPushButton(QStringLiteral("File Backup"), panTopPanel);
    lblPeriod->setMinimumWidth(110);
    // The order of this list is the order from left to right; Label2 comes before the date it
    // introduces.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPeriod, Label2, lblSelDate, cmdDeduct,
                                                      cmdAdd, cboMonth, cboYear})
        period->addWidget(w);
    top->addWidget(periodGroup);
    top->addWidget(cmdFileBackup);
    fillMonthAndYearLists();
    connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);
    connect(cmdDeduct, &QPushButton::clicked, this, &frmMain::cmdDeduct_Click);
    // activated reports choices made by the user, not changes made by code, so the year Form_Load
    // sets does not run cboMonthOrYear_Click.
    connect(cboMonth, &QComboBox::activated, this, &frmMain::cboMonthOrYear_Click);
    connect(cboYear, &QComboBox::activated, this, &frmMain::cboMonthOrYear_Click);
}

// The lists are there before the load's start period sets the boxes, which
// can only show an entry of their list.
void frmMain::fillMonthAndYearLists() {
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(vb::MonthName(m));
    const int thisYear = vb::Year(vb::Date());
    // The list has no gaps, so a year's index is the year less 1500: 2024 is entry 524. Its end
    // moves with the date the window was built.
    for (int y = 1500; y <= thisYear + 100; ++y)
        cboYear->addItem(QString::number(y));
}

// Called on a constructed window, since it writes to controls the constructor made. Settings are
// loaded before the period is worked out, and the window is shown after the dates, period and
// caption are ready, so it does not first appear half filled.
void frmMain::Form_Load() {
    const QString category = ReadSetting(QStringLiteral("Category"), QString());
    // A missing or empty setting falls back to All, so CurrentCategory does not start out empty.
    CurrentCategory = category.isEmpty() ? QStringLiteral("All") : category;
    LoadSettings();
    MiniCalendarDate = vb::Now();
    lblSelDate->setText(today(ShortDateFormat));
    // The main database stays open in the shared handle after the load.
    if (!SharedDatabase.isOpen() || SharedDatabase.Name() != DataPath)
        SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    LoadSetupRow();
    PeriodYear = static_cast<short>(vb::Year(vb::Date()));
    SetPeriodToday();

    settings_.Tips = ReadBoolSetting(QStringLiteral("Tips"), QStringLiteral("True"));
    settings_.DisplayAds = ReadBoolSetting(QStringLiteral("DisplayAds"), QStringLiteral("True"));
    // The value 2 means maximised and is also the default, so a first run opens maximised; another
    // number gives the design size, centred.
    settings_.Maximised = ReadNumberSetting(QStringLiteral("Screen"), 2, -32768, 32767) == 2;
    settings_.AppointmentWarning =
        ReadBoolSetting(QStringLiteral("AppointmentWarning"), QStringLiteral("true"));
    QString sound = ReadSetting(QStringLiteral("SoundFile"), QString());
    if (sound.isEmpty())
        sound = programFile(QStringLiteral("WISH.wav"));
    // isFile is false for a missing file and for a folder, so the sound is either a file that
    // exists at this moment or an empty string. The fallback sound passes the same test.
    settings_.SoundFile = QFileInfo(sound).isFile() ? sound : QString();
    CurrentSoundFile = settings_.SoundFile;

    // When the picture cannot be loaded the pixmap is null, and picDetails then gets neither
    // border nor scaling.
    const QPixmap paper(resolveFileIgnoringCase(programFile(QStringLiteral("Paper.jpg"))));
    if (!paper.isNull())
        picDetails->setStyleSheet(QStringLiteral("border: 1px solid #A0A0A0;"));
    picDetails->setPixmap(paper);
    picDetails->setScaledContents(!paper.isNull());
    picDetails->installEventFilter(this);
    MakeWindowTransparent(rtbInfo); // the card's paper shows through its text
    cboYear->setCurrentText(QString::number(vb::Year(vb::Date())));
    // DisplayDates ends by running the start period; the caption is written after it so that it
    // names that period and not the one set earlier by SetPeriodToday.
    DisplayDates();
    DisplayCaption();
    HoverDetails = true;
    if (settings_.Maximised)
        showMaximized();
    else {
        resize(minimumSize());
        // Puts the window's middle on the middle of the free screen area. With 1920 by 1040 free,
        // the centre is 959, 519; a window of 777 by 519 has its own at 388, 259, so it moves to
        // 571, 260. The resize has to come first, as rect() supplies the size.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
        show();
    }
    // Lets the window lay itself out and paint before Timer3 sets off the opening tasks, which run
    // on this same thread.
    QCoreApplication::processEvents();
    Timer3.start();
}

// Reads the settings into settings_ and a few globals. Numbers go through ReadNumberSetting with
// their limits, and lv must exist already because its font is set here.
void frmMain::LoadSettings() {
    // This can only switch UseOutlook on; another value in the file leaves it as it was.
    if (ReadSetting(QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook"))
        UseOutlook = true;
    settings_.ListPicture = ReadSetting(QStringLiteral("ListPicture"),
                                        programFile(QStringLiteral("defaultscreen4.jpg")));
    settings_.SetupPicture = ReadSetting(QStringLiteral("SetupPicture"),
                                         programFile(QStringLiteral("defaultscreen8.jpg")));
    settings_.GridFontName = ReadSetting(QStringLiteral("GridFontName"), QStringLiteral("Arial"));
    settings_.GridFontSize =
        ReadNumberSetting(QStringLiteral("GridFontSize"), 9, 0, kLargestFontSize);
    // The only keys written back, both in one replace of the settings file.
    TellSettingFailureOnce(
        WriteIniValues(
            SettingsFilePath,
            {{QStringLiteral("Settings"), QStringLiteral("GridFontName"), settings_.GridFontName},
             {QStringLiteral("Settings"), QStringLiteral("GridFontSize"),
              QString::number(vb::CInt(settings_.GridFontSize))}}),
        windowTitle());
    // A size of 0 is within the setting's range but not one Qt accepts as a point size, so the
    // font then keeps its default size.
    QFont gridFont(settings_.GridFontName);
    if (settings_.GridFontSize > 0)
        gridFont.setPointSizeF(settings_.GridFontSize);
    lv->setFont(gridFont);
    settings_.DefaultColour = colourSetting(QStringLiteral("DefaultColour"), 0xFFFFFF);
    // As a VB colour 0xFFFF is full red and green without blue: yellow. The default above it is
    // white.
    settings_.EditColour = colourSetting(QStringLiteral("EditColour"), 0xFFFF);
    WeekStartDay = static_cast<short>(ReadNumberSetting(QStringLiteral("WeekStartDay"), 0, 0, 6));
    settings_.NumberFormat = ReadSetting(QStringLiteral("NumberFormat"), QString());
    // An empty result is replaced by a two-decimal format, then copied to the global NumberFormat;
    // the leading :: makes plain that the global is meant, not the member of settings_.
    if (settings_.NumberFormat.isEmpty())
        settings_.NumberFormat = QStringLiteral("######0.00");
    ::NumberFormat = settings_.NumberFormat;
    settings_.AWarningBefore = static_cast<short>(
        ReadNumberSetting(QStringLiteral("AWarningBefore"), 3, 0, kMinutesInADay));
    settings_.AWarningAfter = static_cast<short>(
        ReadNumberSetting(QStringLiteral("AWarningAfter"), 1, 0, kMinutesInADay));
    settings_.ClosePopUp = ReadBoolSetting(QStringLiteral("ClosePopUp"), QStringLiteral("True"));
    settings_.BirthdayFormat =
        ReadSetting(QStringLiteral("BirthdayFormat"), QStringLiteral("Lastname, Firstname/s"));
    settings_.AutoEmail = ReadBoolSetting(QStringLiteral("AutoEmail"), QStringLiteral("False"));
    settings_.EmailName = ReadSetting(QStringLiteral("EmailName"), QStringLiteral("User"));
    // Names in the trees take this case from the start, not only once the
    // administration window has been opened.
    UseUpperCaseNames =
        ReadBoolSetting(QStringLiteral("ContactsUpperCase"), QStringLiteral("True"));
}

// Writes the present dates into the period menu and then applies the start period. Calling it
// again to refresh the captions therefore also drops the period the user has chosen since.
void frmMain::DisplayDates() {
    lblDate->setText(today(DateDisplayFormat));
    lblTime->setText(vb::Format(vb::Now(), QStringLiteral("hh:mm AM/PM")));
    auto show = [&](const QString& word, const QString& caption) {
        periodItems[word]->setText(caption);
    };
    auto dated = [](VbDate d) { return vb::Format(d, DateDisplayFormat); };
    show(QStringLiteral("Today"), QStringLiteral("Today ......... ") + dated(vb::Date()));
    show(QStringLiteral("Tomorrow"), QStringLiteral("Tomorrow ... ") + dated(dayOffset(1)));
    show(QStringLiteral("Yesterday"), QStringLiteral("Yesterday ... ") + dated(dayOffset(-1)));
    const VbDate first = WeekStart(vb::Date());
    // from is the distance in days from the first day of this week, and a week ends six days
    // later. If this week starts on 3 March, week(7) runs from 10 to 16 March and week(-7) from 24
    // February in a common year.
    auto week = [&](int from) -> QString {
        return dated(vb::DateAdd(QStringLiteral("d"), from, first)) + QStringLiteral(" - ") +
               dated(vb::DateAdd(QStringLiteral("d"), from + 6, first));
    };
    show(QStringLiteral("This Week"), QStringLiteral("This Week ... ") + week(0));
    show(QStringLiteral("Next Week"), QStringLiteral("Next Week ... ") + week(7));
    show(QStringLiteral("Last Week"), QStringLiteral("Last Week ... ") + week(-7));
    // DateAdd keeps to the end of a shorter month: one month after 31 January is the last day of
    // February, so the name shown is February and not March.
    auto month = [](int offset) {
        return vb::Format(vb::DateAdd(QStringLiteral("m"), offset, vb::Date()),
                          QStringLiteral("mmmm yyyy"));
    };
    show(QStringLiteral("This Month"), QStringLiteral("This Month ... ") + month(0));
    show(QStringLiteral("Next Month"), QStringLiteral("Next Month ... ") + month(1));
    show(QStringLiteral("Last Month"), QStringLiteral("Last Month ... ") + month(-1));
    const int year = vb::Year(vb::Date());
    show(QStringLiteral("This Year"), QStringLiteral("This Year ... ") + QString::number(year));
    show(QStringLiteral("Next Year"), QStringLiteral("Next Year ... ") + QString::number(year + 1));
    show(QStringLiteral("Last Year"), QStringLiteral("Last Year ... ") + QString::number(year - 1));

    // These are the words accepted as a start period. The comparison is exact, including case, so
    // another text, such as Next Week, or an empty setting leaves This Week in force.
    static const char* const kStartPeriods[] = {"Today", "This Week", "This Month", "This Year",
                                                "All Records"};
    const QString chosen = ReadSetting(QStringLiteral("DisplayPeriod"), QString());
    QString start = QStringLiteral("This Week");
    for (const char* word : kStartPeriods)
        if (chosen == QLatin1String(word))
            start = chosen;
    RunPeriodItem(start);
}

// Describes the global period in panInfo. It also rewrites PeriodStart and PeriodEnd in the short
// date form when both are filled, so calling it changes shared state and not just the panel.
void frmMain::DisplayCaption() {
    QString period;
    if (PeriodStart.isEmpty() || PeriodEnd.isEmpty()) {
        // All records: the period selector keeps today in the start only.
        period = QStringLiteral(" (All Records)");
    } else {
        const VbDate first = PeriodDate(PeriodStart);
        const VbDate last = PeriodDate(PeriodEnd);
        PeriodStart = ShortDateText(first);
        PeriodEnd = ShortDateText(last);
        if (first != last) {
            period = QStringLiteral(" (") + vb::Format(first, DateDisplayFormat) +
                     QStringLiteral(" - ") + vb::Format(last, DateDisplayFormat) +
                     QStringLiteral(")");
        } else {
            // Negative for past days: yesterday gives -1, and adding 1 turns -1, 0 and 1 into the
            // indexes 0, 1 and 2 of kDays. The range test below keeps the index inside the array.
            const long long fromToday = vb::DateDiff(QStringLiteral("d"), vb::Date(), first);
            static const char* const kDays[] = {" (Yesterday - ", " (Today - ", " (Tomorrow - "};
            if (fromToday >= -1 && fromToday <= 1)
                period = QLatin1String(kDays[fromToday + 1]) +
                         vb::Format(first, QStringLiteral("ddd ")) +
                         vb::Format(first, DateDisplayFormat) + QStringLiteral(")");
        }
    }
    panInfo->setText(QStringLiteral("Current Display Period :- ") + period);
}

// A QTimer repeats until stopped, so it is stopped first; the flag then keeps the sequence to one
// run even if the timer is started again.
void frmMain::Timer3_Timer() {
    Timer3.stop();
    if (startSequenceRan_)
        return;
    startSequenceRan_ = true;
    ShowModuleButtons();
    // The third part of the version is the build number: 4.0.17 shows as Build #17.
    setWindowTitle(ProgramTitle + QStringLiteral(" Build #") +
                   QCoreApplication::applicationVersion().section(QLatin1Char('.'), 2, 2) +
                   QStringLiteral(" Your reminders, contacts and records in one place"));
    settings_.ShowPicBackground =
        ReadBoolSetting(QStringLiteral("ShowPicBackground"), QStringLiteral("TRUE"));
    ScrollMessages();
    CreateAppointsFile();
    SendBirthdayEmails();
    CheckForBackupFiles();
}

void frmMain::changeEvent(QEvent* event) {
    // The event comes when the window gains activation and when it loses it; isActiveWindow picks
    // out the gain, so side windows close as the user returns to the main window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UnloadSideWindows();
    QMainWindow::changeEvent(event);
    // A window restored from the task bar keeps its size, so no resize
    // comes: the restore is handled as one.
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        arrangeAfterResize();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    arrangeAfterResize();
}

// Shared by resizeEvent and the restore in changeEvent. While the window is minimised it does
// nothing, which leaves the reminder window open for as long as it is needed.
void frmMain::arrangeAfterResize() {
    if (isMinimized())
        return;
    LastShownRecordID = QStringLiteral("0"); // the layout draws the card again
    ArrangeMainScreen();
    // The tree and the picture strip are rebuilt only when in use, and after ArrangeMainScreen, so
    // they follow the new layout.
    if (CategoryListShown)
        FillCategoryTree();
    if (CardPictureCount > 0)
        ShowPictureStrip();
    ClearDetailCard();
    // The reminder window stands in for the minimised main window only.
    if (reminderWindow_)
        reminderWindow_->close();
}

// Windows that may still save go first, then the database closes, then the program ends. Closing
// SharedDatabase earlier would take it away from editors that save on their way out.
void frmMain::closeEvent(QCloseEvent* event) {
    // An open reminder editor closes its own way first: its edits saved, an
    // untouched new reminder removed.
    for (frmRecord* editor : findChildren<frmRecord*>())
        if (editor->isVisible())
            editor->reject();
    UnloadSideWindows();
    if (jotter_)
        jotter_->close(); // the note typed since it opened is saved
    if (reminderWindow_)
        reminderWindow_->close();
    if (settings_.ClosePopUp)
        ClosePopUp();
    event->accept();
    SharedDatabase.Close();
    // Ends the event loop explicitly, so the program does not stay alive because some other
    // top-level window is still open.
    QCoreApplication::quit();
}
