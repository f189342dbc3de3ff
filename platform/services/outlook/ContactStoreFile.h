#pragma once

#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/ContactCardMap.h"
#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A contact file of the store as it reads: its bytes, each card's place in
// them and the card in Outlook's terms, its uid the card's entry id as
// StoreEntryIds gives it. A card that cannot be read is an empty card
// beside the error that names it.
struct ContactFileContent {
    QByteArray bytes;
    std::vector<VCardBlock> blocks;
    std::vector<ContactCard> cards;
    std::vector<std::optional<VbError>> unreadable; // one per card
};

// Reads the cards of bytes, as the file at path holds them: every card is
// normalised to 4.0, accepted by the vCard library and mapped. Raises
// RaiseUnreadableStoreFile's error naming path and the reason when the
// file cannot be cut into cards; a card that cannot be read is named by
// its position, its name where it has one, and the reason.
ContactFileContent ReadContactCards(const QString& path, const QByteArray& bytes);

// A contact file of the store as an Outlook folder named folderName. Its
// cards are read, never written, whenever its items are asked for; a card
// that cannot be read stands in its place as UnreadableStoreItem. A card
// without REV was last changed at the latest when its file was.
std::shared_ptr<OutlookFolder> OpenContactStoreFile(const QString& filePath,
                                                    const QString& folderName);

// A new contact that joins the file when first saved.
std::shared_ptr<OutlookItem> NewContactStoreItem(const QString& filePath);
