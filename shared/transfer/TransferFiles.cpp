// Reading and replacing transfer files, and the import transaction.

#include "shared/transfer/TransferTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {
// Far beyond what an export writes (32,767 contacts are 420 MB), and small
// enough to read at once.
constexpr qint64 largestTransferFile = qint64(512) * 1024 * 1024;
} // namespace

// Tests existence, then size, then opening, so an oversized file is turned away before any of it
// is read. A file of exactly 512 * 1024 * 1024 = 536,870,912 bytes still passes. The failure text
// is written only on the paths that return nothing.
std::optional<QByteArray> ReadTransferFile(const QString& path, QString& failure) {
    QFile file(resolveFileIgnoringCase(path));
    if (!file.exists()) {
        failure = QStringLiteral("File Does not exist");
        return std::nullopt;
    }
    if (file.size() > largestTransferFile) {
        failure = QStringLiteral("The file %1 is too large to be a transfer file.")
                      .arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QStringLiteral("The file %1 cannot be read: %2")
                      .arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

bool TransferFileExists(const QString& path) {
    return QFileInfo::exists(resolveFileIgnoringCase(path));
}

QString WriteTransferFile(const QString& path, const std::vector<QByteArray>& parts) {
    WholeFileWriter file(resolveFileIgnoringCase(path));
    for (const QByteArray& part : parts)
        file.write(part);
    // The single writes are not looked at one by one: the commit's answer decides. The message
    // comes from the writer's failure, which must therefore be set whenever commit returns false.
    return file.commit() ? QString() : file.failure()->message();
}

QString WriteTransferFiles(const std::vector<std::pair<QString, QByteArray>>& files,
                           const QStringList& removed) {
    // The writers live behind unique_ptr so that their addresses stay put while the vector grows;
    // the plain pointers in together rely on that. The first write that fails returns at once,
    // before any commit is asked for.
    std::vector<std::unique_ptr<WholeFileWriter>> written;
    std::vector<WholeFileWriter*> together;
    for (const auto& [path, bytes] : files) {
        written.push_back(std::make_unique<WholeFileWriter>(resolveFileIgnoringCase(path)));
        together.push_back(written.back().get());
        if (!written.back()->write(bytes))
            return written.back()->failure()->message();
    }
    // The files are read back as one: a later import must never join new
    // rows of one file to old rows of another.
    if (!CommitTogether(together))
        for (const auto& file : written)
            if (file->failure())
                return file->failure()->message();
    for (const QString& path : removed) {
        QFile file(resolveFileIgnoringCase(path));
        if (file.exists() && !file.remove())
            return QStringLiteral("The file %1 cannot be removed: %2")
                .arg(QFileInfo(path).fileName(), file.errorString());
    }
    return {};
}

bool IsFileSubject(const QString& subject) {
    return !subject.trimmed().isEmpty() && subject != QLatin1String(".") &&
           subject != QLatin1String("..") && !subject.contains(QLatin1Char('/')) &&
           !subject.contains(QLatin1Char('\\'));
}

// The subject goes into the path as it stands, so callers test it with IsFileSubject first.
QString EventFilePath(const QString& subject) {
    return programFolder() + QLatin1Char('/') + subject + QStringLiteral(".TXT");
}

QString TransferVersionText() {
    // Adds the first and third dot-separated parts: 7.0.12 gives 7 + 12 = 19, and the middle part
    // plays no role. A part that is missing or not a number counts as 0, so 7.1 gives 7.
    const QString version = QCoreApplication::applicationVersion();
    return QString::number(version.section(QLatin1Char('.'), 0, 0).toInt() +
                           version.section(QLatin1Char('.'), 2, 2).toInt());
}

namespace {

enum class RowsOnFailure { Undone, Kept };

QString failureReason(const std::exception& error) {
    if (const auto* vbError = dynamic_cast<const VbError*>(&error))
        return vbError->description();
    return QString::fromLocal8Bit(error.what());
}

// A transaction of this connection alone: the engine's workspace transaction
// would take in the program's other open connections to the same file (the
// hub keeps the main database open), and this connection would then wait for
// their write lock.
TransferResult runImport(const QString& databasePath, const RowImportBody& body,
                         RowsOnFailure onFailure) {
    // The tally and the kept flag stand outside the try block so that the handler can still read
    // how far the work had come when it threw.
    ImportTally tally;
    TransferResult result;
    bool kept = false;
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
        // Once every record is stored, a failure is the commit's, no record's.
        const auto work = [&] {
            body(db, tally);
            tally.currentRecord = 0;
        };
        if (onFailure == RowsOnFailure::Kept)
            db.KeepingEarlierWrites(work, kept);
        else
            db.AllOrNothing(work);
        result.count = tally.added;
        return result;
    } catch (const std::exception& error) {
        const QString reason = failureReason(error);
        result.rowsBeforeKept = kept;
        result.count = kept ? tally.added : 0;
        // A record number of 0 means that no record was being stored, for example because the
        // database did not open. When record 5 fails after 3 rows were added and kept, the text
        // names record 5 and counts 3; when the rows were undone, the count is 0 and the last text
        // is used.
        if (tally.currentRecord == 0)
            result.failure = QStringLiteral("Nothing was imported: %1").arg(reason);
        else if (result.count > 0)
            result.failure =
                QStringLiteral("The import stopped at record %1, which cannot be "
                               "stored (%2). The %3 record(s) before it were imported.")
                    .arg(tally.currentRecord)
                    .arg(reason)
                    .arg(tally.added);
        else
            result.failure =
                QStringLiteral("Nothing was imported: record %1 cannot be stored (%2).")
                    .arg(tally.currentRecord)
                    .arg(reason);
    }
    return result;
}

} // namespace

TransferResult RunImportTransaction(const QString& databasePath, const ImportBody& body) {
    return runImport(
        databasePath,
        [&](const dao::Database& db, ImportTally& tally) {
            // The body gets the tally's record number by reference, so the number survives a
            // throw. The count is assigned only when the body returns, and stays 0 when it throws.
            tally.added = body(db, tally.currentRecord);
        },
        RowsOnFailure::Undone);
}

TransferResult RunRowByRowImport(const QString& databasePath, const RowImportBody& body) {
    return runImport(databasePath, body, RowsOnFailure::Kept);
}

void UntickStoredRows(const TransferResult& result, std::vector<PreviewRow>& rows,
                      const std::vector<std::size_t>& stored) {
    // Only a failure that undid its rows leaves here, so those rows stay ticked for another try.
    // The indexes in stored must lie within rows.
    if (!result.succeeded() && !result.rowsBeforeKept)
        return;
    for (std::size_t i : stored)
        rows[i].ticked = false;
}
