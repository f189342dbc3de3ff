// The contacts program over 10 000 contacts (half of them businesses, a
// third with a contact person, 40 categories): the contact tree in each of
// its four modes, and the start from the start form's timer tick to the
// main window shown with its tree and pick lists filled; beside the start,
// its floor: the statements one start runs, caught as it runs them, run
// again through the SQLite C API alone on the same files, each stepping the
// rows the start stepped and reading every column of them. The start with
// its floor, a keystroke in the search box and the printed address book,
// each beside its floor, also at a tenth and at ten times those contacts.

#include "bench/support/BenchFolder.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "platform/dao/Connection.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "shared/contacts/ContactTree.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/AddressBook.h"
#include "shared/template/RecordTree.h"

#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int contactCount = 10000;

// One program folder with both databases and the contacts, made once for
// each number of contacts; a quarter are marked for the address book, with
// a home address.
class ContactsFolder {
public:
    explicit ContactsFolder(int contacts) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        fill(contacts);
    }
    void use() const {
        UseProgramFolder(dir_.path());
        ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
    }

private:
    static void fill(int contacts) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 0; i < contacts; ++i) {
            const bool business = i % 2 == 0;
            const QString name =
                letters[(i * 7) % 26] + QStringLiteral("NAME%1").arg(i, 5, 10, QChar('0'));
            const QString company =
                QStringLiteral("%1COMPANY %2").arg(letters[(i * 11) % 26]).arg(i % 1500);
            db.Execute(QStringLiteral("INSERT INTO [Contacts] ([SORTNAME],[FULLNAME],[LASTNAME],"
                                      "[FIRSTNAME],[COMPANYNAME],[CONTACT],[CATEGORY],[PRIVATE],"
                                      "[INVISIBLE],[NEWIMPORT],[PRINTADDRESSBOOK],"
                                      "[HOMEADDRESSSTREET],[HOMEADDRESSCITY]) VALUES "
                                      "(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {business ? company : name + QStringLiteral(", Pat"),
                        business ? company : QStringLiteral("Pat ") + name,
                        business ? company : name, business ? QString() : QStringLiteral("Pat"),
                        company, i % 3 == 0 ? QStringLiteral("Person %1").arg(i) : QString(),
                        QStringLiteral("Category %1").arg(i % 40), !business, false,
                        i % 97 == 0 ? 1 : 0, i % 4 == 0, QStringLiteral("%1 Long Street").arg(i),
                        QStringLiteral("Hometown")});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

const ContactsFolder& folder(int contacts = contactCount) {
    return FolderWith<ContactsFolder>(contacts);
}

void BM_ContactTreeFill(benchmark::State& state) {
    folder();
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    FlatTreeView tree;
    tree.resize(240, 600);
    tree.show();
    const auto mode = static_cast<ContactTreeMode>(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        std::vector<TreeNode> list = ContactTreeNodes(db, mode);
        nodes = list.size();
        tree.fill(std::move(list));
        QCoreApplication::processEvents();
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

// One start, from the start form's tick to the main window with its tree and
// lists; pause and resume bracket what is not the start's own.
template <class Pause, class Resume> void runStart(Pause pause, Resume resume) {
    frmContactsStart start;
    start.Timer1.setInterval(0);
    bool started = false;
    QObject::connect(&start, &frmContactsStart::started, [&started] { started = true; });
    pause(); // the single-instance claim comes before the tick
    start.Form_Load();
    resume();
    while (!started)
        QCoreApplication::processEvents();
    start.mainWindow()->Timer2_Timer(); // the tree and lists, a second later
    QCoreApplication::processEvents();
    pause();
    start.mainWindow()->close();
    resume();
}

// Pages this process touched for the first time so far.
long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

struct StartCost {
    double ms = 0;
    long pageFaults = 0;
};

// The first start apart from the later ones: it pays for the pages the
// later starts find ready.
void BM_ContactsStartToMainWindow(benchmark::State& state) {
    folder();
    std::vector<StartCost> starts;
    for (auto _ : state) {
        StartCost& cost = starts.emplace_back();
        QElapsedTimer clock;
        long faultsBefore = 0;
        const auto resume = [&] {
            clock.start();
            faultsBefore = minorPageFaults();
        };
        const auto pause = [&] {
            cost.ms += double(clock.nsecsElapsed()) / 1e6;
            cost.pageFaults += minorPageFaults() - faultsBefore;
        };
        resume();
        runStart(
            [&] {
                pause();
                state.PauseTiming();
            },
            [&] {
                state.ResumeTiming();
                resume();
            });
        pause();
    }
    const auto laterMean = [&](auto figure) {
        double sum = 0;
        for (std::size_t i = 1; i < starts.size(); ++i)
            sum += double(figure(starts[i]));
        return sum / double(std::max<std::size_t>(starts.size() - 1, 1));
    };
    state.counters["first_ms"] = starts.front().ms;
    state.counters["first_faults"] = double(starts.front().pageFaults);
    state.counters["later_ms"] = laterMean([](const StartCost& start) { return start.ms; });
    state.counters["later_faults"] =
        laterMean([](const StartCost& start) { return start.pageFaults; });
}
BENCHMARK(BM_ContactsStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// What one start asks of SQLite, in order: a statement run (its text with the
// values bound to it written in, and the rows stepped) or a connection closed.
struct SqlStep {
    int connection = 0; // in the order the start opened them
    std::string file;
    std::string sql; // empty: the connection closes
    int rows = 0;
};

// Catches the statements of every connection opened while it lives, those
// run while it is paused left out.
class StartRecorder {
public:
    StartRecorder() {
        active_ = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    }
    ~StartRecorder() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
        active_ = nullptr;
    }
    StartRecorder(const StartRecorder&) = delete;
    StartRecorder& operator=(const StartRecorder&) = delete;

    bool paused = false;
    std::vector<SqlStep> steps;

private:
    static int traceConnection(sqlite3* db, char**, const void*) {
        active_->connections_[db] = active_->opened_++;
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE | SQLITE_TRACE_CLOSE,
            onTrace, nullptr);
        return SQLITE_OK;
    }

    static int onTrace(unsigned event, void*, void* subject, void* text) {
        StartRecorder* r = active_;
        if (r && !r->paused)
            r->note(event, subject, static_cast<const char*>(text));
        return 0;
    }

    void note(unsigned event, void* subject, const char* text) {
        if (event == SQLITE_TRACE_CLOSE) {
            auto* db = static_cast<sqlite3*>(subject);
            steps.push_back({connections_[db], sqlite3_db_filename(db, "main"), {}, 0});
            return;
        }
        auto* stmt = static_cast<sqlite3_stmt*>(subject);
        const auto run = running_.find(stmt);
        if (event == SQLITE_TRACE_ROW && run != running_.end())
            ++steps[run->second].rows;
        if (event == SQLITE_TRACE_PROFILE && run != running_.end())
            running_.erase(run);
        // A trigger's statements run inside the one that fired it.
        if (event != SQLITE_TRACE_STMT || std::string_view(text).starts_with("--"))
            return;
        sqlite3* db = sqlite3_db_handle(stmt);
        char* sql = sqlite3_expanded_sql(stmt);
        running_[stmt] = steps.size();
        steps.push_back({connections_[db], sqlite3_db_filename(db, "main"), sql, 0});
        sqlite3_free(sql);
    }

    static inline StartRecorder* active_ = nullptr;
    std::unordered_map<sqlite3*, int> connections_;
    std::unordered_map<sqlite3_stmt*, std::size_t> running_;
    int opened_ = 0;
};

// A start after the first, which also adds the sample rows a new file lacks.
std::vector<SqlStep> recordOneStart() {
    runStart([] {}, [] {});
    StartRecorder recorder;
    runStart([&] { recorder.paused = true; }, [&] { recorder.paused = false; });
    return std::move(recorder.steps);
}

// The steps again through the C API alone, on connections that compare text
// and offer the SQL functions as the program's do; every column of every
// row stepped is read as its storage class asks. Returns the seconds taken,
// without closing the connections the start leaves open; a statement refused
// throws.
double replay(const std::vector<SqlStep>& steps) {
    QElapsedTimer clock;
    clock.start();
    std::unordered_map<int, sqlite3*> open;
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    std::size_t bytes = 0;
    const auto connection = [&](const SqlStep& step) {
        sqlite3*& db = open[step.connection];
        if (!db) {
            sqlite3_open_v2(step.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr);
            dao::registerJetFunctions(db);
        }
        return db;
    };
    const auto finish = [&](int which) {
        for (auto it = prepared.begin(); it != prepared.end();) {
            if (sqlite3_db_handle(it->second) != open[which]) {
                ++it;
                continue;
            }
            sqlite3_finalize(it->second);
            it = prepared.erase(it);
        }
        sqlite3_close(open[which]);
        open.erase(which);
    };
    for (const SqlStep& step : steps) {
        if (step.sql.empty()) {
            finish(step.connection);
            continue;
        }
        sqlite3* db = connection(step);
        sqlite3_stmt*& stmt = prepared[std::to_string(step.connection) + '\n' + step.sql];
        if (!stmt && sqlite3_prepare_v2(db, step.sql.c_str(), int(step.sql.size()), &stmt,
                                        nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        for (int row = 0; row < step.rows && sqlite3_step(stmt) == SQLITE_ROW; ++row) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    bytes += std::size_t(sqlite3_column_int64(stmt, i) & 1);
                    break;
                case SQLITE_FLOAT:
                    bytes += std::size_t(sqlite3_column_double(stmt, i) > 0);
                    break;
                case SQLITE_TEXT:
                    bytes += std::size_t(sqlite3_column_text(stmt, i)[0]) +
                             std::size_t(sqlite3_column_bytes(stmt, i));
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_step(stmt); // past the last row: the end, or the work of a statement without rows
        sqlite3_reset(stmt);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    while (!open.empty())
        finish(open.begin()->first);
    benchmark::DoNotOptimize(bytes);
    return seconds;
}

// The start and its floor, one after the other in each iteration; the time
// shown is the start's.
// args: contacts.
void BM_ContactsStartAgainstSqliteFloor(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    const std::vector<SqlStep> steps = recordOneStart();
    double startSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        double seconds = 0;
        QElapsedTimer clock;
        clock.start();
        runStart([&] { seconds += double(clock.nsecsElapsed()) / 1e9; }, [&] { clock.start(); });
        state.SetIterationTime(seconds);
        startSeconds += seconds;
        try {
            floorSeconds += replay(steps);
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const auto perStart = [&](double seconds) {
        return benchmark::Counter(seconds * 1e3 / double(state.iterations()));
    };
    state.counters["start_ms"] = perStart(startSeconds);
    state.counters["floor_ms"] = perStart(floorSeconds);
    state.counters["floor_ratio"] = startSeconds / floorSeconds;
    state.counters["statements"] = double(std::count_if(
        steps.begin(), steps.end(), [](const SqlStep& step) { return !step.sql.empty(); }));
}
BENCHMARK(BM_ContactsStartAgainstSqliteFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

// What a keystroke looks for, in turn: the people near a quarter and three
// quarters of the contacts, or texts no name holds.
QString soughtName(bool found, bool second, int contacts) {
    if (!found)
        return SoughtText(false, second, {}, contacts);
    return QStringLiteral("NAME%1").arg(second ? contacts * 3 / 4 + 1 : contacts / 4 + 1, 5, 10,
                                        QChar('0'));
}

// A keystroke in the search box: the first contact whose full name holds
// the text, or none. args: contacts, found.
void BM_ContactsSearchKey(benchmark::State& state) {
    const int contacts = static_cast<int>(state.range(0));
    folder(contacts);
    frmContactsStart start;
    start.Timer1.setInterval(0);
    start.Form_Load();
    while (!start.mainWindow())
        QCoreApplication::processEvents();
    frmContacts& window = *start.mainWindow();
    window.Timer2_Timer();
    QCoreApplication::processEvents();
    bool second = false;
    for (auto _ : state) {
        window.txtSearch->setText(soughtName(state.range(1) != 0, second = !second, contacts));
        window.txtSearch_KeyUp(Qt::Key_3);
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_ContactsSearchKey)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Its floor: the search condition tried on every contact's full name.
void BM_ContactsSearchFloor(benchmark::State& state) {
    const int contacts = static_cast<int>(state.range(0));
    folder(contacts);
    const QString text = soughtName(state.range(1) != 0, true, contacts).toUpper();
    MeasureSqliteFloor(state, ContactsDBPath,
                       {{"SELECT _rowid_ FROM Contacts WHERE "
                         "INSTR(REPLACE(UCASE(FULLNAME), CHAR(96), CHAR(39)), ?) > 0",
                         {text}}});
}
BENCHMARK(BM_ContactsSearchFloor)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The printed address book of the contacts marked for it (a quarter).
void BM_ContactsAddressBook(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        PrintAddressBook(true, false);
}
BENCHMARK(BM_ContactsAddressBook)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ContactsAddressBookFloor(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    MeasureSqliteFloor(
        state, ContactsDBPath,
        {{"SELECT * FROM Contacts WHERE PRINTADDRESSBOOK <> 0 ORDER BY SORTNAME", {}}});
}
BENCHMARK(BM_ContactsAddressBookFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
