#pragma once

class QWidget;

// Opens the contacts program on a contact: the hand-off record carries the
// contact's ID, the window's place and the sound flag. Nothing for ID 0; a
// message when the program cannot be started, another when it already runs.
void OpenContactInContactsProgram(QWidget* window, double contactID);
