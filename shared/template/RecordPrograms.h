#pragma once

// The record programs of the suite as the windows they share see them: one
// row per program with the values in which the programs' copies of a shared
// window differ. A program adds a row here, never a copy of a window; its
// own code comes in through the hooks of the shared window it derives from
// (frmProgramStart).

#include "shared/database/SuiteDatabases.h"
#include "shared/library/StartForm.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// The template windows of a program: the names and values in which its
// copies of the information window, the memo box, the picture-file dialog
// and the picture overview differ.
struct InfoWindowValues {
    QString window{}; // "frmVehicleInfo"
    QString title{};  // "VEHICLE INFORMATION"
    QString file{};   // "INFOVEHICLE.RTF" in the program folder; empty: none
};
struct DataPathValues {
    QString window{};      // "frmVehicleDataPath"; empty: the program has none
    QString pictureMode{}; // "Vehicle Picture": the record's own picture
    QString slotMode{};    // "Vehicle Other Picture ": followed by the slot's index
    int slots = 0;         // the album slots the slot modes number
    // Apply also writes the path into the caller's labels: the picture mode
    // into its picture label, slot mode n into its album label n.
    bool allotsPicture = false;
    bool allotsSlots = false;
};
struct OverviewValues {
    QString window{};  // "frmVehiclePictureSort"; empty: the program has none
    QString caption{}; // the opener adds the record's name
    int imageSize = 140;
    int frameSize = 150;
    int frameGap = 20;
    QString note{};         // the note above the pictures
    bool notePanel = false; // on a panel of its own at the top (golf)
    // A pressed picture shows in the shared picture-file dialog (golf), not
    // in the program's own.
    bool sharedViewer = false;
};
struct TemplateWindows {
    QString mainWindow{};                 // "frmVehicle": the record window
    std::vector<InfoWindowValues> info{}; // the first shows the program's help
    QString editWindow{};                 // "frmVehicleEdit"; empty: no memo box
    DataPathValues dataPath{};
    OverviewValues overview{};
};

struct RecordProgram {
    QString code;       // CurrentCategory while the program runs: "MV"
    QString title;      // "Velmo Vehicle": the start form's label, message boxes' title
    QString executable; // "VelmoVehicle": the name one running copy is known by
    // The refusal of a second copy (empty: it ends without a word), the
    // splash picture, the splash setting (empty: none, the form shows) and
    // the settings file every setting of the program is read from.
    StartFormTexts startForm;
    QString databaseKey;  // "HowToDBPath", section "Settings"
    QString databaseFile; // "HOWTO.MDB", the default in the program folder
    // The program-wide path the settings loader fills and the database check
    // reads (&HowToDBPath).
    QString* databasePath = nullptr;
    // The schema version the start brings the file to; 0: the program runs
    // no database check (health, whose file the vehicle program keeps).
    short databaseVersion = 0;
    // The definitions of the program's file; none: the program gives its
    // own through frmProgramStart::ProgramDatabase (gifts).
    std::optional<SuiteFile> suiteFile;
    // The start window is the program's main menu and stays open (accounts):
    // its start steps run at its load, without the timer.
    bool startFormStays = false;
    TemplateWindows windows{};
};

// The thirteen record programs.
std::span<const RecordProgram> RecordPrograms();

// The row of the program with that code ("MV"); nullptr for an unknown code.
const RecordProgram* FindRecordProgram(const QString& code);

// The row of the running program (CurrentCategory); std::invalid_argument
// when no row has that code.
const RecordProgram& CurrentRecordProgram();
