/*
 * Runs LocateMovedPictures and CreateRecordsFromPictures on files and databases laid out under the
 * fixture's folder, then compares the returned count, the stored rows and the messages shown. One
 * fixture gives contacts stale picture paths and two folders to search in place of disks; the
 * other empties the books catalogue and fills its picture folder. Answers to questions are queued
 * in dialogs before a tool starts, because the call does not return until the tool is done.
 */
#include "shared/admin/PictureTools.h"

#include "shared/library/FileSearch.h"
#include "shared/library/ProgressWindow.h"
#include "tests/shared/admin/AdminFixture.h"
#include "tests/shared/pictures/PictureDoubles.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Contacts whose pictures moved to two folders standing for disks.
class MovedPictures : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        makeFile("disk1/cat.jpg");
        makeFile("disk2/photos/anna.jpg");
        makeFile("disk2/photos/here.jpg");
        makeFile("disk1/open/planted.jpg");
        // 0x7777 sets read, write and execute for owner, user, group and others, so anyone may put
        // files in this folder. The first test expects planted.jpg not to be taken from it.
        QFile::setPermissions(folder.file("disk1/open"), QFileDevice::Permissions(0x7777));
        dao::Database db = open(SuiteFile::Contacts);
        db.Execute("DELETE FROM [Contacts]");
        db.Execute("DELETE FROM [ContactData]");
        // One contact for each outcome: Adams's file lies on disk2, Brown's is nowhere, Clark's is
        // just in the open folder, and Dunn's path is already right.
        const struct {
            const char* lastName;
            QString picture;
        } contacts[] = {
            {"Adams", "C:\\Old\\anna.jpg"},
            {"Brown", "C:\\Old\\nobody.jpg"},
            {"Clark", "C:\\Old\\planted.jpg"},
            {"Dunn", folder.file("disk2/photos/here.jpg")},
        };
        for (const auto& c : contacts)
            db.Execute("INSERT INTO [Contacts] ([LastName],[FILENAME]) VALUES (?,?)",
                       {c.lastName, c.picture});
        // The album row borrows Adams's ID. Its three slots hold a findable name, an empty string
        // and a path ending in a backslash, which has no file name to look for.
        db.Execute(
            "INSERT INTO [ContactData] ([ID],[PICFILE1],[PICFILE2],[PICFILE3]) SELECT "
            "[ID],'D:\\x\\cat.jpg','','E:\\gone\\' FROM [Contacts] WHERE [LastName]='Adams'");
    }

    // Sorting by last name makes index 0 Adams, whatever order the rows were stored in.
    QStringList pictures() const {
        return column(SuiteFile::Contacts, "SELECT [FILENAME] FROM [Contacts] ORDER BY [LastName]");
    }
    QString albumSlot() const {
        return column(SuiteFile::Contacts, "SELECT [PICFILE1] FROM [ContactData]").value(0);
    }

    // Member initialisers run before SetUp, so the two paths are fixed here before makeFile puts
    // anything under them.
    FakeVolumes volumes{{folder.file("disk1"), folder.file("disk2")}};
};

TEST_F(MovedPictures, FoundPathsAreStoredAndPlantedOrMissingOnesAreNot) {
    // The two are anna.jpg for the contact and cat.jpg for the album slot; Dunn's path, already
    // valid, is not counted.
    EXPECT_EQ(LocateMovedPictures(), 2);
    EXPECT_EQ(pictures(),
              QStringList({folder.file("disk2/photos/anna.jpg"), "C:\\Old\\nobody.jpg",
                           "C:\\Old\\planted.jpg", folder.file("disk2/photos/here.jpg")}));
    EXPECT_EQ(albumSlot(), folder.file("disk1/cat.jpg"));
    EXPECT_FALSE(StopRequested);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A name may hold the characters patterns give a meaning: it is found as
// it is spelt, and a file they would match is not taken for it.
TEST_F(MovedPictures, NamesWithPatternCharactersAreFoundAsSpelt) {
    makeFile("disk1/Beach [1] xy.jpg"); // what "*" and "?" would match
    const char* const names[] = {"Beach [1] *?.jpg", "Cake \U0001F382.jpg"};
    for (const char* name : names)
        makeFile(QStringLiteral("disk2/moved/") + QString::fromUtf8(name));
    // Both tables are emptied so that the count of 2 can come from just the two contacts added
    // below.
    execute(SuiteFile::Contacts, "DELETE FROM [Contacts]");
    execute(SuiteFile::Contacts, "DELETE FROM [ContactData]");
    for (const char* name : names)
        execute(SuiteFile::Contacts, "INSERT INTO [Contacts] ([LastName],[FILENAME]) VALUES (?,?)",
                {dao::Value(QString::fromUtf8(name)),
                 dao::Value(QStringLiteral("C:\\x\\") + QString::fromUtf8(name))});
    EXPECT_EQ(LocateMovedPictures(), 2);
    EXPECT_EQ(pictures(),
              QStringList({folder.file("disk2/moved/Beach [1] *?.jpg"),
                           folder.file(QString::fromUtf8("disk2/moved/Cake \U0001F382.jpg"))}));
}

TEST_F(MovedPictures, EscWritesWhatWasFoundBeforeIt) {
    // Esc once the walk reaches the second contact, whose picture is nowhere.
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        // Four contacts make the second one 50 percent of the walk, so Adams has been dealt with
        // by then.
        if (ProgressForm().panInfo->FloodPercent() >= 50) {
            // The key is queued, not handled inside the timer; the event queue takes ownership of
            // the new event.
            QCoreApplication::postEvent(
                qApp, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            // Stopping the timer keeps it to one Esc, and so to one question.
            escape.stop();
        }
    });
    escape.start(0);
    dialogs.answer(vbYes);
    LocateMovedPictures();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to stop processing?");
    EXPECT_EQ(pictures().value(0), folder.file("disk2/photos/anna.jpg"));
    EXPECT_EQ(albumSlot(), folder.file("disk1/cat.jpg"));
    EXPECT_FALSE(StopRequested);
}

// The books catalogue and its picture folder.
class PictureRecords : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        execute(SuiteFile::Books, "DELETE FROM [BOOKS]");
        // The names try an apostrophe, a second dot, no extension and an extension that is not a
        // picture's.
        for (const char* name : {"O'Neill.jpg", "Vol. 2.jpg", "NoDot", "notes.txt"})
            makeFile(QStringLiteral("BookPictures/") + name);
        // Neither the file in a subfolder nor the hidden one below may become a record.
        makeFile("BookPictures/sub/inside.jpg");
        makeFile("BookPictures/.hidden.jpg");
    }
    QString books() const {
        return column(SuiteFile::Books,
                      "SELECT [TITLE] & '|' & [FILENAME] FROM [BOOKS] ORDER BY [TITLE]")
            .join('\n');
    }
};

TEST_F(PictureRecords, EachUnallocatedFileBecomesOneRecord) {
    const QString pictures = folder.file("BookPictures/");
    // A pipe is no picture: a record of it would wait on it when shown.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pictures + "pipe.jpg").constData(), 0600), 0);
    EXPECT_EQ(CreateRecordsFromPictures("Books"), 4);
    // A title is the file name up to its first dot, so "Vol. 2.jpg" gives "Vol", and its
    // apostrophe becomes a back-quote. The stored path keeps the real spelling.
    const QString expected =
        QStringList({"NoDot|" + pictures + "NoDot", "notes|" + pictures + "notes.txt",
                     "O`Neill|" + pictures + "O'Neill.jpg", "Vol|" + pictures + "Vol. 2.jpg"})
            .join('\n');
    EXPECT_EQ(books(), expected);
    EXPECT_EQ(CreateRecordsFromPictures("Books"), 0); // a second run adds nothing
    EXPECT_EQ(books(), expected);
    // An unknown catalogue name gives 0 with no message, unlike the missing folder in the next
    // test.
    EXPECT_EQ(CreateRecordsFromPictures("Poems"), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureRecords, AnErrorIsShownAndEndsTheRunKeepingTheRecordsBefore) {
    EXPECT_EQ(CreateRecordsFromPictures("Music"), 0); // no MusicPictures folder
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Path not found Music ");
    EXPECT_EQ(dialogs.messages[0].flags, vbOKOnly);

    // A title too long for its field stops the run at that file; the record
    // made before it stays.
    execute(SuiteFile::Movies, "DELETE FROM [MOVIES]");
    makeFile("MoviePictures/a.jpg");
    makeFile("MoviePictures/" + QString(120, 'b') + ".jpg");
    makeFile("MoviePictures/c.jpg");
    // The count is a.jpg alone: the 120-letter title ends the run, and c.jpg gets no record
    // although its title would fit.
    EXPECT_EQ(CreateRecordsFromPictures("Movies"), 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // Just the end is compared, which names the catalogue and the file; the error text before it
    // is left open.
    EXPECT_TRUE(dialogs.messages[1].prompt.endsWith(
        " Movies " + folder.file("MoviePictures/" + QString(120, 'b') + ".jpg")));
    EXPECT_EQ(column(SuiteFile::Movies, "SELECT [TITLE] FROM [MOVIES]"), QStringList{"a"});
}

} // namespace
