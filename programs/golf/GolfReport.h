#pragma once

#include <QString>

// The score card of one golfer: a block per round, oldest first, with date,
// course, par, score and variation, the partners and the notes when there
// are any; each page framed, and the header and headings repeated on each
// page. A golfer without rounds gets the headings and the frame. A database
// that cannot be read ends the report with a message naming the error.
void PrintGolfScores(const QString& databasePath, int golferId, const QString& golferName);
