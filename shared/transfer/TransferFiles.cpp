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
    return file.commit() ? QString() : file.failure()->message();
}

QString WriteTransferFiles(const std::vector<std::pair<QString, QByteArray>>& files,
                           const QStringList& removed) {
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

QString EventFilePath(const QString& subject) {
    return programFolder() + QLatin1Char('/') + subject + QStringLiteral(".TXT");
}

QString TransferVersionText() {
    const QString version = QCoreApplication::applicationVersion();
    return QString::number(version.section(QLatin1Char('.'), 0, 0).toInt() +
                           version.section(QLatin1Char('.'), 2, 2).toInt());
}

TransferResult RunImportTransaction(const QString& databasePath, const ImportBody& body) {
    int currentRecord = 0;
    TransferResult result;
    QString reason;
    try {
        // A transaction of this connection alone: the engine's workspace
        // transaction would take in the program's other open connections to
        // the same file (the hub keeps the main database open), and this
        // connection would then wait for their write lock.
        dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
        db.Execute(QStringLiteral("SAVEPOINT transfer_import"));
        try {
            result.count = body(db, currentRecord);
            db.Execute(QStringLiteral("RELEASE transfer_import"));
            return result;
        } catch (...) {
            db.Execute(QStringLiteral("ROLLBACK TO transfer_import"));
            db.Execute(QStringLiteral("RELEASE transfer_import"));
            throw;
        }
    } catch (const VbError& error) {
        reason = error.description();
    } catch (const std::exception& error) {
        reason = QString::fromLocal8Bit(error.what());
    }
    result.count = 0;
    result.failure = currentRecord > 0
                         ? QStringLiteral("Nothing was imported: record %1 cannot be stored (%2).")
                               .arg(currentRecord)
                               .arg(reason)
                         : QStringLiteral("Nothing was imported: %1").arg(reason);
    return result;
}

void UntickStoredRows(const TransferResult& result, std::vector<PreviewRow>& rows,
                      const std::vector<std::size_t>& stored) {
    if (!result.succeeded())
        return;
    for (std::size_t i : stored)
        rows[i].ticked = false;
}
