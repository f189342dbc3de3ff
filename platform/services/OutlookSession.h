#pragma once

#include "platform/vb/Seam.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// The members of Outlook's object model that the suite calls. Any member may
// raise a VbError (Outlook missing, a profile that cannot be opened, a
// folder that refuses access).

// The numbers of the default folders.
constexpr int olFolderCalendar = 9;
constexpr int olFolderContacts = 10;
constexpr int olFolderTasks = 13;
// The item type of a new contact.
constexpr int olContactItem = 2;

// The date Outlook gives for "no date".
inline QDate outlookNoDate() {
    return {4501, 1, 1};
}

class OutlookItem {
public:
    virtual ~OutlookItem() = default;
    virtual QString entryId() const = 0;
    // A property by its name, matched without regard to case; a name the
    // item does not carry raises an error.
    virtual QVariant value(const QString& name) const = 0;
    virtual void setValue(const QString& name, const QVariant& value) = 0;
    // Stores the item; afterwards it has its entry id and modification time.
    virtual void save() = 0;
    // Opens the item in Outlook's own window and returns at once.
    virtual void display() = 0;
};

class OutlookFolder {
public:
    virtual ~OutlookFolder() = default;
    virtual QString name() const = 0;
    // The folders directly inside this one, in Outlook's order.
    virtual std::vector<std::shared_ptr<OutlookFolder>> folders() = 0;
    // The folder's items that pass a filter such as "[MessageClass] = 'IPM.Contact'".
    virtual std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString& filter) = 0;
    // Every item of the folder, in the folder's order.
    virtual std::vector<std::shared_ptr<OutlookItem>> items() = 0;
    virtual void display() = 0;
};

class OutlookNamespace {
public:
    virtual ~OutlookNamespace() = default;
    // The top-level folders, one per message store.
    virtual std::vector<std::shared_ptr<OutlookFolder>> folders() = 0;
    virtual std::shared_ptr<OutlookFolder> defaultFolder(int folderType) = 0;
};

class OutlookSession {
public:
    virtual ~OutlookSession() = default;
    // Starts or reaches Outlook and returns its namespace ("MAPI").
    virtual std::shared_ptr<OutlookNamespace> getNamespace(const QString& type) = 0;
    // A new, unsaved item of the type (olContactItem).
    virtual std::shared_ptr<OutlookItem> createItem(int itemType) = 0;
};

using OutlookSeam = Seam<OutlookSession>;
