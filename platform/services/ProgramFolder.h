#pragma once

#include <QString>

// The folder that holds the suite's settings, databases, logs and pictures:
// the executables' folder when it is writable (a portable install, the
// build's output), otherwise $XDG_DATA_HOME/Velmo seeded from the assets
// installed beside the executables.
QString programFolder();

// When the executables' folder holds the user's records but cannot be
// written, the program works in the per-user folder instead, where those
// records are not: this names both folders so the user knows. Empty otherwise.
QString strandedRecordsNotice(const QString& executablesFolder);

// Tests and tools point the whole suite at another folder.
void setProgramFolder(const QString& folder);

// "The program folder followed by \X": backslashes become slashes.
QString programFile(const QString& relativeName);

// Finds a file whose name the suite spells in several letter cases
// ("Paper.jpg", "paper.jpg"): the exact path when it exists, else the first
// entry of its folder that matches ignoring case, else the path unchanged.
QString resolveFileIgnoringCase(const QString& path);
