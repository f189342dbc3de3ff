#include "programs/contacts/frmContactsStart.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContacts.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/StartForm.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>

#include <functional>
#include <stdexcept>

namespace {

// A failed database step as the start reports it: the file and the cause.
[[noreturn]] void failOn(const QString& path, const QString& cause) {
    throw std::runtime_error(
        QString(QStringLiteral("The database file could not be prepared:\r\n") + path +
                QStringLiteral("\r\n\r\n") + cause)
            .toStdString());
}

// Runs one step on the file at path; any error of the engine names the file.
void onFile(const QString& path, const std::function<void()>& step) {
    try {
        step();
    } catch (const VbError& error) {
        failOn(path, error.description());
    }
}

// Creates a missing file from its one definition list.
void createWhenMissing(SuiteFile file, const QString& path) {
    if (QFileInfo(path).isFile())
        return;
    if (!CreateDatabase(SuiteDatabaseInstance(file), path))
        failOn(path, QStringLiteral("The file could not be created."));
}

// Runs one sample block of the hub's start on the file at path.
void addRows(const QString& path, void (*block)(const dao::Database&, const SampleContext&)) {
    onFile(path, [&] {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        block(db, SampleContext{DateDisplay, {}, QLatin1String(ContactsTitle)});
        db.Close();
    });
}

class StartCursor {
public:
    StartCursor() {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QCoreApplication::processEvents();
    }
    ~StartCursor() {
        QApplication::restoreOverrideCursor();
        QCoreApplication::processEvents();
    }
};

} // namespace

frmContactsStart::frmContactsStart(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmContactsStart"));
    setFixedSize(twipsToPixels(7200), twipsToPixels(4320));
    setStyleSheet(QStringLiteral(
        "QDialog#frmContactsStart { background: white; border: 1px solid #808080; }"));
    imgScreen = new QLabel(this);
    imgScreen->setObjectName(QStringLiteral("imgScreen"));
    Label3 = new QLabel(QLatin1String(ContactsTitle), this);
    Label3->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    Label3->setGeometry(twipsRect(240, 3000, 6720, 600));
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("Copyright (c) Velmo Software"), this);
    Label2->setGeometry(twipsRect(240, 3600, 6720, 300));
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Contacts Startup Form"), this);
    Label1->setGeometry(twipsRect(240, 3900, 6720, 300));
    Label1->setAlignment(Qt::AlignCenter);
    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmContactsStart::Timer1_Timer);
}

frmContactsStart::~frmContactsStart() = default;

bool frmContactsStart::Form_Load() {
    instance_ = std::make_unique<SuiteInstance>(QLatin1String(ContactsProgram));
    const bool running =
        LoadStartForm(*this, *imgScreen, *instance_,
                      {QStringLiteral("Velmo Contacts is already running"),
                       QStringLiteral("contacts.jpg"), QStringLiteral("ContactsSplashScreen")});
    if (!running)
        return false;
    // Another program of the suite may ask this copy to close.
    connect(instance_.get(), &SuiteInstance::requestReceived, this, [this](const QString& request) {
        if (request == QLatin1String("close") && main_)
            main_->close();
    });
    Timer1.start();
    return true;
}

void frmContactsStart::Timer1_Timer() {
    try {
        runStartSteps();
    } catch (const std::exception& error) {
        // The start cannot go on: the program ends, naming the cause.
        failed_ = true;
        main_.reset();
        hide();
        MsgBox(QString::fromUtf8(error.what()), vbCritical, QLatin1String(ContactsTitle));
        QCoreApplication::exit(1);
    }
    Q_EMIT started();
}

void frmContactsStart::requestQuit() {
    quitRequested_ = true;
    EscapeEveryQuestion();
    if (!Timer1.isActive())
        return; // the start steps run now and end at their next step
    Timer1.stop();
    failed_ = true;
    QCoreApplication::exit(1);
}

void frmContactsStart::runStartSteps() {
    if (!LoadProgramSettings()) {
        failed_ = true;
        hide();
        QCoreApplication::exit(quitRequested_ ? 1 : 0);
        return;
    }
    ReadHandOffRecord();
    CheckDatabase();
    if (quitRequested_) {
        failed_ = true;
        QCoreApplication::exit(1);
        return;
    }
    main_ = std::make_unique<frmContacts>();
    main_->Form_Load();
    main_->show();
    main_->Timer2.start();
    hide(); // the start form unloads itself
}

bool frmContactsStart::LoadProgramSettings() {
    CurrentCategory = QStringLiteral("P");
    DateDisplay = ReadSetting(QStringLiteral("DateDisplay"), QString());
    if (DateDisplay.isEmpty()) {
        if (ShortDateFormat.isEmpty())
            SetDateFormats();
        DateDisplay = ShortDateFormat;
    }
    BirthdayFormat =
        ReadSetting(QStringLiteral("BirthdayFormat"), QStringLiteral("Lastname, Firstname/s"));
    DefaultColour = ReadSetting(QStringLiteral("DefaultColour"), QStringLiteral("16777215"));
    EditColour = ReadSetting(QStringLiteral("EditColour"), QStringLiteral("65535"));
    NumberFormat = ReadSetting(QStringLiteral("NumberFormat"), QString());
    if (NumberFormat.isEmpty())
        NumberFormat = QStringLiteral("######0.00");
    AutoEmail = ReadBoolSetting(QStringLiteral("AutoEmail"), QStringLiteral("False"));
    // The hub's alarm sound, which a hand-off's sound switch lets the events play.
    AlarmSoundFile = ReadSetting(QStringLiteral("SoundFile"), QString());
    const std::optional<QString> contacts =
        LoadDatabasePath(QStringLiteral("ContactsDBPath"), QStringLiteral("CONTACTS.MDB"));
    if (!contacts)
        return false;
    ContactsDBPath = *contacts;
    const std::optional<QString> main =
        LoadDatabasePath(QStringLiteral("DataPath"), QStringLiteral("VELMO.MDB"));
    if (!main)
        return false;
    DataPath = *main;
    return true;
}

void frmContactsStart::CheckDatabase() {
    const StartCursor busy;
    SetDateFormats();
    const DatabaseInstance contacts = SuiteDatabaseInstance(SuiteFile::Contacts);
    if (!QFileInfo(ContactsDBPath).isFile()) {
        createWhenMissing(SuiteFile::Contacts, ContactsDBPath);
    } else if (GetDatabaseVersion(ContactsDBPath) < contacts.version) {
        // Rebuilt to the current definitions with its rows; a rebuild the
        // user declines leaves the file as it was, which still opens. Cancel
        // at the question about a file in use closes the program, as it says.
        const SyncEnd end = SynchroniseDatabase(contacts, ContactsDBPath);
        if (end == SyncEnd::Cancelled) {
            quitRequested_ = true;
            return;
        }
        if (end == SyncEnd::Replaced)
            CompactDatabaseFile(ContactsDBPath);
    }
    createWhenMissing(SuiteFile::Main, DataPath);
    addRows(DataPath, AddMainSetupRow);
    addRows(ContactsDBPath, AddSampleContacts);
}
