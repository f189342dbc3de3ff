#pragma once

// The fifteen database files the hub creates and keeps up to date, each with
// the one definition list every program that synchronises it uses, and the
// hub's start-up step that creates, upgrades and fills them.

#include "shared/database/SchemaSync.h"

#include <QString>

#include <array>

// The version the hub stamps on every file it creates or rebuilds.
inline constexpr short SuiteVersion = 339;

// The files, in the order the full upgrade synchronises them.
enum class SuiteFile {
    Main, // VELMO.MDB
    Garden,
    Books,
    Movies,
    Music,
    Notes,
    HowTo,
    Recipe,
    Sports,
    Contacts,
    Accounts,
    Assets,
    Profile,
    Journal,   // DATAJ.MDB, password-protected
    Passwords, // DATAP.MDB, password-protected
};
inline constexpr int SuiteFileCount = 15;

// The synchronisation instance of a file, stamping version. A record program
// that keeps its own version passes it here (the accounts program 336).
DatabaseInstance SuiteDatabaseInstance(SuiteFile file, std::int64_t version = SuiteVersion);

// "orvane2.jpg" of the program folder, the sample rows' picture and the
// accounts' sample logo; empty when the folder lacks it.
QString SamplePicturePath();

// The key of section "Settings" that holds the file's path ("DataPath",
// "GardenDBPath" ...).
QString SuiteSettingsKey(SuiteFile file);

// Where each file of the suite lies.
class SuiteDatabasePaths {
public:
    // Every file under its default name in folder.
    static SuiteDatabasePaths inFolder(const QString& folder);

    QString& operator[](SuiteFile file) { return paths_[static_cast<int>(file)]; }
    const QString& operator[](SuiteFile file) const { return paths_[static_cast<int>(file)]; }

private:
    std::array<QString, SuiteFileCount> paths_;
};

// The hub's start-up step, run once before its main window loads:
// - sets the date formats;
// - creates every missing file but the main database;
// - when the main database is missing or older than SuiteVersion, or a file
//   holds a table that an earlier version of the database layer declared,
//   synchronises all fifteen files and compacts all but the two protected;
// - gives the setup and accounts tables their default rows and the chart of
//   accounts, and every empty table of the sample list its sample rows;
// - names "Unidentified" the records of the golf, health, garden, vehicle and
//   profile tables whose name is blank.
// dateDisplay is the hub's date display setting, which formats the date of
// the accounts database's first rows (empty: the date and the time). An
// error in one step is reported and the next step runs. A file that a newer
// version made is named in one message and left as it is. False when the
// user cancelled the update of a file in use, or when the file system (a
// full disk, told once) stopped the start before there was a main database:
// the program closes.
bool CreateSuiteDatabases(const SuiteDatabasePaths& paths, const QString& dateDisplay);
