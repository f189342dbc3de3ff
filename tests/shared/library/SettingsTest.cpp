/*
 * Pins how the settings routines read and write an INI file, down to the bytes on disk. Most tests
 * put known bytes into a temporary ZQM.ini or start without one, call ReadIniValue or
 * WriteIniValue through the fixture's helpers, and compare the value read or the raw file. Others
 * point the global SettingsFilePath at that file to reach ReadBoolSetting and WriteSetting, and
 * must put it back afterwards. The later tests make writes fail or compete, and check that what
 * was stored earlier is kept.
 */
#include "shared/library/Settings.h"

#include "shared/library/basVelmo.h"
#include "tests/support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // The check sits in SetUp because a fatal assertion cannot be used in a constructor; if it
    // fails, the test body is not run.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The file is opened without text mode, so line endings reach the disk exactly as given.
    // Earlier content is replaced, and the file is closed when the helper returns.
    void writeBytes(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray bytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString read(const QString& key, const QString& fallback = "default") const {
        return ReadIniValue(path, "Settings", key, fallback);
    }
    // The reason for a refused write is dropped here; tests that need it call WriteIniValue
    // themselves. The text is a copy, because the routine may change the string it is given.
    void write(const QString& key, QString text, const QString& section = "Settings") {
        WriteIniValue(path, section, key, text);
    }

    QTemporaryDir dir;
    // Initialised from dir, so it has to be declared after it.
    const QString path = dir.filePath("ZQM.ini");
};

TEST_F(SettingsFile, ReadsStoredValuesEmptyValuesAndDefaults) {
    // The bytes mix CRLF and LF endings, blanks around a key and its value, a line without an
    // equals sign, a comment and a value that itself holds an equals sign. "Formula=a=b" must
    // split at the first sign and give "a=b".
    writeBytes("[Settings]\r\n"
               "MusicDBPath=/data/MUSIC.MDB\r\n"
               "DateDisplay=\r\n"
               " NumberFormat = ######0.00  \r\n"
               "NoEquals\r\n"
               "; Commented=out\r\n"
               "Formula=a=b\r\n"
               "\r\n"
               "[features]\n"
               "Passwords=0\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Settings", "MusicDBPath", "/data/MUSIC.MDB"},
        {"Settings", "MUSICDBPath", "/data/MUSIC.MDB"},
        {"SETTINGS", "musicdbpath", "/data/MUSIC.MDB"},
        {"Settings", "DateDisplay", ""}, // present but empty: not the default
        {"Settings", "NumberFormat", "######0.00"},
        {"Settings", "Formula", "a=b"},
        {"Settings", "Missing", "default"},
        {"Settings", "NoEquals", "default"},
        {"Settings", "; Commented", "default"},
        {"Features", "Passwords", "0"},
        {"Features", "MusicDBPath", "default"},
        {"Absent", "MusicDBPath", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadIniValue(path, c.section, c.key, "default"), c.expected)
            << c.section << "/" << c.key;
    // A file that does not exist is no error for a reader: the default comes back.
    EXPECT_EQ(ReadIniValue(dir.filePath("none.ini"), "Settings", "MusicDBPath", "default"),
              "default");
}

// Words and numbers are both understood: true and yes, false and no in any case, zero as false and
// other numbers as true. Text that is neither, such as "maybe" or an empty value, gives way to the
// fallback, and a fallback that makes no sense either, such as "junk", counts as false.
TEST_F(SettingsFile, AYesNoKeyReadsTheSameWhateverItsSpelling) {
    const struct {
        const char* stored; // nullptr: the key is missing
        const char* fallback;
        bool expected;
    } cases[] = {
        {"True", "False", true},  {"true", "False", true},   {" TRUE ", "False", true},
        {"False", "True", false}, {"fAlSe", "True", false},  {"-1", "False", true},
        {"1", "False", true},     {"0", "True", false},      {"Yes", "False", true},
        {"no", "True", false},    {"", "True", true},        {"", "False", false},
        {"2", "True", true},      {"maybe", "False", false}, {"maybe", "True", true},
        {"2", "False", true},     {"-5", "False", true},     {"0.0", "True", false},
        {nullptr, "True", true},  {nullptr, "0", false},     {nullptr, "junk", false},
    };
    const QString saved = SettingsFilePath;
    // ReadBoolSetting takes no path and reads the file named by this global, which the rest of the
    // process shares.
    SettingsFilePath = path;
    for (const auto& c : cases) {
        // Without this the key stored by the case before would still be there when a case wants it
        // missing.
        QFile::remove(path);
        if (c.stored)
            write("PlaySound", QString::fromLatin1(c.stored));
        EXPECT_EQ(ReadBoolSetting("PlaySound", QString::fromLatin1(c.fallback)), c.expected)
            << (c.stored ? c.stored : "(missing)") << " / " << c.fallback;
    }
    SettingsFilePath = saved;
}

TEST_F(SettingsFile, ValuesComeBackCutTo254Characters) {
    // The letters after the 250 a's show where the cut falls: 254 characters end in "bcde", and
    // one more or less would change the last letter.
    const QString longValue = QString(250, 'a') + "bcdefghij" + QString(41, 'z'); // 300 characters
    write("Long", longValue);
    EXPECT_EQ(read("Long"), longValue.left(254));
    EXPECT_TRUE(bytes().contains(longValue.toLatin1())); // the file keeps it whole
    // The limit holds for the fallback as well as for stored text.
    EXPECT_EQ(read("Missing", QString(300, 'd')), QString(254, 'd'));
}

TEST_F(SettingsFile, LineBreaksAreWrittenAsBlanksAlsoInTheCallersText) {
    QString text = "a\r\nb";
    WriteIniValue(path, "Settings", "Note", text);
    // Each of the two characters becomes one blank, so the length stays four. The change is made
    // in the caller's variable too, which is why it has to be a variable.
    EXPECT_EQ(text, "a  b");
    EXPECT_EQ(read("Note"), "a  b");
    EXPECT_EQ(bytes(), "[Settings]\r\nNote=a  b\r\n");
}

TEST_F(SettingsFile, TheFirstWriteCreatesTheFileAndLaterWritesKeepItsLayout) {
    write("DataPath", "/x/VELMO.MDB");
    EXPECT_EQ(bytes(), "[Settings]\r\nDataPath=/x/VELMO.MDB\r\n");

    writeBytes(
        "; settings\r\n[Settings]\r\nDataPath=old\r\nColour=255\r\n\r\n[Features]\r\nNotes=1\r\n");
    // The key is found whatever its case, and the line keeps the spelling it has in the file.
    write("DATAPATH", "new");
    // A new key goes after the last key of its section, before the blank line that parts it from
    // the next one.
    write("SoundFile", "/WISH.wav");
    write("ToDo", "0", "features");
    // A section that does not exist yet is added at the end, with a blank line in front of it.
    write("Top", "120", "Window");
    EXPECT_EQ(
        bytes(),
        "; settings\r\n[Settings]\r\nDataPath=new\r\nColour=255\r\nSoundFile=/WISH.wav\r\n\r\n"
        "[Features]\r\nNotes=1\r\nToDo=0\r\n\r\n[Window]\r\nTop=120\r\n");
}

// A value the file already holds leaves the file as it is, here its UTF-8
// that a write would store in Windows-1252; another value is written.
TEST_F(SettingsFile, AValueTheFileHoldsIsNotWrittenAgain) {
    const QByteArray utf8 = QStringLiteral("[Settings]\r\nName=café\r\nSize=9\r\n").toUtf8();
    writeBytes(utf8);
    write("Name", QStringLiteral("café"));
    // The key differs in case from the stored one, yet it counts as the same key with the same
    // value, so nothing is written.
    write("size", "9");
    EXPECT_EQ(bytes(), utf8);
    // This value is new, so the file is rewritten; the name must still read correctly whatever
    // encoding its line now has.
    write("Size", "10");
    EXPECT_EQ(read("Name"), QStringLiteral("café"));
    EXPECT_EQ(read("Size"), "10");
}

TEST_F(SettingsFile, TextIsStoredInWindows1252) {
    write("Owner", QString::fromUtf8("Café €5"));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 5
    // would be read as part of the escape for the euro sign.
    EXPECT_EQ(bytes(), QByteArray("[Settings]\r\nOwner=Caf\xE9 \x80"
                                  "5\r\n"));
    EXPECT_EQ(read("Owner"), QString::fromUtf8("Café €5"));
}

// A path beyond the code page is kept in UTF-8 on its own line; the other
// lines stay in Windows-1252.
TEST_F(SettingsFile, APathBeyondWindows1252ReadsBackAsWritten) {
    // This local hides the fixture's path and serves only as a value; write() and read() still use
    // ZQM.ini.
    const QString path = QString::fromUtf8("/home/ユーザー/Фото/日本.jpg");
    write("WallpaperCurrent", path);
    write("Owner", QString::fromUtf8("Café"));
    EXPECT_EQ(read("WallpaperCurrent"), path);
    EXPECT_EQ(read("Owner"), QString::fromUtf8("Café"));
    EXPECT_TRUE(bytes().contains(QByteArray("WallpaperCurrent=" + path.toUtf8() + "\r\n")));
    EXPECT_TRUE(bytes().contains("Owner=Caf\xE9\r\n"));
}

TEST_F(SettingsFile, BinaryJunkReadsAsDefaultsAndSurvivesAWrite) {
    QByteArray junk;
    // 7919 is odd, so each run of 256 steps yields every byte value once, zero and both line-break
    // characters included.
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919) % 256));
    writeBytes(junk + "\n[Settings]\nKey=value\n" + junk);
    EXPECT_EQ(read("Key"), "value");
    EXPECT_EQ(read("Other"), "default");
    write("Other", "written");
    EXPECT_EQ(read("Other"), "written");
    EXPECT_EQ(read("Key"), "value");
    // The first line feed falls at index 150 (150 * 7919 leaves 10 when divided by 256), so the
    // first 150 bytes are compared.
    EXPECT_TRUE(bytes().startsWith(junk.left(junk.indexOf('\n'))));
}

// A value read with a lone carriage return in it would come back changed once
// written back, since a write stores line breaks as blanks.
TEST_F(SettingsFile, ALoneCarriageReturnEndsALineAsALineFeedDoes) {
    // Three endings are mixed here: lone carriage returns, one CRLF and a last line with none. If
    // a lone return did not end a line, the section heading and both first keys would run
    // together.
    writeBytes("[Settings]\rKey=a\rNext=2\r\nLast=3");
    EXPECT_EQ(read("Key"), "a");
    EXPECT_EQ(read("Next"), "2");
    write("Key", read("Key"));
    EXPECT_EQ(read("Key"), "a");
    EXPECT_EQ(read("Next"), "2");
    EXPECT_EQ(read("Last"), "3");
}

TEST_F(SettingsFile, ATenMegabyteValueIsCutAndKept) {
    const QByteArray big(10 * 1024 * 1024, 'x');
    // The whole line is kept for the last check: reading cuts the value to 254 characters, but
    // writing another key must carry all of it over.
    const QByteArray bigLine = "Big=" + big + "\r\n";
    writeBytes("[Settings]\r\n" + bigLine);
    EXPECT_EQ(read("Big"), QString(254, 'x'));
    write("Small", "1");
    EXPECT_EQ(read("Small"), "1");
    EXPECT_TRUE(bytes().contains(bigLine));
}

// ZQM.ini holds every database path: a disk that fills up while it is
// rewritten must leave it as it was, never empty or cut.
TEST_F(SettingsFile, AWriteRefusedPartWayKeepsTheFileByteForByte) {
    QByteArray earlier = "[Settings]\r\n";
    // The 200 lines and the heading come to 5192 bytes, more than the 4096 allowed below, so a
    // rewrite has to run into the limit.
    for (int i = 0; i < 200; ++i)
        earlier +=
            "Path" + QByteArray::number(i) + "=/data/FILE" + QByteArray::number(i) + ".MDB\r\n";
    writeBytes(earlier);
    {
        // The limit lasts for this block only, so it is lifted again before the file is checked.
        const FileSizeLimit limit(4096);
        QString value = "value";
        const auto failure = WriteIniValue(path, "Settings", "NewKey", value);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message(), "The file " + path + " cannot be written: File too large");
    }
    EXPECT_EQ(bytes(), earlier);
    EXPECT_EQ(read("Path199"), "/data/FILE199.MDB");
}

// A file that exists but cannot be read is never replaced by what a write
// could not see, and the write says why: a file without read rights, or a
// folder under the file's name (which no rights open as a file).
TEST_F(SettingsFile, AFileThatCannotBeReadIsNotReplacedAndTheWriteSaysWhy) {
    writeBytes("[Settings]\r\nKeep=1\r\n");
    QFile::setPermissions(path, QFileDevice::Permissions());
    // Some accounts, such as root, can open the file in spite of its permissions; this half is
    // then passed over, and the folder below covers the rule for everyone.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        QString value = "2";
        EXPECT_TRUE(WriteIniValue(path, "Settings", "New", value));
        // The rights must be given back first, or bytes() could not read the file and would return
        // nothing.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(bytes(), "[Settings]\r\nKeep=1\r\n");
    }
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    QString value = "2";
    const auto failure = WriteIniValue(folder, "Settings", "New", value);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, folder);
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The program's own settings file tells its refusals as any other.
TEST_F(SettingsFile, WriteSettingSaysWhyAWriteWasRefused) {
    const QString saved = SettingsFilePath;
    SettingsFilePath = path;
    // Makes the sync step of the commit fail with EIO, whose system text appears in the message
    // below.
    const FailingCommit refused(FailingCommit::Call::Sync, EIO);
    const auto failure = WriteSetting("Key", "1");
    // Put back before the first assertion that can end the test, so a failure does not leave later
    // tests with this file.
    SettingsFilePath = saved;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message(), "The file " + path + " cannot be written: Input/output error");
    EXPECT_FALSE(QFile::exists(path));
}

// Run as a child process by the test below: writes its own keys many times.
TEST(SettingsChild, WritesItsKeys) {
    const QString file = qEnvironmentVariable("VELMO_SETTINGS_CHILD_FILE");
    const QString prefix = qEnvironmentVariable("VELMO_SETTINGS_CHILD_PREFIX");
    // In an ordinary run the variables are not set, and the test must not write anywhere.
    if (file.isEmpty())
        GTEST_SKIP() << "only runs as the child of TwoProcessesWritingAtOnceKeepBothKeys";
    for (int i = 0; i < 40; ++i) {
        QString value = QString::number(i);
        WriteIniValue(file, "Settings", prefix + QString::number(i), value);
    }
}

// A write reads the file, changes one key and stores the whole again. If two processes did this
// without waiting for each other, the later store would drop the key the other had just added. The
// prefixes keep the names apart, so all 80 keys have to be there at the end.
TEST_F(SettingsFile, TwoProcessesWritingAtOnceKeepBothKeys) {
    QProcess children[2];
    const char* prefixes[] = {"First", "Second"};
    for (int c = 0; c < 2; ++c) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMO_SETTINGS_CHILD_FILE", path);
        env.insert("VELMO_SETTINGS_CHILD_PREFIX", prefixes[c]);
        // The child runs its one test whichever shard this process is.
        env.remove("GTEST_TOTAL_SHARDS");
        env.remove("GTEST_SHARD_INDEX");
        children[c].setProcessEnvironment(env);
        // The same test program is started again, and both children are started before either is
        // waited for, so that their writes can overlap.
        children[c].start(QCoreApplication::applicationFilePath(),
                          {"--gtest_filter=SettingsChild.WritesItsKeys"});
    }
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(60000));
        // A child that skipped its test would also exit with 0; the keys read below are what shows
        // that it wrote.
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
    for (const char* prefix : prefixes) {
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(read(prefix + QString::number(i)), QString::number(i)) << prefix << i;
    }
}

} // namespace
