#pragma once

// Behaviours the record windows give their edit boxes.

class QWidget;

// A typed apostrophe enters a back-quote instead, as the suite stores it;
// pasted text keeps its apostrophes. For line edits, plain and rich text
// boxes and editable combo boxes.
void TypeApostrophesAsBackQuotes(QWidget* box);

// The box takes editColour as back colour while it has the focus and
// defaultColour otherwise (VB colour values). Until it first gets the focus
// it keeps the colour it has.
void UseFocusColours(QWidget* box, long defaultColour, long editColour);

// Sets the box's back colour (a VB colour value).
void SetBackColour(QWidget* box, long colour);
