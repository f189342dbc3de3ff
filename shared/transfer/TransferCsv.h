#pragma once

// The comma-separated transfer files (APPOINTS.TXT, one file per event
// subject, the recipe files): every value between double quotes, separated
// by commas, each record ended by CR LF, each line in Windows-1252 or UTF-8 by
// the code page's line rule (toCp1252OrUtf8Lines). A double quote inside a
// value is doubled. The reader also takes records ended by LF alone, line
// breaks inside quotes and values without quotes, and reads a bare quote as
// earlier writers left one, by the engine's input rule: it closes its value,
// and the text after it up to the next comma or line end is passed over.
// Anything else is damage.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Why a transfer file cannot be taken, and at which record (from 1, the
// header included); an empty reason means the file is sound.
struct TransferDamage {
    int record = 0;
    QString reason;
    bool isDamaged() const { return !reason.isEmpty(); }
    // "record 3: a quote is left open"
    QString describe() const;
};

// One record as a line of the file, CR LF at its end. Control characters
// other than CR, LF and tab become blanks, so every line the writer makes reads
// back the same.
QByteArray CsvLine(const QStringList& values);

struct CsvRecords {
    std::vector<QStringList> records; // the records read before any damage
    TransferDamage damage;
};

// Reads every record of the file, each of exactly valuesPerRecord values.
// Empty lines are passed over. At the first damaged record it stops, keeping
// the records before it.
CsvRecords ReadCsvRecords(const QByteArray& bytes, int valuesPerRecord);
