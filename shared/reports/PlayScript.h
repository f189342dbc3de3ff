#pragma once

#include <QFile>
#include <QString>

// Replays the open script from its first line: "PRINTER" prints the pages
// FirstPrintPage to LastPrintPage as one document, "SCREEN" draws the page
// ShownPage on the preview page, "EMAIL" (and any other text) draws nothing
// and leaves the printer with the script's settings. A step that fails is
// skipped, unless StopReplayAtFailure is set: then the first command that
// cannot be carried out ends the replay and a message names it. False when
// the replay ended so.
bool PlayScript(const QString& target);

// The hub's replay: a missing or empty picture, a text reference outside the
// text table, a filled box outside the palette or a printer fault ends the
// replay at that command. Off in every other program.
extern bool StopReplayAtFailure;

// A colour of the 16-colour palette, as a VB colour value; 0 to 15.
long QBColor(int index);

// The text of an LPRINT, CPRINT or RPRINT line: its literals and references
// into ReplayTexts joined, up to a comment.
QString ReadPrintText(const QString& line);

// The pages of the script in the file (read from its start) and the length of
// its longest line. The file is read and indexed once, for this and for the
// replays of it that follow.
struct ScriptExtent {
    qsizetype pages = 0;
    qsizetype longestLine = 0;
};
ScriptExtent MeasureScript(QFile& file);
