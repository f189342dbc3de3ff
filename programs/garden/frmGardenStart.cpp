/*
 * Supplies the garden program's part of the shared start form by overriding two of its steps:
 * adding the sample plant and opening the garden window.
 */
#include "programs/garden/frmGardenStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/garden/frmGarden.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordSettings.h"

frmGardenStart::frmGardenStart(QWidget* parent) : frmProgramStart(QStringLiteral("Z"), parent) {}

frmGarden* frmGardenStart::mainWindow() const {
    // The cast is unchecked and holds only as long as OpenMainWindow returns a frmGarden.
    return static_cast<frmGarden*>(frmProgramStart::mainWindow());
}

void frmGardenStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(GardenDBPath, [&db] { AddSamplePlant(db); });
}

std::unique_ptr<QWidget> frmGardenStart::OpenMainWindow() {
    auto main = std::make_unique<frmGarden>();
    main->Form_Load();
    CentreOnScreen(*main, *main);
    main->show();
    return main;
}
