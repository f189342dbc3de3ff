#pragma once

// The start form every record program starts through.
//
// A program plugs in by deriving from frmProgramStart, passing its code
// ("MV") or its row to the constructor and overriding the hooks. The
// program's main() calls Form_Load: one running copy, the splash picture, the
// row's settings file, the splash setting; then Timer1 ticks once and runs,
// in this order:
//   1. SetDateFormats, so the loader sees the locale's short date format;
//   2. LoadProgramSettings()  hook, by default the shared loader: the
//      program's settings (false ends the
//      program: a database the user wants to reconnect first);
//   3. ReadHandOffRecord: the record another program left; its sound flag
//      overrides the one the loader read;
//   4. CheckDatabase (rows with a database version only): the row's file
//      created from ProgramDatabase() (hook) when missing, upgraded and then
//      compacted when older or lacking an index its definitions name, left
//      alone otherwise; then CheckDatabaseExtras()
//      (hook) on the file open: sample rows, other files the program prepares;
//   5. CurrentCategory := the row's code;
//   6. OpenMainWindow()  hook: the main window, shown, on the handed-off
//      record;
//   7. the start form hides (a row whose start form stays keeps it).
// A step that raises ends the program with its message, after the start
// form has hidden; started() is emitted either way.

#include "shared/template/RecordPrograms.h"

#include "shared/database/SchemaSync.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;
class SuiteInstance;

class frmProgramStart : public QDialog {
    Q_OBJECT
public:
    // The row of the program with that code; std::invalid_argument for an
    // unknown code.
    explicit frmProgramStart(const QString& code, QWidget* parent = nullptr);
    // A row that outlives the form (the table's rows do).
    explicit frmProgramStart(const RecordProgram& program, QWidget* parent = nullptr);
    ~frmProgramStart() override;

    const RecordProgram& program() const { return program_; }

    // False when the program must end at once: another copy runs.
    // Raises std::runtime_error, naming the lock file, when the single
    // instance cannot be claimed for another reason.
    bool Form_Load();

    // Brings the row's database file to the row's version (step 4 above).
    // Raises std::runtime_error naming the file when it cannot be created,
    // its upgrade was refused or failed, or it cannot be opened.
    void CheckDatabase();

    // Ends the program at the end of the start instead of opening the main
    // window (a termination signal during the start); a question the start
    // shows is answered as by Escape, so the start ends without waiting.
    void requestQuit();

    // The main window the start opened; nullptr before and after a failure.
    QWidget* mainWindow() const { return main_.get(); }
    // Set when the start failed or was stopped and the program ends.
    bool failed() const { return failed_; }

    QTimer Timer1;
    QLabel* imgScreen = nullptr;
    QLabel* Label1 = nullptr; // "<program> Startup Form"
    QLabel* Label2 = nullptr; // the copyright line
    QLabel* Label3 = nullptr; // the program's title

Q_SIGNALS:
    // The start steps ran: the main window shows, or the start failed.
    void started();

protected:
    // The program's settings, read from SettingsFilePath. False ends the
    // program without a message (the user chose to reconnect a database).
    // Default: the record programs' loader (LoadRecordSettings) for the row.
    virtual bool LoadProgramSettings();
    // The definitions the database check synchronises the row's file with;
    // by default the row's suite file at the row's version.
    virtual DatabaseInstance ProgramDatabase() const;
    // What the database check adds once the row's file is ready, given the
    // file open: the program's sample rows, other files it prepares. Raises
    // std::runtime_error naming the file a step failed on. Default: nothing.
    virtual void CheckDatabaseExtras(const dao::Database& /*db*/) {}
    // Creates, loads and shows the main window; the start form keeps it.
    // nullptr for a program whose start form is its main window.
    virtual std::unique_ptr<QWidget> OpenMainWindow() = 0;

    // Loads the row's database path setting into its program-wide path
    // (LoadDatabasePath); false when the user wants to reconnect the file.
    bool LoadProgramDatabasePath();
    // Loads where the contacts file is and whether names are written in
    // upper case, for a program that looks names up in the contacts; false
    // when the user wants to reconnect the file.
    bool LoadContactsSettings();

private:
    void Timer1_Timer();
    void runStartSteps();
    void endProgram(int code);

    const RecordProgram& program_;
    std::unique_ptr<SuiteInstance> instance_;
    std::unique_ptr<QWidget> main_;
    bool failed_ = false;
    bool quitRequested_ = false;
};

// Runs one step of a database check on the file at path: an error of the
// engine raises std::runtime_error naming the file and the cause.
void OnDatabaseFile(const QString& path, const std::function<void()>& step);

// Creates the database file at path from its definitions when no file is
// there; raises std::runtime_error naming the file when that fails.
void CreateMissingDatabase(const DatabaseInstance& definitions, const QString& path);
