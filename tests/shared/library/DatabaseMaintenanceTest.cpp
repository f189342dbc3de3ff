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

    void SetUp() override {
        QDir().mkpath(folder.file("tmp"));
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.file("tmp")));
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp); }

    // What the compaction left in the private temporary folder.
    QStringList leftInTemp() const {
        QStringList left;
        for (const QString& sub :
             QDir(folder.file("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            left << QDir(folder.file("tmp/") + sub).entryList(QDir::Files | QDir::Hidden);
        return left;
    }

    TempProgramFolder folder;
    QByteArray previousTmp;
    // The compaction's old working name, shared by every file and every run.
    const QString newDb = programFile(QStringLiteral("NEWDB.MDB"));
};

TEST_F(Compaction, MissingFileDoesNothing) {
    CompactDatabaseFile(folder.file("data/NONE.MDB"));
    EXPECT_TRUE(leftInTemp().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file("data/NONE.MDB")));
}

TEST_F(Compaction, ReplacesTheFileWithAFreshCompactCopy) {
    const QString path = makeFile();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    const qint64 before = QFileInfo(path).size();
    QFile stale(newDb);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by an earlier run");
    stale.close();

    CompactDatabaseFile(path);

    EXPECT_EQ(rows(path), 200);
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contents(newDb), QByteArray("left by an earlier run")); // not ours to touch
    EXPECT_EQ(QDir(folder.file("data")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"NOTES.MDB"}));
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ').toStdString();
}

TEST_F(Compaction, DamagedFileIsLeftWhereItIs) {
    const QString path = makeFile();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(4096);
    f.write(QByteArray(4096 * 4, '\x5a'));
    f.close();
    const QByteArray before = contents(path);
    CompactDatabaseFile(path);
    EXPECT_EQ(contents(path), before);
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
        EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ').toStdString();
        QFile::remove(path);
    }
}

} // namespace
