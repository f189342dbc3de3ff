#pragma once

// The pure rules of the detail card: how a long text wraps on the card, where
// the label words of a module stand in its detail lines, and the size the
// record picture takes on the card.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// A text wrapped for the card: its lines (trimmed, blank ones left out), the
// line width in characters and the font size.
struct WrappedText {
    QStringList lines;
    int width = 50;
    double fontSize = 8;
};

// Lines of at most 75 characters in a maximised window, else 40 for a text
// in capitals and 50 for any other; size 10 when the window is maximised and
// the text has fewer than 5 lines, else 8. A line breaks at a CR LF, else at
// the last blank within the width, else after the width's characters.
WrappedText WrapCardText(const QString& text, bool maximised);

// The label words the card colours in the module's detail lines, in the
// order they are tried; empty for a module without any.
const QStringList& CardLabelWords(const QString& category);

struct TextSpan {
    int start = 0;
    int length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Every occurrence of every word in the text, ignoring case, overlaps
// included, by position and then in the words' order.
std::vector<TextSpan> LabelSpans(const QString& text, const QStringList& words);

// The record picture's size on a card of the given size (all in twips): a
// landscape picture narrower than 1.3 x 0.85 x the card's height keeps its
// size, else takes that width; any other picture lower than 0.85 x the
// height keeps its size, else takes that height. The recipe card allows the
// card's height and a quarter of its width. Rounded to whole twips.
QSizeF CardPictureSize(QSizeF natural, QSizeF card, bool recipeCard);
