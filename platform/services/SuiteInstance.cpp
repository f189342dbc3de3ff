#include "platform/services/SuiteInstance.h"

#include "platform/services/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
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

bool SuiteInstance::claim() {
    lock_ = std::make_unique<QLockFile>(lockPath(program_));
    // A lock left by a copy that crashed is taken over: its process is gone.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    const QString name = serverName(program_);
    QLocalServer::removeServer(name); // a socket file left by a crash
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return true;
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
    socket.write(request.toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

QString SuiteInstance::serverName(const QString& program) {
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
            while (socket->canReadLine())
                Q_EMIT requestReceived(QString::fromUtf8(socket->readLine()).trimmed());
        });
    }
}
