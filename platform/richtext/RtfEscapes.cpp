#include "platform/richtext/Rtf.h"

#include "platform/vb/Cp1252.h"

#include <vector>

namespace {

bool isLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isHexDigit(QChar c) {
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// True when two hex digits stand at the position.
bool hexPairAt(const QString& rtf, qsizetype at) {
    return at + 1 < rtf.size() && isHexDigit(rtf[at]) && isHexDigit(rtf[at + 1]);
}

// A control word from its backslash: the letters, an optional signed number
// and the blank that ends it.
struct ControlWord {
    QString word;
    int parameter = 0;
    bool hasParameter = false;
    qsizetype end = 0;
};

ControlWord controlWordAt(const QString& rtf, qsizetype backslash) {
    ControlWord control;
    qsizetype at = backslash + 1;
    while (at < rtf.size() && isLetter(rtf[at]))
        control.word += rtf[at++];
    const bool negative =
        at + 1 < rtf.size() && rtf[at] == QLatin1Char('-') && rtf[at + 1].isDigit();
    if (negative)
        ++at;
    long long number = 0;
    while (at < rtf.size() && rtf[at].isDigit()) {
        number = std::min(number * 10 + rtf[at].digitValue(), 1LL << 31);
        control.hasParameter = true;
        ++at;
    }
    control.parameter =
        static_cast<int>(std::clamp(negative ? -number : number, -2147483648LL, 2147483647LL));
    if (at < rtf.size() && rtf[at] == QLatin1Char(' '))
        ++at;
    control.end = at;
    return control;
}

// Rewrites the RTF text as a reader goes through it: groups carry their
// \ucN, and after a \uN that many units (characters, escapes, control words)
// are the fallback for readers without Unicode.
class ApostropheFreeWriter {
public:
    explicit ApostropheFreeWriter(const QString& rtf) : in_(rtf) {}

    QString run() {
        while (at_ < in_.size()) {
            const QChar c = in_[at_];
            if (c == QLatin1Char('{') || c == QLatin1Char('}'))
                group(c);
            else if (c == QLatin1Char('\\'))
                control();
            else
                literal(c);
        }
        return out_;
    }

private:
    void group(QChar brace) {
        if (brace == QLatin1Char('{'))
            unicodeSkip_.push_back(unicodeSkip_.back());
        else if (unicodeSkip_.size() > 1)
            unicodeSkip_.pop_back();
        fallbackLeft_ = 0;
        out_ += brace;
        ++at_;
    }

    void control() {
        if (at_ + 1 >= in_.size()) {
            out_ += in_[at_++];
            return;
        }
        const QChar next = in_[at_ + 1];
        if (next == QLatin1Char('\''))
            hexEscape();
        else if (isLetter(next))
            word();
        else
            symbol();
    }

    // \'xx: a Windows-1252 byte, written as the character's \uN; as a
    // fallback it stays one unit, "?".
    void hexEscape() {
        if (!hexPairAt(in_, at_ + 2)) {
            at_ += 2; // a broken escape says nothing: its apostrophe goes
            return;
        }
        const QByteArray byte = QByteArray::fromHex(in_.mid(at_ + 2, 2).toLatin1());
        at_ += 4;
        if (passFallbackUnit())
            out_ += QLatin1Char('?');
        else
            unicodeEscape(fromCp1252(byte).at(0));
    }

    void word() {
        const ControlWord control = controlWordAt(in_, at_);
        if (control.word == QLatin1String("bin")) {
            // Binary data is copied as it stands.
            const qsizetype length =
                std::clamp<qsizetype>(control.parameter, 0, in_.size() - control.end);
            out_ += in_.mid(at_, control.end + length - at_);
            at_ = control.end + length;
            passFallbackUnit();
            return;
        }
        out_ += in_.mid(at_, control.end - at_);
        at_ = control.end;
        if (passFallbackUnit())
            return;
        if (control.word == QLatin1String("u"))
            fallbackLeft_ = unicodeSkip_.back();
        else if (control.word == QLatin1String("uc"))
            unicodeSkip_.back() = std::max(control.parameter, 0);
    }

    void symbol() {
        const QChar symbol = in_[at_ + 1];
        out_ += in_.mid(at_, 2);
        at_ += 2;
        if (symbol != QLatin1Char('*'))
            passFallbackUnit();
    }

    void literal(QChar c) {
        ++at_;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out_ += c;
            return;
        }
        if (passFallbackUnit())
            out_ += c == QLatin1Char('\'') ? QLatin1Char('?') : c;
        else if (c == QLatin1Char('\''))
            unicodeEscape(c);
        else
            out_ += c;
    }

    bool passFallbackUnit() {
        if (fallbackLeft_ <= 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    // \uN with the fallback the group expects: "?" for each unit, or the
    // blank that ends the word when no fallback is expected.
    void unicodeEscape(QChar c) {
        out_ += QStringLiteral("\\u") + QString::number(static_cast<short>(c.unicode()));
        const int units = unicodeSkip_.back();
        out_ += units == 0 ? QString(QLatin1Char(' ')) : QString(units, QLatin1Char('?'));
    }

    const QString& in_;
    QString out_;
    qsizetype at_ = 0;
    std::vector<int> unicodeSkip_{1};
    int fallbackLeft_ = 0;
};

} // namespace

namespace rtf {

QString withoutApostrophes(const QString& rtf) {
    return ApostropheFreeWriter(rtf).run();
}

QString withBackQuotedEscapesRestored(const QString& rtf) {
    QString restored;
    restored.reserve(rtf.size());
    for (qsizetype at = 0; at < rtf.size(); ++at) {
        restored += rtf[at];
        if (rtf[at] != QLatin1Char('\\') || at + 1 >= rtf.size())
            continue;
        // A backslash and what it escapes go together, so "\\`e8" stays.
        ++at;
        const bool backQuotedEscape = rtf[at] == QLatin1Char('`') && hexPairAt(rtf, at + 1);
        restored += backQuotedEscape ? QLatin1Char('\'') : rtf[at];
    }
    return restored;
}

} // namespace rtf
