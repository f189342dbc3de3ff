/*
 * Plays back queued dialog answers and points the program folder at a temporary directory for the
 * lifetime of one object. Each dialog request is recorded before its answer is taken from the
 * front of the queue.
 */
#include "tests/support/Doubles.h"

#include "platform/services/ProgramFolder.h"

#include <QFile>

int ScriptedDialogs::messageBox(const QString& prompt, int flags, const QString& title) {
    messages.push_back({prompt, flags, title});
    if (answers_.empty())
        return vbOK;
    const int result = answers_.front();
    answers_.pop_front();
    return result;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString&) {
    inputPrompts.push_back({prompt, 0, title});
    if (inputs_.empty())
        return std::nullopt;
    auto result = inputs_.front();
    inputs_.pop_front();
    return result;
}

TempProgramFolder::TempProgramFolder() {
    setProgramFolder(dir_.path());
}

// This body runs before the directory member is destroyed, so the setting is cleared while the
// folder still exists.
TempProgramFolder::~TempProgramFolder() {
    setProgramFolder({});
}

// The chain stops at the first failing step.
bool TempProgramFolder::addProgram(const QString& name) const {
    QFile program(file(name));
    return program.open(QIODevice::WriteOnly) && program.write("#!/bin/sh\n") > 0 &&
           program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
