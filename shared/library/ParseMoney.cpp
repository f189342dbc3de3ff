#include "shared/library/ParseMoney.h"

Currency ParseMoney(const QString& text) {
    QString number;
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && text[i].isSpace())
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        number += text[i++];
    // The sign is only accepted before the "$": "$-5" stops at the minus and gives the default
    // Currency.
    if (i < n && text[i] == u'$')
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts, hence the ASCII check.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == u',' && digits && !point && i + 1 < n && text[i + 1].isDigit()) {
            continue; // a thousands separator
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? Currency::fromDouble(value) : Currency();
}
