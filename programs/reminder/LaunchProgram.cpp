/*
 * Turns the selected category code into one of the suite's programs and starts it with a record of
 * what the hub has on view. The code is looked up in a table built at the first call; a hit goes
 * to the start routine together with the filled record, a miss just writes the record.
 * CurrentCategory and CurrentRecordID must therefore be set before a launch. The sticky note and
 * the wallpaper changer start without a record, and the date settings come from the first desktop
 * tool found.
 */
#include "programs/reminder/LaunchProgram.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/PopUpFile.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"

#include <QWidget>

#include <map>
#include <utility>
#include <vector>

namespace {

const std::map<QString, SuiteProgram>& moduleTable() {
    // Built once, at the first lookup, and not changed afterwards, so the pointers
    // FindModuleProgram hands out stay valid while the program runs.
    static const std::map<QString, SuiteProgram> table = [] {
        // Vectors, not initializer lists: a list inside a pair would not outlive its line.
        const std::pair<std::vector<const char*>, SuiteProgram> rows[] = {
            {{"I"}, {"Velmo Assets", "VelmoAssets"}},
            {{"EX", "IN", "INV"}, {"Velmo Accounts", "VelmoAccounts"}},
            {{"K"}, {"Velmo Books", "VelmoBooks"}},
            {{"MV"}, {"Velmo Vehicle", "VelmoVehicle"}},
            {{"M"}, {"Velmo Gifts", "VelmoGifts"}},
            {{"O"}, {"Velmo Health", "VelmoHealth"}},
            {{"U"}, {"Velmo Music", "VelmoMusic"}},
            {{"L"}, {"Velmo Profile", "VelmoProfile"}},
            {{"Q"}, {"Velmo Golf", "VelmoGolf"}},
            {{"R"}, {"Velmo Recipes", "VelmoRecipes"}},
            {{"P", "D", "T", "C", "X"}, {"Velmo Contacts", "VelmoContacts"}},
            {{"V"}, {"Velmo Movies", "VelmoMovies"}},
            {{"Z"}, {"Velmo Garden", "VelmoGarden"}},
        };
        std::map<QString, SuiteProgram> byCode;
        // Several codes can share a program: "EX", "IN" and "INV" become three entries with the
        // same value. A code listed twice would keep the later row.
        for (const auto& [codes, program] : rows)
            for (const char* code : codes)
                byCode[QLatin1String(code)] = program;
        return byCode;
    }();
    return table;
}

} // namespace

const SuiteProgram* FindModuleProgram(const QString& categoryCode) {
    // The match is exact, so "ex" or an empty code gives nullptr.
    const auto found = moduleTable().find(categoryCode);
    return found == moduleTable().end() ? nullptr : &found->second;
}

void LaunchModuleProgram(const QWidget& mainWindow, const QString& listSql, short startNew) {
    // The hub's sound switch follows the setting from the start, not only
    // once the setup window has been opened.
    SoundsEnabled = ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True"));
    // The frame rectangle takes in the title bar and borders, unlike geometry().
    const QRect frame = mainWindow.frameGeometry();
    HandOff record;
    record.RecordID = CurrentRecordID;
    record.Top = pixelsToTwips(frame.top());
    record.Left = pixelsToTwips(frame.left());
    record.Height = pixelsToTwips(frame.height());
    record.Width = pixelsToTwips(frame.width());
    record.ListSql = listSql;
    record.StartNew = startNew;
    // True travels as -1 and False as 0, the values Visual Basic gives its Booleans.
    record.PlaySound = SoundsEnabled ? -1 : 0;
    record.CategoryCode = CurrentCategory;
    if (const SuiteProgram* module = FindModuleProgram(CurrentCategory))
        StartModuleProgram(*module, record, ProgramTitle);
    else
        WriteHandOffRecord(record);
}

void StartStickyNote() {
    StartSuiteProgram({QStringLiteral("Velmo Sticky Note"), QStringLiteral("VelmoStickyNote2006")});
}

void StartWallpaperChanger() {
    StartSuiteProgram(
        {QStringLiteral("Velmo Wallpaper Changer"), QStringLiteral("VelmoWallpaperChanger")});
}

void EditDateTime() {
    // The date and time pages of the common desktops, the first one found.
    static const std::pair<const char*, const char*> kSettingsTools[] = {
        {"gnome-control-center", "datetime"},
        {"systemsettings", "kcm_clock"},
        {"xfce4-datetime-settings", nullptr},
    };
    for (const auto& [tool, page] : kSettingsTools) {
        if (findProgram(QLatin1String(tool)).isEmpty())
            continue;
        QStringList arguments;
        if (page)
            arguments << QLatin1String(page);
        // The search ends with the first tool found; the message below appears when none of the
        // three is installed.
        LauncherSeam::get().startProgram(QLatin1String(tool), arguments);
        return;
    }
    MsgBox(QStringLiteral("No program to set the date and time was found."), vbExclamation);
}
