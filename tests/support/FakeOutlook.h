#pragma once

// An in-memory Outlook for tests: stores, folders and items built by the
// test, and a record of what was displayed.

#include "platform/services/OutlookSession.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class FakeOutlook;

class FakeOutlookItem final : public OutlookItem,
                              public std::enable_shared_from_this<FakeOutlookItem> {
public:
    FakeOutlookItem(FakeOutlook& owner, QString entryId, QString messageClass)
        : owner_(owner), entryId_(std::move(entryId)), messageClass_(std::move(messageClass)) {}
    QString entryId() const override { return entryId_; }
    QString messageClass() const { return messageClass_; }
    void display() override;
    // Properties not set read as empty; "EntryID" reads the entry id.
    QVariant value(const QString& name) const override;
    void setValue(const QString& name, const QVariant& value) override;
    // Gives a new item its entry id, stamps the modification time and
    // counts the save.
    void save() override;

    // A property whose reading fails, as a damaged item does.
    QString failingProperty;
    int saves = 0;

private:
    FakeOutlook& owner_;
    QString entryId_;
    QString messageClass_;
    QVariantMap values_; // keys in capitals
};

class FakeOutlookFolder final : public OutlookFolder {
public:
    FakeOutlookFolder(FakeOutlook& owner, QString name) : owner_(owner), name_(std::move(name)) {}

    // Building the tree.
    FakeOutlookFolder& addFolder(const QString& name);
    FakeOutlookFolder& addContact(const QString& entryId);
    FakeOutlookFolder& addItem(const QString& entryId, const QString& messageClass);
    // An item with its properties, named as the suite reads them.
    FakeOutlookItem& addItemWithValues(const QString& messageClass, const QVariantMap& values);

    QString name() const override { return name_; }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override;
    // Understands the one filter form the suite uses: [MessageClass] = 'value'.
    std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString& filter) override;
    std::vector<std::shared_ptr<OutlookItem>> items() override;
    void display() override;
    void addSavedItem(const std::shared_ptr<FakeOutlookItem>& item) { items_.push_back(item); }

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
    FakeOutlookFolder& calendarFolder() { return *calendar_; }
    FakeOutlookFolder& tasksFolder() { return *tasks_; }

    std::shared_ptr<OutlookNamespace> getNamespace(const QString& type) override;
    std::vector<std::shared_ptr<OutlookFolder>> folders() override;
    std::shared_ptr<OutlookFolder> defaultFolder(int folderType) override;
    // A contact that joins the contacts folder when first saved.
    std::shared_ptr<OutlookItem> createItem(int itemType) override;
    QString nextEntryId() { return QStringLiteral("fake-%1").arg(++lastEntryNumber_); }

    // Entry ids of displayed items, and "folder:<name>" for displayed folders.
    QStringList displayed;

private:
    std::vector<std::shared_ptr<FakeOutlookFolder>> stores_;
    std::shared_ptr<FakeOutlookFolder> contacts_;
    std::shared_ptr<FakeOutlookFolder> calendar_;
    std::shared_ptr<FakeOutlookFolder> tasks_;
    int lastEntryNumber_ = 0;
    OutlookSeam::Override override_;
};

// Tests reach no Outlook unless they install one: the store's folder is
// none, so every call raises 429 as a missing Outlook does.
void PointOutlookStoreNowhere();
