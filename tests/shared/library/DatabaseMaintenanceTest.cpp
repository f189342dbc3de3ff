#include "shared/library/DatabaseMaintenance.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "tests/support/Doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class Compaction : public ::testing::Test {
protected:
    // A file of 300 notes, the first 100 deleted so that compaction shrinks it.
    QString makeFile(const QString& connect = {}) {
        const QString path = folder.file("data/NOTES.MDB");
        QDir().mkpath(folder.file("data"));
        dao::Database db =
            dao::DBEngine::CreateDatabase(path, QString::fromLatin1(dao::dbLangGeneral) + connect);
        dao::TableDef table = db.CreateTableDef(QStringLiteral("Notes"));
        dao::Field id = table.CreateField(QStringLiteral("ID"), dao::dbLong);
        id.setAttributes(dao::dbAutoIncrField);
        table.Fields().Append(id);
        table.Fields().Append(table.CreateField(QStringLiteral("TEXT"), dao::dbMemo));
        db.TableDefs().Append(table);
        for (int i = 0; i < 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO [Notes] ([TEXT]) VALUES (?)"),
                       {QString(500, QLatin1Char('n'))});
        db.Execute(QStringLiteral("DELETE FROM [Notes] WHERE [ID] <= 100"));
        db.Close();
        return path;
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static qint64 rows(const QString& path) {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        const qint64 n =
            db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [Notes]"), dao::dbOpenSnapshot)[0]
                .toLong();
        db.Close();
        return n;
    }

    TempProgramFolder folder;
    const QString newDb = programFile(QStringLiteral("NEWDB.MDB"));
};

TEST_F(Compaction, MissingFileDoesNothing) {
    CompactDatabaseFile(folder.file("data/NONE.MDB"));
    EXPECT_FALSE(QFileInfo::exists(newDb));
    EXPECT_FALSE(QFileInfo::exists(folder.file("data/NONE.MDB")));
}

TEST_F(Compaction, ReplacesTheFileWithAFreshCompactCopy) {
    const QString path = makeFile();
    const qint64 before = QFileInfo(path).size();
    QFile stale(newDb);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by an earlier run");
    stale.close();

    CompactDatabaseFile(path);

    EXPECT_EQ(rows(path), 200);
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_FALSE(QFileInfo::exists(newDb));
    EXPECT_EQ(QDir(folder.file("data")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"NOTES.MDB"}));
}

TEST_F(Compaction, FileThatCannotBeCompactedStaysAsItWas) {
    for (const bool protectedFile : {true, false}) {
        SCOPED_TRACE(protectedFile);
        const QString path = makeFile(protectedFile ? QStringLiteral(";pwd=QENDPLOW") : QString());
        const QByteArray before = contents(path);
        dao::Database holder;
        if (!protectedFile)
            holder = dao::DBEngine::OpenDatabase(path);
        CompactDatabaseFile(path);
        if (holder.isOpen())
            holder.Close();
        EXPECT_EQ(contents(path), before);
        EXPECT_FALSE(QFileInfo::exists(newDb));
        QFile::remove(path);
    }
}

} // namespace
