#pragma once

// Behaviours the record windows give their edit boxes.

class QKeyEvent;
class QLineEdit;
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

// Limits the box to that many characters as a text field counts them (an
// emoji is one), never keeping half of one: what a key or a paste brings
// beyond the limit is cut at a whole character, and the box says so. A
// validator the box has already keeps its say. 0 lifts the limit.
void LimitCharacters(QLineEdit* box, int characters);
// The same for the size of the field the box is bound to; the smaller of
// the two limits holds.
void LimitFieldCharacters(QLineEdit* box, int characters);
// The limit in force; 0 when there is none.
int CharacterLimit(const QLineEdit* box);
