#pragma once

// The program-wide values of the contacts program: loaded by its start form
// and kept for the whole run (the setup window changes some in memory).

#include "shared/template/RecordSettings.h"

#include <QString>

// The program's title, which message boxes without a title of their own show.
inline constexpr const char* ContactsTitle = "Velmo Contacts";
// The major version the program names itself by in its administration
// window; the version information's own numbers feed the transfer files.
inline constexpr const char* ContactsMajorVersion = "2005";
// The executable's name, under which the suite finds the running program.
inline constexpr const char* ContactsProgram = "VelmoContacts";

extern QString BirthdayFormat; // "Lastname, Firstname/s" or "FIRSTNAME/S LASTNAME"
extern bool AutoEmail;         // the automatic birthday e-mail switch

// The hover card: open, and the contact it shows.
extern bool HoverCardActive;
extern double HoverCardContactID;
