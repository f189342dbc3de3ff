#pragma once

// The program-wide values of the contacts program: loaded by its start form
// and kept for the whole run (the setup window changes some in memory).

#include <QString>

// The program's title, which message boxes without a title of their own show.
inline constexpr const char* ContactsTitle = "Velmo Contacts";
// The executable's name, under which the suite finds the running program.
inline constexpr const char* ContactsProgram = "VelmoContacts";

extern QString DateDisplay;    // the date display; the locale's short date when not set
extern QString BirthdayFormat; // "Lastname, Firstname/s" or "FIRSTNAME/S LASTNAME"
extern QString DefaultColour;  // back colour of a box without the focus (decimal &H00BBGGRR)
extern QString EditColour;     // back colour of the box with the focus
extern bool AutoEmail;         // the automatic birthday e-mail switch

// The hover card: open, and the contact it shows.
extern bool HoverCardActive;
extern double HoverCardContactID;
