#pragma once

// Drives every window that opens while a test triggers commands: each new
// window is handed to an inspector, its buttons are clicked one by one (each
// kind of window once), and then it is closed, so a modal window never
// blocks the test. Message boxes and Qt's standard dialogs are only closed.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QAbstractButton;
class QWidget;

class WindowWatchdog final : public QObject {
public:
    // mainWindow is left alone; inspect sees each window once, when it first shows.
    WindowWatchdog(QWidget* mainWindow, std::function<void(QWidget&)> inspect);

    // A window the test drives itself; the watchdog leaves it alone.
    void leaveAlone(QWidget* window) { leftAlone_.insert(window); }

    // Runs events until no window but the main window is open (or the time
    // runs out); false when a window stayed open.
    bool settle(int milliseconds = 20000);

    // The windows seen, by class and name.
    QStringList windowsSeen;

private:
    void tick();
    QWidget* openWindow() const;
    void startOn(QWidget& window);

    QPointer<QWidget> main_;
    std::function<void(QWidget&)> inspect_;
    QTimer timer_;
    QSet<QWidget*> leftAlone_;
    QSet<QString> kindsClicked_;
    QPointer<QWidget> current_;
    std::deque<QPointer<QAbstractButton>> pending_;
    int closeAttempts_ = 0;
};
