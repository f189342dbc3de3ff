#include "shared/library/FileSearch.h"

#include "tests/support/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Folders standing for volumes: c without the file, d with it in two
// subfolders and a link back to itself, e with a folder named like the file.
class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        make("c/Photos/Old/dog.jpg");
        make("d/a/deep/cat.jpg");
        make("d/b/cat.jpg");
        make("d/z_cat.jpg");
        make("f/photo[1].jpg");
        make("f/photo1.jpg");
        QDir(dir.path()).mkpath("e/cat.jpg"); // a folder, never a match
        QFile::link(dir.filePath("d"), dir.filePath("d/a/loop"));
        SearchFileName.clear();
        FileFound = false;
        StopRequested = false;
    }

    void make(const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("picture");
    }

    // The walk of one volume as the picture search makes it.
    bool search(const QString& volume, const QString& pattern) {
        QString root = dir.filePath(volume);
        int found = 0, folders = 0;
        FindFilesInFolders(root, pattern, found, folders);
        return FileFound;
    }

    QTemporaryDir dir;
};

TEST_F(FileSearchTest, TheFirstMatchWinsOwnFilesBeforeSubfolders) {
    struct Case {
        const char* volume;
        const char* pattern;
        const char* found; // relative to the temporary folder; empty: no match
    } cases[] = {
        {"d", "cat.jpg", "d/a/deep/cat.jpg"}, // a before b, deep inside a first
        {"d/b", "CAT.JPG", "d/b/cat.jpg"},    // letter case ignored
        {"d", "z_*.jpg", "d/z_cat.jpg"},      // a pattern, own files first
        {"e", "cat.jpg", ""},                 // a folder of that name is no match
        {"c", "cat.jpg", ""},
        {"f", "PHOTO[1].jpg", "f/photo[1].jpg"}, // brackets are no character set
        {"f", "photo?1?.jpg", "f/photo[1].jpg"},
        {"f", "photo1.*", "f/photo1.jpg"},
    };
    for (const Case& c : cases) {
        FileFound = false;
        SearchFileName = "before";
        const bool found = search(c.volume, c.pattern);
        EXPECT_EQ(found, *c.found != 0) << c.volume << " " << c.pattern;
        EXPECT_EQ(SearchFileName, found ? dir.filePath(c.found) : QStringLiteral("before"))
            << c.volume << " " << c.pattern;
    }
}

TEST_F(FileSearchTest, OnlyStarAndQuestionMarkAreWildcards) {
    const QDir folder(dir.filePath("f"));
    const auto names = [&](const char* pattern) {
        QStringList found;
        for (const QFileInfo& file : FilesMatching(folder, pattern, QDir::Files))
            found << file.fileName();
        return found;
    };
    EXPECT_EQ(names("photo[1].jpg"), QStringList{"photo[1].jpg"});
    EXPECT_EQ(names("Photo1.JPG"), QStringList{"photo1.jpg"});
    EXPECT_EQ(names("*.jpg"), QStringList({"photo1.jpg", "photo[1].jpg"}));
    EXPECT_EQ(names("photo?.jpg"), QStringList{"photo1.jpg"});
    EXPECT_EQ(names("photo[!1].jpg"), QStringList{});
    EXPECT_EQ(names("photo.+"), QStringList{}); // no regular expression either
}

TEST_F(FileSearchTest, EscapeAsksAndYesStopsTheWalk) {
    for (const int answer : {vbYes, vbNo}) {
        ScriptedDialogs dialogs;
        dialogs.answer(answer);
        FileFound = false;
        StopRequested = false;
        QKeyEvent* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::postEvent(qApp, esc);
        const bool found = search("d", "cat.jpg");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to stop processing?");
        EXPECT_EQ(StopRequested, answer == vbYes);
        EXPECT_EQ(found, answer == vbNo);
    }
}

TEST_F(FileSearchTest, DriveDescriptionsOfMissingAndMountedRoots) {
    QString root = "/";
    EXPECT_NE(GetDriveDescription(root), "Drive Doesn't Exist");
    QString missing = dir.filePath("c");
    EXPECT_EQ(GetDriveDescription(missing), "Drive Doesn't Exist");
    EXPECT_EQ(missing, dir.filePath("c") + "/");
}

// The kernel's folder of block devices, as small as the kinds need: a USB
// stick's partition, a card reader's whole disk, an SD card's partition, a
// built-in disk and a built-in eMMC chip.
TEST_F(FileSearchTest, RemovableMediaAreToldFromFixedDisks) {
    const auto write = [this](const QString& relative, const QByteArray& text) {
        make(relative);
        QFile file(dir.filePath(relative));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    };
    const struct {
        const char* disk;      // under devices/
        const char* partition; // empty: the disk itself is the volume
        const char* removable;
        const char* type; // the device's kind, empty: none told
        bool expected;
    } devices[] = {
        {"usb/sdz", "sdz1", "1\n", "", true},
        {"usb/sdy", "", "1\n", "", true},
        {"mmc/mmcblk7", "mmcblk7p1", "0\n", "SD\n", true},
        {"pci/sdx", "sdx2", "0\n", "", false},
        {"mmc/mmcblk8", "mmcblk8p1", "0\n", "MMC\n", false},
    };
    QDir(dir.path()).mkpath("block");
    for (const auto& d : devices) {
        const QString disk = QStringLiteral("devices/") + d.disk;
        write(disk + "/removable", d.removable);
        if (*d.type)
            write(disk + "/device/type", d.type);
        QString volume = disk;
        if (*d.partition) {
            volume = disk + '/' + d.partition;
            write(volume + "/partition", "1\n");
        }
        const QString name = QFileInfo(volume).fileName();
        ASSERT_TRUE(QFile::link(dir.filePath(volume), dir.filePath("block/" + name)));
        make("dev/" + name);
        EXPECT_EQ(IsRemovableMedium(dir.filePath("dev/" + name), dir.filePath("block")), d.expected)
            << d.disk;
    }
    // A device named through a link is the device it names.
    ASSERT_TRUE(QFile::link(dir.filePath("dev/sdz1"), dir.filePath("dev/usb-stick-part1")));
    EXPECT_TRUE(IsRemovableMedium(dir.filePath("dev/usb-stick-part1"), dir.filePath("block")));
    EXPECT_FALSE(IsRemovableMedium(dir.filePath("dev/none"), dir.filePath("block")));
    EXPECT_FALSE(IsRemovableMedium("tmpfs", dir.filePath("block")));
}

} // namespace
