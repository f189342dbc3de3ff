#pragma once

// Behaviours the record windows give their edit boxes.

class QKeyEvent;
class QObject;
class QWidget;

// A typed apostrophe enters a back-quote instead, as the suite stores it;
// pasted text keeps its apostrophes. For line edits, plain and rich text
// boxes and editable combo boxes.
void TypeApostrophesAsBackQuotes(QWidget* box);
// For an event filter: when the key types an apostrophe, the target gets a
// back-quote instead and the result is true (the key is taken).
bool RetypeApostrophe(QObject* target, const QKeyEvent& key);

// The box takes editColour as back colour while it has the focus and
// defaultColour otherwise (VB colour values). Until it first gets the focus
// it keeps the colour it has.
void UseFocusColours(QWidget* box, long defaultColour, long editColour);

// Sets the box's back colour (a VB colour value).
void SetBackColour(QWidget* box, long colour);

// Says under the box that it holds at most that many characters, so typing
// or a paste refused at the limit does not leave a value cut short unnoticed.
void SayTypingLimit(QWidget* box, int characters);
