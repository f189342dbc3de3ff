#include "platform/services/PrivateTemp.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// No process has an id this large.
const QString kEnded = QStringLiteral("999999999");

// Only the files named by the prefix and an ended run's id go; a running
// process's files, other names and other letter cases stay.
TEST(RemoveFilesOfEndedRunsTest, RemovesOnlyTheFilesOfRunsThatEnded) {
    const QString running = QString::number(::getpid());
    const struct {
        const char* prefix;
        QString name;
        bool removed;
    } cases[] = {
        {".BOOKS.MDB.", ".BOOKS.MDB." + kEnded + "-a1B2c3", true},
        {".BOOKS.MDB.", ".BOOKS.MDB." + running + "-a1B2c3", false},
        {".BOOKS.MDB.", ".books.mdb." + kEnded + "-a1B2c3", false},
        {".BOOKS.MDB.", ".GOLF.MDB." + kEnded + "-a1B2c3", false},
        {".BOOKS.MDB.", "BOOKS.MDB", false},
        {"", "rep" + kEnded + "-x.tmp", true},
        {"", kEnded + "-x.tmp", true},
        {"", "repo" + kEnded + "-x.tmp", false},
        {"", "rep" + running + "-x.tmp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(c.name);
        putWholeFile(path, {});
        putWholeFile(QDir(folder.path()).filePath("BOOKS.MDB"), {});
        removeFilesOfEndedRuns(folder.path(), QLatin1String(c.prefix));
        EXPECT_EQ(QFile::exists(path), !c.removed);
        EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("BOOKS.MDB")));
    }
}

} // namespace
