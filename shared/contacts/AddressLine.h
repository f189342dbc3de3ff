#pragma once

#include <QString>

#include <initializer_list>

// The parts of an address line that are set (not blank), joined by the
// separator: a missing state or street leaves no separator in front of what
// follows.
QString JoinAddressParts(std::initializer_list<QString> parts, const QString& separator);
