/*
 * The lock file decides which copy runs, and the local socket lets other programs talk to that
 * copy. claim() takes the lock first and only then clears and opens the socket; when the lock is
 * taken, it tries the socket to tell a running copy from some other obstacle. Both names depend on
 * the program and its folder, so copies working in different folders do not meet. Requests are
 * single lines of UTF-8, written by sendRequest() and passed on by readRequest() as a signal.
 */
#include "platform/services/SuiteInstance.h"

#include "platform/services/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace {
constexpr int kConnectTimeoutMs = 500;

QString lockPath(const QString& program) {
    return programFile(program + QStringLiteral(".lck"));
}
} // namespace

SuiteInstance::SuiteInstance(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
    connect(&server_, &QLocalServer::newConnection, this, &SuiteInstance::readRequest);
}

SuiteInstance::~SuiteInstance() {
    server_.close();
}

namespace {

// Why a lock file could not be taken, for a person to act on.
QString lockRefusal(const QString& path, const QLockFile& lock) {
    const QFileInfo info(path);
    const QString intro = QStringLiteral("The program cannot start: its lock file ") + path;
    // The folder test comes first because the lock's own error code does not say that a folder is
    // in the way.
    if (info.isDir())
        return intro + QStringLiteral(" is a folder. Remove that folder and start again.");
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock.getLockInfo(&pid, &host, &application);
        return intro + QStringLiteral(" is held by process %1 (%2), which is not a copy of this "
                                      "program for this folder. Close that program, or delete "
                                      "the file, and start again.")
                           .arg(pid)
                           .arg(application);
    }
    if (lock.error() == QLockFile::PermissionError)
        return intro + QStringLiteral(" cannot be written: the folder is read-only or full.");
    return intro + QStringLiteral(" cannot be written: the disk may be full.");
}

// Whether a running copy listens on the socket of this program and folder.
bool copyAnswers(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool connected = socket.waitForConnected(kConnectTimeoutMs);
    // The connection is dropped with nothing sent, so the running copy sees no line and emits no
    // request.
    socket.abort();
    return connected;
}

} // namespace

SuiteInstance::Claim SuiteInstance::claim() {
    const QString path = lockPath(program_);
    // A stale time of 0 keeps the lock's age from counting. By default QLockFile distrusts locks
    // older than 30 seconds, and a copy may run for hours.
    lock_ = std::make_unique<QLockFile>(path);
    // A lock left by a copy that crashed is taken over: its process is gone.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const bool answers =
            lock_->error() == QLockFile::LockFailedError && copyAnswers(serverName(program_));
        // The text is drawn from the lock's error and holder, so it has to be made before the lock
        // is reset.
        refusal_ = answers ? QString() : lockRefusal(path, *lock_);
        lock_.reset();
        return answers ? Claim::AnotherCopyRuns : Claim::Refused;
    }
    const QString name = serverName(program_);
    // This may happen only with the lock held: otherwise it would take the socket away from a copy
    // that is still running.
    QLocalServer::removeServer(name); // a socket file left by a crash
    // The option shapes the socket as it is created, so it has to be set before listen().
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return Claim::Claimed;
}

bool SuiteInstance::isRunning(const QString& program) {
    QLockFile probe(lockPath(program));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

bool SuiteInstance::sendRequest(const QString& program, const QString& request) {
    QLocalSocket socket;
    socket.connectToServer(serverName(program));
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    // The newline ends the request; without it the receiver would wait for the rest of the line. A
    // true result means that the bytes were written, not that the request was carried out.
    socket.write(request.toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

QString SuiteInstance::serverName(const QString& program) {
    // The canonical path gives one name to a folder reached through different links. Twelve
    // hexadecimal digits of its hash keep the name short, since the path of a local socket has a
    // tight length limit.
    const QByteArray folder = QDir(programFolder()).canonicalPath().toUtf8();
    const QByteArray folderId =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("velmo-%1-%2-%3")
        .arg(program)
        .arg(getuid())
        .arg(QString::fromLatin1(folderId));
}

void SuiteInstance::readRequest() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A line may arrive in pieces and several may arrive at once. Part of a line stays in
            // the buffer until the next readyRead, and complete lines are emitted one by one.
            while (socket->canReadLine())
                Q_EMIT requestReceived(QString::fromUtf8(socket->readLine()).trimmed());
        });
    }
}
