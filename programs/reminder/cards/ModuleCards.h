#pragma once

// The detail card of a module record: its name, its detail lines and its
// picture, read from the module's own database by the card's code.

#include <QString>

#include <functional>
#include <optional>

struct ModuleCard {
    QString name;
    QString text;                   // lines ended by CR LF, or a rich text as stored
    std::optional<QString> picture; // FILENAME, when the module has one and the row exists
    std::optional<QString> sound;   // a profile's sound file
    bool viewPicture = false;       // contacts and golfers show a random view picture
};

// Whether the code has a module card (the recipe card prints itself).
bool HasModuleCard(const QString& code);

// The card of the record with the ID; an empty card when the row is gone.
// hasRoom tells whether the card's canvas has room below its print position
// (the contact card leaves some lines out when it has not). Raises the error
// of a database that cannot be opened or read.
ModuleCard ReadModuleCard(const QString& code, int id, const std::function<bool()>& hasRoom);
