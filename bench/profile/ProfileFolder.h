#pragma once

// A program folder for the profile program with a number of profiles in up
// to 40 categories, their surnames over every letter, the one in the middle
// with an album of 60 pictures in ten sets; and the program's globals
// pointed at it.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

class ProfileFolder {
public:
    explicit ProfileFolder(int profiles) : albumProfile(profiles / 2) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Profile, 336), ProfileDBPath);
        fill(profiles);
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        ProfileDBPath = programFile(QStringLiteral("PROFILE.MDB"));
    }

    const int albumProfile; // the one with the 60 pictures

private:
    void fill(int profiles) const {
        dao::Database db = dao::DBEngine::OpenDatabase(ProfileDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= profiles; ++i)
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
