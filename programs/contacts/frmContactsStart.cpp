/*
 * Supplies the contacts program's part of the shared start form: its settings, its database
 * preparation and its main window. The steps hand data on through globals, not arguments, so the
 * database step works with the DataPath and ContactsDBPath in force by then. When the base form's
 * settings step returns false, that answer passes straight up and the contacts settings stay
 * unread.
 */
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

// What the sample blocks of the hub's start are given here.
SampleContext sampleContext() {
    return SampleContext{DateDisplay, {}, QLatin1String(ContactsTitle)};
}

} // namespace

frmContactsStart::frmContactsStart(QWidget* parent)
    : frmProgramStart(QStringLiteral("P"), parent) {}

frmContacts* frmContactsStart::mainWindow() const {
    // The cast is unchecked and holds because OpenMainWindow builds a frmContacts. A null pointer
    // stays null, which main tests for.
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

void frmContactsStart::CheckDatabaseExtras(const dao::Database& contacts) {
    // The file has to exist before the next step opens it to add the Setup row.
    CreateMissingDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
    OnDatabaseFile(DataPath, [] {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        AddMainSetupRow(db, sampleContext());
        db.Close();
    });
    OnDatabaseFile(ContactsDBPath, [&contacts] { AddSampleContacts(contacts, sampleContext()); });
}

std::unique_ptr<QWidget> frmContactsStart::OpenMainWindow() {
    auto main = std::make_unique<frmContacts>();
    main->Form_Load();
    main->show();
    // Started last, so that a tick finds the window loaded and shown.
    main->Timer2.start();
    return main;
}
