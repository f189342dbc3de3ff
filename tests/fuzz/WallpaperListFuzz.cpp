// The reader of the wallpaper list: any file reads without crashing or
// hanging, and the entries it gives write and read back as they were.
#include "shared/library/WallpaperList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzFolder() + QStringLiteral("/Wallpaper.txt");
    writeFuzzFile(path, data, size);
    const QStringList entries = ReadWallpaperList(path);
    for (const QString& entry : entries) {
        if (entry.trimmed().isEmpty())
            fuzzFailure("no entry is blank");
    }
    if (!WriteWallpaperList(path, entries))
        fuzzFailure("the run's folder takes the list");
    if (ReadWallpaperList(path) != entries)
        fuzzFailure("the entries read write and read back as they were");
    return 0;
}
