#pragma once

// What every record program's main does once its application object is made:
// the start form's load, the event loop, and a termination signal ending the
// program as its own close would.

#include <functional>

class frmProgramStart;

// Loads the start form and runs the program. A termination signal runs quit,
// by default closing the main window (which saves the record shown), or ends
// the start when no main window is open yet. Gives the program's exit code;
// an error of the load is shown and ends the program with 1.
int RunRecordProgram(frmProgramStart& start, std::function<void()> quit = {});
