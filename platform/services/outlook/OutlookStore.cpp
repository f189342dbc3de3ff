/*
 * Serves a folder of vCard and iCalendar files as a mail program's session, namespace and folder
 * tree. A session asks its folder function for the path, makes the directory and hands the path on
 * to the namespace it returns; the namespace and its top folder build new folder objects over the
 * files at each call. A single replaceable function holds where the store lies, and the suite's
 * default session reads it anew for each request. Items themselves are read and written by the
 * contact and calendar store files.
 */
#include "platform/services/outlook/OutlookStore.h"

#include "platform/services/Launcher.h"
#include "platform/services/outlook/CalendarStoreFile.h"
#include "platform/services/outlook/ContactStoreFile.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

const QString kContactsFile = QStringLiteral("Contacts.vcf");
const QString kDeletedItemsFile = QStringLiteral("Deleted Items.vcf");
const QString kCalendarFile = QStringLiteral("Calendar.ics");
const QString kTasksFile = QStringLiteral("Tasks.ics");

// Error 429 is raised with the path in the desktop's own separators, so that a caller prepared for
// a missing Outlook meets the same number here.
[[noreturn]] void raiseNoStore(const QString& folder) {
    throw VbError(429,
                  QStringLiteral("ActiveX component can't create object: the folder %1 cannot be "
                                 "made")
                      .arg(QDir::toNativeSeparators(folder)),
                  QStringLiteral("Outlook.Application"));
}

std::shared_ptr<OutlookFolder> calendarFolder(const QString& folder, const QString& file,
                                              CalendarItemKind kind) {
    // The folder's name is the file name up to its last dot: "Tasks.ics" gives "Tasks" and
    // "a.b.vcf" would give "a.b".
    return OpenCalendarStoreFile(QDir(folder).filePath(file), QFileInfo(file).completeBaseName(),
                                 kind);
}

std::shared_ptr<OutlookFolder> contactsFolder(const QString& folder, const QString& file) {
    return OpenContactStoreFile(QDir(folder).filePath(file), QFileInfo(file).completeBaseName());
}

// The store's one top-level folder: its files are the folders inside.
class StoreTopFolder final : public OutlookFolder {
public:
    explicit StoreTopFolder(QString folder) : folder_(std::move(folder)) {}
    QString name() const override { return QStringLiteral("Personal Folders"); }

    std::vector<std::shared_ptr<OutlookFolder>> folders() override {
        // The four standard folders stand first in a fixed order and are listed without asking
        // whether their files exist.
        std::vector<std::shared_ptr<OutlookFolder>> folders = {
            contactsFolder(folder_, kContactsFile),
            calendarFolder(folder_, kCalendarFile, CalendarItemKind::Appointment),
            calendarFolder(folder_, kTasksFile, CalendarItemKind::Task),
            contactsFolder(folder_, kDeletedItemsFile)};
        // Further address books follow in name order without regard to case. The two standard .vcf
        // files match the pattern as well, so the loop passes over them; otherwise they would be
        // listed twice.
        QStringList others = QDir(folder_).entryList({QStringLiteral("*.vcf")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
        for (const QString& file : others) {
            if (file != kContactsFile && file != kDeletedItemsFile)
                folders.push_back(contactsFolder(folder_, file));
        }
        return folders;
    }
    // The top folder holds folders and no items, so each filter gives an empty list and its text
    // is not examined.
    std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString&) override { return {}; }
    std::vector<std::shared_ptr<OutlookItem>> items() override { return {}; }
    void display() override { LauncherSeam::get().openUrl(QUrl::fromLocalFile(folder_)); }

private:
    QString folder_;
};

// Keeps the path it was made with: a later change of the folder source reaches only namespaces
// asked for afterwards.
class StoreNamespace final : public OutlookNamespace {
public:
    explicit StoreNamespace(QString folder) : folder_(std::move(folder)) {}

    std::vector<std::shared_ptr<OutlookFolder>> folders() override {
        return {std::make_shared<StoreTopFolder>(folder_)};
    }

    std::shared_ptr<OutlookFolder> defaultFolder(int folderType) override {
        switch (folderType) {
        case olFolderCalendar:
            return calendarFolder(folder_, kCalendarFile, CalendarItemKind::Appointment);
        case olFolderContacts:
            return contactsFolder(folder_, kContactsFile);
        case olFolderTasks:
            return calendarFolder(folder_, kTasksFile, CalendarItemKind::Task);
        default:
            // No return follows the switch, so this call must not come back: a folder type without
            // a file here ends in the raised error.
            vberr::raiseInvalidProcedureCall();
        }
    }

private:
    QString folder_;
};

// The function-local static is made at the first call, so a source can be installed or read from
// another file's static initialisation without depending on its order.
std::function<QString()>& folderSource() {
    static std::function<QString()> source = DefaultOutlookStoreFolder;
    return source;
}

} // namespace

OutlookStoreSession::OutlookStoreSession(std::function<QString()> folder)
    : folder_(std::move(folder)) {}

QString OutlookStoreSession::readyFolder() const {
    const QString folder = folder_();
    // An empty path counts as a folder that cannot be made. An existing folder passes, since
    // mkpath succeeds when the path is already there.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        raiseNoStore(folder);
    return folder;
}

std::shared_ptr<OutlookNamespace> OutlookStoreSession::getNamespace(const QString& type) {
    // "mapi" in any case is taken. The test comes before readyFolder, so a wrong type raises its
    // error without creating a folder on disk.
    if (type.compare(QLatin1String("MAPI"), Qt::CaseInsensitive) != 0)
        vberr::raiseInvalidProcedureCall();
    return std::make_shared<StoreNamespace>(readyFolder());
}

std::shared_ptr<OutlookItem> OutlookStoreSession::createItem(int itemType) {
    // Refused before readyFolder runs, so that an item type the store does not make leaves the
    // disk untouched.
    if (itemType != olContactItem)
        vberr::raiseInvalidProcedureCall();
    return NewContactStoreItem(QDir(readyFolder()).filePath(kContactsFile));
}

QString DefaultOutlookStoreFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Velmo/Outlook");
}

void SetOutlookStoreFolderSource(std::function<QString()> source) {
    // An empty function brings the default back; stored as it is, it would throw at the next call
    // of OutlookStoreFolder.
    folderSource() =
        source ? std::move(source) : std::function<QString()>(DefaultOutlookStoreFolder);
}

QString OutlookStoreFolder() {
    return folderSource()();
}

template <> OutlookSession& Seam<OutlookSession>::defaultInstance() {
    // The function itself is handed over, not its present result: the session is made once, yet a
    // source installed later still takes effect at its next request.
    static OutlookStoreSession store(OutlookStoreFolder);
    return store;
}
