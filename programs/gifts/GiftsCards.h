#pragma once

// The card list of the gifts database: taken over from the contacts marked
// for a Christmas card, and the places its address boxes offer.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

// Adds or updates a card for every visible contact of the contacts database
// at contactsPath marked for a Christmas card, matched by sort name without
// regard to case: the address is written every time, the display name only
// on a card that has none. A card that cannot be written ends the import,
// told with its sort name; the cards written before it stay. False, after a
// message naming the file, when the import wrote no card before it failed.
bool ImportCards(const QString& contactsPath, const dao::Database& gifts);

// The distinct non-blank values of a card field ("MailingAddressCity"), in
// capitals or proper case.
QStringList CardPlaces(const dao::Database& gifts, const QString& field, bool upperCase);
