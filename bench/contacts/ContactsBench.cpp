// The contacts program over 10 000 contacts (half of them businesses, a
// third with a contact person, 40 categories): the contact tree in each of
// its four modes, and the start from the start form's timer tick to the
// main window shown with its tree and pick lists filled.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "shared/contacts/ContactTree.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordTree.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int contactCount = 10000;

// One program folder with both databases and the contacts, made once.
class ContactsFolder {
public:
    ContactsFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 0; i < contactCount; ++i) {
            const bool business = i % 2 == 0;
            const QString name =
                letters[(i * 7) % 26] + QStringLiteral("NAME%1").arg(i, 5, 10, QChar('0'));
            const QString company =
                QStringLiteral("%1COMPANY %2").arg(letters[(i * 11) % 26]).arg(i % 1500);
            db.Execute(QStringLiteral("INSERT INTO [Contacts] ([SORTNAME],[FULLNAME],[LASTNAME],"
                                      "[FIRSTNAME],[COMPANYNAME],[CONTACT],[CATEGORY],[PRIVATE],"
                                      "[INVISIBLE],[NEWIMPORT]) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                       {business ? company : name + QStringLiteral(", Pat"),
                        business ? company : QStringLiteral("Pat ") + name,
                        business ? company : name, business ? QString() : QStringLiteral("Pat"),
                        company, i % 3 == 0 ? QStringLiteral("Person %1").arg(i) : QString(),
                        QStringLiteral("Category %1").arg(i % 40), !business, false,
                        i % 97 == 0 ? 1 : 0});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

ContactsFolder& folder() {
    static ContactsFolder made;
    return made;
}

void BM_ContactTreeFill(benchmark::State& state) {
    folder();
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    QTreeWidget tree;
    tree.resize(240, 600);
    tree.show();
    const auto mode = static_cast<ContactTreeMode>(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        const std::vector<RecordTreeNode> list = ContactTreeNodes(db, mode);
        FillRecordTree(tree, list);
        QCoreApplication::processEvents();
        nodes = list.size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    db.Close();
}
BENCHMARK(BM_ContactTreeFill)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The node list alone, as the tests and the hub's tree build it.
void BM_ContactTreeNodes(benchmark::State& state) {
    folder();
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    const auto mode = static_cast<ContactTreeMode>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ContactTreeNodes(db, mode));
    db.Close();
}
BENCHMARK(BM_ContactTreeNodes)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_ContactsStartToMainWindow(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmContactsStart start;
        start.Timer1.setInterval(0);
        bool started = false;
        QObject::connect(&start, &frmContactsStart::started, [&started] { started = true; });
        state.PauseTiming(); // the single-instance claim comes before the tick
        start.Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        start.mainWindow()->Timer2_Timer(); // the tree and lists, a second later
        QCoreApplication::processEvents();
        state.PauseTiming();
        start.mainWindow()->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContactsStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
