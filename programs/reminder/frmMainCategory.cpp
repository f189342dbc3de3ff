// The category switch of the main window and the module toolbar's handlers.

#include "programs/reminder/frmMain.h"

#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/frmInformation.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/frmDataPath.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void frmMain::setPrintEntry(PrintEntry entry, bool enabled) {
    printEntries[static_cast<int>(entry)]->setEnabled(enabled);
}

void frmMain::DisplayCategory(const QString& name) {
    // Letting window events run below must not start a second switch.
    if (switching_)
        return;
    switching_ = true;
    const bool loggedIn = LoginAccepted;
    txtSearch->clear();
    HideMonthPanel();
    UnloadSideWindows();
    if (reminderWindow_)
        reminderWindow_->close();
    QCoreApplication::processEvents();
    LoginAccepted = false;
    mnuPrint->setEnabled(PrinterReady);
    for (int i = 0; i < PrintEntryCount; ++i)
        setPrintEntry(static_cast<PrintEntry>(i), false);
    mnuTasksToOutlook->setVisible(false);

    const QString narrowed =
        name == QLatin1String("All")
            ? NarrowAllCategory(IsFeatureOn(Feature::Appointments), IsFeatureOn(Feature::Bills),
                                IsFeatureOn(Feature::Events))
            : name;
    const CategoryRow* row = FindCategoryRow(narrowed);
    // The password store and the journal open only after an accepted log-in.
    if (row && (!row->needsLogin || loggedIn)) {
        if (!row->code.isEmpty())
            CurrentCategory = row->code;
        for (PrintEntry entry : row->prints)
            setPrintEntry(entry, PrinterReady);
        if (row->period != PeriodMenuState::Kept)
            mnuDisplayPeriod->setEnabled(row->period == PeriodMenuState::On);
        const ListQuery query = ModuleListQuery(row->code, CurrentUserName);
        const bool setsQuery = !query.sql.isEmpty() && row->action != SwitchAction::OpenJournal;
        if (setsQuery)
            ModuleListSQL[row->code] = query;
        switch (row->action) {
        case SwitchAction::Calculator:
            ShowCalculator();
            break;
        case SwitchAction::Calendar:
            ShowCalendar();
            break;
        case SwitchAction::LaunchProgram:
            LaunchModuleProgram();
            break;
        case SwitchAction::Shopping:
            ShowShoppingList();
            break;
        case SwitchAction::FillList:
            FillList();
            break;
        case SwitchAction::OpenJournal:
            if (QFileInfo(SuitePaths[SuiteFile::Journal]).isFile()) {
                openJournal();
                ModuleListSQL[row->code] = query;
            }
            break;
        case SwitchAction::None:
            if (row->code == QLatin1String("G"))
                mnuTasksToOutlook->setVisible(UseOutlook);
            break;
        }
    }
    switching_ = false;
}

void frmMain::openJournal() {
    // The journal is opened exclusively; a file held elsewhere, damaged or
    // under another password leaves the previous handle closed and the list
    // empty, and the program goes on.
    try {
        OpenProtectedFile(SuitePaths[SuiteFile::Journal]);
    } catch (const std::exception&) {
        SharedDatabase = dao::Database();
    }
}

// Both module toolbar handlers forget the picture of the record last shown.
void frmMain::forgetShownPicture() {
    CardPictureFile.clear();
    SelectedFilePath.clear();
    ClearDetailCard();
}

void frmMain::TB2_ButtonClick(const QString& tag) {
    if (tag.isEmpty())
        return;
    forgetShownPicture();
    DisplayCategory(tag);
    if (CurrentCategory != QLatin1String("EX") && CurrentCategory != QLatin1String("M"))
        FillList();
    if (CurrentCategory == QLatin1String("P") && UseOutlook)
        PromptOutlookImport();
}

void frmMain::TB2_ButtonMenuClick(const QString& key) {
    if (key.isEmpty())
        return;
    forgetShownPicture();
    QString title = key;
    lblCategory->setText(key == QLatin1String("All") ? QStringLiteral("Reminders")
                                                     : ProperCaseName(title));
    // The caption sizes itself to its text, so a refused log-in, after which
    // no layout runs, still shows the whole title.
    lblCategory->adjustSize();
    if (key == QLatin1String("Passwords") || key == QLatin1String("Journal")) {
        ShowLogin();
        if (!LoginAccepted)
            return;
    }
    DisplayCategory(key);
    if (CurrentCategory != QLatin1String("EX") && CurrentCategory != QLatin1String("M"))
        FillList();
}

void frmMain::ShowModuleButtons() {
    ReadFeatures();
    setModuleControls();
}

void frmMain::setModuleControls() {
    struct Governed {
        Feature feature;
        std::vector<const char*> buttons;
        std::vector<const char*> entries;
        std::vector<PrintEntry> prints;
        std::vector<const char*> menus;
    };
    using F = Feature;
    using P = PrintEntry;
    const Governed table[] = {
        {F::Passwords, {}, {"Passwords"}, {P::Passwords}, {}},
        {F::Backup, {}, {}, {P::Files}, {}},
        {F::Notes, {}, {"Notes"}, {P::Notes}, {}},
        {F::HowTo, {"How To"}, {}, {P::HowTo}, {}},
        {F::ToDo, {}, {"ToDo"}, {P::ToDo}, {}},
        {F::Contacts,
         {"Contacts"},
         {},
         {P::Phone, P::XmasList, P::EmergencyPhoneList},
         {"mnuPrintLabels", "mnuInfoCard", "mnuXmasList", "mnuEmergencyPhone", "mnuCatNumbers",
          "mnuViewPrivateNums"}},
        {F::Books, {}, {"Books"}, {P::Books}, {}},
        {F::Movies, {}, {"Movies"}, {P::Movies}, {}},
        {F::Music, {}, {"Music"}, {P::Music}, {}},
        {F::Inventory, {"Inventory"}, {}, {P::Inventory}, {}},
        {F::Profile, {"Profile"}, {}, {}, {}},
        {F::Health, {"Health"}, {}, {}, {}},
        {F::Garden, {"Gardening"}, {}, {}, {}},
        {F::Journal, {}, {"Journal"}, {P::Journal}, {}},
        {F::Shopping, {"Shopping"}, {}, {}, {}},
        {F::Recipes, {"Recipes"}, {}, {}, {}},
        {F::Golf, {"Golf"}, {}, {}, {}},
        {F::Gifts, {"Gifts"}, {}, {}, {}},
        {F::Appointments, {"Appointments"}, {}, {P::Appointments}, {"mnuDisplayA"}},
        {F::Bills, {"Bills"}, {}, {P::Bills}, {"mnuDisplayB"}},
        {F::Events, {"Events"}, {}, {P::Events}, {"mnuDisplayE"}},
        {F::Vehicle, {"Vehicle"}, {}, {}, {}},
        {F::Accounts, {"Accounts"}, {}, {}, {}},
    };
    for (const Governed& g : table) {
        const bool on = IsFeatureOn(g.feature);
        for (const char* tag : g.buttons)
            moduleButtons.at(QLatin1String(tag))->setVisible(on);
        for (const char* key : g.entries)
            dropDownEntries.at(QLatin1String(key))->setVisible(on);
        for (PrintEntry entry : g.prints)
            printEntries[static_cast<int>(entry)]->setVisible(on);
        for (const char* menu : g.menus)
            menuItems.at(QLatin1String(menu))->setVisible(on);
    }
    cmdFileBackup->setVisible(IsFeatureOn(Feature::Backup));
    const bool a = IsFeatureOn(Feature::Appointments);
    const bool b = IsFeatureOn(Feature::Bills);
    const bool e = IsFeatureOn(Feature::Events);
    dropDownEntries.at(QStringLiteral("All"))->setVisible(a || b || e);
    menuItems.at(QStringLiteral("mnuDisplayAB"))->setVisible(a && b);
    menuItems.at(QStringLiteral("mnuDisplayAE"))->setVisible(a && e);
    menuItems.at(QStringLiteral("mnuDisplayBE"))->setVisible(b && e);
    mnuDisplayPeriod->menuAction()->setVisible(a || b || e);
    mnuDisplay->menuAction()->setVisible(a || b || e);
}
