/*
 * Presents one vCard file as an Outlook folder whose items can be read, changed and saved one at a
 * time. The file's bytes are cut into blocks, each block is mapped to a card, and each card goes
 * into an item that holds its own copy, so a changed property stays in memory until the item is
 * saved. A save reads the file afresh, finds its card by entry id and replaces just that card's
 * bytes. The parsed cards are remembered for each path, so cards whose bytes have not changed skip
 * parsing and validation on the next reading.
 */
#include "platform/services/outlook/ContactStoreFile.h"

#include "platform/services/Launcher.h"
#include "platform/services/LibraryOnDemand.h"
#include "platform/services/PrivateTemp.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/VbError.h"
#include "platform/vcardcheck/VCardCheck.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <map>
#include <set>

namespace {

const QString kContactClass = QStringLiteral("IPM.Contact");

// "card 3 (Alex Brown)", or "card 3" when it has no name line.
QString cardLabel(int position, const std::vector<VCardLine>& lines) {
    // A blank name line is passed over in favour of a later one, and the name is cut to 60
    // characters so that it cannot swamp the error text.
    for (const VCardLine& line : lines) {
        if (line.name == QLatin1String("FN") && !line.value.trimmed().isEmpty())
            return QStringLiteral("card %1 (%2)")
                .arg(position)
                .arg(UnescapeVCardText(line.value).trimmed().left(60));
    }
    return QStringLiteral("card %1").arg(position);
}

// The vCard library's check, from the module loaded at the first card that
// needs it; null when the module cannot be loaded.
decltype(&VelmoVCardAccepted) vcardLibraryCheck() {
    decltype(&VelmoVCardAccepted) check = nullptr;
    LibraryOnDemand::suiteModule("velmo_vcardcheck").resolve(check, "VelmoVCardAccepted");
    return check;
}

bool acceptedByVCardLibrary(const QByteArray& card) {
    // The static runs the load once per process. A failed load is remembered too, so each later
    // card that needs the check raises 429 without another try.
    static const auto check = vcardLibraryCheck();
    if (!check)
        throw VbError(429, QStringLiteral("The vCard library could not be started."),
                      QStringLiteral("Outlook"));
    return check(card.constData(), static_cast<std::size_t>(card.size()));
}

// Works in stages, and the error label follows them: before the lines are parsed the card can be
// named by position alone, afterwards by its name as well. The dereferences rely on
// RaiseUnreadableStoreFile throwing and not returning.
ContactCard readCard(const QString& path, int position, const VCardBlock& block) {
    QString reason;
    auto lines = ReadVCardLines(block.bytes, reason);
    if (!lines)
        RaiseUnreadableStoreFile(path, QStringLiteral("card %1").arg(position), reason);
    const std::vector<VCardLine> normalised = NormaliseVCardLines(std::move(*lines));
    auto card = ReadContactCard(normalised, reason);
    if (!card)
        RaiseUnreadableStoreFile(path, cardLabel(position, normalised), reason);
    // The library sees the normalised lines written out again, not the file's own bytes. A plain
    // card ends the condition early, so a file of plain cards never loads the module.
    if (!IsPlainVCard(normalised) && !acceptedByVCardLibrary(WriteVCardLines(normalised)))
        RaiseUnreadableStoreFile(path, cardLabel(position, normalised),
                                 QStringLiteral("it is not a valid vCard"));
    return *card;
}

// Each file's cards as last read, by their bytes.
std::map<QString, QHash<QByteArray, ContactCard>>& cardsReadBefore() {
    // Adding another path to a std::map leaves references to the existing entries valid, which
    // ReadContactCards needs while it holds one.
    static std::map<QString, QHash<QByteArray, ContactCard>> cards;
    return cards;
}

// A missing file gives empty bytes and no error, so a new contact can be saved before its file
// exists. A file that exists but cannot be opened raises an error.
QByteArray readStoreBytes(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        RaiseUnreadableStoreFile(path, QStringLiteral("the file"), file.errorString());
    return file.readAll();
}

ContactFileContent readStoreFile(const QString& path) {
    return ReadContactCards(path, readStoreBytes(path));
}

// The time a card without REV was changed at the latest: its file's, in
// whole seconds as the store keeps times.
QDateTime fileChangeTime(const QString& path) {
    QDateTime time = QFileInfo(path).lastModified().toUTC();
    time.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return time;
}

[[noreturn]] void raiseUnknownProperty(const QString& name) {
    throw VbError(438,
                  QStringLiteral("Object doesn't support this property or method: %1").arg(name),
                  QStringLiteral("Outlook"));
}

bool isNamed(const QString& name, const char* property) {
    return name.compare(QLatin1String(property), Qt::CaseInsensitive) == 0;
}

// A store time: whole seconds, later than the one before.
QDateTime nextRevision(const QDateTime& previous) {
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    // With a previous time of 12:00:05 and a clock at 12:00:05.400, now is cut to 12:00:05, which
    // is not later, so the result is 12:00:06. The same step keeps revisions rising when the clock
    // has been set back.
    return previous.isValid() && now <= previous ? previous.addSecs(1) : now;
}

class ContactStoreItem final : public OutlookItem {
public:
    // fileTime stands in for the card's REV when it has none.
    ContactStoreItem(QString filePath, ContactCard card, QDateTime fileTime = {})
        : filePath_(std::move(filePath)), card_(std::move(card)), fileTime_(std::move(fileTime)) {}

    QString entryId() const override { return card_.uid; }

    QVariant value(const QString& name) const override {
        if (isNamed(name, "EntryID"))
            return card_.uid;
        if (isNamed(name, "LastModificationTime"))
            return lastChange().toLocalTime();
        if (isNamed(name, "MessageClass"))
            return kContactClass;
        // A stored creation time wins and is answered further down; without one the last change
        // stands in for it.
        if (isNamed(name, "CreationTime") && !card_.values.contains(QStringLiteral("CREATIONTIME")))
            return lastChange().toLocalTime();
        // ContactPropertyValue requires a stored or composed property, so any other name has to be
        // turned away here.
        if (!FindContactCardField(name) && !IsComposedContactProperty(name))
            raiseUnknownProperty(name);
        return ContactPropertyValue(card_.values, name);
    }

    void setValue(const QString& name, const QVariant& value) override {
        const ContactCardField* field = FindContactCardField(name);
        if (!field) {
            // These names can be read but not set, hence 383; a name that is not known at all gets
            // 438.
            if (IsComposedContactProperty(name) || isNamed(name, "EntryID") ||
                isNamed(name, "LastModificationTime") || isNamed(name, "MessageClass"))
                throw VbError(383, QStringLiteral("Property is read-only: %1").arg(name),
                              QStringLiteral("Outlook"));
            raiseUnknownProperty(name);
        }
        SetContactPropertyValue(card_.values, *field, value);
        // The field's own name in capitals is recorded, so "firstname" and "FirstName" both become
        // FIRSTNAME, the form save() and namePartTouched() look up.
        touched_.insert(QString::fromLatin1(field->property).toUpper());
    }

    void save() override {
        ContactFileContent content = readStoreFile(filePath_);
        // The work is done on a copy. If reading or writing throws, card_ and touched_ are
        // unchanged and the save can be tried again; a new contact still has no uid then.
        ContactCard card = card_;
        if (card.uid.isEmpty()) {
            card.uid = NewStoreUid();
            card.values.insert(QStringLiteral("CREATIONTIME"), nextRevision({}).toLocalTime());
        }
        card.revision = nextRevision(card_.revision);
        // Setting LastName alone recomposes the full name. Setting LastName and FullName keeps the
        // FullName given, and setting neither leaves the stored one as it is.
        if (namePartTouched() && !touched_.count(QStringLiteral("FULLNAME")))
            card.values.insert(QStringLiteral("FULLNAME"), ComposedFullName(card.values));
        const QByteArray written = WriteVCardLines(ContactCardLines(card));
        QByteArray bytes = content.bytes;
        const auto stored = std::find_if(content.cards.begin(), content.cards.end(),
                                         [&](const ContactCard& c) { return c.uid == card.uid; });
        // Both a new contact and one whose card has since gone from the file are added at the end.
        if (stored == content.cards.end()) {
            // Without this line break, END:VCARD of the last card and BEGIN:VCARD of the new one
            // would share a line.
            if (!bytes.isEmpty() && !bytes.endsWith('\n'))
                bytes += "\r\n";
            bytes += written;
        } else {
            // Cards and blocks share their index, and bytes is still the text the offsets were
            // measured in, so everything outside this block stays byte for byte the same.
            const VCardBlock& block = content.blocks[std::size_t(stored - content.cards.begin())];
            bytes.replace(block.offset, block.bytes.size(), written);
        }
        WriteStoreFile(filePath_, bytes);
        card_ = card;
        touched_.clear();
    }

    // The card alone, in a file of its own that only this user can read.
    void display() override {
        const QString name = uniqueWorkingName(privateTempFolder(), QStringLiteral("vcf"));
        if (name.isEmpty())
            throw VbError(vberr::PermissionDenied, QStringLiteral("No temporary file for the card"),
                          QStringLiteral("Outlook"));
        const QString path = name + QStringLiteral(".vcf");
        QFile file(path);
        // NewOnly makes the open fail if the file already exists, the permissions are narrowed
        // before any contact data is written, and the flush brings a failed write to light before
        // the file is opened for viewing. Unsaved changes are included, as the text comes from
        // card_.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            file.write(WriteVCardLines(ContactCardLines(card_))) < 0 || !file.flush())
            throw VbError(vberr::PermissionDenied,
                          QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                          QStringLiteral("Outlook"));
        file.close();
        LauncherSeam::get().openUrl(QUrl::fromLocalFile(path));
    }

private:
    QDateTime lastChange() const { return card_.revision.isValid() ? card_.revision : fileTime_; }

    bool namePartTouched() const {
        for (const char* part : {"FIRSTNAME", "MIDDLENAME", "LASTNAME", "TITLE", "SUFFIX"}) {
            if (touched_.count(QLatin1String(part)))
                return true;
        }
        return false;
    }

    QString filePath_;
    ContactCard card_;
    QDateTime fileTime_;
    // Properties set since the last successful save, by their names in capitals.
    std::set<QString> touched_;
};

class ContactStoreFolder final : public OutlookFolder {
public:
    ContactStoreFolder(QString filePath, QString name)
        : filePath_(std::move(filePath)), name_(std::move(name)) {}

    QString name() const override { return name_; }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override { return {}; }

    // Each call reads the file again and builds new items, so a change made in one item shows in
    // those of a later call only once it is saved.
    std::vector<std::shared_ptr<OutlookItem>> items() override {
        ContactFileContent content = readStoreFile(filePath_);
        const QDateTime fileTime = fileChangeTime(filePath_);
        std::vector<std::shared_ptr<OutlookItem>> items;
        for (std::size_t i = 0; i < content.cards.size(); ++i) {
            if (const auto& error = content.unreadable[i])
                items.push_back(UnreadableStoreItem(content.cards[i].uid, *error));
            else
                items.push_back(std::make_shared<ContactStoreItem>(
                    filePath_, std::move(content.cards[i]), fileTime));
        }
        return items;
    }

    std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString& filter) override {
        // A filter for any class but the contact class gives an empty list without reading the
        // file.
        if (RestrictedMessageClass(filter).compare(kContactClass, Qt::CaseInsensitive) != 0)
            return {};
        return items();
    }

    void display() override {
        // An empty file is created first so that there is something to open.
        if (!QFileInfo::exists(filePath_))
            WriteStoreFile(filePath_, {});
        LauncherSeam::get().openUrl(QUrl::fromLocalFile(filePath_));
    }

private:
    QString filePath_;
    QString name_;
};

} // namespace

ContactFileContent ReadContactCards(const QString& path, const QByteArray& bytes) {
    ContactFileContent content;
    content.bytes = bytes;
    std::optional<VCardDamage> damage;
    content.blocks = SplitVCards(bytes, damage);
    if (damage)
        RaiseUnreadableStoreFile(path,
                                 damage->card > 0 ? QStringLiteral("card %1").arg(damage->card)
                                                  : QStringLiteral("the file"),
                                 damage->reason);
    // The cards of the file's last reading that are still there, byte for
    // byte, are not read again: a save re-reads the whole file.
    QHash<QByteArray, ContactCard>& lastRead = cardsReadBefore()[path];
    // Filled afresh and swapped in after the loop, so cards that have left the file are forgotten.
    QHash<QByteArray, ContactCard> read;
    read.reserve(static_cast<qsizetype>(content.blocks.size()));
    std::vector<StoreItemText> texts;
    texts.reserve(content.blocks.size());
    content.cards.reserve(content.blocks.size());
    content.unreadable.reserve(content.blocks.size());
    for (std::size_t i = 0; i < content.blocks.size(); ++i) {
        const QByteArray& card = content.blocks[i].bytes;
        const auto before = lastRead.constFind(card);
        std::optional<VbError> error;
        if (before != lastRead.constEnd()) {
            content.cards.push_back(*before);
        } else {
            // One bad card does not stop the others. The empty card keeps the vectors in step, and
            // the error may also be the 429 of a library that could not be started.
            try {
                content.cards.push_back(readCard(path, static_cast<int>(i + 1), content.blocks[i]));
            } catch (const VbError& unreadable) {
                content.cards.emplace_back();
                error = unreadable;
            }
        }
        // Unreadable cards are not remembered, so they are tried again on each reading and their
        // error gives their current position.
        if (!error)
            read.insert(card, content.cards.back());
        content.unreadable.push_back(error);
        texts.push_back({content.cards.back().uid, card});
    }
    lastRead = std::move(read);
    // Entry ids are worked out from the whole list and set after the cards were remembered, so the
    // remembered copies keep the uid as read.
    const std::vector<QString> ids = StoreEntryIds(texts);
    for (std::size_t i = 0; i < ids.size(); ++i)
        content.cards[i].uid = ids[i];
    return content;
}

std::shared_ptr<OutlookFolder> OpenContactStoreFile(const QString& filePath,
                                                    const QString& folderName) {
    return std::make_shared<ContactStoreFolder>(filePath, folderName);
}

std::shared_ptr<OutlookItem> NewContactStoreItem(const QString& filePath) {
    // The empty uid marks the contact as new until its first save.
    return std::make_shared<ContactStoreItem>(filePath, ContactCard{});
}
