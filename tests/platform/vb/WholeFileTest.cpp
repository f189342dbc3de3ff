#include "platform/vb/WholeFile.h"

#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The mode bits of a file: owner, group and others (Qt's "user" bits repeat
// the owner's for the running user).
QFileDevice::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() &
           ~QFileDevice::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

class WholeFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QStringList names() const { return QDir(folder_.path()).entryList(QDir::Files); }

    QTemporaryDir folder_;
};

TEST_F(WholeFileTest, ReplacesTheFileAndKeepsItsPermissions) {
    const QString file = path(QStringLiteral("MOVIES.TXT"));
    putWholeFile(file, "old");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    EXPECT_EQ(WriteWholeFile(file, "new content"), std::nullopt);
    EXPECT_EQ(wholeFileBytes(file), "new content");
    EXPECT_EQ(modeOf(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    EXPECT_EQ(WriteWholeFile(file, "private", QFile::ReadOwner | QFile::WriteOwner), std::nullopt);
    EXPECT_EQ(modeOf(file), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(names(), QStringList(QStringLiteral("MOVIES.TXT")));
}

// A write refused part-way, below and beyond what Qt keeps in its buffer:
// the old file stays byte for byte, no temporary file is left, and the
// reason is the system's.
TEST_F(WholeFileTest, AWriteRefusedPartWayKeepsTheOldFile) {
    struct Case {
        qsizetype size;
        rlim_t limit;
    };
    for (const Case& c : {Case{11025, 4096}, Case{200000, 65536}}) {
        const QString file = path(QStringLiteral("MOVIES.TXT"));
        const QByteArray old(c.size, 'o');
        putWholeFile(file, old);
        std::optional<FileWriteFailure> failure;
        {
            FileSizeLimit limit(c.limit);
            failure = WriteWholeFile(file, QByteArray(c.size, 'n'));
        }
        ASSERT_TRUE(failure) << c.size;
        EXPECT_EQ(wholeFileBytes(file), old) << c.size;
        EXPECT_EQ(names(), QStringList(QStringLiteral("MOVIES.TXT")));
        EXPECT_EQ(failure->reason, QString::fromLocal8Bit(strerror(EFBIG)));
        EXPECT_EQ(failure->message(), "The file " + file + " cannot be written: File too large");
    }
}

TEST_F(WholeFileTest, AFileThatCannotBeMadeSaysWhy) {
    const QString file = path(QStringLiteral("missing/MOVIES.TXT"));
    const std::optional<FileWriteFailure> failure = WriteWholeFile(file, "new");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_NE(failure->reason, QStringLiteral("Unknown error"));
    EXPECT_TRUE(failure->message().startsWith("The file " + file + " cannot be written: "));
}

// Several files written, then put in place together: one that fails keeps
// every file as it was.
TEST_F(WholeFileTest, NothingIsPutInPlaceUntilCommitted) {
    const QString file = path(QStringLiteral("RECIPESA.TXT"));
    putWholeFile(file, "old");
    {
        WholeFileWriter writer(file);
        EXPECT_TRUE(writer.write("new"));
        EXPECT_EQ(wholeFileBytes(file), "old");
    }
    EXPECT_EQ(wholeFileBytes(file), "old");
    EXPECT_EQ(names(), QStringList(QStringLiteral("RECIPESA.TXT")));
}

} // namespace
