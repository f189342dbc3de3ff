#pragma once

class Printer;
class QTextEdit;

// Prints the box's selection, or its whole text when nothing is selected, as
// text inside half-inch margins on as many pages as it fills, and sends the
// document. Pictures pasted in the text print with it.
void PrintRichText(Printer& printer, const QTextEdit& box);
