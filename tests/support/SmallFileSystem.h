#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// While it lives, a file system of `kilobytes` is mounted on the folder, so a
// test can fill it up as a real disk fills; mounted() is false where nothing
// can be mounted (no root), and the test is then to be skipped.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, int kilobytes)
        : folder_(folder),
          mounted_(
              QProcess::execute(QStringLiteral("mount"),
                                {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                 QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kilobytes),
                                 QStringLiteral("tmpfs"), folder}) == 0) {}
    ~SmallFileSystem() {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_;
};
