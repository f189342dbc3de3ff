// The gifts program over an occasion of 300 names with 20 gifts and 20
// stocking fillers each (GiftsFolder.h): the change of occasion, the Summary
// tab, its printout recorded, the import of 5 000 contacts marked for a card
// and the labels window over those cards.

#include "bench/gifts/GiftsFolder.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/DataControl.h"
#include "programs/gifts/GiftsCards.h"
#include "programs/gifts/basGiftsReports.h"
#include "programs/gifts/frmGifts.h"
#include "shared/contacts/frmLabels.h"
#include "shared/reports/RunScript.h"

#include <QCoreApplication>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// With the 20 items per name going into both GIFT and STOCKING, the big occasion holds 300 * 20 *
// 2 = 12 000 item rows.
constexpr int nameCount = 300;
constexpr int itemsPerName = 20;
constexpr int contactCount = 5000;
const QString bigOccasion = QStringLiteral("CHRISTMAS 2025");

// The occasions, the contacts and their cards, added to the empty files.
class BenchFolder : public GiftsFolder {
public:
    // The base constructor has already made the empty files and pointed GiftsDBPath and
    // ContactsDBPath at them, which the fill steps rely on. The cards come last because they are
    // read from the contacts.
    BenchFolder() {
        fillGifts();
        fillContacts();
        importCards();
    }

private:
    static void fillGifts() {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        // An occasion without names, so that moving between the two records swaps an empty page
        // for one of 300 names.
        AddGiftsOccasion(db, QStringLiteral("BIRTHDAY 2025"), 0, 0);
        AddGiftsOccasion(db, bigOccasion, nameCount, itemsPerName);
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    static void fillContacts() {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        // The cities repeat every 50 contacts, so City 0 to City 49 get 100 contacts each.
        // ChristmasCard is stored as -1, the Jet value for True.
        for (int i = 1; i <= contactCount; ++i)
            db.Execute(QStringLiteral("INSERT INTO [Contacts] ([SORTNAME],[FirstName],[LastName],"
                                      "[MailingAddressCity],[ChristmasCard],[Invisible]) "
                                      "VALUES (?,?,?,?,-1,0)"),
                       {dao::Value(QStringLiteral("Surname %1").arg(i)),
                        dao::Value(QStringLiteral("First %1").arg(i)),
                        dao::Value(QStringLiteral("Surname %1").arg(i)),
                        dao::Value(QStringLiteral("City %1").arg(i % 50))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    static void importCards() {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        ImportCards(ContactsDBPath, db);
        db.Close();
    }
};

// The folder is built once, on the first call, and shared by the benchmarks here, so what one of
// them writes is seen by the next. Each calls this before its timed loop, which keeps the filling
// out of the figures.
const BenchFolder& folder() {
    static BenchFolder made;
    made.use();
    return made;
}

void BM_GiftsOccasionChange(benchmark::State& state) {
    folder();
    frmGifts window;
    window.Form_Load();
    window.show();
    for (auto _ : state) {
        window.dtaOccasionData->MoveLast(); // the occasion of 300 names
        // Going back makes the next round's MoveLast a real change again. A round therefore times
        // two moves, with queued events handled once, after the second.
        window.dtaOccasionData->MoveFirst();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_GiftsOccasionChange)->Unit(benchmark::kMillisecond);

void BM_GiftsSummaryTab(benchmark::State& state) {
    folder();
    frmGifts window;
    window.Form_Load();
    window.show();
    window.dtaOccasionData->MoveLast();
    for (auto _ : state) {
        // The page constants count from 1 and the tab bar's indexes from 0.
        window.TabStrip1->setCurrentIndex(SummaryPage - 1);
        QCoreApplication::processEvents();
        // QTabBar signals only a change of index, so without this return later rounds would select
        // the tab already shown and measure nothing. The switch back is timed too.
        window.TabStrip1->setCurrentIndex(GiftsPage - 1);
    }
    window.close();
}
BENCHMARK(BM_GiftsSummaryTab)->Unit(benchmark::kMillisecond);

// Outside the program no preview window is installed: the report is
// recorded and its preview shows nothing.
void BM_GiftsPrintoutRecorded(benchmark::State& state) {
    folder();
    for (auto _ : state)
        PrintGiftsSummary(bigOccasion, 5000);
    state.counters["pages"] = TotalPages;
}
BENCHMARK(BM_GiftsPrintoutRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GiftsImport5000Contacts(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        // Opening the file and emptying CARD stay untimed, and every round imports into an empty
        // table. The last round leaves the table refilled for the labels window.
        state.PauseTiming();
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        db.Execute(QStringLiteral("DELETE FROM [CARD]"));
        state.ResumeTiming();
        ImportCards(ContactsDBPath, db);
        state.PauseTiming();
        dao::Recordset cards = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [CARD]"));
        state.counters["cards"] = static_cast<double>(cards[0].toLong());
        cards.Close();
        db.Close();
        // The timer must be running when a round ends, because the library stops it itself after
        // the last one.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GiftsImport5000Contacts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The labels window of the card opener, from its making to its list shown.
void BM_GiftsLabelsWindow5000Cards(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        // Held by pointer so that the window can be destroyed by reset() while the timer is
        // paused.
        auto labels = std::make_unique<frmLabels>(true, frmLabels::Opener::Card);
        labels->Form_Load();
        labels->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        state.counters["cards"] = labels->lvList->rowCount();
        labels->close();
        labels.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GiftsLabelsWindow5000Cards)->Unit(benchmark::kMillisecond);

} // namespace
