#pragma once

// The printouts of one note or journal entry, or how-to entry: a landscape
// page framed by vertical lines, previewed. A text that runs over pages gets
// its frame on every page it covers. Nothing is recorded when no printer is
// usable.

#include <QString>

struct NotePrintout {
    QString caption; // the window's caption, which begins the title
    QString date;
    QString name; // notes only
    QString note; // plain text
    bool journal = false;
};
void PrintNoteEntry(const NotePrintout& entry);

struct HowToPrintout {
    QString subject;
    QString howTo;
    QString solution; // plain text
};
void PrintHowToEntry(const HowToPrintout& entry);
