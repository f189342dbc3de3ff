/*
 * Counts unread mail in throwaway Maildirs and checks which folder is taken by default. A table
 * row lists the files to create, maildir() builds them in a new temporary folder, and the count is
 * compared with the row. An empty optional means there is no Maildir at all, which differs from a
 * Maildir with 0 unread.
 */
#include "platform/services/MailStatus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A Maildir holding the given files ("new/1", "cur/2:2,S"); folders listed
// with a trailing slash are made empty.
QString maildir(const QTemporaryDir& dir, std::initializer_list<const char*> entries) {
    for (const char* entry : entries) {
        const QString path = dir.filePath(QString::fromLatin1(entry));
        if (path.endsWith(u'/')) {
            QDir().mkpath(path);
            continue;
        }
        // QFile creates no folders, so the parent has to exist before the file is opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    return dir.path();
}

TEST(MailStatus, CountsNewMessagesAndThoseNotSeenAndNothingWithoutAMaildir) {
    struct Case {
        std::initializer_list<const char*> entries;
        std::optional<int> unread;
    };
    // In the second row messages 1 and 3 carry S; 2 has no flags, 4 has only F and R, and 5 has no
    // flag part, so 3 are unread.
    const Case cases[] = {
        {{"new/1", "new/2"}, 2},
        {{"cur/1:2,S", "cur/2:2,", "cur/3:2,RS", "cur/4:2,FR", "cur/5"}, 3},
        {{"new/", "cur/", "tmp/1", "tmp/2"}, 0}, // deliveries in progress
        {{"new/.hidden", "cur/"}, 0},
        {{"cur/1:2,S"}, 0},          // new/ may be missing
        {{"other/1"}, std::nullopt}, // no Maildir: the mail program is not running
        {{}, std::nullopt},
    };
    int row = 0;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(CountUnreadMaildir(maildir(dir, c.entries)), c.unread) << "case " << row++;
    }
}

TEST(MailStatus, TheMaildirIsTheEnvironmentsElseTheHomeFolders) {
    // A null value means the variable was unset, and then it stays unset at the end.
    const QByteArray saved = qgetenv("MAILDIR");
    qputenv("MAILDIR", "/srv/mail/me");
    EXPECT_EQ(DefaultMaildir(), "/srv/mail/me");
    qunsetenv("MAILDIR");
    EXPECT_EQ(DefaultMaildir(), QDir::homePath() + "/Maildir");
    if (!saved.isNull())
        qputenv("MAILDIR", saved);
}

} // namespace
