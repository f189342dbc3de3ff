/*
 * Raises errors through LogError and ReportEscapedError, then checks the two results a user meets:
 * the file ZQMERROR.TXT in the program folder and the message box. TempProgramFolder supplies the
 * folder that receives the log, and ScriptedDialogs records the messages, so both must exist
 * before an error is raised. The log is read back either decoded, through readLog, or as raw bytes
 * where the encoding itself matters.
 */
#include "shared/library/ErrorLog.h"
#include "shared/library/ProgramApplication.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

// Decodes line by line, because one log can mix UTF-8 and Windows-1252 lines. A failed open is
// reported with EXPECT, since gtest's ASSERT macros need a function that returns void.
QString readLog(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return fromUtf8OrCp1252Lines(file.readAll());
}

TEST(ErrorLog, WritesTheSevenLinesAndPointsTheUserToThem) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // The log's first line is the current time, so the clock is held still to make the whole text
    // comparable.
    FixedClock clock(QDateTime(QDate(2006, 3, 7), QTime(21, 5, 0)));

    LogError(VbError(3021, QStringLiteral("No current record."), QStringLiteral("DAO.Recordset")),
             QStringLiteral("GetOutlookCalendar"));

    const QString path = folder.file("ZQMERROR.TXT");
    const QString expected = vb::Format(VbDate::fromDateTime(clock.now())) +
                             "\r\n"
                             "Error in GetOutlookCalendar: 3021\r\n"
                             "No current record.\r\n"
                             "\r\n"
                             "Source: DAO.Recordset\r\n"
                             "Number: 3021\r\n"
                             "Description: No current record.\r\n";
    EXPECT_EQ(readLog(path), expected);
    // ASSERT ends the test here when no message was shown; indexing messages[0] would otherwise
    // read past the end.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Error in GetOutlookCalendar: 3021\nNo current record.\n\n"
              "For more details, refer to the file: " +
                  path);
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
}

// A line the code page holds stays in it; a line beyond it reads back whole.
TEST(ErrorLog, EveryCharacterOfTheErrorReachesTheLog) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString description = QString::fromUtf8("Γιαγιά 祖母の味 🍰.jpg was not found");
    LogError(VbError(53, description, QString::fromUtf8("Café")), QString::fromUtf8("Ελένη"));
    const QString log = readLog(folder.file("ZQMERROR.TXT"));
    EXPECT_TRUE(log.contains(QString::fromUtf8("Error in Ελένη: 53\r\n") + description + "\r\n"));
    QFile file(folder.file("ZQMERROR.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The encoding is chosen per line: é fits the code page, so this line holds the single byte E9
    // although the Greek and Japanese lines around it could not be stored that way.
    EXPECT_TRUE(file.readAll().contains("\r\nSource: Caf\xE9\r\n"));
}

TEST(ErrorLog, KeepsOnlyTheLastError) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // The first description is longer than the second, so a log overwritten in place without being
    // cut would leave a tail behind and fail the count of lines.
    LogError(VbError(5, QStringLiteral("A rather long first description"), QStringLiteral("One")),
             QStringLiteral("First"));
    LogError(VbError(53, QStringLiteral("File not found"), QStringLiteral("Two")),
             QStringLiteral("Second"));

    const QStringList lines = readLog(folder.file("ZQMERROR.TXT")).split("\r\n");
    // The eighth element is the empty text after the last line end.
    ASSERT_EQ(lines.size(), 8); // seven lines, each ended
    EXPECT_EQ(lines[1], "Error in Second: 53");
    EXPECT_EQ(lines[6], "Description: File not found");
    EXPECT_FALSE(lines.join("").contains("First"));
}

TEST(ErrorLog, UnwritableLogStillShowsTheMessage) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // A folder in the log's place cannot be replaced by the file.
    ASSERT_TRUE(QDir(folder.path()).mkpath("ZQMERROR.TXT/inside"));
    LogError(VbError(5, QStringLiteral("Invalid procedure call"), QString()),
             QStringLiteral("Import"));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A disk that fills up: the earlier log stays whole, and the message says
// why the log was not written instead of sending the user to it.
TEST(ErrorLog, ALogTheDiskRefusesKeepsTheEarlierOneAndTheMessageSaysWhy) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString path = folder.file("ZQMERROR.TXT");
    putWholeFile(path, "earlier");
    {
        // Twenty bytes leave room for the 7 bytes of the earlier log but not for the new one. The
        // block ends the limit's life before the checks run.
        const FileSizeLimit limit(20);
        LogError(VbError(5, QStringLiteral("Invalid procedure call"), QString()),
                 QStringLiteral("Import"));
    }
    EXPECT_EQ(wholeFileBytes(path), "earlier");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Error in Import: 5\nInvalid procedure call\n\nThe file " + path +
                  " cannot be written: File too large");
}

// An error that escapes a control names it as the user sees it when it has
// no name of its own: its caption or its tool tip, never its kind.
TEST(ErrorLog, AnEscapedErrorNamesTheControlAsTheUserSeesIt) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    QWidget window;
    window.setObjectName("frmContacts");
    QPushButton caption("&Save", &window);
    QPushButton tip(&window);
    tip.setToolTip(" Print the list ");
    QPushButton named("x", &window);
    named.setObjectName("cmdPrint");
    // The window's object name is the prefix. "&Save" loses its shortcut mark, the tool tip loses
    // its outer blanks, an object name wins over the caption "x", and the window itself gives its
    // name with no dot.
    const std::pair<const QObject*, const char*> cases[] = {{&caption, "frmContacts.Save"},
                                                            {&tip, "frmContacts.Print the list"},
                                                            {&named, "frmContacts.cmdPrint"},
                                                            {&window, "frmContacts"}};
    for (const auto& [control, place] : cases) {
        // The recorder is shared by the cases, so it is emptied to let the count of one hold each
        // time.
        dialogs.messages.clear();
        ReportEscapedError(std::runtime_error("failed"), control);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The ": " closes the compared text, so a bare "frmContacts" cannot pass for
        // "frmContacts.Save".
        EXPECT_TRUE(
            dialogs.messages[0].prompt.startsWith(QStringLiteral("Error in ") + place + ": "))
            << dialogs.messages[0].prompt.toStdString();
    }
}

} // namespace
