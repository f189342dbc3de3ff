#include "programs/reminder/cards/CardText.h"

#include <QHash>

#include <cmath>

namespace {

const QString kCardLineEnd = QStringLiteral("\r\n");

} // namespace

WrappedText WrapCardText(const QString& text, bool maximised) {
    WrappedText wrapped;
    wrapped.width = maximised ? 75 : (text == text.toUpper() ? 40 : 50);
    const qsizetype lineCount = 1 + text.count(kCardLineEnd);
    wrapped.fontSize = maximised && lineCount < 5 ? 10 : 8;
    const qsizetype w = wrapped.width;
    qsizetype i = 0;
    while (i < text.size()) {
        const QString window = text.mid(i, w);
        QString line;
        const qsizetype crlf = window.indexOf(kCardLineEnd);
        const qsizetype left = text.size() - i;
        if (crlf >= 0) {
            line = window.left(crlf);
            i += crlf + 2;
        } else if (w >= left) {
            line = text.mid(i);
            i = text.size();
        } else {
            // A window without a blank breaks after its W characters.
            const qsizetype blank = window.lastIndexOf(QLatin1Char(' '));
            line = blank >= 0 ? window.left(blank) : window;
            i += blank >= 0 ? blank + 1 : w;
        }
        if (!line.trimmed().isEmpty())
            wrapped.lines << line.trimmed();
    }
    return wrapped;
}

const QStringList& CardLabelWords(const QString& category) {
    static const QStringList contacts = {
        "HOME:",         "BUSINESS:", "EMAIL:",    "CELL/MOBILE:", " OR ",
        "BIRTHDAY:",     "WEB:",      "NICKNAME:", "SPOUSE:",      "CHILDREN:",
        "COMPANY NAME:", "LANGUAGE:", "HOBBY:",    "PROFESSION:",  "BUSINESS FAX:"};
    static const QHash<QString, QStringList> words = {
        {"I", {"ITEM:", "SERIAL #:", "LOCATION:", "MAKE:", "MODEL:"}},
        {"K",
         {"TITLE:", "AUTHOR:", "CATEGORY:", "PREVIEW:", "READ:", "DATE READ:", "HAVE COPY:",
          "LOANED TO:"}},
        {"MV",
         {"MAKE:", "MODEL:", "COLOUR:", "COLOR:", "YEAR:", "LICENCE #:", "SERIAL #:",
          "INSURANCE COMPANY:", "INSURANCE POLICY #:", "INSURANCE EXPIRY DATE:",
          "REGISTRATION EXPIRY DATE:", "LEASE EXPIRY DATE:", "NEXT SERVICE DUE:"}},
        {"P", contacts},
        {"C", contacts},
        {"D", contacts},
        {"T", contacts},
        {"X", contacts},
        {"U", {"TITLE:", "ARTIST:"}},
        {"V", {"TITLE", "STARS", "PRODUCER/S", "DIRECTOR/S", "CATEGORY", "COMMENTS"}},
        {"W", {"ORGANIZATION:", "OTHER:"}},
        {"Z", {"PLANTNAME:", "CATEGORY:"}},
    };
    static const QStringList none;
    const auto found = words.constFind(category);
    return found == words.constEnd() ? none : *found;
}

std::vector<TextSpan> LabelSpans(const QString& text, const QStringList& words) {
    std::vector<TextSpan> spans;
    const QString upper = text.toUpper();
    for (qsizetype at = 0; at < upper.size(); ++at)
        for (const QString& word : words)
            if (QStringView(upper).mid(at).startsWith(word, Qt::CaseInsensitive))
                spans.push_back({static_cast<int>(at), static_cast<int>(word.size())});
    return spans;
}

QSizeF CardPictureSize(QSizeF natural, QSizeF card, bool recipeCard) {
    // Whole twips, halves to even as the box's measures are rounded.
    const double boxHeight = std::nearbyint(recipeCard ? card.height() : 0.85 * card.height());
    const double boxWidth = std::nearbyint(recipeCard ? 0.25 * card.width() : 1.3 * boxHeight);
    const double w = natural.width();
    const double h = natural.height();
    if (w <= 0 || h <= 0)
        return {};
    const double ratio = h / w;
    if (h < w)
        return w < boxWidth ? natural : QSizeF(boxWidth, std::nearbyint(boxWidth * ratio));
    return h < boxHeight ? natural : QSizeF(std::nearbyint(boxHeight / ratio), boxHeight);
}
