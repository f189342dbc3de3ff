#pragma once

// A small SMTP server on 127.0.0.1 for tests: it runs on its own thread (the
// client under test blocks the test's thread), answers enough of the dialogue
// for one message at a time and records what the client said.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <vector>

struct SmtpTranscript {
    QByteArray mailFrom; // the MAIL FROM argument, "<...>"
    QByteArray rcptTo;   // the RCPT TO argument, "<...>"
    QByteArray data;     // the message as sent after DATA, dots unstuffed
    int messages = 0;
};

class LoopbackSmtpServer final : public QThread {
public:
    // refuseRecipient: RCPT TO gets "550 No such user here".
    explicit LoopbackSmtpServer(bool refuseRecipient = false) : refuseRecipient_(refuseRecipient) {
        start();
        ready_.acquire();
    }
    ~LoopbackSmtpServer() override {
        quit();
        wait();
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    SmtpTranscript transcript() const {
        QMutexLocker lock(&mutex_);
        return transcript_;
    }

protected:
    void run() override {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
        ready_.release();
        exec();
    }

private:
    // What one connection has read but not yet answered; owned by its socket.
    struct Session : QObject {
        using QObject::QObject;
        QByteArray buffer;
        bool inData = false;
    };

    void serve(QTcpSocket* socket) {
        auto* session = new Session(socket);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, session] {
            session->buffer.append(socket->readAll());
            qsizetype end;
            while ((end = session->buffer.indexOf("\r\n")) >= 0) {
                const QByteArray line = session->buffer.left(end);
                session->buffer.remove(0, end + 2);
                socket->write(answer(line, session->inData));
            }
        });
        socket->write("220 loopback ESMTP\r\n");
    }

    QByteArray answer(const QByteArray& line, bool& inData) {
        QMutexLocker lock(&mutex_);
        if (inData) {
            if (line == ".") {
                inData = false;
                ++transcript_.messages;
                return "250 Queued\r\n";
            }
            transcript_.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
            return {};
        }
        const QByteArray verb = line.left(4).toUpper();
        if (verb == "EHLO")
            return "250-loopback\r\n250 8BITMIME\r\n";
        if (verb == "MAIL") {
            transcript_ = {{}, {}, {}, transcript_.messages};
            transcript_.mailFrom = line.mid(line.indexOf(':') + 1).trimmed();
            return "250 OK\r\n";
        }
        if (verb == "RCPT") {
            transcript_.rcptTo = line.mid(line.indexOf(':') + 1).trimmed();
            return refuseRecipient_ ? "550 No such user here\r\n" : "250 OK\r\n";
        }
        if (verb == "DATA") {
            inData = true;
            return "354 End with <CR><LF>.<CR><LF>\r\n";
        }
        if (verb == "QUIT")
            return "221 Bye\r\n";
        if (verb == "RSET" || verb == "NOOP" || verb == "HELO")
            return "250 OK\r\n";
        return "502 Not implemented\r\n";
    }

    const bool refuseRecipient_;
    QSemaphore ready_;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    SmtpTranscript transcript_;
};

// The parts of a multipart message: each part's header lines and content.
struct MimePart {
    QByteArray headers;
    QByteArray content;
};

// The value of a header of the message (or part), empty when absent.
inline QByteArray mailHeader(const QByteArray& message, const QByteArray& name) {
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith(QByteArray(name.toLower() + ":")))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

inline std::vector<MimePart> mimeParts(const QByteArray& message) {
    const QByteArray type = mailHeader(message, "Content-Type");
    QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    boundary.replace('"', "");
    std::vector<MimePart> parts;
    const QList<QByteArray> pieces = message.split('\n');
    MimePart* part = nullptr;
    bool inHeaders = false;
    for (QByteArray line : pieces) {
        line.chop(line.endsWith('\r') ? 1 : 0);
        if (line == "--" + boundary || line == "--" + boundary + "--") {
            parts.push_back({});
            part = &parts.back();
            inHeaders = true;
            continue;
        }
        if (!part)
            continue;
        if (inHeaders && line.isEmpty())
            inHeaders = false;
        else
            (inHeaders ? part->headers : part->content) += line + "\r\n";
    }
    if (!parts.empty())
        parts.pop_back(); // what follows the closing boundary
    for (MimePart& p : parts)
        p.headers += "\r\n"; // so mailHeader finds the end of the headers
    return parts;
}
