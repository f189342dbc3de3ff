/*
 * Reads the vehicle program's settings into shared variables and then builds its main window. The
 * record programs' common settings are loaded first, and a false from them or from the accounts
 * path stops the loading. The window is loaded before it is shown, and ownership passes to the
 * caller.
 */
#include "programs/vehicle/frmVehicleStart.h"

#include "platform/vb/Conversion.h"
#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/frmVehicle.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"

frmVehicleStart::frmVehicleStart(QWidget* parent) : frmProgramStart(QStringLiteral("MV"), parent) {}

// OpenMainWindow creates a frmVehicle, which is what makes this cast right; a null pointer stays
// null.
frmVehicle* frmVehicleStart::mainWindow() const {
    return static_cast<frmVehicle*>(frmProgramStart::mainWindow());
}

bool frmVehicleStart::LoadProgramSettings() {
    if (!LoadRecordSettings(program()))
        return false;
    // A missing entry reads as "1" and turns accounts on; a value other than 1 turns them off.
    AccountsFeatureOn = vb::Val(ReadIniValue(SettingsFilePath, QStringLiteral("Features"),
                                             QStringLiteral("Accounts"), QStringLiteral("1"))) == 1;
    // A hand-off record's sound switch, read after this, holds over the setting.
    SoundsEnabled = ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True"));
    const std::optional<QString> accounts =
        LoadDatabasePath(QStringLiteral("AccountsDBPath"), QStringLiteral("ACCOUNTS.MDB"));
    if (!accounts)
        return false;
    AccountsDBPath = *accounts;
    return true;
}

std::unique_ptr<QWidget> frmVehicleStart::OpenMainWindow() {
    auto main = std::make_unique<frmVehicle>();
    main->Form_Load();
    // Its place when it is restored from maximised.
    CentreOnScreen(*main, *main);
    main->showMaximized();
    return main;
}
