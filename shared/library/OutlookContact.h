#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Opens in Outlook the contact item whose entry identifier is entryId (case
// counting), searching two folder levels below every store and skipping each
// store's "Deleted Items". When none matches, the default contacts folder
// opens if showFolderWhenNotFound. Any Outlook failure ends in one message.
void ShowOutlookContact(const QString& entryId, bool showFolderWhenNotFound);

#include <functional>

// Points the Outlook stand-in store at the folder of the setting
// "OutlookStoreFolder" (section "Settings"), read whenever the store is
// reached; the store's own default folder when the setting is missing.
void InstallOutlookStoreSetting();

// The one text form of Outlook's creation and modification times, as the
// contacts table stores them: "yyyy-MM-dd HH:mm:ss".
QString OutlookTimeText(const QDateTime& time);
std::optional<QDateTime> OutlookTimeFromText(const QString& text);

// The link a saved Outlook contact gives its contact: the item's entry id
// and its modification time in the one text form of OutlookTimeText.
struct OutlookLinkText {
    QString entryId;
    QString modificationTime;
};

// Writes a contact into its Outlook contact item: the item of the default
// contacts folder whose entry id is entryId, or a new item when none is.
// contactValue gives the contact's text of a contacts column. Any Outlook
// failure raises a VbError.
OutlookLinkText
WriteOutlookContact(const QString& entryId,
                    const std::function<QString(const QString& column)>& contactValue);
