#pragma once

// A program folder for the golf program: golfers named over every letter,
// each with a number of rounds on 40 courses from 2015 on, one of them
// with more.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

class GolfFolder {
public:
    // A household's share: fifty rounds a golfer.
    explicit GolfFolder(int rounds) : GolfFolder(rounds / 50, 50, 0, 0) {}
    // busyGolfer (an ID) has busyRounds more than the others.
    GolfFolder(int golfers, int roundsEach, int busyGolfer, int busyRounds) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Sports), SportsDBPath);
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= golfers; ++i) {
            db.Execute(
                QStringLiteral("INSERT INTO [GENERAL] ([USERNAME]) VALUES (?)"),
                {dao::Value(QString(letters[(i * 7) % 26]) + QStringLiteral("golfer %1").arg(i))});
            addRounds(db, i, roundsEach + (i == busyGolfer ? busyRounds : 0));
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        SportsDBPath = programFile(QStringLiteral("SPORTS.MDB"));
    }

private:
    static void addRounds(dao::Database& db, int golfer, int rounds) {
        const QDate first(2015, 1, 1);
        for (int round = 0; round < rounds; ++round)
            db.Execute(QStringLiteral("INSERT INTO [GOLF] ([IDNUM],[DATE],[COURSE],[PAR],[SCORE],"
                                      "[PARTNERS],[NOTES]) VALUES (?,?,?,?,?,?,?)"),
                       {dao::Value(golfer), dao::Value(first.addDays(round).toString(Qt::ISODate)),
                        dao::Value(QStringLiteral("Course %1").arg(round % 40)),
                        dao::Value(QStringLiteral("72")),
                        dao::Value(QString::number(68 + round % 20)),
                        dao::Value(round % 3 ? QString() : QStringLiteral("Al and Bo")),
                        dao::Value(round % 5 ? QString() : QStringLiteral("A windy day"))});
    }

    QTemporaryDir dir_;
};
