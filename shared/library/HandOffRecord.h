#pragma once

// The record one program leaves for another that it starts: which record to
// show, where the sender's window stood, and the sender's sound switch. One
// fixed-length record of 302 characters, little-endian numbers as the
// characters of their bytes: 302 bytes where the code page holds its texts,
// else marked UTF-8 (toCp1252OrUtf8Record).

#include <QString>

class QWidget;

struct HandOff {
    static constexpr int ListSqlWidth = 255;
    static constexpr int CategoryCodeWidth = 3;
    static constexpr int RecordLength = 302;
    // A byte-order mark and three bytes a character at most.
    static constexpr int LongestStoredRecord = 3 + 3 * RecordLength;

    double RecordID = 0; // 0 when none
    double Top = 0;      // the sender's window, in twips
    double Left = 0;
    double Height = 0;
    double Width = 0;
    QString ListSql;      // carried as text; never run by the reader
    short StartNew = 0;   // -1: open a new record instead of RecordID
    short PlaySound = 0;  // the sender's sound switch: -1 on, 0 off
    QString CategoryCode; // the sender's CurrentCategory
};

// The record this program received, or the one it last sent.
extern HandOff HandOffRecord;

// Whether the program plays its sounds.
extern bool SoundsEnabled;

// The record as it lies in the file: texts blank-padded (and cut) to their
// widths.
QByteArray EncodeHandOff(const HandOff& record);
// Reads what the bytes hold; a short record reads as zero and blank beyond its end.
HandOff DecodeHandOff(const QByteArray& bytes);

// Sends a record: replaces the program folder's file (normally "Roruz.set")
// with one readable by the user alone, and keeps the record in HandOffRecord.
void WriteHandOffRecord(const HandOff& record,
                        const QString& fileName = QStringLiteral("Roruz.set"));

// A program of the suite that another one starts on a record.
struct SuiteProgram {
    QString title;   // the program's window title, named in the message
    QString program; // its file in the program folder
};

// Starts the program from the program folder; when it cannot be found or
// started the user is told so. False then.
bool StartSuiteProgram(const SuiteProgram& program);

// Sends the record in "Roruz.set" and starts the program unless it already
// runs, in which case the user is told so in a message of the given title.
// False when the program file cannot be found or started, which the user is
// told as well.
bool StartModuleProgram(const SuiteProgram& module, const HandOff& record,
                        const QString& messageTitle);

// Start-up of a started program: reads "Roruz.set" into HandOffRecord, gives
// a zero window rectangle the default size centred on the screen, takes the
// sender's sound switch, and deletes the file whether or not it could be read.
// A record with numbers that no window or record has (a damaged or planted
// file) is ignored as if there were no file.
void ReadHandOffRecord();

// Places a window over the sender's window when all four measures are above 0.
void RestoreFormPosition(QWidget* form);
