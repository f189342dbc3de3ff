#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Makes a FIFO at `path` (a pipe under a picture's name) and runs `read` on
// this thread; true when it came back by itself. A read that waits for a
// writer would wait for good: after a few seconds writers come and go until
// it is back, so the test ends and says it blocked.
inline bool ReturnsWithoutAWriter(const QString& path, const std::function<void()>& read) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0)
        return false;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        auto wait = std::chrono::milliseconds(3000);
        while (!finished.wait_for(lock, wait, [&] { return done; })) {
            released = true;
            wait = std::chrono::milliseconds(100);
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    read();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return !released;
}
