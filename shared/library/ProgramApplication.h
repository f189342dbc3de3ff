#pragma once

#include "shared/library/ProgramHeap.h"

#include <QApplication>

// Prepares the heap as the first thing a program does, before Qt allocates.
struct ProgramHeapPrepared {
    ProgramHeapPrepared() { PrepareProgramHeap(); }
};

// The application object of every program of the suite. It maps the design
// fonts to installed ones, shows every label's text as plain text, and runs every event, timer and
// slot under one guard: an error that escapes a handler is written to the error log and shown
// through LogError, and the program goes on.
class ProgramApplication : private ProgramHeapPrepared, public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The guard's report of an error that escaped the handler of receiver.
void ReportEscapedError(const std::exception& error, const QObject* receiver);
