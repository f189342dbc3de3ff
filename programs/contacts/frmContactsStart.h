#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class SuiteInstance;
class frmContacts;

// The contacts program's start form: admits one copy, shows the splash
// picture, and one tick after its load loads the settings, takes over the
// hand-off record, prepares the databases and opens the main window.
class frmContactsStart : public QDialog {
    Q_OBJECT
public:
    explicit frmContactsStart(QWidget* parent = nullptr);
    ~frmContactsStart() override;

    // False when the program must end at once: another copy runs.
    bool Form_Load();
    // Creates or upgrades CONTACTS.MDB, creates a missing VELMO.MDB, gives
    // the main database its Setup row and an empty contacts table its two
    // samples. Raises std::runtime_error naming the file a step failed on.
    // Cancel at the question about a file in use ends the start: the program
    // closes.
    void CheckDatabase();

    // Ends the program at the end of the start instead of opening the main
    // window (a termination signal during the start); a question the start
    // shows is answered as by Escape, so the start ends without waiting.
    void requestQuit();

    // The main window the start opened.
    frmContacts* mainWindow() const { return main_.get(); }
    // Set when the start failed and the program ends.
    bool failed() const { return failed_; }

    QTimer Timer1;
    QLabel* imgScreen = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

Q_SIGNALS:
    // The start steps ran: the main window shows, or the start failed.
    void started();

private:
    void Timer1_Timer();
    // False when a database path names a missing file the user wants to
    // reconnect before the program runs.
    bool LoadProgramSettings();
    void runStartSteps();

    std::unique_ptr<SuiteInstance> instance_;
    std::unique_ptr<frmContacts> main_;
    bool failed_ = false;
    bool quitRequested_ = false;
};
