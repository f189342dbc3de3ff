/*
 * Carries the program from its first check to the open main window, in two stages. Form_Load
 * claims the single instance, settles the database paths, has the databases prepared and starts a
 * timer; its ticks, delivered by the event loop, lead to LoadVelmo, which does the upkeep of the
 * reminder tables and opens the main window. The stages share the override pointer, set in the
 * first and restored in the second, and the quit flag, which requestQuit sets and LoadVelmo obeys.
 */
#include "programs/reminder/Startup.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RotateWallpaper.h"
#include "shared/library/SystemUtilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The fifteen path settings, in the order they are read.
constexpr SuiteFile kPathOrder[] = {
    SuiteFile::Main,     SuiteFile::Contacts,  SuiteFile::Garden,  SuiteFile::Movies,
    SuiteFile::Music,    SuiteFile::Books,     SuiteFile::Notes,   SuiteFile::HowTo,
    SuiteFile::Recipe,   SuiteFile::Sports,    SuiteFile::Assets,  SuiteFile::Profile,
    SuiteFile::Accounts, SuiteFile::Passwords, SuiteFile::Journal,
};

// The program-wide path values of the shared library, by file.
QString* programPath(SuiteFile file) {
    // Null means that the file has no program-wide variable here: Notes, Passwords and Journal are
    // in kPathOrder but fall to the default, so callers must test the result.
    switch (file) {
    case SuiteFile::Main:
        return &DataPath;
    case SuiteFile::Contacts:
        return &ContactsDBPath;
    case SuiteFile::Garden:
        return &GardenDBPath;
    case SuiteFile::Movies:
        return &MovieDBPath;
    case SuiteFile::Music:
        return &MusicDBPath;
    case SuiteFile::Books:
        return &BooksDBPath;
    case SuiteFile::HowTo:
        return &HowToDBPath;
    case SuiteFile::Recipe:
        return &RecipeDBPath;
    case SuiteFile::Sports:
        return &SportsDBPath;
    case SuiteFile::Assets:
        return &AssetsDBPath;
    case SuiteFile::Profile:
        return &ProfileDBPath;
    case SuiteFile::Accounts:
        return &AccountsDBPath;
    default:
        return nullptr;
    }
}

} // namespace

// Files without a program-wide variable are skipped; their paths are found only in the
// SuiteDatabasePaths object itself.
void AssignProgramPaths(const SuiteDatabasePaths& paths) {
    for (SuiteFile file : kPathOrder)
        if (QString* shared = programPath(file))
            *shared = paths[file];
}

Startup::Startup(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Startup"));
    setFixedSize(twipsToPixels(9345), twipsToPixels(4785));
    setStyleSheet(
        QStringLiteral("QDialog#Startup { background: white; border: 1px solid #808080; }"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QLatin1String(ProductName), this);
    title->setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    auto* slogan = new QLabel(QStringLiteral("Probably the Handiest Software you will own"), this);
    slogan->setStyleSheet(QStringLiteral("color: #0000FF;"));
    slogan->setFont(QFont(QStringLiteral("Arial"), 14));
    slogan->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    picHidden = new QLabel(this);
    picHidden->setVisible(false);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(slogan);
    layout->addStretch();
    layout->addWidget(lblVersion);
    // One millisecond is the shortest wait between ticks, so the 75 ticks take at least about 75
    // ms and longer when the event loop is busy.
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, &Startup::Timer1_Timer);
}

Startup::~Startup() = default;

bool Startup::Form_Load() {
    // Held as a member, so the claim object lives as long as this form and not just for the length
    // of the load.
    instance_ = std::make_unique<SuiteInstance>(QStringLiteral("VelmoReminderPro"));
    switch (instance_->claim()) {
    case SuiteInstance::Claim::Claimed:
        break;
    case SuiteInstance::Claim::AnotherCopyRuns:
        return false;
    case SuiteInstance::Claim::Refused:
        throw std::runtime_error(instance_->refusal().toStdString());
    }
    if (const QString notice = strandedRecordsNotice(QCoreApplication::applicationDirPath());
        !notice.isEmpty())
        MsgBox(notice, vbExclamation);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move((s->geometry().width() - width()) / 2, twipsToPixels(1500));
    // This pointer outlives a successful load: LoadVelmo restores it. The two failing exits below
    // restore it themselves, and a further early return would have to do the same.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Section 2 is the third part of the version, counted from 0: 1.0.1 shows Build #1. The
    // program title further down takes section 0, the major version.
    lblVersion->setText(QStringLiteral(" Build #") +
                        QCoreApplication::applicationVersion().section(QLatin1Char('.'), 2, 2));
    hide();

    SetDateFormats();
    DateDisplayFormat = ReadSetting(QStringLiteral("DateDisplay"), QString());
    if (DateDisplayFormat.isEmpty())
        DateDisplayFormat = ShortDateFormat;
    runSteps({[this] { RotateWallpaper(*picHidden); }});
    if (ReadBoolSetting(QStringLiteral("ShowSplashScreen"), QStringLiteral("True"))) {
        show();
        // The work that follows runs before control returns to the event loop, so the form gets
        // its chance to paint here.
        QCoreApplication::processEvents();
    }
    DefaultBackColour = QStringLiteral("16777215");
    ProgramTitle = QLatin1String(ProductName) + QLatin1Char(' ') +
                   QCoreApplication::applicationVersion().section(QLatin1Char('.'), 0, 0);
    if (!settleDatabasePaths()) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    // Needs SuitePaths filled, so it must come after settleDatabasePaths.
    if (!CreateSuiteDatabases(SuitePaths, DateDisplayFormat)) {
        QApplication::restoreOverrideCursor();
        return false; // cancelled, or nothing to run on: the program closes
    }
    PrinterReady = GetPrinter();
    WordProcessorFound = DetectOfficeApps(WordProcessorApp);
    // The ticks are counted from the end of the load.
    Timer1.start();
    return true;
}

// Only leaves a mark and lets open questions close; the program ends when LoadVelmo finds the
// mark. If Form_Load returns false first, the main function reads the same mark and returns 1
// instead of 0.
void Startup::requestQuit() {
    quitRequested_ = true;
    EscapeEveryQuestion();
}

// SuitePaths and the program-wide paths change only when the whole list came back; without a list
// they keep their values and the load ends.
bool Startup::settleDatabasePaths() {
    std::vector<DatabasePathSetting> settings;
    // Each setting pairs its key with a bare file name, taken from the path the file would have in
    // an empty folder name.
    for (SuiteFile file : kPathOrder)
        settings.push_back(
            {SuiteSettingsKey(file), QFileInfo(SuiteDatabasePaths::inFolder({})[file]).fileName()});
    const std::optional<QStringList> paths = LoadDatabasePaths(settings);
    if (!paths)
        return false;
    // The paths are matched by position alone: entry i belongs to kPathOrder[i], as the settings
    // were built in that order.
    for (std::size_t i = 0; i < std::size(kPathOrder); ++i)
        SuitePaths[kPathOrder[i]] = paths->at(qsizetype(i));
    AssignProgramPaths(SuitePaths);
    return true;
}

void Startup::Timer1_Timer() {
    if (++StartupTicks >= 75)
        LoadVelmo();
}

void Startup::LoadVelmo() {
    // The timer's state also serves as the guard for direct calls: before Form_Load has started
    // it, or after the first run, LoadVelmo does nothing.
    if (!Timer1.isActive())
        return; // further ticks queued before the timer stopped
    Timer1.stop();
    if (quitRequested_) {
        QCoreApplication::exit(1);
        return;
    }
    // The order matters. LoadSetupRow reads through SharedDatabase and sets DeleteAfterDays, which
    // the purge compares with. The purge comes after the roll, so a repeating row marked Delete is
    // judged by the date it was moved to.
    runSteps({[] {
                  SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
                  LoadSetupRow();
              },
              RollRecurringForward, PurgeDeletedReminders});
    main_ = std::make_unique<frmMain>();
    hide(); // the main window's load unloads the start form
    try {
        main_->Form_Load();
    } catch (const std::exception& error) {
        // Without its main database the window cannot show anything: the
        // program ends, naming why, rather than run on with no window.
        QApplication::restoreOverrideCursor();
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        QCoreApplication::exit(1);
        return;
    }
    // Started only after the load succeeded, so a window that failed to load gets no ticks from
    // it.
    main_->Timer2.start();
    QCoreApplication::processEvents();
    // Takes back the pointer set in Form_Load. It has to happen before the calendar opens, or the
    // hourglass would stay until the calendar closes.
    QApplication::restoreOverrideCursor();
    if (ReadBoolSetting(QStringLiteral("CalendarStart"), QStringLiteral("False")))
        main_->ShowStartCalendar(); // the start waits until the calendar closes
}

bool Startup::GetPrinter() {
    return PrinterAvailable();
}
