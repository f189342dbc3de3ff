#pragma once

#include <QtGlobal>

// How much of a file from outside the program its readers take: each cap is
// far above what any real file of the suite holds, and keeps a damaged or
// planted file from costing more memory or time than a real one.
struct InputLimits {
    // The report script: a longer file, a longer line or more pages make the
    // script unreadable as a whole.
    static constexpr qint64 ReportScriptBytes = 32 * 1024 * 1024;
    static constexpr qsizetype ReportScriptLineLength = 64 * 1024;
    static constexpr int ReportScriptPages = 32767;

    // The hand-off record: a window measure beyond this many twips (about
    // 7,000 inches) is no window's, and the record is ignored.
    static constexpr double HandOffWindowTwips = 1e7;
    // Record IDs are long integers.
    static constexpr double HandOffRecordId = 2147483647.0;

    // Rich text.
    static constexpr int RtfGroupDepth = 200;     // deeper groups share their parent's state
    static constexpr int RtfTabStops = 64;        // per paragraph
    static constexpr int RtfWordLength = 32;      // letters of a control word
    static constexpr int RtfParameterDigits = 10; // digits of a control word's number
    static constexpr int RtfUnicodeSkip = 16;     // \ucN
    static constexpr int RtfTwips = 31680;        // 22 inches, beyond any page
    static constexpr int RtfHalfPoints = 3276;    // 1638 pt
};
