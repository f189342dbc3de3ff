/*
 * Wraps the default SQLite VFS: a file opened through the wrapper gets a method table that
 * forwards to the real file, and a flush is tallied on the way when the file lies directly in the
 * watched folder. The engine hands the callbacks its own pointers, so they reach the counter
 * through the static current(), which holds one counter at a time. The counter has to exist before
 * the connections to be measured are opened.
 */
#pragma once

// Counts the flushes the database engine asks of the files of one folder for
// as long as it lives: it stands in as the engine's default file layer and
// passes every call on to the layer it replaces. Connections opened before
// it was made keep the layer they had.

#include <sqlcipher/sqlite3.h>

#include <QFileInfo>
#include <QString>

#include <cstring>
#include <map>

class EngineFlushes {
public:
    explicit EngineFlushes(const QString& folder) : folder_(QFileInfo(folder).absoluteFilePath()) {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real layer's other entries, so the engine calls those functions
        // directly; opening is the one entry replaced.
        counting_ = *real_;
        counting_.zName = "counting-flushes";
        // The engine allocates szOsFile bytes for a file, so the size has to cover the File header
        // and the real layer's own structure behind it.
        counting_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        counting_.xOpen = &open;
        // Set before registering, because open() needs the counter as soon as the engine can find
        // the layer.
        current() = this;
        sqlite3_vfs_register(&counting_, 1);
    }
    ~EngineFlushes() {
        sqlite3_vfs_unregister(&counting_);
        sqlite3_vfs_register(real_, 1);
        current() = nullptr;
    }
    // The engine keeps the address of counting_, so the object has to stay where it was
    // registered.
    EngineFlushes(const EngineFlushes&) = delete;
    EngineFlushes& operator=(const EngineFlushes&) = delete;

    // The flushes by file name ("GARDEN.MDB-wal").
    const std::map<QString, int>& byFile() const { return flushes_; }

private:
    // The engine's file, followed in the same allocation by the real one.
    struct File {
        // Has to stay the first member: the engine's sqlite3_file pointer and the File pointer are
        // the same address, cast back and forth.
        sqlite3_file base;
        sqlite3_file* real;
        char name[256];
    };

    static EngineFlushes*& current() {
        static EngineFlushes* counter = nullptr;
        return counter;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File* counted = reinterpret_cast<File*>(file);
        counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
        // strncat appends, so the buffer needs a terminator first; a file opened without a name
        // keeps an empty one, and a longer name is cut at 255 bytes.
        counted->name[0] = '\0';
        if (name)
            std::strncat(counted->name, name, sizeof counted->name - 1);
        sqlite3_vfs* realLayer = current()->real_;
        const int rc = realLayer->xOpen(realLayer, name, counted->real, flags, outFlags);
        // SQLite calls xClose after a failed open too if pMethods is set, so the wrapper shows
        // methods just when the real file has them.
        counted->base.pMethods = counted->real->pMethods ? &methods : nullptr;
        return rc;
    }

    // Counts before forwarding, so a flush that fails is counted as well. With folder "/tmp/a",
    // "/tmp/a/X.MDB-wal" adds one to "X.MDB-wal", while "/tmp/a/b/X.MDB" is passed on uncounted.
    // The paths are compared as text.
    static int sync(sqlite3_file* file, int flags) {
        const QFileInfo info(QString::fromUtf8(reinterpret_cast<File*>(file)->name));
        if (current() && info.absolutePath() == current()->folder_)
            ++current()->flushes_[info.fileName()];
        return real(file)->pMethods->xSync(real(file), flags);
    }

    // Filled by position, so the entries have to keep the order of sqlite3_io_methods. The 3 is
    // the interface version, which tells the engine that the shared-memory and fetch entries are
    // present.
    static constexpr sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        },
        &sync,
        [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        },
        [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
            return real(f)->pMethods->xFetch(real(f), o, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        },
    };

    const QString folder_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs counting_{};
    std::map<QString, int> flushes_;
};
