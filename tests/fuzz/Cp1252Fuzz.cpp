// The Windows-1252 codec: every byte decodes and encodes back to itself, and
// any text encodes to one byte a character that decodes to the same
// character, or to '?' where the code page has none. The line and record
// rules give back any text read as a line or record whole.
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

    // Text as a reader gives it: no line end, no half of a pair.
    const QString line = fromUtf8OrCp1252(bytes).remove(u'\r').remove(u'\n');
    if (fromUtf8OrCp1252(toCp1252OrUtf8(line)) != line)
        fuzzFailure("a line reads back as it was written");
    const QByteArray record = toCp1252OrUtf8Record(line);
    const StoredRecord read = readCp1252OrUtf8Record(QByteArray(record + bytes), 0, line.size());
    if (read.text != line || read.next != record.size())
        fuzzFailure("a record reads back as it was written and ends where it was");
    readCp1252OrUtf8Record(bytes, 0, bytes.size() / 2);
    return 0;
}
