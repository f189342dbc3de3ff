#include "TransferFixture.h"

#include "shared/transfer/TransferTransaction.h"
#include "tests/support/SmallFileSystem.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// A books database on a disk of its own that fills up while an import
// commits: the engine undoes the transaction itself, so the import's undoing
// finds nothing left, and the user is told the disk's own cause.
class FullDiskImport : public TransferFixture {
protected:
    FullDiskImport() : disk_(small_.path(), 1024) {}

    // Fills the disk, then frees room enough to open the file and begin,
    // but not to commit the rows.
    void fillLeaving(qint64 room) {
        QFile filler(small_.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - room)));
    }

    static void addBooks(const dao::Database& db, ImportTally& tally) {
        for (int i = 1; i <= 400; ++i) {
            tally.currentRecord = i;
            db.Execute("INSERT INTO [BOOKS] ([TITLE],[COMMENTS]) VALUES (?,?)",
                       {QString("Book %1").arg(i), QString(1000, QLatin1Char('c'))});
            ++tally.added;
        }
    }

    QTemporaryDir small_;
    SmallFileSystem disk_;
};

TEST_F(FullDiskImport, ACommitOnAFullDiskTellsTheEnginesOwnCause) {
    if (!disk_.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString books = QFileInfo(small_.filePath("BOOKS.MDB")).absoluteFilePath();
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books), books));
    fillLeaving(128 * 1024);
    const struct {
        const char* way;
        std::function<TransferResult()> import;
    } ways[] = {
        {"all or nothing",
         [&] {
             return RunImportTransaction(books, [](const dao::Database& db, int& currentRecord) {
                 ImportTally tally;
                 addBooks(db, tally);
                 currentRecord = tally.currentRecord;
                 return tally.added;
             });
         }},
        {"row by row", [&] { return RunRowByRowImport(books, addBooks); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const TransferResult result = way.import();
        EXPECT_EQ(result.failure.toStdString(),
                  "Nothing was imported: Not enough space on disk for the file '" +
                      books.toStdString() + "'.");
        EXPECT_EQ(result.count, 0);
        EXPECT_FALSE(result.rowsBeforeKept);
        EXPECT_EQ(count(books, "BOOKS"), 0);
    }
}

} // namespace
