#pragma once

// Sets up the process heap for a program's start: called once, before the
// application object, so the start's allocations come from a heap backed by
// huge pages where the system offers them.
void PrepareProgramHeap();
