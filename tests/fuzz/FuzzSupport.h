#pragma once

// What the fuzz targets share: an offscreen application, a private program
// folder, the input as bytes and a loud stop when a reader breaks a promise.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void startFuzzApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
}

// A folder of the run's own that stands for the program folder.
inline QString fuzzFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The reader broke a promise the target checks: libFuzzer keeps the input.
[[noreturn]] inline void fuzzFailure(const char* promise) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

// The input as the file a reader finds.
inline void writeFuzzFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fuzzFailure("the run's folder takes a file");
    out.write(fuzzBytes(data, size));
}
