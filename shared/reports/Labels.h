#pragma once

// Address labels, fourteen to a Letter sheet in two columns of seven, as the
// labels windows of the hub and the contacts program print them.

#include <QString>

#include <vector>

struct LabelEntry {
    QString name;
    QString street; // may hold several lines separated by CR LF
    QString suburb;
    QString state;
    QString code;
    QString country;
};

// Prints the entries from position start (1 to 14; any other number counts
// as 1), which is advanced past each label printed. A new sheet starts only
// when a label follows a full one. Nothing happens without a usable printer;
// no entry: "No Selected Labels to Print".
void PrintLabels(const std::vector<LabelEntry>& entries, short& start);
