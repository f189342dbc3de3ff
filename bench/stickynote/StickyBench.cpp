// The sticky note's speed: a key in the card's search box over 10 000
// contacts, a month's list from 100 000 appointments, the start up to the
// note shown, and a mail check over 10 000 messages.

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/MailStatus.h"
#include "platform/services/ProgramFolder.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmDetails.h"
#include "programs/stickynote/frmSticky.h"
#include "programs/stickynote/frmStickyCal.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// A program folder of the note's own, with the suite's contacts and main
// databases made through the real schema code.
class StickyFolder {
public:
    // The member dir_ is constructed before this body, although it is declared last, so its path
    // can be used here.
    StickyFolder() {
        setProgramFolder(dir_.path());
        SetDateFormats();
        StickySettingsFile = file("velmostickynotes.ini");
    }
    // Runs before dir_ is destroyed, so the program folder is reset before the directory is
    // deleted.
    ~StickyFolder() { setProgramFolder({}); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Makes the contacts file and records its path in the settings file. Row 12 gets the sort name
    // "NAME00012, PERSON" but the last name "Name12": the padding keeps the sort names in number
    // order.
    void contacts(int count) {
        const QString path = file("CONTACTS.MDB");
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), path);
        // A changeable copy for the call below; path itself stays constant and is what the
        // database is opened by.
        QString setting = path;
        WriteIniValue(file("ZQM.ini"), "Settings", "ContactsDBPath", setting);
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 0; i < count; ++i)
            db.Execute("INSERT INTO [CONTACTS] ([SORTNAME],[FIRSTNAME],[LASTNAME]) VALUES (?,?,?)",
                       {QStringLiteral("NAME%1, PERSON").arg(i, 5, 10, QChar('0')),
                        QStringLiteral("Person"), QStringLiteral("Name%1").arg(i)});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    // Spread over ten years, as a household's appointments run.
    void appointments(int count) {
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), file("VELMO.MDB"));
        dao::Database db = dao::DBEngine::OpenDatabase(file("VELMO.MDB"));
        dao::DBEngine::Workspaces().BeginTrans();
        // Row i falls i % 3650 days after this date, so the dates run to 28 December 2009 and then
        // start over. With 100000 rows the first 1450 days get 28 appointments each and the others
        // 27.
        const VbDate first = vb::DateSerial(2000, 1, 1);
        for (int i = 0; i < count; ++i)
            db.Execute("INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)",
                       {vb::DateAdd(QStringLiteral("d"), i % 3650, first),
                        QStringLiteral("09:30 AM"), QStringLiteral("Appointment %1").arg(i)});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

private:
    QTemporaryDir dir_;
};

// Answers each dialog at once, since a real one would wait for a user and hold up the run.
class Silent final : public DialogService {
public:
    int messageBox(const QString&, int, const QString&) override { return vbOK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        // An empty optional means no text was entered, which a caller can tell from an empty text.
        return std::nullopt;
    }
};

void SearchKeyOver10000Contacts(benchmark::State& state) {
    StickyFolder folder;
    folder.contacts(10000);
    Silent silent;
    // Declared after silent and before the note, so it is in force while the windows live and ends
    // before the service it refers to.
    DialogSeam::Override dialogs(silent);
    frmSticky note;
    note.Form_Load();
    // Set after the note has loaded and before the card is made, so the card starts with this
    // folder's contacts whatever the load left here.
    ContactsDBPath = folder.file("CONTACTS.MDB");
    frmDetails card(note);
    card.openUnderNote(QStringLiteral("name"));
    // The number searched for is 1 + key % 999, so the texts run from "name1" to "name999" and
    // then begin again. Two texts in a row always differ, which matters because QLineEdit does not
    // signal a change when the same text is set again.
    int key = 0;
    for (auto _ : state) {
        // Each key refines the list: "name1", "name12", ... and back.
        card.txtSearch->setText(QStringLiteral("name%1").arg(1 + key++ % 999));
    }
}
// Real time is the wall clock, so waiting for the disk counts too, which processor time would
// leave out.
BENCHMARK(SearchKeyOver10000Contacts)->Unit(benchmark::kMillisecond)->UseRealTime();

void MonthOf100000Appointments(benchmark::State& state) {
    StickyFolder folder;
    folder.appointments(100000);
    // One document serves all the passes, so from the second pass on the list is written into one
    // already used.
    QTextDocument list;
    // March 2005 begins 1886 days after the first date, where each day has 27 appointments, so its
    // 31 days hold 837 of the 100000.
    for (auto _ : state)
        WriteMonthReminders(folder.file("VELMO.MDB"), 2005, 3, list);
}
BENCHMARK(MonthOf100000Appointments)->Unit(benchmark::kMillisecond)->UseRealTime();

void StartToNoteShown(benchmark::State& state) {
    // Neither contacts nor appointments is called, so the note starts in a folder for which this
    // benchmark has made no database.
    StickyFolder folder;
    for (auto _ : state) {
        frmSticky note;
        note.Form_Load();
        note.show();
        // Lets the note be painted before the clock is paused, so the time runs until it is really
        // on screen.
        QCoreApplication::processEvents();
        // Leaves the hiding out of the time; the note's destructor runs at the end of the pass,
        // with the clock going again.
        state.PauseTiming();
        note.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToNoteShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void MailCheckOf10000Messages(benchmark::State& state) {
    QTemporaryDir maildir;
    // Made first, because opening a QFile for writing does not create missing directories.
    for (const char* sub : {"new", "cur", "tmp"})
        QDir(maildir.path()).mkdir(sub);
    // Odd numbers go to new and even ones to cur, where S is the Maildir flag for a message
    // already seen. So 1 is new, 2 is seen, and 4 lies in cur without the flag. That makes 5000
    // messages in new, 2500 seen and 2500 in cur not yet seen.
    for (int i = 0; i < 10000; ++i) {
        const QString name = i % 2 ? QStringLiteral("new/%1.M1.host").arg(i)
                                   : QStringLiteral("cur/%1.M1.host:2,%2")
                                         .arg(i)
                                         .arg(i % 4 ? QStringLiteral("S") : QString());
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement; the message's state is carried by its folder and name alone.
        QFile(maildir.filePath(name)).open(QIODevice::WriteOnly);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CountUnreadMaildir(maildir.path()));
}
BENCHMARK(MailCheckOf10000Messages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
