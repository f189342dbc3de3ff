#pragma once

// Working files that hold copies of the user's records live where only this
// user can read them, under names that no other run uses, and whatever a
// run that was killed left behind is removed by a later one.

#include <QString>

// A folder of the system's temporary area that only this user may enter
// (mode 0700). VbError 5 when it cannot be made or is not this user's own.
QString privateTempFolder();

// A new, empty file in privateTempFolder(), named after the first three
// characters of prefix, this process's id and a unique part
// ("cdb4711-a1B2c3.tmp"). VbError 5 when it cannot be made.
QString makePrivateTempFile(const QString& prefix);

// A unique name in folder for a working file of this process:
// namePrefix, this process's id, "-" and a unique part; nothing is created.
QString uniqueWorkingName(const QString& folder, const QString& namePrefix);

// Removes the files of folder whose name is namePrefix followed by the id of
// a process that no longer runs and "-" (the names the two routines above
// give), with their companions.
void removeFilesOfEndedRuns(const QString& folder, const QString& namePrefix = {});
