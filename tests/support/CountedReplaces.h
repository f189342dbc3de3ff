#pragma once

// Counts the replaces of one file by the whole-file writer for as long as it
// lives, passing every call on.

#include "platform/vb/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

class CountedReplaces final : public FileCommitCalls {
public:
    explicit CountedReplaces(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {}

    int rename(const char* from, const char* to) override {
        if (QFile::decodeName(to) == path_)
            ++count_;
        return next_.rename(from, to);
    }
    int count() const { return count_; }

private:
    const QString path_;
    FileCommitCalls& next_ = FileCommitSeam::get();
    int count_ = 0;
    const FileCommitSeam::Override counting_{*this};
};
