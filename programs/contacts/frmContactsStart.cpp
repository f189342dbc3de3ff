#include "programs/contacts/frmContactsStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContacts.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"

namespace {

// Runs one sample block of the hub's start on the file at path.
void addRows(const QString& path, void (*block)(const dao::Database&, const SampleContext&)) {
    OnDatabaseFile(path, [&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        block(db, SampleContext{DateDisplay, {}, QLatin1String(ContactsTitle)});
        db.Close();
    });
}

} // namespace

frmContactsStart::frmContactsStart(QWidget* parent)
    : frmProgramStart(QStringLiteral("P"), parent) {}

frmContacts* frmContactsStart::mainWindow() const {
    return static_cast<frmContacts*>(frmProgramStart::mainWindow());
}

bool frmContactsStart::LoadProgramSettings() {
    if (!frmProgramStart::LoadProgramSettings())
        return false;
    BirthdayFormat =
        ReadSetting(QStringLiteral("BirthdayFormat"), QStringLiteral("Lastname, Firstname/s"));
    AutoEmail = ReadBoolSetting(QStringLiteral("AutoEmail"), QStringLiteral("False"));
    // The hub's alarm sound, which a hand-off's sound switch lets the events play.
    AlarmSoundFile = ReadSetting(QStringLiteral("SoundFile"), QString());
    return true;
}

void frmContactsStart::CheckDatabaseExtras() {
    CreateMissingDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
    addRows(DataPath, AddMainSetupRow);
    addRows(ContactsDBPath, AddSampleContacts);
}

std::unique_ptr<QWidget> frmContactsStart::OpenMainWindow() {
    auto main = std::make_unique<frmContacts>();
    main->Form_Load();
    main->show();
    main->Timer2.start();
    return main;
}
