#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// One running copy of each suite program. The copy that starts first holds
// "<program>.lck" in the program folder and listens on a local socket named
// after the program, the user and the folder; later copies find the lock
// taken and end. Other suite programs use the socket to ask whether the
// program runs and to ask it to close: only our own programs are reached,
// never another application's windows.
class SuiteInstance : public QObject {
    Q_OBJECT
public:
    explicit SuiteInstance(QString program, QObject* parent = nullptr);
    ~SuiteInstance() override;

    enum class Claim {
        Claimed,         // this copy runs
        AnotherCopyRuns, // a copy for this folder runs and answers
        Refused,         // the lock cannot be taken for another reason: refusal() says why
    };
    // Takes the lock and starts listening.
    Claim claim();
    // Why the last claim was refused, naming the lock file.
    const QString& refusal() const { return refusal_; }

    // Whether a copy of the program runs for this program folder.
    static bool isRunning(const QString& program);
    // Sends a one-line request ("close") to the running copy. False when
    // none answers.
    static bool sendRequest(const QString& program, const QString& request);

    // The socket name of a program for this user and program folder.
    static QString serverName(const QString& program);

Q_SIGNALS:
    // A request another program sent.
    void requestReceived(const QString& request);

private:
    void readRequest();

    QString program_;
    QString refusal_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};
