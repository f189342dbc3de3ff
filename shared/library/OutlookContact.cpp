#include "shared/library/OutlookContact.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/OutlookSession.h"
#include "platform/vb/VbError.h"

namespace {

const QString kContactFilter = QStringLiteral("[MessageClass] = 'IPM.Contact'");

// Displays the folder's contact item with the identifier; false when it has none.
bool displayMatchingContact(OutlookFolder& folder, const QString& entryId) {
    for (const auto& item : folder.restrictItems(kContactFilter)) {
        if (!entryId.isEmpty() && item->entryId() == entryId) {
            item->display();
            return true;
        }
    }
    return false;
}

bool findAndDisplay(OutlookNamespace& mapi, const QString& entryId) {
    for (const auto& store : mapi.folders()) {
        for (const auto& folder : store->folders()) {
            if (folder->name().toUpper() == QLatin1String("DELETED ITEMS"))
                continue;
            if (displayMatchingContact(*folder, entryId))
                return true;
            for (const auto& inner : folder->folders()) {
                if (displayMatchingContact(*inner, entryId))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

void ShowOutlookContact(const QString& entryId, bool showFolderWhenNotFound) {
    try {
        const auto mapi = OutlookSeam::get().getNamespace(QStringLiteral("MAPI"));
        const auto contacts = mapi->defaultFolder(olFolderContacts);
        if (!findAndDisplay(*mapi, entryId) && showFolderWhenNotFound)
            contacts->display();
    } catch (const VbError&) {
        MsgBox(QStringLiteral("You have encountered an Outlook Error"), vbOKOnly);
    }
}
