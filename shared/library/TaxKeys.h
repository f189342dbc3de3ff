#pragma once

// The two taxes' switches and rates that the hub's setup and the accounts
// program's setup both keep in the settings file ("GST", "GSTRATE", "PST",
// "PSTRATE", section "Settings"), beside the accounts database's Setup row.

#include "shared/library/Settings.h"

#include <QStringList>

#include <vector>

class QCheckBox;
class QLineEdit;

struct TaxKeyBoxes {
    QCheckBox* firstTax;
    QLineEdit* firstRate;
    QCheckBox* secondTax;
    QLineEdit* secondRate;
};

// Shows in its box each key the settings file holds: the switch as a Yes/No
// setting reads, the rate as the number its text starts with. A key the file
// lacks leaves its box as it is (the Setup row's value). Returns the keys the
// file held.
QStringList LoadTaxKeys(const TaxKeyBoxes& boxes);

// The four keys with the boxes' values ("1"/"0" for a switch), in the order
// they are written.
std::vector<IniEntry> TaxKeyEntries(const TaxKeyBoxes& boxes);
