#pragma once

#include <QString>

#include <initializer_list>

// An address line as the cards build it: the first part, then each further
// part that is not blank after the separator. An empty first part leaves
// the line beginning with the separator (", 5000"); callers trim where
// they want none.
QString AddressLine(const QString& first, std::initializer_list<QString> further,
                    const QString& separator);
