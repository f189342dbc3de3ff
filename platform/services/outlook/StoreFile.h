#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class OutlookItem;
class VbError;

// What every file of the Outlook stand-in store shares: the ids and times the
// store gives its items, the safe rewrite of a file and the error of a file
// that cannot be read.

// A new entry id: a UUID without braces, as the store writes into UID.
QString NewStoreUid();

// An item of a store file as its reader finds it: the UID its lines give
// (empty without one) and its text in the file.
struct StoreItemText {
    QString uid;
    QByteArray text;
};

// The entry ids of a file's items, in the file's order. An item keeps its
// UID unless it has none or an item before it holds the same one (in any
// case); then its id is derived from its text and its place among the items
// of the same text, in the form NewStoreUid gives: every reading of the
// same file gives the same ids, and reading writes nothing.
std::vector<QString> StoreEntryIds(const std::vector<StoreItemText>& items);

// The store's modification times in the form vCard's REV and iCalendar's
// LAST-MODIFIED take (UTC, "yyyyMMddTHHmmssZ"); an invalid time from text
// that does not read as one.
QString StoreTimestamp(const QDateTime& time);
QDateTime ParseStoreTimestamp(const QString& text);

// Replaces the file with the bytes as one step: a reader sees the old file
// or the new one, never a part, and a failed write leaves the old file as it
// was. Raises VbError 70 naming the file and the reason when it cannot be
// written ("Not enough space on disk to save ..." for a full disk).
void WriteStoreFile(const QString& path, const QByteArray& bytes);

// Raises the error of a store file that cannot be read (VbError 440), its
// description naming the file, the item (a card's or event's name or its
// position) and the reason.
[[noreturn]] void RaiseUnreadableStoreFile(const QString& path, const QString& item,
                                           const QString& reason);
// An item that cannot be read, standing in its place among the file's
// items: its entry id answers, every property raises the error that names
// it, so that a listing passes over it and names it.
std::shared_ptr<OutlookItem> UnreadableStoreItem(const QString& entryId, const VbError& error);

// True for the error RaiseUnreadableStoreFile raises: a caller that passes
// over Outlook's own failures quietly still tells the user of this one.
bool IsUnreadableStoreFile(const VbError& error);

// The message class that a folder's Restrict filter such as
// "[MessageClass] = 'IPM.Contact'" asks for. Raises VbError 5 for any other
// form of filter: the suite passes no other.
QString RestrictedMessageClass(const QString& filter);
