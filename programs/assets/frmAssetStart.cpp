/*
 * Supplies the assets program's steps to the shared start form: sample records for its database,
 * then the inventory window, loaded before it is shown.
 */
#include "programs/assets/frmAssetStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/assets/frmInventory.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordSettings.h"

frmAssetStart::frmAssetStart(QWidget* parent) : frmProgramStart(QStringLiteral("I"), parent) {}

frmInventory* frmAssetStart::mainWindow() const {
    // The unchecked cast relies on OpenMainWindow creating a frmInventory.
    return static_cast<frmInventory*>(frmProgramStart::mainWindow());
}

void frmAssetStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(AssetsDBPath, [&db] {
        AddSampleRecords(db, SuiteFile::Assets,
                         SampleContext{DateDisplay, {}, QStringLiteral("Velmo Assets")});
    });
}

std::unique_ptr<QWidget> frmAssetStart::OpenMainWindow() {
    auto main = std::make_unique<frmInventory>();
    // Loaded first, so its records are open when it appears.
    main->Form_Load();
    main->showMaximized();
    main->tree->Timer3.start();
    return main;
}
