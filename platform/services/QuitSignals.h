#pragma once

// SIGTERM and SIGINT (a logout, kill, Ctrl+C in a terminal) end the program
// the way its own Quit does, on the user-interface thread, so that open
// databases are closed and their lock and journal files removed.

#include <functional>

// Installs the handlers; quit runs once for the first signal, from the event
// loop. A second signal while quit runs ends the process at once.
void QuitOnTerminationSignals(std::function<void()> quit);
