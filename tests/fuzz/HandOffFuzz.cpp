// The hand-off record reader: a file of any length reads without crashing,
// is deleted, and what it leaves in the record places a window and writes
// back as it read.
#include "platform/services/ProgramFolder.h"
#include "shared/library/HandOffRecord.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QWidget>

namespace {

bool same(const HandOff& a, const HandOff& b) {
    return a.RecordID == b.RecordID && a.Top == b.Top && a.Left == b.Left && a.Height == b.Height &&
           a.Width == b.Width && a.ListSql == b.ListSql && a.StartNew == b.StartNew &&
           a.PlaySound == b.PlaySound && a.CategoryCode == b.CategoryCode;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    setProgramFolder(fuzzFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = programFile(QStringLiteral("Roruz.set"));
    writeFuzzFile(path, data, size);
    HandOffRecord = DecodeHandOff({}); // so a record left as it was writes back as it is
    ReadHandOffRecord();
    if (QFile::exists(path))
        fuzzFailure("the reader deletes the file");
    if (!same(DecodeHandOff(EncodeHandOff(HandOffRecord)), HandOffRecord))
        fuzzFailure("the record read writes back as it is");
    QWidget window;
    RestoreFormPosition(&window);
    return 0;
}
