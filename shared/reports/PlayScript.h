#pragma once

#include <QString>

// Replays the open script from its first line: "PRINTER" prints the pages
// FirstPrintPage to LastPrintPage as one document, "SCREEN" draws the page
// ShownPage on the preview page, "EMAIL" (and any other text) draws nothing
// and leaves the printer with the script's settings. A step that fails is
// skipped.
void PlayScript(const QString& target);

// A colour of the 16-colour palette, as a VB colour value; 0 to 15.
long QBColor(int index);

// The text of an LPRINT, CPRINT or RPRINT line: its literals and references
// into ReplayTexts joined, up to a comment.
QString ReadPrintText(const QString& line);
