#pragma once

// Moving the stored picture paths of every record database from one folder to
// another: the main picture of a record and the slots of its picture album.

#include <QString>

#include <vector>

// The stored path with the old folder replaced by the new one wherever the
// old folder stands as whole folder names: matched without regard to case,
// at the start or after "\" or "/", and followed by "\", "/" or the end.
// Matches are taken from left to right; the inserted text is not searched
// again, the rest of the path keeps its case.
QString ReplacePictureFolder(const QString& stored, const QString& oldFolder,
                             const QString& newFolder);

// Apply's checks on the two folders as typed: neither ends in "\" or "/",
// neither is blank, both are longer than 4 characters.
bool PictureFoldersAcceptable(const QString& oldFolder, const QString& newFolder);

// What the rewrite did to one database file.
struct PicturePathOutcome {
    QString file;    // the file's default name, "VELMO.MDB"
    int changed = 0; // paths rewritten
    QString failure; // why the file was left as it was; empty when it was not
};

// Rewrites the picture paths of the eleven files that keep pictures, each
// file at the path its setting holds now and in one transaction of its own.
// A main picture changes only when a file exists at its new path; an album
// slot changes whenever its folder matches. Only changed rows are written. A
// file that fails is rolled back and the next one goes on.
std::vector<PicturePathOutcome> RewritePicturePaths(const QString& oldFolder,
                                                    const QString& newFolder);

// The closing summary: one line per file, "changed (n paths)", "nothing to
// change" or "left as it was" with the reason.
QString PicturePathSummary(const std::vector<PicturePathOutcome>& outcomes);
