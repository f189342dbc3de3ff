/*
 * Adapts the shared program start to the gifts program: settings first, then the database with its
 * sample gifts, and last the main window.
 */
#include "programs/gifts/frmGiftsStart.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Clock.h"
#include "programs/gifts/basCreateGiftsDB.h"
#include "programs/gifts/frmGifts.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"

frmGiftsStart::frmGiftsStart(QWidget* parent) : frmProgramStart(QStringLiteral("M"), parent) {}

frmGifts* frmGiftsStart::mainWindow() const {
    // The cast holds because OpenMainWindow creates nothing but a frmGifts.
    return static_cast<frmGifts*>(frmProgramStart::mainWindow());
}

bool frmGiftsStart::LoadProgramSettings() {
    // The contacts settings are read only once the program's own have loaded.
    return frmProgramStart::LoadProgramSettings() && LoadContactsSettings();
}

DatabaseInstance frmGiftsStart::ProgramDatabase() const {
    return GiftsDatabase();
}

void frmGiftsStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(GiftsDBPath, [&db] { AddSampleGifts(db, clockNow().date().year()); });
}

std::unique_ptr<QWidget> frmGiftsStart::OpenMainWindow() {
    auto main = std::make_unique<frmGifts>();
    // Loaded before it is shown, so the window appears already filled.
    main->Form_Load();
    CentreOnScreen(*main, *main);
    main->show();
    return main;
}
