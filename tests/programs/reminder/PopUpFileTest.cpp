/*
 * Checks how the appointments of the current period are written to POPAPPS.TXT and how the pop-up
 * and closer programs are started. SetPeriodThisMonth prepares AppointmentsSQL, which must be done
 * before the file is written; CreateAppointsFile then writes the file first and starts the program
 * after it. Most tests only record the starts, while RealPopUp runs a small shell script to show
 * that the file is there when the program begins.
 */
#include "programs/reminder/PopUpFile.h"
#include "HubFixture.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "tests/support/FileSizeLimit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QThread>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes a script and gives its owner the right to run it. A failed ASSERT here leaves only this
// helper, so the calling test carries on.
void makeProgram(const QString& path, const QByteArray& script = "#!/bin/sh\n") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class PopUpFile : public HubFixture {
protected:
    void SetUp() override {
        db_ = createMainDatabase();
        // Clears whatever appointments the new database holds, so the line counts depend only on
        // the rows a test adds.
        db_.Execute("delete from APPOINTMENTS");
        SetPeriodThisMonth();
    }
    // Five rows, of which four fall in March. They cover a comma and quotes in the text, a row
    // with nothing but ID and date, and a date with a time part: 14:05 is 845 of the day's 1440
    // minutes. The last has letters outside ASCII.
    void addFixtureMonth() {
        const auto add = [&](int id, VbDate date, const char* time, const QString& text, bool met) {
            db_.Execute("insert into APPOINTMENTS ([ID],[DATE],[APPTIME],[APPOINTMENT],[MET]) "
                        "values (?,?,?,?,?)",
                        {id, date, time, text, met});
        };
        add(101, day(2005, 3, 9), "09:30 AM", "Lunch, with \"Bob\"", false);
        add(102, day(2005, 3, 10), "All Day", "Conference", true);
        db_.Execute("insert into APPOINTMENTS ([ID],[DATE]) values (103, ?)", {day(2005, 3, 11)});
        add(104, VbDate(day(2005, 3, 12).serial() + (14 * 60 + 5) / 1440.0), "02:05 PM",
            QString::fromUtf8("Caf\u00e9 \u20ac"), false);
        add(105, day(2005, 4, 1), "09:00 AM", "Next month, not listed", false);
    }
    QString popApps() const { return folder_.file("POPAPPS.TXT"); }

    dao::Database db_;
    // Collects the starts the main window asks for, although no test hands it over.
    RecordingLauncher launcher_;
};

TEST_F(PopUpFile, TheFileMatchesTheGoldenFile) {
    addFixtureMonth();
    EXPECT_EQ(WriteAppointsFile(db_, AppointmentsSQL, popApps()), 4);
    const QString golden =
        qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/programs/reminder/fixtures/POPAPPS.TXT";
    // Compares whole files byte by byte, so line ends and text encoding count too. The source
    // folder comes from the environment, which must be set for the golden file to be found.
    EXPECT_EQ(readAll(popApps()).toStdString(), readAll(golden).toStdString());
}

TEST_F(PopUpFile, AnEmptyPeriodTruncatesTheFileAndStartsNothing) {
    // The program is present, so the missing start can only be due to the empty period.
    makeProgram(folder_.file("VelmoPopUp"));
    QFile old(popApps());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale line\r\n");
    old.close();
    frmMain w;
    w.CreateAppointsFile();
    EXPECT_EQ(readAll(popApps()), QByteArray());
    EXPECT_TRUE(launcher_.started.empty());
}

TEST_F(PopUpFile, AFileTheDiskRefusesKeepsTheEarlierOneAndSaysWhy) {
    addFixtureMonth();
    const QByteArray earlier(300, 'e');
    putWholeFile(popApps(), earlier);
    try {
        // No file may grow past 100 bytes while this object lives, and the four rows need more. It
        // goes out of scope before the handler runs.
        const FileSizeLimit limit(100);
        WriteAppointsFile(db_, AppointmentsSQL, popApps());
        ADD_FAILURE() << "written under the limit";
    } catch (const VbError& error) {
        EXPECT_EQ(error.description(),
                  "The file " + popApps() + " cannot be written: File too large");
    }
    // The 300 old bytes must survive in full, neither truncated nor partly overwritten.
    EXPECT_EQ(readAll(popApps()), earlier);
}

TEST_F(PopUpFile, ThePopUpProgramStartsOnEveryCallWhenPresent) {
    addFixtureMonth();
    frmMain w;
    w.CreateAppointsFile(); // no program in the folder: the file only
    EXPECT_EQ(readAll(popApps()).count("\r\n"), 4);
    EXPECT_TRUE(launcher_.started.empty());

    makeProgram(folder_.file("velmopopup")); // any letter case
    w.CreateAppointsFile();
    w.CreateAppointsFile();
    // A second call starts the program again; an earlier start does not hold it back.
    ASSERT_EQ(launcher_.started.size(), 2u);
    EXPECT_EQ(launcher_.started[0].program, folder_.file("velmopopup"));
    EXPECT_TRUE(launcher_.started[0].arguments.isEmpty());
    // The button is checked only if the window has it.
    if (auto button = w.toolButtons.find("cmdClosePopUp"); button != w.toolButtons.end()) {
        EXPECT_TRUE(button->second->isEnabled());
    }
}

TEST_F(PopUpFile, TheCloserRunsOnlyWhenPresent) {
    frmMain w;
    w.ClosePopUp();
    EXPECT_TRUE(launcher_.started.empty());
    makeProgram(folder_.file("ClosePopUp"));
    w.ClosePopUp();
    ASSERT_EQ(launcher_.started.size(), 1u);
    EXPECT_EQ(launcher_.started[0].program, folder_.file("ClosePopUp"));
}

// A real program in the folder, started by the real launcher, notes each start.
class RealPopUp : public HubFixture {
protected:
    void SetUp() override {
        createMainDatabase();
        SetPeriodThisMonth();
    }
};

TEST_F(RealPopUp, AFakePopUpProgramRecordsAStartPerCall) {
    // The rows already in the database are not cleared here, so the test adds one of its own and
    // later asks only for at least one line.
    dao::DBEngine::OpenDatabase(DataPath).Execute(
        "insert into APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT]) values (?,?,?)",
        {day(2005, 3, 20), "11:00 AM", "Haircut"});
    const QString log = folder_.file("starts.log");
    // The script opens POPAPPS.TXT by its bare name, so it works only when started with the
    // program folder as its working directory. Each run adds one line to the log: the number of
    // lines it found.
    makeProgram(folder_.file("VelmoPopUp"),
                "#!/bin/sh\nwc -l < POPAPPS.TXT >> \"" + log.toUtf8() + "\"\n");
    frmMain w;
    w.CreateAppointsFile();
    w.CreateAppointsFile();
    QElapsedTimer waited;
    waited.start();
    // The started programs run on their own, so the log is polled for up to ten seconds.
    while (readAll(log).count('\n') < 2 && waited.elapsed() < 10000)
        QThread::msleep(20);
    const QList<QByteArray> starts = readAll(log).trimmed().split('\n');
    ASSERT_EQ(starts.size(), 2);
    EXPECT_GE(starts[0].trimmed().toInt(), 1); // it found the file written before it
}

} // namespace
