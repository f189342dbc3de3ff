// The profile program over 10 000 profiles in 40 categories, one of them
// with an album of 60 pictures in ten sets: the tree in both arrangements,
// the save pass of that profile, and the start from the start form's timer
// tick to the main window shown with its tree.

#include "bench/support/ProgramStartBench.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int profileCount = 10000;
constexpr int albumProfile = 5000; // the one with the 60 pictures

class ProfileFolder {
public:
    ProfileFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        ProfileDBPath = programFile(QStringLiteral("PROFILE.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Profile, 336), ProfileDBPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= profileCount; ++i)
            db.Execute(
                QStringLiteral("INSERT INTO [PROFILE] ([Surname],[OtherNames],[Category],"
                               "[NOTES]) VALUES (?,?,?,?)"),
                {dao::Value(QString(letters[(i * 7) % 26]) + QStringLiteral("urname %1").arg(i)),
                 dao::Value(QStringLiteral("Other %1").arg(i)),
                 dao::Value(QStringLiteral("Category %1").arg(i % 40)),
                 dao::Value(QStringLiteral("Notes of %1").arg(i))});
        // Ten sets of six, numbered backwards so the save pass sorts them all.
        for (int set = 0; set < 10; ++set) {
            dao::Params values{dao::Value(albumProfile)};
            for (int slot = 1; slot <= 6; ++slot) {
                values.push_back(
                    dao::Value(programFile(QStringLiteral("pic%1.jpg").arg(set * 6 + slot))));
                values.push_back(dao::Value(static_cast<double>(100 - set * 6 - slot)));
            }
            db.Execute(
                QStringLiteral("INSERT INTO [PROFILEDATA] ([ID],[PICFILE1],[PIC1SORTNUM],"
                               "[PICFILE2],[PIC2SORTNUM],[PICFILE3],[PIC3SORTNUM],[PICFILE4],"
                               "[PIC4SORTNUM],[PICFILE5],[PIC5SORTNUM],[PICFILE6],"
                               "[PIC6SORTNUM]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                values);
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

ProfileFolder& folder() {
    static ProfileFolder made;
    return made;
}

void BM_ProfileTree(benchmark::State& state) {
    folder();
    frmProfile window;
    window.Form_Load();
    window.show();
    const int arrangement = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.FillProfileTree(arrangement);
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_ProfileTree)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ProfileSavePassWith60Pictures(benchmark::State& state) {
    folder();
    frmProfile window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.dtaProfileData->FindFirst(QStringLiteral("ID=?"), {dao::Value(albumProfile)});
    for (auto _ : state) {
        window.cmdUpdate_Click();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_ProfileSavePassWith60Pictures)->Unit(benchmark::kMillisecond);

void BM_ProfileStartToMainWindow(benchmark::State& state) {
    folder();
    MeasureStartToMainWindow<frmProfileStart>(state, [](frmProfile& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_ProfileStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
