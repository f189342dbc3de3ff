/*
 * Checks the launcher files behind the shortcut boxes: what is written into them, where they go,
 * and when a box counts as ticked. The fixture sets up a program folder with executable files and
 * icons, temporary desktop and autostart folders, and scripted dialogs. SetSuiteShortcut creates
 * or removes a launcher and returns whether the box ends up ticked, and bIsLink looks for the
 * launcher by its standard name. CreateLink reports a refusal as text, which SetSuiteShortcut
 * turns into a message.
 */
#include "shared/library/Shortcuts.h"

#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ShortcutFolderDouble.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class ShortcutsTest : public ::testing::Test {
protected:
    ShortcutsTest() {
        // Each program with the icon the build ships beside it.
        for (const char* program :
             {"VelmoReminderPro", "VelmoStickyNote2006", "VelmoWallpaperChanger"}) {
            // An empty file is enough: it has to exist with the execute right, and the tests do
            // not start it.
            touch(folder.file(program), QFile::ExeOwner);
            const QString icon = QString::fromLatin1(program) + ".png";
            QFile::copy(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/assets/files/" + icon,
                        folder.file(icon));
        }
    }
    // Creates an empty file, or empties an existing one, and adds the extra rights to those it
    // already has.
    static void touch(const QString& path, QFile::Permissions extra = {}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | extra);
    }
    // A missing file gives a marker text, so a failed comparison shows whether the launcher was
    // absent or merely empty.
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "<missing>";
    }

    TempProgramFolder folder;
    TemporaryShortcutFolders shortcuts;
    ScriptedDialogs dialogs;
};

TEST_F(ShortcutsTest, EachBoxWritesItsLauncherFile) {
    const QString p = folder.path();
    const std::tuple<SuiteShortcut, const char*, QString> cases[] = {
        {HubDesktopShortcut, "Desktop", "Velmo Reminder Pro"},
        {HubStartUpShortcut, "autostart", "Velmo Reminder Pro"},
        {StickyDesktopShortcut, "Desktop", "Velmo Sticky Note 2006"},
        {StickyStartUpShortcut, "autostart", "Velmo Sticky Note 2006"},
        {WallpaperDesktopShortcut, "Desktop", "VelmoWallpaperChanger"},
    };
    for (const auto& [shortcut, folderName, name] : cases) {
        EXPECT_TRUE(SetSuiteShortcut(shortcut, true)) << name.toStdString();
        const QString file = shortcuts.file(folderName, name + ".desktop");
        const QString program = p + "/" + shortcut.program;
        // The whole text is compared, so the order of the lines counts too. The program is quoted
        // in Exec but stands bare in Path and Icon, and the comment repeats the name.
        const QString expected = "[Desktop Entry]\nType=Application\nName=" + name +
                                 "\nComment=" + name + "\nExec=\"" + program + "\"\nPath=" + p +
                                 "\nIcon=" + program + ".png\nTerminal=false\n";
        EXPECT_EQ(read(file).toStdString(), expected.toStdString());
        EXPECT_FALSE(QImage(program + ".png").isNull()) << "the launcher shows a picture";
        // The launcher itself must carry the execute right, not just the program it starts.
        EXPECT_TRUE(QFile::permissions(file) & QFile::ExeOwner);
        EXPECT_TRUE(bIsLink(shortcut.destination, name));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShortcutsTest, ExecQuotesAPathThatHoldsBlanksQuotesAndDollars) {
    const DesktopEntry entry{"N", "N", "/opt/my \"odd\" $dir/run%1", "/opt", {}};
    // Quotes and dollars get a backslash for Exec quoting, and that backslash is doubled because
    // the file format escapes backslashes as well. The percent sign is doubled since a single one
    // starts a field code. In the file the first quote therefore has two backslashes before it.
    EXPECT_TRUE(
        desktopEntryText(entry).contains("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$dir/run%%1\"\n"));
}

TEST_F(ShortcutsTest, ARenamedShortcutIsNotTheBoxsAndAnyTargetUnderTheNameIs) {
    ASSERT_TRUE(SetSuiteShortcut(HubDesktopShortcut, true));
    const QString standard = shortcuts.file("Desktop", "Velmo Reminder Pro.desktop");
    // After the rename no file has the standard name, so the box reads as unticked; ticking it
    // again writes a second launcher and leaves the renamed one alone.
    ASSERT_TRUE(QFile::rename(standard, shortcuts.file("Desktop", "My reminders.desktop")));
    EXPECT_FALSE(bIsLink(LinkDesktop, "Velmo Reminder Pro"));
    EXPECT_TRUE(SetSuiteShortcut(HubDesktopShortcut, true));
    EXPECT_TRUE(QFile::exists(shortcuts.file("Desktop", "My reminders.desktop")));

    // A file of the standard name that starts something else still counts,
    // and unticking removes it.
    QFile other(standard);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("[Desktop Entry]\nExec=/usr/bin/other\n");
    other.close();
    EXPECT_TRUE(bIsLink(LinkDesktop, "Velmo Reminder Pro"));
    // False is the new state of the box, not a sign of failure, as the missing file and the empty
    // list of messages show.
    EXPECT_FALSE(SetSuiteShortcut(HubDesktopShortcut, false));
    EXPECT_FALSE(QFile::exists(standard));
    // Unticking a box whose file is already gone does nothing.
    EXPECT_FALSE(SetSuiteShortcut(HubDesktopShortcut, false));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShortcutsTest, AShortcutTheDiskRefusesKeepsTheEarlierOneAndSaysWhy) {
    const QString path = shortcuts.file("Desktop", "Notes.desktop");
    // The folder has to be made first, because this test writes the earlier launcher itself
    // instead of ticking a box.
    QDir().mkpath(shortcuts.desktop());
    putWholeFile(path, "[Desktop Entry]\nExec=/earlier\n");
    QString error;
    {
        // The earlier file is 30 bytes and was written before the limit. The new launcher passes
        // 40 bytes within its third line, so the write stops part way.
        const FileSizeLimit limit(40);
        EXPECT_FALSE(CreateLink(LinkDesktop, "Notes", folder.file("VelmoStickyNote2006"),
                                folder.file("VelmoReminderPro.png"), folder.path(), {}, error));
    }
    // CreateLink hands the reason back in this string, the file first and then the system's text.
    EXPECT_EQ(error, path + ": File too large");
    EXPECT_EQ(wholeFileBytes(path), "[Desktop Entry]\nExec=/earlier\n");
}

TEST_F(ShortcutsTest, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    // With a plain file under that name the folder can neither be created nor written into,
    // whatever rights the user has.
    QFile blocker(shortcuts.desktop()); // a plain file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SetSuiteShortcut(StickyDesktopShortcut, true));
    // Asserted rather than expected, because the lines below read the first message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The shortcut could not be created.\n"));
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(shortcuts.desktop()));
    EXPECT_EQ(dialogs.messages[0].title, "Shortcut");
}

} // namespace
