#pragma once

// The picture album of a record: the extra pictures, with captions and sort
// numbers, that the contacts, profile, vehicle, garden, health and golf
// programs keep in rows of their album table. A row has six or ten slots
// (PICFILEn, PICFILEnCAPTION, PICnSORTNUM); a record has as many rows as it
// needs, all keyed by the record's ID.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

// The ID of the record shown in the program's editor.
extern int CurrentRecordID;

// The album table of one program.
struct AlbumTable {
    QString category;
    QString table;
    QString keyField;
    int slots;
    const QString* databasePath; // the program's path setting
    QString autoNumberField;     // empty when the table has none
    // True when the row order follows the sort numbers wherever rows are
    // listed as stored (slide show, folder import); false: database order.
    bool listsInSortOrder;
    // The rows' owner name, by which the slide show also takes rows; empty
    // when the table has none.
    QString ownerNameField = {};
};

// The album table of the category code; VbError 5 for a program without an album.
const AlbumTable& albumTableFor(const QString& category);

// One slot of the album as read: its path and caption as stored, and its sort
// number as a whole 16-bit number (halves to even, Null as 0).
struct AlbumSlot {
    QString path;
    QString caption;
    short sortNumber = 0;
    bool operator==(const AlbumSlot&) const = default;
};

// The rows are ordered by the sort numbers of their slots (album order), or
// left as the table lists them for the program.
enum class AlbumOrder { SortNumbers, AsListed };

// The record's album rows, open for writing; with an owner name that is not
// blank, also the rows of that name where the table has an owner name.
dao::Recordset openAlbumRows(const dao::Database& db, const AlbumTable& album, int recordId,
                             AlbumOrder order, const QString& ownerName = {});

// Every slot of the rows, row by row and slot by slot, from the current row on.
std::vector<AlbumSlot> readAlbumSlots(dao::Recordset& rows, const AlbumTable& album);

// Rewrites the record's album so that it holds the slots in the given order,
// numbered by position 1, 2, 3 ... Each group of slots of a row's size
// becomes a row unless all its paths are blank. Rows are rewritten in place,
// so the columns outside the album keep their values; added rows copy them
// from the record's first row, and surplus rows are deleted, except that a
// row holding values of its own outside the album (not blank, not a copy of
// a row before it) is kept, emptied. The whole rewrite is one transaction: on
// an error the album is as it was and the error reaches the caller.
// VbError 9 when a picture would stand beyond the album's last position.
void writeAlbum(const dao::Database& db, dao::Recordset& rows, const AlbumTable& album,
                int recordId, const std::vector<AlbumSlot>& slots);

// Brings the record's album (of the program's CurrentCategory) into
// sort-number order: pictures by their sort numbers, equal numbers in the
// order read, empty slots behind the pictures, rows without a picture
// dropped, sort numbers renumbered by position.
void RepackPictureAlbum(int recordId);

// The sort number for a picture just put into a slot of CurrentRecordID's
// album: one more than the highest positive sort number among its pictures,
// 0 when there is none. Changes nothing.
short NextAlbumSortNumber();

// True when the file holds a picture that can be shown: a text file named
// "fake.jpg" is no picture, whatever its name says.
bool IsReadablePicture(const QString& path);

// Adds the files to CurrentRecordID's album: the album keeps the pictures
// whose files still exist, in the order the program lists its rows, with
// their captions; each file that is a readable picture and not in the album
// yet (letter case ignored) follows with an empty caption; the album is
// rewritten packed and numbered by position. Returns the number of files
// added.
int AddPicturesToAlbum(const QStringList& files);
