/*
 * Plays Outlook's session and namespace in one object, from which callers reach stores, default
 * folders and their items. Folders and items hold a reference to that object, so it has to outlive
 * them; through it they draw entry ids and record what was displayed. A new contact runs from
 * createItem() through save() into the contacts folder. Refused access and unsupported arguments
 * are raised as VbError, which lets a test drive the caller's error paths.
 */
#include "tests/support/FakeOutlook.h"

#include "platform/services/outlook/OutlookStore.h"
#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QRegularExpression>

void FakeOutlookItem::display() {
    owner_.displayed.append(entryId_);
}

QVariant FakeOutlookItem::value(const QString& name) const {
    // Tested first, so even "EntryID" can be made to fail. Left empty, failingProperty matches no
    // real property name.
    if (name.compare(failingProperty, Qt::CaseInsensitive) == 0)
        throw VbError(-2147467259, QStringLiteral("Unspecified error"),
                      QStringLiteral("Microsoft Outlook"));
    if (name.compare(QStringLiteral("EntryID"), Qt::CaseInsensitive) == 0)
        return entryId_;
    // Names are put in capitals here and in setValue(), so "Email1Address" and "EMAIL1ADDRESS"
    // reach the same value; an unknown name gives an invalid QVariant.
    return values_.value(name.toUpper());
}

void FakeOutlookItem::setValue(const QString& name, const QVariant& value) {
    values_.insert(name.toUpper(), value);
}

void FakeOutlookItem::save() {
    // Noted before the id is given, because an empty id is the mark of a new item. The first save
    // of a created contact sets, say, "fake-1" and adds it to the contacts folder; the second just
    // stamps the time and counts, so the folder lists it once.
    const bool isNew = entryId_.isEmpty();
    if (isNew)
        entryId_ = owner_.nextEntryId();
    values_.insert(QStringLiteral("LASTMODIFICATIONTIME"), QDateTime::currentDateTime());
    ++saves;
    // shared_from_this() needs an item already held by a shared_ptr, as createItem() makes it; the
    // folder then shares that same object.
    if (isNew)
        owner_.contactsFolder().addSavedItem(shared_from_this());
}

// Returns the new subfolder, whereas addContact() and addItem() return the folder itself:
// addFolder("A").addContact("1").addContact("2") puts both contacts in A.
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

FakeOutlookItem& FakeOutlookFolder::addItemWithValues(const QString& messageClass,
                                                      const QVariantMap& values) {
    // The id comes from the counter that save() also uses, so the two do not hand out the same
    // number.
    auto item = std::make_shared<FakeOutlookItem>(owner_, owner_.nextEntryId(), messageClass);
    for (auto it = values.begin(); it != values.end(); ++it)
        item->setValue(it.key(), it.value());
    items_.push_back(item);
    return *item;
}

std::vector<std::shared_ptr<OutlookItem>> FakeOutlookFolder::items() {
    if (refusesAccess)
        throw VbError(-2147221219, QStringLiteral("The operation failed."),
                      QStringLiteral("Microsoft Outlook"));
    // The list is a copy but its items are shared: later additions to the folder do not show in
    // it, while changes to an item do.
    return {items_.begin(), items_.end()};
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
    // The whole filter has to match. "[MessageClass] = 'IPM.Contact'" captures IPM.Contact, which
    // then selects "ipm.contact" but not "IPM.Contact.Custom"; another form, such as one with
    // double quotes, raises the parse error.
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
    // The prefix tells a folder from an item in the list they share.
    owner_.displayed.append(QStringLiteral("folder:") + name_);
}

// The folders receive *this while it is still being built, which works because their constructor
// just stores the reference. override_ is declared last, so it is built after the folders and
// destroyed before them.
FakeOutlook::FakeOutlook()
    : contacts_(std::make_shared<FakeOutlookFolder>(*this, QStringLiteral("Contacts"))),
      calendar_(std::make_shared<FakeOutlookFolder>(*this, QStringLiteral("Calendar"))),
      tasks_(std::make_shared<FakeOutlookFolder>(*this, QStringLiteral("Tasks"))),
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
    switch (folderType) {
    case olFolderCalendar:
        return calendar_;
    case olFolderContacts:
        return contacts_;
    case olFolderTasks:
        return tasks_;
    default:
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("Microsoft Outlook"));
    }
}

std::shared_ptr<OutlookItem> FakeOutlook::createItem(int itemType) {
    if (itemType != olContactItem)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("Microsoft Outlook"));
    // The empty entry id marks the contact as unsaved; until save() runs, no folder lists it and
    // the caller holds the sole reference.
    return std::make_shared<FakeOutlookItem>(*this, QString(), QStringLiteral("IPM.Contact"));
}

void PointOutlookStoreNowhere() {
    SetOutlookStoreFolderSource([] { return QString(); });
}
