/*
 * Cuts a byte text into values with one position that only moves forward. Each next() skips
 * leading blanks, picks quoted() or unquoted() by the first byte and then passes one delimiter. A
 * comma passed last sets the flag that makes atEnd() allow one more, empty value: "a," gives "a"
 * and then an empty one.
 */
#include "platform/vb/InputValues.h"

namespace {

bool isInputBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isInputLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool endsInputValue(char c) {
    return c == ',' || isInputLineEnd(c);
}

} // namespace

QByteArray InputValues::next() {
    valueAfterComma_ = false;
    while (at_ < text_.size() && isInputBlank(text_[at_]))
        ++at_;
    QByteArray value = at_ < text_.size() && text_[at_] == '"' ? quoted() : unquoted();
    passDelimiter();
    return value;
}

QByteArray InputValues::quoted() {
    QByteArray value;
    for (++at_; at_ < text_.size(); ++at_) {
        if (text_[at_] == '"') {
            // With doubling on, "a""b" in the file reads as a"b; with it off, the value is a and
            // the rest up to the delimiter is dropped.
            if (!rules_.doubledQuoteIsQuote || at_ + 1 >= text_.size() || text_[at_ + 1] != '"')
                break;
            ++at_;
        }
        value += text_[at_];
    }
    ++at_; // the closing quote
    while (at_ < text_.size() && !endsInputValue(text_[at_]))
        ++at_;
    return value;
}

QByteArray InputValues::unquoted() {
    const qsizetype start = at_;
    while (at_ < text_.size() && !endsInputValue(text_[at_]))
        ++at_;
    qsizetype end = at_;
    while (end > start && isInputBlank(text_[end - 1]))
        --end;
    return text_.sliced(start, end - start).toByteArray();
}

// One delimiter: a comma, or a line end with CR LF as one.
void InputValues::passDelimiter() {
    if (at_ >= text_.size())
        return;
    if (text_[at_] == ',')
        valueAfterComma_ = true;
    else if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
        ++at_;
    ++at_;
}
