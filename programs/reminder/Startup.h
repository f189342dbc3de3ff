#pragma once

#include "shared/database/SuiteDatabases.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class SuiteInstance;
class frmMain;

// The hub's start form: admits one copy of the program, settles the
// database paths, prepares every database and, 75 ticks after its load,
// opens the main window through LoadVelmo.
class Startup : public QDialog {
    Q_OBJECT
public:
    explicit Startup(QWidget* parent = nullptr);
    ~Startup() override;

    // False when the program must end: another copy runs, or the user chose
    // to reconnect a missing database file first. Raises std::runtime_error,
    // naming the file and the cause, when the program cannot claim its lock
    // file (a folder in its place, a full disk, a lock another program holds).
    bool Form_Load();
    void LoadVelmo();
    static bool GetPrinter();

    // Ends the program at the end of the start instead of opening the main
    // window (a termination signal during the start); a question the start
    // shows is answered as by Escape, so the start ends without waiting.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

    // The main window LoadVelmo opened.
    frmMain* mainWindow() const { return main_.get(); }

    QLabel* picHidden = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer Timer1;
    double StartupTicks = 0;

private:
    void Timer1_Timer();
    bool settleDatabasePaths();

    bool quitRequested_ = false;
    std::unique_ptr<SuiteInstance> instance_;
    std::unique_ptr<frmMain> main_;
};

// Points the program-wide path of each file (DataPath, ContactsDBPath, ...)
// at its path in paths.
void AssignProgramPaths(const SuiteDatabasePaths& paths);

// The name, major version and revision the caption and reports show.
inline constexpr const char* ProductName = "Velmo Reminder Pro";
