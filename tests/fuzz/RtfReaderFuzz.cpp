// libFuzzer target of the RTF reader: any input must read without crashing,
// hanging or leaking, and what it reads must write and read back.
#include "platform/richtext/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    rtf::read(input, document);
    QTextDocument again;
    rtf::read(rtf::write(document), again);
    if (again.toPlainText() != document.toPlainText())
        __builtin_trap(); // what we write must read back as it was
    QTextDocument fromText;
    rtf::read(QString::fromUtf8(input), fromText);
    return 0;
}
