#pragma once

// A program folder for the garden program with a number of plants, their
// names over every letter, in 40 categories and five sowing periods; and the
// program's globals pointed at it.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/garden/frmGarden.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

// The sowing period of the plant numbered i.
inline QString GardenPeriod(int i) {
    return QStringLiteral("Period %1").arg(i % 5);
}

class GardenFolder {
public:
    explicit GardenFolder(int plants) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Garden, 339), GardenDBPath);
        fill(plants);
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        GardenDBPath = programFile(QStringLiteral("GARDEN.MDB"));
    }

private:
    static void fill(int plants) {
        dao::Database db = dao::DBEngine::OpenDatabase(GardenDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= plants; ++i) {
            const QString name = QString(letters[(i * 7) % 26]) + QStringLiteral("PLANT %1").arg(i);
            db.Execute(QStringLiteral("INSERT INTO [GARDEN] ([PLANTNAME],[SORTNAME],[CATEGORY],"
                                      "[PLANTTIME],[NOTES]) VALUES (?,?,?,?,?)"),
                       {dao::Value(name), dao::Value(name),
                        dao::Value(QStringLiteral("Category %1").arg(i % 40)),
                        dao::Value(GardenPeriod(i)),
                        dao::Value(QStringLiteral("Notes of %1").arg(i))});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

// The planting guide of the second period, from the press to its list
// window drawn: the first pass of the window's own event loop draws and
// closes it.
inline void MeasurePlantGuide(benchmark::State& state) {
    frmGarden window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.cboPlantGuide->setEditText(GardenPeriod(1));
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (QWidget* list = QApplication::activeModalWidget()) {
                list->repaint();
                list->close();
            }
        });
        window.cmdPlantGuide_Click();
    }
    window.close();
}
