#include "tests/support/FakeOutlook.h"

#include "platform/vb/VbError.h"

#include <QRegularExpression>

void FakeOutlookItem::display() {
    owner_.displayed.append(entryId_);
}

FakeOutlookFolder& FakeOutlookFolder::addFolder(const QString& name) {
    folders_.push_back(std::make_shared<FakeOutlookFolder>(owner_, name));
    return *folders_.back();
}

FakeOutlookFolder& FakeOutlookFolder::addContact(const QString& entryId) {
    return addItem(entryId, QStringLiteral("IPM.Contact"));
}

FakeOutlookFolder& FakeOutlookFolder::addItem(const QString& entryId, const QString& messageClass) {
    items_.push_back(std::make_shared<FakeOutlookItem>(owner_, entryId, messageClass));
    return *this;
}

std::vector<std::shared_ptr<OutlookFolder>> FakeOutlookFolder::folders() {
    if (refusesAccess)
        throw VbError(-2147221219, QStringLiteral("The operation failed."),
                      QStringLiteral("Microsoft Outlook"));
    return {folders_.begin(), folders_.end()};
}

std::vector<std::shared_ptr<OutlookItem>> FakeOutlookFolder::restrictItems(const QString& filter) {
    if (refusesAccess)
        throw VbError(-2147221219, QStringLiteral("The operation failed."),
                      QStringLiteral("Microsoft Outlook"));
    static const QRegularExpression form(QStringLiteral(R"(^\[MessageClass\] = '([^']*)'$)"));
    const auto match = form.match(filter);
    if (!match.hasMatch())
        throw VbError(-2147352567, QStringLiteral("Cannot parse condition."),
                      QStringLiteral("Microsoft Outlook"));
    std::vector<std::shared_ptr<OutlookItem>> result;
    for (const auto& item : items_) {
        if (item->messageClass().compare(match.captured(1), Qt::CaseInsensitive) == 0)
            result.push_back(item);
    }
    return result;
}

void FakeOutlookFolder::display() {
    owner_.displayed.append(QStringLiteral("folder:") + name_);
}

FakeOutlook::FakeOutlook()
    : contacts_(std::make_shared<FakeOutlookFolder>(*this, QStringLiteral("Contacts"))),
      override_(*this) {}

FakeOutlookFolder& FakeOutlook::addStore(const QString& name) {
    stores_.push_back(std::make_shared<FakeOutlookFolder>(*this, name));
    return *stores_.back();
}

std::shared_ptr<OutlookNamespace> FakeOutlook::getNamespace(const QString& type) {
    if (type.compare(QStringLiteral("MAPI"), Qt::CaseInsensitive) != 0)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("Microsoft Outlook"));
    // The namespace is this object; the test owns it.
    return {std::shared_ptr<void>(), static_cast<OutlookNamespace*>(this)};
}

std::vector<std::shared_ptr<OutlookFolder>> FakeOutlook::folders() {
    return {stores_.begin(), stores_.end()};
}

std::shared_ptr<OutlookFolder> FakeOutlook::defaultFolder(int folderType) {
    if (folderType != olFolderContacts)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("Microsoft Outlook"));
    return contacts_;
}
