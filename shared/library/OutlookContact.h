#pragma once

#include <QString>

// Opens in Outlook the contact item whose entry identifier is entryId (case
// counting), searching two folder levels below every store and skipping each
// store's "Deleted Items". When none matches, the default contacts folder
// opens if showFolderWhenNotFound. Any Outlook failure ends in one message.
void ShowOutlookContact(const QString& entryId, bool showFolderWhenNotFound);
