/*
 * Starts the golf program on top of the shared start form, which is told the program's key, Q. The
 * database step adds the sample golfer, and the window step loads the golf window before centring
 * and showing it.
 */
#include "programs/golf/frmGolfStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/golf/frmGolf.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordSettings.h"

frmGolfStart::frmGolfStart(QWidget* parent) : frmProgramStart(QStringLiteral("Q"), parent) {}

// The cast holds because OpenMainWindow creates a frmGolf.
frmGolf* frmGolfStart::mainWindow() const {
    return static_cast<frmGolf*>(frmProgramStart::mainWindow());
}

void frmGolfStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(SportsDBPath, [&db] {
        AddSampleGolfer(db,
                        SampleContext{DateDisplay, SamplePicturePath(), QLatin1String(GolfTitle)});
    });
}

std::unique_ptr<QWidget> frmGolfStart::OpenMainWindow() {
    auto main = std::make_unique<frmGolf>();
    main->Form_Load();
    CentreOnScreen(*main, *main);
    main->show();
    return main;
}
