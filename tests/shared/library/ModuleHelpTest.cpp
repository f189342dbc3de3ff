// The texts the windows take from the shared library: module descriptions,
// the help file of a module, month numbers from month names, and whether a
// word processor or the Outlook stand-in can be used.

#include "shared/library/ModuleHelp.h"
#include "shared/library/DateTexts.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/support/Doubles.h"
#include "tests/support/FakeOutlook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The texts are compared whole, with their leading blanks and CR LF breaks. Numbers without a
// paragraph, such as 23 and -1, give an empty text and no error.
TEST(ModuleDescription, GivesTheParagraphOfAModuleOrNothing) {
    struct Case {
        int module;
        const char* text;
    } cases[] = {
        {0, " Record all of your engagements, meetings, or appointments in this section.\r\n"
            " You can be reminded by a message and/or a beep. See the setup area"},
        {1, " Record or Schedule your Bills in this this section"},
        {6, " You can profile with pictures, your favourite people. Ideal for your childrens\r\n"
            " achievements, family members, your friends, your sports team,\r\n"
            " your class members or famous people from movie stars to politicians. "},
        {17, " Keep expenses, pictures and log books of your \r\n"
             " private and/or business Motor Vehicles"},
        {223, " Record all of your income and issue a basic invoices in this section."},
        {23, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleDescription(c.module).toStdString(), c.text) << c.module;
}

// The category alone decides for "P" or "W", while "All", "EX" and "IN" also need the kind. Kind
// "X" goes before the category: "P" gives the contacts file, but "P" with "X" the accounts setup.
TEST(ModuleHelp, TheFileFollowsTheCategoryAndTheRecordKind) {
    struct Case {
        const char* category;
        const char* kind;
        const char* file;
    } cases[] = {
        {"All", "A", "INFOAPPOINTS.RTF"},
        {"All", "B", "INFOBILLS.RTF"},
        {"All", "E", "INFOEVENTS.RTF"},
        {"All", "P", ""},
        {"EX", "E", "INFOBILLENTER.RTF"},
        {"EX", "P", "INFOBILLPAY.RTF"},
        {"EX", "A", ""},
        {"IN", "E", "INFOINCOME.RTF"},
        {"IN", "P", ""},
        {"P", "", "INFOCONTACTS.RTF"},
        {"MV", "A", "INFOVEHICLE.RTF"},
        {"W", "", "INFOPASSWORDS.RTF"},
        {"P", "X", "INFOACCOUNTSSETUP.RTF"},
        {"All", "X", "INFOACCOUNTSSETUP.RTF"},
        {"EX", "1", "INFOINVOICE.RTF"},
        {"G", "", ""},
        {"Unknown", "A", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleHelpFileName(c.category, c.kind).toStdString(), c.file)
            << c.category << "/" << c.kind;
}

// Every help file the table names is one of the program's assets.
TEST(ModuleHelp, EveryNamedFileShipsWithTheProgram) {
    // VELMO_SOURCE_DIR must name the source tree when the test runs; unset, the path becomes
    // /assets/files.
    const QDir assets(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/assets/files");
    const char* const categories[] = {"A", "B", "E", "F", "I", "J", "K", "L", "M", "N",
                                      "O", "P", "Q", "R", "U", "V", "W", "Y", "Z", "MV"};
    QStringList names;
    for (const char* category : categories)
        names << ModuleHelpFileName(category, "");
    // These names depend on the record kind, so the loop with an empty kind cannot reach them. An
    // empty name would fail below too, as QDir finds no file without a name.
    names << ModuleHelpFileName("EX", "E") << ModuleHelpFileName("EX", "P")
          << ModuleHelpFileName("IN", "E") << ModuleHelpFileName("", "X")
          << ModuleHelpFileName("", "1");
    for (const QString& name : names)
        EXPECT_TRUE(assets.exists(name)) << name.toStdString();
}

TEST(ModuleHelp, ShowsTheFileInTheInformationWindowOrNothing) {
    TempProgramFolder folder;
    QFile file(folder.file("INFOBILLS.RTF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi Bills help\\par}");
    file.close();
    CurrentCategory = "All";
    QString shown;
    // Runs while the help window is open: it copies the text and closes the window, which lets
    // ShowModuleHelp return. The text is trimmed because the closing \par can leave an empty
    // paragraph.
    const auto readAndClose = [&] {
        if (auto* viewer = qobject_cast<frmModuleInformation*>(QApplication::activeModalWidget())) {
            shown = viewer->txtInfo->toPlainText().trimmed();
            viewer->close();
        }
    };
    RecordKind = "B";
    // Queued before the call, because ShowModuleHelp does not return while its modal window is
    // open; the timer fires inside that window's own event loop.
    QTimer::singleShot(0, readAndClose);
    ShowModuleHelp();
    EXPECT_EQ(shown, "Bills help");

    shown.clear();
    RecordKind = "A"; // INFOAPPOINTS.RTF is not in the folder: nothing opens
    ShowModuleHelp();
    QApplication::processEvents();
    EXPECT_EQ(shown, "");
    // Both are globals, so they are emptied for the tests that follow.
    CurrentCategory.clear();
    RecordKind.clear();
}

TEST(MonthNumber, ReadsFullNamesInEnglishOrTheUsersLanguage) {
    // July is the answer for a name that is not recognised, so 7 in the table means the current
    // month. "Mar" gives 7 and not 3, because only full names count.
    const FixedClock clock(QDateTime(QDate(2005, 7, 9), QTime(10, 0)));
    // With German as the default, "März" and "oktober" test the user's language while "march"
    // shows that English still works.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* name;
        short month;
    } cases[] = {
        {"march", 3}, {"MARCH", 3}, {"December", 12}, {"Mar", 7},
        {"", 7},      {"März", 3},  {"oktober", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthNumber(QString::fromUtf8(c.name)), c.month) << c.name;
    // The default locale holds for the whole process, so it is put back for later tests.
    QLocale::setDefault(QLocale::system());
}

// A program file that does nothing, made executable.
void writeProgram(const QString& path, const QByteArray& text = "#!/bin/sh\n") {
    QFile program(path);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(text);
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DetectOfficeApps, TheWordProcessorIsTheRtfApplicationElseAKnownOne) {
    TempProgramFolder folder;
    // The search reads the process environment, so the three variables are kept here and restored
    // at the end.
    const QByteArray path = qgetenv("PATH");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    QTemporaryDir bin;
    QTemporaryDir data;
    // With the search path reduced to one empty folder and no desktop entries in reach, programs
    // installed on the machine cannot affect the result.
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data.filePath("none").toLocal8Bit());
    ScriptedDialogs dialogs;
    EXPECT_FALSE(DetectOfficeApps(WordProcessorApp));
    EXPECT_TRUE(FindWordProcessor().isEmpty());
    // The two calls above share one recorder and together show one message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains("was not found"));

    // A program called "write" must not be taken for a word processor, though it is on the path.
    writeProgram(bin.filePath("write")); // the terminal's messaging command
    EXPECT_TRUE(WordProcessorPath().isEmpty());
    writeProgram(bin.filePath("abiword"));
    EXPECT_EQ(WordProcessorPath(), bin.filePath("abiword"));

    // The desktop's association wins over the known names.
    writeProgram(bin.filePath("xdg-mime"), "#!/bin/sh\n"
                                           "[ \"$3\" = application/rtf ] && echo fancy.desktop\n");
    writeProgram(bin.filePath("fancywriter"));
    ASSERT_TRUE(QDir(data.path()).mkpath("applications"));
    QFile entry(data.filePath("applications/fancy.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The Exec line is a command, not a path: "--new" and "%U" must be dropped and "fancywriter"
    // looked up on the path. The script standing for xdg-mime names this entry only when its third
    // argument is application/rtf, using shell built-ins that work with the reduced path.
    entry.write("[Desktop Entry]\nType=Application\nName=Fancy\nExec=fancywriter --new %U\n");
    entry.close();
    EXPECT_EQ(WordProcessorPath(), bin.filePath("fancywriter"));
    EXPECT_TRUE(DetectOfficeApps(WordProcessorApp));
    EXPECT_FALSE(DetectOfficeApps(2));

    // An association naming a program that is gone falls back to the known ones.
    ASSERT_TRUE(QFile::remove(bin.filePath("fancywriter")));
    // The association still names fancy.desktop, but its program is gone, so abiword is chosen
    // again.
    EXPECT_EQ(WordProcessorPath(), bin.filePath("abiword"));
    qputenv("PATH", path);
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
}

TEST(StartMailProgram, SaysSoWhenNoMailProgramCanBeStarted) {
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;
    StartMailProgram();
    EXPECT_TRUE(dialogs.messages.empty());
    launcher.openSucceeds = false;
    StartMailProgram();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("No e-mail program could be started"));
    // The failed attempt is recorded as well, so two equal addresses are expected.
    EXPECT_EQ(launcher.opened, (std::vector<QUrl>(2, QUrl("mailto:"))));
}

// The scheme chooses the message: a web page names the browser and repeats the address, while a
// mailto address speaks of the e-mail program. Only the start of the prompt is compared.
TEST(OpenWebAddress, SaysWhatCouldNotBeOpened) {
    const struct {
        const char* address;
        const char* message; // nullptr: opened, nothing said
        bool opens;
    } cases[] = {
        {"https://www.velmo.example/films/", nullptr, true},
        {"https://www.velmo.example/films/",
         "No web browser could be started to open the page:\r\nhttps://www.velmo.example/films/",
         false},
        {"mailto:ann@example.com", "No e-mail program could be started", false},
    };
    for (const auto& c : cases) {
        // A new launcher and recorder for each case keep the counts below at one.
        RecordingLauncher launcher;
        ScriptedDialogs dialogs;
        launcher.openSucceeds = c.opens;
        EXPECT_EQ(OpenWebAddress(QUrl(c.address)), c.opens) << c.address;
        ASSERT_EQ(launcher.opened, std::vector<QUrl>{QUrl(c.address)});
        if (!c.message) {
            EXPECT_TRUE(dialogs.messages.empty());
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.address;
        EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(c.message))
            << dialogs.messages[0].prompt.toStdString();
    }
}

TEST(OpenMailTo, SaysSoWhenNoMailProgramTookTheMail) {
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;
    // This route starts a program instead of opening an address, so it is the start that is made
    // to fail. One attempt and one message are expected, with no silent second try.
    launcher.startSucceeds = false;
    QLineEdit address(QStringLiteral("ann@example.com"));
    OpenMailTo(&address);
    ASSERT_EQ(launcher.started.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("No e-mail program could be started"));
}

// The Outlook stand-in is there when the folder of its setting exists or can
// be made.
TEST(DetectOfficeApps, FindsTheOutlookStoreWhenItsFolderCanBeMade) {
    TempProgramFolder folder;
    SettingsFilePath = folder.file("ZQM.ini");
    InstallOutlookStoreSetting();
    // A plain file stands where the parent folder would have to be, so the path blocker/Outlook
    // cannot be created.
    QFile blocker(folder.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QString blocked = folder.file("blocker/Outlook");
    WriteSetting("OutlookStoreFolder", blocked);
    EXPECT_FALSE(DetectOfficeApps(OutlookApp));

    WriteSetting("OutlookStoreFolder", folder.file("Outlook"));
    EXPECT_TRUE(DetectOfficeApps(OutlookApp));
    // Asking is not a pure query: the call itself creates the folder.
    EXPECT_TRUE(QFileInfo(folder.file("Outlook")).isDir());
    EXPECT_TRUE(DetectOfficeApps(OutlookApp)); // and once it exists
    PointOutlookStoreNowhere();
}

} // namespace

namespace {

TEST(MakeWindowTransparent, TheBoxDrawsNoBackgroundButTakesTheMouse) {
    QTextEdit box;
    MakeWindowTransparent(&box);
    // A null widget must be accepted; reaching the checks below is the proof.
    MakeWindowTransparent(nullptr);
    // A text edit paints its background on its viewport, so the clear colour and the missing fill
    // are checked there. The mouse attribute is checked on the box, which must stay clickable.
    EXPECT_EQ(box.viewport()->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_FALSE(box.viewport()->autoFillBackground());
    EXPECT_FALSE(box.testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
