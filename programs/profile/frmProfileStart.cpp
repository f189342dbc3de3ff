/*
 * Adds the sample profiles when the start sequence checks the database, then builds, loads,
 * centres and shows the profile window. Form_Load runs before show, so the first record is in
 * place when the window appears.
 */
#include "programs/profile/frmProfileStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/profile/frmProfile.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordSettings.h"

frmProfileStart::frmProfileStart(QWidget* parent) : frmProgramStart(QStringLiteral("L"), parent) {}

frmProfile* frmProfileStart::mainWindow() const {
    // The cast relies on OpenMainWindow, which creates a frmProfile.
    return static_cast<frmProfile*>(frmProgramStart::mainWindow());
}

void frmProfileStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(ProfileDBPath, [&db] {
        AddSampleProfiles(
            db, SampleContext{DateDisplay, SamplePicturePath(), QLatin1String(ProfileTitle)});
    });
}

std::unique_ptr<QWidget> frmProfileStart::OpenMainWindow() {
    auto main = std::make_unique<frmProfile>();
    main->Form_Load();
    CentreOnScreen(*main, *main);
    main->show();
    return main;
}
