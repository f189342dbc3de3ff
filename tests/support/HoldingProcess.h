#pragma once

// Another process that holds a database file open (exclusively when asked),
// as another program of the suite does, until it is released. Made while
// this process has no connection open, so the child carries none.

#include "platform/dao/DBEngine.h"

#include <QString>

#include <sys/wait.h>
#include <unistd.h>

class HoldingProcess {
public:
    explicit HoldingProcess(const QString& path, bool exclusive = false) {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            dao::Database db = dao::DBEngine::OpenDatabase(path, exclusive);
            char c = 'r';
            (void)!::write(ready_[1], &c, 1);
            (void)!::read(release_[0], &c, 1);
            db.Close();
            ::_exit(0);
        }
        char c;
        (void)!::read(ready_[0], &c, 1);
    }
    ~HoldingProcess() { release(); }
    void release() {
        if (pid_ <= 0)
            return;
        char c = 'x';
        (void)!::write(release_[1], &c, 1);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
        for (int fd : {ready_[0], ready_[1], release_[0], release_[1]})
            ::close(fd);
    }

private:
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = 0;
};
