#pragma once

// Outlook's stand-in: a folder of the files the desktop's address book and
// calendar read and write. The folder is the one top-level folder; its
// files are the folders inside it: "Contacts.vcf" (the default contacts),
// "Deleted Items.vcf", "Calendar.ics" (the default calendar), "Tasks.ics"
// (the default tasks) and any other "*.vcf" put there, each named by its
// base name.

#include "platform/services/OutlookSession.h"

#include <QString>

#include <functional>

class OutlookStoreSession final : public OutlookSession {
public:
    // folder gives the store's folder each time the store is reached.
    explicit OutlookStoreSession(std::function<QString()> folder);

    // The namespace of the folder, which is created when missing; a folder
    // that cannot be created raises 429, as a missing Outlook does.
    std::shared_ptr<OutlookNamespace> getNamespace(const QString& type) override;
    // A new contact of "Contacts.vcf" (olContactItem only).
    std::shared_ptr<OutlookItem> createItem(int itemType) override;

private:
    QString readyFolder() const;

    std::function<QString()> folder_;
};

// $XDG_DATA_HOME/Velmo/Outlook.
QString DefaultOutlookStoreFolder();

// Where the suite's session finds its folder: DefaultOutlookStoreFolder
// until a program installs the reading of its setting.
void SetOutlookStoreFolderSource(std::function<QString()> source);
QString OutlookStoreFolder();
