/*
 * Searches a folder tree for the first file whose name fits, and sorts mounted volumes into kinds.
 * FindFilesInFolders prepares the walk, which looks for a match in one folder through
 * FilesMatching and then calls itself for the subfolders until FileFound or StopRequested is set.
 * Those flags and SearchFileName carry the outcome to the caller, beside the returned file size.
 * GetDriveDescription combines the file system tests with IsRemovableMedium, and the list of fixed
 * volumes is built on its answer.
 */
#include "shared/library/FileSearch.h"

#include "platform/forms/FolderList.h"
#include "shared/library/SmallRoutines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <sys/stat.h>

QString SearchFileName;
// FindFilesInFolders clears neither flag. The caller has to do it before a new search, since a
// flag left true ends the walk after its first subfolder.
bool FileFound = false;
bool StopRequested = false;

namespace {

const QString kStopPrompt = QStringLiteral("Do you want to stop processing?");

bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> pseudo = {
        "proc",    "sysfs",    "devtmpfs",    "devpts",   "cgroup", "cgroup2", "securityfs",
        "debugfs", "tracefs",  "pstore",      "bpf",      "autofs", "mqueue",  "hugetlbfs",
        "fusectl", "configfs", "binfmt_misc", "efivarfs", "nsfs",   "overlay", "squashfs"};
    return pseudo.contains(type);
}

bool isNetworkFileSystem(const QByteArray& type) {
    static const QList<QByteArray> network = {"nfs",   "nfs4",  "cifs",       "smb3",
                                              "smbfs", "sshfs", "fuse.sshfs", "9p",
                                              "afs",   "ceph",  "glusterfs"};
    return network.contains(type);
}

bool isMemoryFileSystem(const QByteArray& type) {
    return type == "tmpfs" || type == "ramfs";
}

bool isOpticalFileSystem(const QByteArray& type) {
    return type == "iso9660" || type == "udf";
}

// Judges by file system alone, so a USB stick passes too; GetDriveDescription rules that out with
// IsRemovableMedium.
bool isFixed(const QStorageInfo& volume) {
    const QByteArray type = volume.fileSystemType();
    return volume.isValid() && volume.isReady() && !isPseudoFileSystem(type) &&
           !isNetworkFileSystem(type) && !isMemoryFileSystem(type) && !isOpticalFileSystem(type);
}

class MountedVolumes final : public VolumeList {
public:
    QStringList allVolumes() override {
        QStringList roots;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (!isPseudoFileSystem(volume.fileSystemType()))
                roots << volume.rootPath();
        }
        return roots;
    }
    QStringList fixedVolumes() override {
        QStringList roots;
        // A copy on purpose: GetDriveDescription adds a missing slash to its argument, so "/home"
        // is returned as "/home/".
        for (QString root : allVolumes()) {
            if (GetDriveDescription(root) == QLatin1String("Fixed Drive"))
                roots << root;
        }
        return roots;
    }
};

// The device a folder lives on, so the walk stays on its own volume.
dev_t deviceOf(const QString& path) {
    // lstat describes a link itself, not its target. A path that cannot be read gives 0, which
    // differs from a real volume's number, so walk leaves such a folder out.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

// Lets input through every few milliseconds rather than after every entry,
// so a walk over a whole disk is not slowed by the event loop.
QElapsedTimer sinceLastLook;

bool stopAsked() {
    // An invalid timer means no look has been taken in this search yet, so the first call checks
    // at once.
    if (sinceLastLook.isValid() && sinceLastLook.elapsed() < 50)
        return false;
    sinceLastLook.start();
    if (!EscapePressed(kStopPrompt))
        return false;
    StopRequested = true;
    return true;
}

// A folder every user may write to can hold a file planted under any name:
// the search never enters one, so a planted file is never taken for a picture.
bool isWorldWritable(const QString& folder) {
    // The sticky bit makes no difference: a folder of mode 1777 counts as world-writable as well.
    // A folder whose status cannot be read does not.
    struct stat status {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 &&
           (status.st_mode & S_IWOTH) != 0;
}

// Goes depth first, but tries a folder's own files before its subfolders, so a match higher up on
// the same branch wins. Returns the size of the file found, or 0 when there is none or the user
// stops.
double walk(const QString& folder, dev_t device, const QString& pattern, SearchName reading,
            int& foundCount, int& folderCount) {
    if (isWorldWritable(folder))
        return 0;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList subfolders;
    for (const QFileInfo& entry : entries) {
        // Skipping links keeps the walk from circling back into a parent; comparing devices keeps
        // it out of other volumes mounted below. Folders are counted when listed, even if they are
        // later not entered.
        if (entry.isDir() && !entry.isSymLink() && deviceOf(entry.filePath()) == device) {
            subfolders << entry.filePath();
            ++folderCount;
        }
        if (stopAsked())
            return 0;
    }
    const QFileInfoList matches = FilesMatching(
        dir, pattern, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, reading);
    if (!matches.isEmpty()) {
        ++foundCount;
        FileFound = true;
        SearchFileName = matches.first().filePath();
        return static_cast<double>(matches.first().size());
    }
    for (const QString& subfolder : subfolders) {
        const double size = walk(subfolder, device, pattern, reading, foundCount, folderCount);
        // The flags decide, not the size, because a matching file of no length also returns 0.
        if (FileFound || StopRequested)
            return size;
    }
    return 0;
}

} // namespace

QFileInfoList FilesMatching(const QDir& folder, const QString& pattern, QDir::Filters filters,
                            SearchName reading) {
    // Text between the wildcards is escaped whole, so a character beyond
    // the basic plane stays one.
    QString expression;
    // Start of the literal text not yet added to the expression. For "IMG*.jp?" the loop adds
    // "IMG", ".*", ".jp" with its dot escaped, and "."; the rest after the last wildcard, here
    // empty, is added below. When reading is not Pattern the loop does not run, and "*" and "?"
    // stand for themselves.
    qsizetype from = 0;
    for (qsizetype i = 0; reading == SearchName::Pattern && i < pattern.size(); ++i) {
        if (pattern[i] != u'*' && pattern[i] != u'?')
            continue;
        expression += QRegularExpression::escape(pattern.mid(from, i - from));
        expression += pattern[i] == u'*' ? QStringLiteral(".*") : QStringLiteral(".");
        from = i + 1;
    }
    expression += QRegularExpression::escape(pattern.mid(from));
    // Anchoring makes the whole name count: "a.jpg" does not match "a.jpg.bak". The dot option
    // lets a wildcard cover a line break, which a file name may contain.
    const QRegularExpression name(QRegularExpression::anchoredPattern(expression),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption);
    QFileInfoList matches;
    // Only regular files: reading a pipe or a device found here could wait for good.
    const QFileInfoList entries = folder.entryInfoList(filters, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : RegularFilesOnly(entries))
        if (name.match(entry.fileName()).hasMatch())
            matches << entry;
    return matches;
}

bool IsRemovableMedium(const QString& device, const QString& blockDevices) {
    // Follows links first, so a device given under an alias is looked up by its real name.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(resolved.isEmpty() ? device : resolved).fileName();
    QString disk = QFileInfo(blockDevices + u'/' + name).canonicalFilePath();
    if (name.isEmpty() || disk.isEmpty())
        return false;
    // For "sdb1" the entry resolves to a folder inside that of "sdb", and the attributes read
    // below belong to the whole disk.
    if (QFileInfo::exists(disk + QStringLiteral("/partition")))
        disk = QFileInfo(disk).path(); // a partition's folder lies in its disk's
    const auto read = [&disk](const char* file) {
        QFile attribute(disk + u'/' + QLatin1String(file));
        return attribute.open(QIODevice::ReadOnly) ? attribute.read(16).trimmed() : QByteArray();
    };
    // An SD card counts even where "removable" holds 0. An attribute that cannot be read is empty
    // and matches neither test.
    return read("removable") == "1" || read("device/type") == "SD";
}

template <> VolumeList& VolumeSeam::defaultInstance() {
    static MountedVolumes volumes;
    return volumes;
}

QString GetDriveDescription(QString& drive) {
    if (!drive.endsWith('/'))
        drive += '/';
    const QStorageInfo volume(drive);
    // QStorageInfo finds the volume that contains a path, so an ordinary folder is valid too.
    // Comparing roots rejects it: "/home/ann" on the volume "/home" is no drive.
    if (!volume.isValid() || QDir::cleanPath(volume.rootPath()) != QDir::cleanPath(drive))
        return QStringLiteral("Drive Doesn't Exist");
    const QByteArray type = volume.fileSystemType();
    if (isNetworkFileSystem(type))
        return QStringLiteral("Remote Drive");
    if (isOpticalFileSystem(type))
        return QStringLiteral("CD-ROM");
    if (isMemoryFileSystem(type))
        return QStringLiteral("RAM Disk");
    if (isFixed(volume) && !IsRemovableMedium(QString::fromLocal8Bit(volume.device())))
        return QStringLiteral("Fixed Drive");
    // Also the answer for whatever passed no test above, such as a pseudo file system or a volume
    // that is not ready.
    return QStringLiteral("Removable Drive");
}

double FindFilesInFolders(QString& folder, const QString& pattern, int& foundCount,
                          int& folderCount, SearchName reading) {
    // Needed before deviceOf: with the slash, lstat follows a start folder that is itself a link,
    // and the walk gets the device of its target.
    if (!folder.endsWith('/'))
        folder += '/';
    sinceLastLook.invalidate();
    // Both counts are added to, not reset, so a caller can total several searches. The start
    // folder itself is not counted.
    return walk(folder, deviceOf(folder), pattern, reading, foundCount, folderCount);
}
