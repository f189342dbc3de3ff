#pragma once

#include "shared/template/frmProgramStart.h"

class frmContacts;

// The contacts program's start form: the record programs' start form with
// the contacts program's settings, its sample contacts and its main window.
class frmContactsStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmContactsStart(QWidget* parent = nullptr);

    // The main window the start opened.
    frmContacts* mainWindow() const;

protected:
    // False when a database path names a missing file the user wants to
    // reconnect before the program runs.
    bool LoadProgramSettings() override;
    // Creates a missing VELMO.MDB, gives it its Setup row and an empty
    // contacts table (contacts: CONTACTS.MDB, open) its two samples. Raises
    // std::runtime_error naming the file a step failed on.
    void CheckDatabaseExtras(const dao::Database& contacts) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
