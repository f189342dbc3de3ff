// The profile program at ten and a hundred times a household's five profiles
// (50 and 500): the start from the start form's tick to the main window shown
// with its tree, a keystroke in the search box that finds one profile and
// one that finds nothing, and the page of the profile with the album
// written. Beside each, its SQLite floor: the statements the path needs.

#include "bench/profile/ProfileFolder.h"
#include "bench/support/NoBrowser.h"
#include "bench/support/Photographs.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "platform/forms/DataControl.h"
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace profile_scale_bench {

const QString& profilesPath(int profiles) {
    FolderWith<ProfileFolder>(profiles);
    return ProfileDBPath;
}

void BM_ProfileScaleStart(benchmark::State& state) {
    profilesPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmProfileStart>(state, [](frmProfile& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_ProfileScaleStart)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's records, the categories of its list, the tree by letter and
// the first profile's album and sounds.
void BM_ProfileScaleStartFloor(benchmark::State& state) {
    MeasureSqliteFloor(
        state, profilesPath(static_cast<int>(state.range(0))),
        {{"SELECT * FROM PROFILE ORDER BY Surname, OTHERNAMES", {}},
         {"SELECT DISTINCT Category FROM PROFILE WHERE Category <> ''", {}},
         {"SELECT ID, SURNAME, SURNAME, OTHERNAMES FROM PROFILE ORDER BY SURNAME, OTHERNAMES, ID",
          {}},
         {"SELECT * FROM PROFILEDATA WHERE ID = ? ORDER BY VAL(PIC1SORTNUM), VAL(PIC2SORTNUM), "
          "VAL(PIC3SORTNUM), VAL(PIC4SORTNUM), VAL(PIC5SORTNUM), VAL(PIC6SORTNUM)",
          {1}},
         {"SELECT * FROM PROFILESOUND WHERE ID = ? ORDER BY SOUNDNAME", {1}}});
}
BENCHMARK(BM_ProfileScaleStartFloor)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The search box finds on the key's press, with the text as it stood
// before it; the window on the folder with the number of profiles.
// args: profiles, found.
template <class Folder> void measureSearchKeys(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    FolderWith<Folder>(profiles);
    frmProfile window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    QCoreApplication::processEvents();
    MeasureSearchKeys(state, *window.txtSearch, QStringLiteral("urname "), profiles,
                      [&window] { window.txtSearch_KeyDown(Qt::Key_3); });
    window.close();
}

void BM_ProfileScaleSearchKey(benchmark::State& state) {
    measureSearchKeys<ProfileFolder>(state);
}
BENCHMARK(BM_ProfileScaleSearchKey)
    ->ArgsProduct({{50, 500}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The profiles with photographs of their own, four 1600 x 1200 JPEGs in
// turn, so that the two profiles the keystrokes find show different ones.
class PicturedProfiles : public ProfileFolder {
public:
    explicit PicturedProfiles(int profiles) : ProfileFolder(profiles) {
        constexpr int photographs = 4;
        QRandomGenerator random(11);
        for (int n = 0; n < photographs; ++n)
            SavePhotograph(photograph(n), {1600, 1200}, n, random);
        dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int id = 1; id <= profiles; ++id)
            db.Execute(QStringLiteral("UPDATE [PROFILE] SET [FILENAME]=? WHERE [ID]=?"),
                       {dao::Value(photograph(id % photographs)), dao::Value(id)});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

private:
    static QString photograph(int n) { return programFile(QStringLiteral("profile%1.jpg").arg(n)); }
};

// The keystrokes that find a profile, each found profile showing its
// photograph.
void BM_ProfileScaleSearchKeyPictured(benchmark::State& state) {
    measureSearchKeys<PicturedProfiles>(state);
}
BENCHMARK(BM_ProfileScaleSearchKeyPictured)
    ->ArgsProduct({{50, 500}, {1}})
    ->Unit(benchmark::kMillisecond);

// The find: the search condition tried on every surname.
void BM_ProfileScaleSearchFloor(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, profilesPath(profiles),
        {{"SELECT _rowid_ FROM PROFILE WHERE "
          "INSTR(REPLACE(UCASE(SURNAME), CHAR(96), CHAR(39)), ?) > 0",
          {SoughtText(state.range(1) != 0, true, QStringLiteral("urname "), profiles).toUpper()}}});
}
BENCHMARK(BM_ProfileScaleSearchFloor)
    ->ArgsProduct({{50, 500}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// View on the profile with the album: its page written with the sets on
// view; no browser opens it.
void BM_ProfileScaleReport(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    profilesPath(profiles);
    NoBrowser browser;
    frmProfile window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.dtaProfileData->FindFirst(
        QStringLiteral("ID=?"), {dao::Value(FolderWith<ProfileFolder>(profiles).albumProfile)});
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.cmdView_Click();
    window.close();
}
BENCHMARK(BM_ProfileScaleReport)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The page's album rows.
void BM_ProfileScaleReportFloor(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, profilesPath(profiles),
        {{"SELECT * FROM PROFILEDATA WHERE ID = ? ORDER BY VAL(PIC1SORTNUM), VAL(PIC2SORTNUM), "
          "VAL(PIC3SORTNUM), VAL(PIC4SORTNUM), VAL(PIC5SORTNUM), VAL(PIC6SORTNUM)",
          {FolderWith<ProfileFolder>(profiles).albumProfile}}});
}
BENCHMARK(BM_ProfileScaleReportFloor)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace profile_scale_bench
