// The hub's contacts tree of 5 000 contacts (300 companies, 1 000 contact
// persons, 3 700 private contacts) in each of its four modes.

#include "bench/reminder/SuiteBenchFolder.h"
#include "bench/support/MadeOnce.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Contact i takes its kind from its index: 0 to 299 are companies, 300 to 1299 contact persons,
// and the remaining 3 700 (1300 to 4999) private contacts.
constexpr int kBenchContacts = 5000;
constexpr int kBenchCompanies = 300;
constexpr int kBenchPersons = 1000;

class ContactsBenchFolder {
public:
    // The rows are written and their database closed before the window is made, so its load and
    // timer handler already run over the full table.
    ContactsBenchFolder() {
        fillContacts();
        window_ = std::make_unique<frmMain>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->showNormal();
        window_->resize(1200, 800);
        QCoreApplication::processEvents();
        // Set last, so whatever the load or the timer handler leaves in this global is overwritten
        // before a timed fill.
        CurrentCategory = QStringLiteral("P");
    }
    ~ContactsBenchFolder() { window_.reset(); }
    frmMain& window() { return *window_; }

private:
    static void fillContacts() {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        // Rows already in the table would add to the node count, so only the generated contacts
        // remain.
        db.Execute(QStringLiteral("DELETE FROM Contacts"));
        // One transaction spans all the inserts, so they are committed together and not row by
        // row.
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 0; i < kBenchContacts; ++i) {
            const QString letter = letters.at(i % letters.size());
            const bool company = i < kBenchCompanies;
            const bool person = !company && i < kBenchCompanies + kBenchPersons;
            const QString companyName =
                company || person
                    ? QStringLiteral("%1 Company %2").arg(letter).arg(i % kBenchCompanies)
                    : QString();
            // Contact 1300 has letter A (1300 % 26 = 0) and sorts as "Aname, Given 1300"; a
            // company sorts by its company name.
            const QString sortName =
                company ? companyName : QStringLiteral("%1name, Given %2").arg(letter).arg(i);
            // The eight placeholders follow the column order, with INVISIBLE fixed at 0. Flags use
            // -1 for true: PRIVATE for contacts past index 1299, NEWIMPORT for every fiftieth, 100
            // in all.
            db.Execute(QStringLiteral("INSERT INTO Contacts ([SORTNAME],[COMPANYNAME],[FIRSTNAME],"
                                      "[LASTNAME],[CONTACT],[CATEGORY],[PRIVATE],[NEWIMPORT],"
                                      "[INVISIBLE]) VALUES (?,?,?,?,?,?,?,?,0)"),
                       {sortName, companyName, QStringLiteral("Given %1").arg(i),
                        QStringLiteral("%1name").arg(letter),
                        person ? QStringLiteral("Given %1 %2name").arg(i).arg(letter) : QString(),
                        QStringLiteral("Category %1").arg(i % 40), company || person ? 0 : -1,
                        i % 50 == 0 ? -1 : 0});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    SuiteBenchFolder folder_; // made first, released last
    std::unique_ptr<frmMain> window_;
};

ContactsBenchFolder& contactsBenchFolder() {
    return MadeOnce<ContactsBenchFolder>();
}

void BM_ContactsTree(benchmark::State& state) {
    // Fetched ahead of the loop, so filling the table and opening the window stay out of the
    // measured time.
    frmMain& w = contactsBenchFolder().window();
    const auto mode = static_cast<short>(state.range(0));
    for (auto _ : state)
        w.FillContactsTree(mode);
    // Read after the loop, so it counts the nodes left by the last fill.
    state.counters["nodes"] = w.TreeView->nodeCount();
}
BENCHMARK(BM_ContactsTree)
    ->ArgName("mode")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
