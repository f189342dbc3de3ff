// The Windows-1252 codec: every byte decodes and encodes back to itself, and
// any text encodes to one byte a character that decodes to the same
// character, or to '?' where the code page has none.
#include "platform/vb/Cp1252.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    if (toCp1252(fromCp1252(bytes)) != bytes)
        fuzzFailure("bytes decode and encode back to themselves");

    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                            static_cast<qsizetype>(size / 2));
    const QString back = fromCp1252(toCp1252(text));
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // a pair is one character
        if (at >= back.size() || (back[at] != text[i] && back[at] != u'?'))
            fuzzFailure("a character encodes as itself or as '?'");
    }
    if (at != back.size())
        fuzzFailure("one byte a character");
    return 0;
}
