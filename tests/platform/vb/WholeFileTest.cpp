#include "platform/vb/WholeFile.h"

#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/file.h>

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

// The sync is where a network file system or a quota says no, and a
// folder may refuse the rename: either keeps the old file and says why.
TEST_F(WholeFileTest, ARefusedSyncOrRenameKeepsTheOldFile) {
    struct Case {
        FailingCommit::Call call;
        int error;
        const char* message;
    };
    const QString file = path(QStringLiteral("ZQM.ini"));
    for (const Case& c :
         {Case{FailingCommit::Call::Sync, EIO, "cannot be written: Input/output error"},
          Case{FailingCommit::Call::Sync, EDQUOT, "Not enough space on disk to save "},
          Case{FailingCommit::Call::Rename, EACCES, "cannot be written: Permission denied"}}) {
        putWholeFile(file, "old");
        std::optional<FileWriteFailure> failure;
        {
            const FailingCommit failing(c.call, c.error);
            failure = WriteWholeFile(file, "new");
        }
        ASSERT_TRUE(failure) << c.message;
        EXPECT_TRUE(failure->message().contains(QString::fromUtf8(c.message))) << c.message;
        EXPECT_EQ(wholeFileBytes(file), "old");
        EXPECT_EQ(names(), QStringList(QStringLiteral("ZQM.ini")));
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// What a killed writer left beside the file goes with the next write of
// that file; a write in progress (its file locked) and files that only look
// alike stay.
TEST_F(WholeFileTest, TheNextWriteRemovesWhatAKilledWriterLeft) {
    const QString file = path(QStringLiteral("BOOKS.TXT"));
    putWholeFile(file, "old");
    const QStringList kept = {QStringLiteral(".BOOKS.TXT.backup1"),
                              QStringLiteral("BOOKS.TXT.Ab12Cd"), QStringLiteral(".BOOKS.TXT.Ab1"),
                              QStringLiteral(".OTHER.TXT.Ab12Cd")};
    for (const QString& name : kept)
        putWholeFile(path(name), "keep");
    putWholeFile(path(QStringLiteral(".BOOKS.TXT.x7Kp2Q")), "cut");
    QFile inProgress(path(QStringLiteral(".BOOKS.TXT.Zz9Zz9")));
    ASSERT_TRUE(inProgress.open(QIODevice::WriteOnly));
    ASSERT_EQ(flock(inProgress.handle(), LOCK_EX), 0);

    ASSERT_EQ(WriteWholeFile(file, "new"), std::nullopt);

    EXPECT_EQ(wholeFileBytes(file), "new");
    QStringList expected = kept;
    expected << QStringLiteral("BOOKS.TXT") << QStringLiteral(".BOOKS.TXT.Zz9Zz9");
    expected.sort();
    QStringList present = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    present.sort();
    EXPECT_EQ(present, expected);
}

// A pair that belongs together: a rename refused for the second file puts
// the first back as it was, and a new file that had no old one goes again.
TEST_F(WholeFileTest, FilesCommittedTogetherGoInPlaceAllOrNone) {
    const QString recipes = path(QStringLiteral("RECIPESA.TXT"));
    const QString ingredients = path(QStringLiteral("RECIPESB.TXT"));
    const QString extra = path(QStringLiteral("RECIPESC.TXT"));
    putWholeFile(recipes, "old recipes");
    putWholeFile(ingredients, "old ingredients");
    const auto writeAll = [&] {
        WholeFileWriter first(extra), second(recipes), third(ingredients);
        first.write("new extra");
        second.write("new recipes");
        third.write("new ingredients");
        WholeFileWriter* files[] = {&first, &second, &third};
        const bool done = CommitTogether(files);
        return std::make_pair(done, third.failure());
    };
    // The old content waits under a second name, or, on a file system that
    // has none, moved aside; either way it comes back.
    for (const bool withLinks : {true, false}) {
        std::optional<FailingCommit> noLinks;
        if (!withLinks)
            noLinks.emplace(FailingCommit::Call::Link, EPERM);
        const FailingCommit failing(FailingCommit::Call::Rename, EACCES,
                                    QStringLiteral("RECIPESB.TXT"));
        const auto [done, failure] = writeAll();
        EXPECT_FALSE(done);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message(),
                  "The file " + ingredients + " cannot be written: Permission denied");
        EXPECT_EQ(wholeFileBytes(recipes), "old recipes") << withLinks;
        EXPECT_EQ(wholeFileBytes(ingredients), "old ingredients") << withLinks;
        const QStringList present = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(present, QStringList({"RECIPESA.TXT", "RECIPESB.TXT"})) << withLinks;
    }

    EXPECT_TRUE(writeAll().first);
    EXPECT_EQ(wholeFileBytes(recipes), "new recipes");
    EXPECT_EQ(wholeFileBytes(ingredients), "new ingredients");
    EXPECT_EQ(wholeFileBytes(extra), "new extra");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Refuses every rename onto `always`, and onto `later` each time after the
// first: the new first file goes in, its restore is refused.
class RefusedRestore final : public FileCommitCalls {
public:
    RefusedRestore(QString always, QString later)
        : always_(std::move(always)), later_(std::move(later)) {}
    int rename(const char* from, const char* to) override {
        const QString name = QFileInfo(QFile::decodeName(to)).fileName();
        if (name == always_ || (name == later_ && laterSeen_++ > 0)) {
            errno = EACCES;
            return -1;
        }
        return next_.rename(from, to);
    }

private:
    QString always_, later_;
    int laterSeen_ = 0;
    FileCommitCalls& next_ = FileCommitSeam::get();
    const FileCommitSeam::Override override_{*this};
};

// A pair whose first file cannot be put back: its old content stays in the
// kept copy, which no later write takes for a leftover, and the message says
// what each file of the pair now holds.
TEST_F(WholeFileTest, APairHalfRestoredKeepsTheOldFirstFileAndSaysWhatEachHolds) {
    const QString recipes = path(QStringLiteral("RECIPESA.TXT"));
    const QString ingredients = path(QStringLiteral("RECIPESB.TXT"));
    for (const bool withLinks : {true, false}) {
        SCOPED_TRACE(withLinks ? "second names" : "moved aside");
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(path(name));
        putWholeFile(recipes, "old recipes");
        putWholeFile(ingredients, "old ingredients");
        std::optional<FailingCommit> noLinks;
        if (!withLinks)
            noLinks.emplace(FailingCommit::Call::Link, EPERM);
        std::optional<FileWriteFailure> failure;
        {
            const RefusedRestore refused(QStringLiteral("RECIPESB.TXT"),
                                         QStringLiteral("RECIPESA.TXT"));
            WholeFileWriter first(recipes), second(ingredients);
            first.write("new recipes");
            second.write("new ingredients");
            WholeFileWriter* files[] = {&first, &second};
            EXPECT_FALSE(CommitTogether(files));
            failure = second.failure();
        }
        const QStringList kept =
            QDir(folder_.path())
                .entryList({QStringLiteral(".RECIPESA.TXT.kept.*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(kept.size(), 1);
        const QString keptPath = path(kept[0]);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message(),
                  "The file " + ingredients + " cannot be written: Permission denied\n" +
                      "The files could not all be put back as they were:\n" + recipes +
                      " holds the new content; its old content is kept in " + keptPath + "\n" +
                      ingredients + " holds its old content");
        EXPECT_EQ(wholeFileBytes(recipes), "new recipes");
        EXPECT_EQ(wholeFileBytes(keptPath), "old recipes");
        EXPECT_EQ(wholeFileBytes(ingredients), "old ingredients");
        EXPECT_FALSE(WriteWholeFile(recipes, "later"));
        EXPECT_EQ(wholeFileBytes(keptPath), "old recipes");
    }
}

} // namespace
