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

    // Takes the lock and starts listening. False when another copy runs.
    bool claim();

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
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};
