/*
 * Creates the assets and main databases in a temporary folder and fills the assets one with
 * numbered items. The constructor calls use() first, because CreateDatabase and fill() go by the
 * global paths it sets. Later calls of use() turn those globals back to this folder without
 * filling it again. The files last as long as the object.
 */
#pragma once

// A program folder for the assets program with a number of items in up to
// 60 categories, their names over every letter; and the program's globals
// pointed at it.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

class AssetsFolder {
public:
    explicit AssetsFolder(int items) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets, 336), AssetsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        QString hidden = QStringLiteral("False");
        // Written after use(), which sets up the folder's settings, so the value lands in this
        // folder's file.
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      QStringLiteral("AssetSplashScreen"), hidden);
        fill(items);
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        CurrentCategory = QStringLiteral("I");
        AssetsDBPath = programFile(QStringLiteral("ASSETS.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
    }

private:
    static void fill(int items) {
        dao::Database db = dao::DBEngine::OpenDatabase(AssetsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // As 7 and 26 share no factor, any 26 items in a row start with 26 different letters; item
        // 1 is "Hitem 1". Costs run from 0.50 to 999.50 and then repeat.
        for (int i = 1; i <= items; ++i)
            db.Execute(QStringLiteral("INSERT INTO [INVENTORY] ([ID],[ITEM],[MAKE],[CATEGORY],"
                                      "[COST],[DATEPURCHASED],[NOTES]) VALUES (?,?,?,?,?,?,?)"),
                       {dao::Value(i),
                        dao::Value(letters[(i * 7) % 26] + QStringLiteral("item %1").arg(i)),
                        dao::Value(QStringLiteral("MAKER %1").arg(i % 300)),
                        dao::Value(QStringLiteral("Category %1").arg(i % 60)),
                        dao::Value(Currency::fromDouble(i % 1000 + 0.5)),
                        dao::Value(QStringLiteral("01/01/2005")),
                        dao::Value(QStringLiteral("Bought in the sale.\r\nKeep the box."))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};
