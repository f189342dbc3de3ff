#pragma once

// An in-memory Outlook for tests: stores, folders and items built by the
// test, and a record of what was displayed.

#include "platform/services/OutlookSession.h"

#include <QStringList>

class FakeOutlook;

class FakeOutlookItem final : public OutlookItem {
public:
    FakeOutlookItem(FakeOutlook& owner, QString entryId, QString messageClass)
        : owner_(owner), entryId_(std::move(entryId)), messageClass_(std::move(messageClass)) {}
    QString entryId() const override { return entryId_; }
    QString messageClass() const { return messageClass_; }
    void display() override;

private:
    FakeOutlook& owner_;
    QString entryId_;
    QString messageClass_;
};

class FakeOutlookFolder final : public OutlookFolder {
public:
    FakeOutlookFolder(FakeOutlook& owner, QString name) : owner_(owner), name_(std::move(name)) {}

    // Building the tree.
    FakeOutlookFolder& addFolder(const QString& name);
    FakeOutlookFolder& addContact(const QString& entryId);
    FakeOutlookFolder& addItem(const QString& entryId, const QString& messageClass);

    QString name() const override { return name_; }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override;
    // Understands the one filter form the suite uses: [MessageClass] = 'value'.
    std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString& filter) override;
    void display() override;

    // A folder that refuses access, as a closed store does.
    bool refusesAccess = false;

private:
    FakeOutlook& owner_;
    QString name_;
    std::vector<std::shared_ptr<FakeOutlookFolder>> folders_;
    std::vector<std::shared_ptr<FakeOutlookItem>> items_;
};

class FakeOutlook final : public OutlookSession, public OutlookNamespace {
public:
    FakeOutlook();

    FakeOutlookFolder& addStore(const QString& name);
    // The default contacts folder (not inside any store unless added there).
    FakeOutlookFolder& contactsFolder() { return *contacts_; }

    std::shared_ptr<OutlookNamespace> getNamespace(const QString& type) override;
    std::vector<std::shared_ptr<OutlookFolder>> folders() override;
    std::shared_ptr<OutlookFolder> defaultFolder(int folderType) override;

    // Entry ids of displayed items, and "folder:<name>" for displayed folders.
    QStringList displayed;

private:
    std::vector<std::shared_ptr<FakeOutlookFolder>> stores_;
    std::shared_ptr<FakeOutlookFolder> contacts_;
    OutlookSeam::Override override_;
};
