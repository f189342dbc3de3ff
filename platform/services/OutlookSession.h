#pragma once

#include "platform/vb/Seam.h"

#include <QString>

#include <memory>
#include <vector>

// The members of Outlook's object model that the suite calls. Any member may
// raise a VbError (Outlook missing, a profile that cannot be opened, a
// folder that refuses access).

// The number of the default contacts folder.
constexpr int olFolderContacts = 10;

class OutlookItem {
public:
    virtual ~OutlookItem() = default;
    virtual QString entryId() const = 0;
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
};

using OutlookSeam = Seam<OutlookSession>;
