#pragma once

// A program folder for the gifts program, with its contacts file beside it,
// and the occasions that fill it: names under an occasion, each with gifts
// and stocking fillers.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/gifts/basCreateGiftsDB.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

// The occasion with its names ("Person 1" on), each with itemsPerName gifts
// and as many stocking fillers, the n-th costing n + 0.95.
inline void AddGiftsOccasion(dao::Database& db, const QString& occasion, int names,
                             int itemsPerName) {
    db.Execute(QStringLiteral("INSERT INTO [OCCASION] ([OCCASION],[BUDGET]) VALUES (?,5000)"),
               {dao::Value(occasion)});
    for (int n = 1; n <= names; ++n) {
        const QString name = QStringLiteral("Person %1").arg(n);
        db.Execute(QStringLiteral("INSERT INTO [NAME] ([Name],[OCCASION]) VALUES (?,?)"),
                   {dao::Value(name), dao::Value(occasion)});
        for (const char* table : {"GIFT", "STOCKING"})
            for (int i = 1; i <= itemsPerName; ++i)
                db.Execute(QStringLiteral("INSERT INTO [%1] ([ID],[Gift],[Cost],[OCCASION],"
                                          "[Name]) VALUES (?,?,?,?,?)")
                               .arg(table),
                           {dao::Value(n), dao::Value(QStringLiteral("Item %1").arg(i)),
                            dao::Value(i + 0.95), dao::Value(occasion), dao::Value(name)});
    }
}

class GiftsFolder {
public:
    // A household's share: two occasions a hundred gifts, of ten names with
    // five gifts and five stocking fillers each.
    explicit GiftsFolder(int gifts) {
        make();
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int occasion = 1; occasion <= gifts / 100; ++occasion)
            AddGiftsOccasion(db, Occasion(occasion), 10, 5);
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    // The empty files only.
    GiftsFolder() { make(); }

    // Points the program's globals here: several folders live in one bench.
    void use() const {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQR.ini"));
        SetDateFormats();
        GiftsDBPath = programFile(QStringLiteral("GIFTS.MDB"));
        ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
    }

    static QString Occasion(int n) { return QStringLiteral("OCCASION %1").arg(n); }

private:
    void make() const {
        use();
        CreateDatabase(GiftsDatabase(), GiftsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath);
    }

    QTemporaryDir dir_;
};
