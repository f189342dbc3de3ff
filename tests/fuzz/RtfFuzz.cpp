// The RTF reader: any input must read without crashing, hanging or leaking,
// and what it reads must write and read back.
#include "platform/richtext/Rtf.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzzBytes(data, size);
    QTextDocument document;
    rtf::read(input, document);
    QTextDocument again;
    rtf::read(rtf::write(document), again);
    if (again.toPlainText() != document.toPlainText())
        fuzzFailure("what the writer writes reads back as it was");
    QTextDocument fromText;
    rtf::read(QString::fromUtf8(input), fromText);
    return 0;
}
