#pragma once

// The program-wide values that the start forms and the windows of every
// program fill, and that the shared routines read.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The category code of the running program ("P" contacts, "R" recipes, "MV"
// vehicle, "O" health, "Q" golf, "L" profile, "Z" garden, "M" gifts, "I"
// assets, "K" books, "V" movies, "U" music); in the hub, the code of the
// module on view.
extern QString CurrentCategory;

// The one-character kind of the record in use ("A" appointment, "B" bill,
// "E" event, "P" a contact handed to the contacts program ...).
extern QString RecordKind;

// The first and last day of the period on view, in the short date format.
extern QString PeriodStart;
extern QString PeriodEnd;

// The sound file the hub's setup chose for its alarms; empty elsewhere.
extern QString AlarmSoundFile;

// True: names, sort names, titles, items and subjects are kept in upper case;
// False: in proper case. Loaded from ContactsUpperCase (default "True").
extern bool UseUpperCaseNames;

// The e-mail client setting names Outlook: the transfer window and the mail
// routes then go through Outlook.
extern bool UseOutlook;

// The amount format; an empty setting means "######0.00".
extern QString NumberFormat;

// The database paths a program holds from its start form.
extern QString DataPath;       // VELMO.MDB
extern QString ContactsDBPath; // CONTACTS.MDB
extern QString HowToDBPath;    // HOWTO.MDB: how-to, health and vehicle records
extern QString ProfileDBPath;
extern QString SportsDBPath;
extern QString RecipeDBPath;
extern QString GardenDBPath;
extern QString MovieDBPath;
extern QString BooksDBPath;
extern QString MusicDBPath;
extern QString AssetsDBPath;
extern QString AccountsDBPath; // ACCOUNTS.MDB
extern QString GiftsDBPath;

// Reads a database path setting (section "Settings") at start-up.
// - A blank value becomes the program folder followed by the default file
//   name, written back to the settings file without a word.
// - A value naming an existing file is kept.
// - A value naming a file that is missing (a drive that is not connected) is
//   not replaced silently: the user is told which file is missing and asked
//   whether to use a new database at the default path (Yes: it is taken and
//   written back) or to end the program so the file can be reconnected
//   (No: the result is empty and the caller ends the program).
std::optional<QString> LoadDatabasePath(const QString& key, const QString& defaultFileName);

// One database path setting: its key and the default file name.
struct DatabasePathSetting {
    QString key;
    QString defaultFileName;
};
// LoadDatabasePath for each setting in order, the default paths taken
// written back in one replace of the settings file (also when the user ends
// the program at a later one); one path a setting, or empty when the user
// ends the program or the disk is too full to write them (told first).
std::optional<QStringList> LoadDatabasePaths(const std::vector<DatabasePathSetting>& settings);
