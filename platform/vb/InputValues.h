#pragma once

// The values of a comma-separated text as the runtime's Input statement
// reads them: values end at a comma or a line end (CR LF, CR or LF); blanks
// and tabs before a value are passed over; a value that begins with a double
// quote runs to the next double quote, line ends and commas inside it
// included, and whatever follows it up to the value's end is dropped; any
// other value loses its trailing blanks and tabs. Values are bytes: each
// reader decodes them as its file is written. Records are counted in
// values, wherever the lines break.

#include <QByteArray>
#include <QByteArrayView>

// What a reader takes beyond the runtime's rules.
struct InputRules {
    // Inside a quoted value, two double quotes stand for one (the writer of
    // the file doubles them); otherwise the first ends the value.
    bool doubledQuoteIsQuote = false;
};

class InputValues {
public:
    explicit InputValues(QByteArrayView text, InputRules rules = {}) : text_(text), rules_(rules) {}

    // True when no value is left: past the last value's line end, or at the
    // end of an empty text. A comma at the very end leaves one empty value.
    bool atEnd() const { return at_ >= text_.size() && !valueAfterComma_; }
    // The next value; at the end, an empty one.
    QByteArray next();

private:
    QByteArray quoted();
    QByteArray unquoted();
    void passDelimiter();

    QByteArrayView text_;
    InputRules rules_;
    qsizetype at_ = 0;
    bool valueAfterComma_ = false;
};
