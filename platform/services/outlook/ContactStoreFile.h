#pragma once

#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/ContactCardMap.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// A contact file of the store as it reads: its bytes, each card's place in
// them and the card in Outlook's terms.
struct ContactFileContent {
    QByteArray bytes;
    std::vector<VCardBlock> blocks;
    std::vector<ContactCard> cards;
};

// Reads the cards of bytes, as the file at path holds them: every card is
// normalised to 4.0, accepted by the vCard library and mapped. Raises
// RaiseUnreadableStoreFile's error naming path, the card and the reason at
// the first card that cannot be read.
ContactFileContent ReadContactCards(const QString& path, const QByteArray& bytes);

// The bytes with a UID and a REV line inserted into each card that lacks
// them, before its END line; every other byte kept. The same bytes when no
// card lacks them.
QByteArray WithStoreIds(const ContactFileContent& content);

// A contact file of the store as an Outlook folder named folderName. Its
// cards are read whenever its items are asked for; a card without UID or
// REV gets both then, the file rewritten with the two lines added.
std::shared_ptr<OutlookFolder> OpenContactStoreFile(const QString& filePath,
                                                    const QString& folderName);

// A new contact that joins the file when first saved.
std::shared_ptr<OutlookItem> NewContactStoreItem(const QString& filePath);
