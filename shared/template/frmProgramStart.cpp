#include "shared/template/frmProgramStart.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/VbError.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>

#include <optional>
#include <stdexcept>

namespace {

// A failed database step as the start reports it: the file and the cause.
[[noreturn]] void failOn(const QString& path, const QString& cause) {
    throw std::runtime_error(
        QString(QStringLiteral("The database file could not be prepared:\r\n") + path +
                QStringLiteral("\r\n\r\n") + cause)
            .toStdString());
}

const RecordProgram& rowOf(const QString& code) {
    if (const RecordProgram* program = FindRecordProgram(code))
        return *program;
    throw std::invalid_argument("no record program has the code " + code.toStdString());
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
    StartCursor(const StartCursor&) = delete;
    StartCursor& operator=(const StartCursor&) = delete;
};

// The file opened, when it opens, its version is at least version, it has
// every index the definitions name (or cannot be written to get one) and the
// engine finds it whole, so the start goes on with it; nullopt when it is
// older, lacks an index, is damaged or does not open (GetDatabaseVersion's
// 0), for the synchronisation, which offers a damaged file its backup or a
// new file before anything writes to it.
std::optional<dao::Database> openCurrent(const QString& path, std::int64_t version,
                                         const DatabaseInstance& definitions) {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        // The file's permissions are looked at only for a file lacking an index.
        if (ReadVersion(db) >= version &&
            (!LacksAnIndex(db, definitions) || IsReadOnlyDatabaseFile(path)) &&
            dao::DBEngine::ConditionOf(db) == dao::FileCondition::Whole)
            return db;
        db.Close();
    } catch (const VbError&) {
    }
    return std::nullopt;
}

} // namespace

void OnDatabaseFile(const QString& path, const std::function<void()>& step) {
    try {
        step();
    } catch (const VbError& error) {
        failOn(path, error.description());
    }
}

void CreateMissingDatabase(const DatabaseInstance& definitions, const QString& path) {
    if (!QFileInfo(path).isFile() && !CreateDatabase(definitions, path))
        failOn(path, QStringLiteral("The file could not be created."));
}

frmProgramStart::frmProgramStart(const QString& code, QWidget* parent)
    : frmProgramStart(rowOf(code), parent) {}

frmProgramStart::frmProgramStart(const RecordProgram& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), program_(program) {
    // "frmVehicleStart", "frmContactsStart" ...
    const QString name = program.title.section(QLatin1Char(' '), 1);
    setObjectName(QStringLiteral("frm") + name + QStringLiteral("Start"));
    setWindowTitle(program.title);
    setFixedSize(twipsToPixels(7200), twipsToPixels(4320));
    setStyleSheet(QStringLiteral("QDialog#%1 { background: white; border: 1px solid #808080; }")
                      .arg(objectName()));
    imgScreen = new QLabel(this);
    imgScreen->setObjectName(QStringLiteral("imgScreen"));
    Label3 = new QLabel(program.title, this);
    Label3->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    Label3->setGeometry(twipsRect(240, 3000, 6720, 600));
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("Copyright (c) Velmo Software"), this);
    Label2->setGeometry(twipsRect(240, 3600, 6720, 300));
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(name + QStringLiteral(" Startup Form"), this);
    Label1->setGeometry(twipsRect(240, 3900, 6720, 300));
    Label1->setAlignment(Qt::AlignCenter);
    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmProgramStart::Timer1_Timer);
}

frmProgramStart::~frmProgramStart() = default;

bool frmProgramStart::Form_Load() {
    instance_ = std::make_unique<SuiteInstance>(program_.executable);
    if (!LoadStartForm(*this, *imgScreen, *instance_, program_.startForm))
        return false;
    // Another program of the suite may ask this copy to close.
    connect(instance_.get(), &SuiteInstance::requestReceived, this, [this](const QString& request) {
        if (request != QLatin1String("close"))
            return;
        if (main_)
            main_->close();
        else if (program_.startFormStays && !failed_)
            close();
    });
    if (!program_.startFormStays) {
        Timer1.start();
        return true;
    }
    Timer1_Timer();
    return !failed_;
}

void frmProgramStart::Timer1_Timer() {
    try {
        runStartSteps();
    } catch (const std::exception& error) {
        // The start cannot go on: the program ends, naming the cause.
        main_.reset();
        hide();
        MsgBox(QString::fromUtf8(error.what()), vbCritical, program_.title);
        endProgram(1);
    }
    Q_EMIT started();
}

void frmProgramStart::requestQuit() {
    quitRequested_ = true;
    EscapeEveryQuestion();
    if (!Timer1.isActive())
        return; // the start steps run now and end at their next step
    Timer1.stop();
    endProgram(1);
}

void frmProgramStart::endProgram(int code) {
    failed_ = true;
    hide();
    QCoreApplication::exit(code);
}

void frmProgramStart::runStartSteps() {
    // Before the loader, so an unset date display takes the locale's format.
    SetDateFormats();
    if (!LoadProgramSettings()) {
        endProgram(quitRequested_ ? 1 : 0);
        return;
    }
    ReadHandOffRecord();
    if (program_.databaseVersion > 0)
        CheckDatabase();
    if (quitRequested_) {
        endProgram(1);
        return;
    }
    CurrentCategory = program_.code;
    main_ = OpenMainWindow();
    if (!program_.startFormStays)
        hide(); // the start form unloads itself
}

void frmProgramStart::CheckDatabase() {
    const StartCursor busy;
    SetDateFormats();
    const QString& path = *program_.databasePath;
    const DatabaseInstance database = ProgramDatabase();
    const bool exists = QFileInfo(path).isFile();
    std::optional<dao::Database> db =
        exists ? openCurrent(path, program_.databaseVersion, database) : std::nullopt;
    if (!exists) {
        CreateMissingDatabase(database, path);
    } else if (!db) {
        // Rebuilt to the current definitions with its rows; the program does
        // not run on a file its windows were not made for. Cancel at the
        // question about a file in use closes the program, as it says.
        const SyncEnd end = SynchroniseDatabase(database, path);
        if (end == SyncEnd::Cancelled) {
            quitRequested_ = true;
            return;
        }
        if (end != SyncEnd::Replaced)
            failOn(path, QStringLiteral("The file could not be brought up to date."));
        CompactDatabaseFile(path);
    }
    if (!db)
        OnDatabaseFile(path, [&] { db = dao::DBEngine::OpenDatabase(path); });
    CheckDatabaseExtras(*db);
    db->Close();
}

DatabaseInstance frmProgramStart::ProgramDatabase() const {
    if (!program_.suiteFile)
        throw std::logic_error(program_.executable.toStdString() +
                               " gives its database definitions itself");
    return SuiteDatabaseInstance(*program_.suiteFile, program_.databaseVersion);
}

bool frmProgramStart::LoadProgramSettings() {
    return LoadRecordSettings(program_);
}

bool frmProgramStart::LoadProgramDatabasePath() {
    const std::optional<QString> path =
        LoadDatabasePath(program_.databaseKey, program_.databaseFile);
    if (!path)
        return false;
    *program_.databasePath = *path;
    return true;
}

bool frmProgramStart::LoadContactsSettings() {
    UseUpperCaseNames =
        ReadBoolSetting(QStringLiteral("ContactsUpperCase"), QStringLiteral("True"));
    const std::optional<QString> contacts =
        LoadDatabasePath(QStringLiteral("ContactsDBPath"), QStringLiteral("CONTACTS.MDB"));
    if (!contacts)
        return false;
    ContactsDBPath = *contacts;
    return true;
}
