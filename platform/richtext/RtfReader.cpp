/*
 * Turns RTF into the content of a QTextDocument in one forward pass. Braces push and pop a stack
 * of group states, control words change the top state, and that state's destination decides
 * whether characters become document text, table entries, picture data or nothing. Text gathers
 * while its character format stays the same and is inserted through the cursor when the format
 * changes, a picture comes or the paragraph ends. Fonts and colours are looked up at that
 * insertion, so their tables have to come before the text that uses them. Paragraph formats are
 * applied when the paragraph ends, with the values then in force.
 */
#include "platform/richtext/Rtf.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/InputLimits.h"

#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace rtf {
namespace {

// What the characters of a group are for. Skip drops them, and ListDefinition drops them too but
// takes the list kind from the control words.
enum class Destination { Text, Skip, FontTable, ColorTable, Picture, ListDefinition };

enum class ListKind { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

// The defaults are what \plain goes back to, with 24 half-points making 12 points. The comparison
// tells append whether waiting text can be continued, so a new field takes part in it by itself.
struct CharState {
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table index; 0 is "auto"
    int background = 0;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    bool operator==(const CharState&) const = default;
};

// The defaults are what \pard goes back to. Lengths stay in twips here, and blockFormat turns them
// into pixels.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<int> tabs;
    ListKind list = ListKind::None;
};

// What an opening brace saves and its closing brace restores. A nested group starts as a copy, so
// it also inherits the destination: a group inside a skipped one is skipped as well.
struct GroupState {
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

// One entry of the font table. Once complete is set, further characters no longer join the name.
struct FontEntry {
    QString name;
    bool complete = false; // its closing ';' was read
};

// The picture being read, started afresh by \pict. A goal size of 0 means that the image's own
// pixel size counts, and the scales are percentages.
struct Picture {
    enum class Format { Unknown, Png, Jpeg } format = Format::Unknown;
    QByteArray data;
    // The first hex digit of a byte whose second has not come yet, or -1 between bytes.
    int pendingNibble = -1;
    int goalWidth = 0; // twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

bool isLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for anything but a hex digit: hexByte ends the escape there, while pictureNibble passes
// over the character.
int hexValue(char16_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Limits both signs, since a hanging indent is a negative \fi.
int clampTwips(int value) {
    return std::clamp(value, -InputLimits::RtfTwips, InputLimits::RtfTwips);
}

// Destinations whose text is not part of the document.
bool isSkippedDestination(const QString& word) {
    // Some of these would show content twice if they were read: pntext and listtext hold the
    // marker a list draws itself, and nonshppict holds a second copy of a picture. Dropping
    // fldinst leaves a field's result without its instruction.
    static const QSet<QString> skipped = {"stylesheet",
                                          "info",
                                          "header",
                                          "footer",
                                          "headerl",
                                          "headerr",
                                          "headerf",
                                          "footerl",
                                          "footerr",
                                          "footerf",
                                          "footnote",
                                          "annotation",
                                          "pntext",
                                          "listtext",
                                          "listtable",
                                          "listoverridetable",
                                          "revtbl",
                                          "rsidtbl",
                                          "fldinst",
                                          "nonshppict",
                                          "xe",
                                          "tc",
                                          "txe",
                                          "template",
                                          "filetbl",
                                          "private",
                                          "themedata",
                                          "colorschememapping",
                                          "latentstyles",
                                          "datastore",
                                          "generator",
                                          "userprops",
                                          "docvar",
                                          "objdata",
                                          "objclass",
                                          "shpinst",
                                          "pgdsctbl",
                                          "pntxta",
                                          "pntxtb",
                                          "author",
                                          "operator",
                                          "title",
                                          "subject",
                                          "comment",
                                          "doccomm",
                                          "keywords",
                                          "company",
                                          "category",
                                          "bkmkstart",
                                          "bkmkend",
                                          "atnid",
                                          "atnauthor",
                                          "fchars",
                                          "lchars",
                                          "ftnsep",
                                          "ftnsepc",
                                          "ftncn",
                                          "aftnsep",
                                          "aftnsepc",
                                          "aftncn",
                                          "panose",
                                          "falt",
                                          "listpicture",
                                          "xmlnstbl",
                                          "blipuid",
                                          "picprop",
                                          "buptim",
                                          "creatim",
                                          "revtim",
                                          "printim",
                                          "mmathPr",
                                          "wgrffmtfilter",
                                          "ud"};
    return skipped.contains(word);
}

QTextListFormat::Style listStyle(ListKind kind) {
    switch (kind) {
    case ListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    // Bullet ends up here. None does not get this far, because joinList returns before asking for
    // a style.
    default:
        return QTextListFormat::ListDisc;
    }
}

// Good for a single run: the position, the tables and the counters are not reset, so each input
// takes a new Reader. The input is held by reference and must outlive it.
class Reader {
public:
    Reader(const QString& input, bool literalIsCp1252, QTextDocument& document)
        : in_(input), literalIsCp1252_(literalIsCp1252), document_(document), cursor_(&document) {}

    void run() {
        document_.clear();
        // The cursor is made again after the clearing, so it starts in the emptied document.
        cursor_ = QTextCursor(&document_);
        // The edit block joins the many small insertions into one change, so the document is not
        // laid out again after each of them.
        cursor_.beginEditBlock();
        // This bottom state stands for what is outside the document's own group. It is never
        // popped, so state() has an element to return even after surplus closing braces.
        stack_.push_back(GroupState{});
        while (pos_ < in_.size() && !finished_)
            step();
        // Runs for input that breaks off in mid-group too, so the text gathered up to there still
        // reaches the document.
        endParagraph(false);
        cursor_.endEditBlock();
    }

private:
    // The reference points into the vector, so it must not be used after a group is opened or
    // closed.
    GroupState& state() { return stack_.back(); }

    void step() {
        const char16_t c = in_[pos_].unicode();
        ++pos_;
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlWord();
            break;
        case '\r':
        // Line breaks in the RTF source only wrap it; paragraphs come from \par and its like.
        case '\n':
            break;
        default:
            literal(c);
            break;
        }
    }

    void openGroup() {
        skipRemaining_ = 0;
        // Groups nested past the limit are only counted. Their content is read with the deepest
        // state kept, and the count lets their closing braces pair up without popping a group that
        // is still open.
        if (stack_.size() >= InputLimits::RtfGroupDepth) {
            ++overflowDepth_;
            return;
        }
        // Starts the group as a copy of the one around it, so formatting carries inwards but
        // changes do not leak out.
        stack_.push_back(state());
    }

    void closeGroup() {
        skipRemaining_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.size() <= 1)
            return; // an unbalanced brace
        // Copied before the pop, because the picture and list steps need both the closed state and
        // the one that is now on top.
        const GroupState closed = stack_.back();
        stack_.pop_back();
        // A group nested in a picture inherits its destination, so the picture is inserted only
        // when the group around is no longer part of it. The other groups inside just end.
        if (closed.destination == Destination::Picture &&
            state().destination != Destination::Picture)
            insertPicture();
        // A {\pn ...} group describes the paragraph it stands in. Its list kind is handed to the
        // group around it, since the pop would otherwise lose it.
        if (closed.destination == Destination::ListDefinition &&
            state().destination == Destination::Text)
            state().para.list = closed.para.list;
        if (stack_.size() == 1)
            finished_ = true; // the document's own group has ended
    }

    // Reads a control word or symbol after its backslash.
    void controlWord() {
        // A backslash that ends the input has nothing to escape and is dropped.
        if (pos_ >= in_.size())
            return;
        const char16_t first = in_[pos_].unicode();
        if (!isLetter(first)) {
            ++pos_;
            controlSymbol(first);
            return;
        }
        QString word;
        while (pos_ < in_.size() && isLetter(in_[pos_].unicode())) {
            // Letters past the limit are still consumed; left in place, they would turn up as
            // text.
            if (word.size() < InputLimits::RtfWordLength)
                word += in_[pos_];
            ++pos_;
        }
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        // The hyphen is a sign only with a digit behind it. In "\b-x" it stays in the input and
        // becomes text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1].unicode())) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_].unicode())) {
            // Surplus digits are passed over like surplus letters, without changing the number.
            if (digits++ < InputLimits::RtfParameterDigits)
                parameter = parameter * 10 + (in_[pos_].unicode() - '0');
            hasParameter = true;
            ++pos_;
        }
        // One blank belongs to the control word as its end; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        // Brings the number into the range of int, so the cast below cannot change it.
        parameter = std::clamp(negative ? -parameter : parameter, -2147483648LL, 2147483647LL);
        // The mark left by \* is spent here, before the early returns, so it cannot reach a later
        // word.
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        // Checked before the fallback count, because the raw data must be stepped over even when
        // the word is itself a fallback unit. Otherwise braces and backslashes among the data
        // would be read as RTF.
        if (word == "bin") {
            binary(hasParameter ? parameter : 0);
            return;
        }
        // A whole control word, with its number and blank, is one unit of a fallback.
        if (consumeSkippedUnit())
            return;
        keyword(word, hasParameter, static_cast<int>(parameter), ignorable);
    }

    void controlSymbol(char16_t symbol) {
        // Not a fallback unit: it only marks the control word after it as one that may be ignored.
        if (symbol == '*') {
            ignorableNext_ = true;
            return;
        }
        // Leaves the fallback count to hexByte, which has to consume the two digits whether or not
        // the character is wanted.
        if (symbol == '\'') {
            hexByte();
            return;
        }
        if (consumeSkippedUnit())
            return;
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            text(QChar(symbol));
            break;
        // A no-break space here and a non-breaking hyphen below.
        case '~':
            text(QChar(0x00A0));
            break;
        case '_':
            text(QChar(0x2011));
            break;
        // A backslash before a line break is another way to write \par, unlike a bare line break,
        // which step ignores.
        case '\r':
        case '\n':
            paragraph();
            break;
        case '\t':
            text(QChar('\t'));
            break;
        default:
            break; // \- optional hyphen, \| formula, \: index entry
        }
    }

    // Reads the two digits after \' as one character: "e9" gives 14 * 16 + 9 = 233, which is é in
    // Windows-1252.
    void hexByte() {
        int value = 0;
        int digits = 0;
        for (; digits < 2 && pos_ < in_.size(); ++digits) {
            const int digit = hexValue(in_[pos_].unicode());
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++pos_;
        }
        // The fallback count comes first in the test, so a broken escape uses up a unit too. One
        // with fewer than two digits yields no text, though the digits it had are consumed.
        if (consumeSkippedUnit() || digits < 2)
            return;
        if (state().destination == Destination::Picture)
            return;
        text(fromCp1252(QByteArray(1, static_cast<char>(value))));
    }

    void binary(long long length) {
        const qsizetype available = in_.size() - pos_;
        // A negative length counts as 0, and one past the end of the input stops at the end.
        const qsizetype count = std::clamp<long long>(length, 0, available);
        // Each character of the input stands for one byte here, so picture data is copied
        // directly, without the hex pairs that literal picture data uses.
        if (state().destination == Destination::Picture) {
            for (qsizetype i = 0; i < count; ++i)
                picture_.data.append(static_cast<char>(in_[pos_ + i].unicode() & 0xFF));
        }
        // Moves past the data in every destination, so none of it is parsed, and the whole block
        // then counts as one fallback unit.
        pos_ += count;
        consumeSkippedUnit();
    }

    void literal(char16_t c) {
        if (stack_.size() == 1 && overflowDepth_ == 0)
            return; // outside the document's group
        // Picture digits and dropped text leave before the fallback count, so neither uses up
        // units.
        switch (state().destination) {
        case Destination::Picture:
            pictureNibble(c);
            return;
        case Destination::Skip:
        case Destination::ListDefinition:
            return;
        default:
            break;
        }
        if (consumeSkippedUnit())
            return;
        if (c == '\t') {
            text(QChar('\t'));
            return;
        }
        // Other control characters have no meaning as literal text; the tab was dealt with above.
        if (c < 0x20)
            return;
        // In input that came as bytes, a literal above 0x7F is a Windows-1252 byte: 0x93 becomes
        // the opening quote U+201C. Input that came as text already holds the right character.
        if (c >= 0x80 && literalIsCp1252_) {
            text(fromCp1252(QByteArray(1, static_cast<char>(c & 0xFF))));
            return;
        }
        text(QChar(c));
    }

    // After \uN the next N characters (\ucN) are the fallback for readers
    // without Unicode: this one skips them.
    bool consumeSkippedUnit() {
        if (skipRemaining_ <= 0)
            return false;
        --skipRemaining_;
        return true;
    }

    void keyword(const QString& word, bool hasParameter, int parameter, bool ignorable) {
        // A missing number reads as 1, and as "on" for switches: \b and \b1 start bold, \b0 ends
        // it.
        const int param = hasParameter ? parameter : 1;
        const bool on = !hasParameter || parameter != 0;
        GroupState& s = state();
        // Nothing inside a skipped group can change its destination back; only its closing brace
        // ends the skipping.
        if (s.destination == Destination::Skip)
            return;

        if (word == "fonttbl")
            return setDestination(Destination::FontTable);
        if (word == "colortbl") {
            // An entry that closes without naming a colour stands for "auto", which is how a table
            // usually starts.
            colorAuto_ = true;
            return setDestination(Destination::ColorTable);
        }
        if (word == "pict") {
            // A repeated \pict inside the picture is ignored, as starting again would lose the
            // data collected so far.
            if (s.destination != Destination::Picture) {
                picture_ = Picture{};
                setDestination(Destination::Picture);
            }
            return;
        }
        if (word == "pn")
            return setDestination(Destination::ListDefinition);
        if (isSkippedDestination(word))
            return setDestination(Destination::Skip);

        // Inside a table, a picture or a list definition, a \* group of another kind is dropped
        // whole, so its characters do not end up in a font name or in picture data.
        if (ignorable && s.destination != Destination::Text)
            return setDestination(Destination::Skip);
        switch (s.destination) {
        case Destination::FontTable:
            return fontTableWord(word, param);
        case Destination::ColorTable:
            return colorTableWord(word, param);
        case Destination::Picture:
            return pictureWord(word, param);
        case Destination::ListDefinition:
            return listWord(word);
        default:
            break;
        }

        // Words known here work with or without \* before them. \shppict is exempt from the
        // skipping below because the \pict group to be shown lies inside it.
        if (textWord(word, hasParameter, param, on))
            return;
        // An unknown destination marked ignorable is skipped whole; any other
        // unknown word is skipped alone.
        if (ignorable && word != "shppict")
            setDestination(Destination::Skip);
    }

    // Changes the current group alone; the closing brace brings back the destination of the group
    // around it.
    void setDestination(Destination destination) { state().destination = destination; }

    // The control words of the document's text; false for an unknown one.
    bool textWord(const QString& word, bool hasParameter, int param, bool on) {
        // Both references stay valid throughout, since no branch below opens or closes a group.
        CharState& ch = state().chars;
        ParaState& para = state().para;
        // Words that stand for one character. \line becomes U+2028, which Qt shows as a line break
        // within the same paragraph.
        static const std::map<QString, char16_t> characters = {
            {"tab", '\t'},         {"line", 0x2028},      {"lquote", 0x2018},  {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},  {"endash", 0x2013},
            {"emdash", 0x2014},    {"enspace", 0x2002},   {"emspace", 0x2003}, {"qmspace", 0x2005},
            {"zwj", 0x200D},       {"zwnj", 0x200C},      {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
        if (const auto it = characters.find(word); it != characters.end()) {
            text(QChar(it->second));
            return true;
        }
        // Page and section breaks are kept as plain paragraph ends.
        if (word == "par" || word == "page" || word == "sect") {
            paragraph();
        } else if (word == "u") {
            text(QChar(static_cast<char16_t>(param & 0xFFFF)));
            skipRemaining_ = state().unicodeSkip;
        } else if (word == "uc") {
            state().unicodeSkip = std::clamp(param, 0, InputLimits::RtfUnicodeSkip);
        } else if (word == "cell" || word == "nestcell") {
            // A table row becomes one paragraph with tabs between its cells. The tab waits until
            // the next cell has content, so "a\cell b\cell\row" gives a, tab, b and no tab at the
            // end.
            cellPending_ = true;
        } else if (word == "row" || word == "nestrow") {
            cellPending_ = false;
            paragraph();
        } else if (word == "deff") {
            defaultFont_ = param;
        } else if (word == "plain") {
            // Resets the characters only: the paragraph's formats stay, as \pard leaves the
            // characters alone.
            ch = CharState{};
        } else if (word == "b") {
            ch.bold = on;
        } else if (word == "i") {
            ch.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" ||
                   word == "ulwave" || word == "uldash" || word == "ulth" || word == "uldashd") {
            ch.underline = on;
        } else if (word == "ulnone") {
            ch.underline = false;
        } else if (word == "strike" || word == "striked") {
            ch.strike = on;
        } else if (word == "f") {
            ch.font = param;
        } else if (word == "fs") {
            // \fs counts half-points, so \fs20 is 10 points. The lower bound of 1 keeps the size
            // above zero.
            ch.halfPoints = std::clamp(hasParameter ? param : 24, 1, InputLimits::RtfHalfPoints);
        } else if (word == "cf") {
            ch.foreground = param;
        } else if (word == "cb" || word == "highlight" || word == "chcbpat") {
            ch.background = param;
        } else if (word == "super") {
            ch.vertical = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
        } else if (word == "sub") {
            ch.vertical = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
        } else if (word == "nosupersub") {
            ch.vertical = QTextCharFormat::AlignNormal;
        } else if (word == "pard") {
            para = ParaState{};
        } else if (word == "ql") {
            para.alignment = Qt::AlignLeft;
        } else if (word == "qr") {
            para.alignment = Qt::AlignRight;
        } else if (word == "qc") {
            para.alignment = Qt::AlignHCenter;
        } else if (word == "qj") {
            para.alignment = Qt::AlignJustify;
        } else if (word == "li") {
            para.leftIndent = clampTwips(param);
        } else if (word == "ri") {
            para.rightIndent = clampTwips(param);
        } else if (word == "fi") {
            para.firstIndent = clampTwips(param);
        } else if (word == "sb") {
            para.spaceBefore = clampTwips(param);
        } else if (word == "sa") {
            para.spaceAfter = clampTwips(param);
        } else if (word == "tx" || word == "tb") {
            // Stops past the limit are dropped, so a long run of \tx cannot make the state grow,
            // which each nested group copies.
            if (para.tabs.size() < InputLimits::RtfTabStops)
                para.tabs.push_back(clampTwips(param));
        } else if (word == "ls") {
            // \ls names an entry of the list tables, which are skipped, so its numbering style is
            // not known here: any positive number gives a bulleted list and 0 ends it.
            para.list = param > 0 ? ListKind::Bullet : ListKind::None;
        } else {
            return false;
        }
        return true;
    }

    void fontTableWord(const QString& word, int param) {
        if (word == "f") {
            currentFont_ = param;
            // \fN opens an entry and its name follows as text. A number used twice starts over, so
            // the later name replaces the earlier one.
            fonts_[currentFont_] = FontEntry{};
        }
    }

    void colorTableWord(const QString& word, int param) {
        // Keeps the parts within what QColor accepts.
        const int value = std::clamp(param, 0, 255);
        if (word == "red")
            colorParts_[0] = value;
        else if (word == "green")
            colorParts_[1] = value;
        else if (word == "blue")
            colorParts_[2] = value;
        else
            return;
        // Naming one part is enough to make the entry a real colour, so \red0\green0\blue0 is
        // black and not "auto".
        colorAuto_ = false;
    }

    void pictureWord(const QString& word, int param) {
        // A picture that names neither format stays Unknown, and insertPicture leaves it out.
        if (word == "pngblip")
            picture_.format = Picture::Format::Png;
        else if (word == "jpegblip")
            picture_.format = Picture::Format::Jpeg;
        else if (word == "picwgoal")
            picture_.goalWidth = std::clamp(param, 0, InputLimits::RtfTwips);
        else if (word == "pichgoal")
            picture_.goalHeight = std::clamp(param, 0, InputLimits::RtfTwips);
        else if (word == "picscalex")
            picture_.scaleX = std::clamp(param, 1, 1000);
        else if (word == "picscaley")
            picture_.scaleY = std::clamp(param, 1, 1000);
    }

    void listWord(const QString& word) {
        static const std::map<QString, ListKind> kinds = {
            {"pnlvlblt", ListKind::Bullet},    {"pndec", ListKind::Decimal},
            {"pnlcltr", ListKind::LowerAlpha}, {"pnucltr", ListKind::UpperAlpha},
            {"pnlcrm", ListKind::LowerRoman},  {"pnucrm", ListKind::UpperRoman}};
        // \pnlvlbody says that the paragraph is numbered but not how, so it sets decimal only
        // while no kind is set. A kind word after it still wins: "\pnlvlbody\pnucrm" ends as
        // upper-case Roman.
        if (const auto it = kinds.find(word); it != kinds.end())
            state().para.list = it->second;
        else if (word == "pnlvlbody" && state().para.list == ListKind::None)
            state().para.list = ListKind::Decimal;
    }

    void pictureNibble(char16_t c) {
        const int digit = hexValue(c);
        // Blanks between the digits are passed over without breaking up a pair.
        if (digit < 0)
            return;
        if (picture_.pendingNibble < 0) {
            picture_.pendingNibble = digit;
            return;
        }
        // Joins the pair, high digit first: 8 and then 9 make 8 * 16 + 9 = 137 (0x89). A digit
        // left without a partner at the end never becomes a byte.
        picture_.data.append(static_cast<char>(picture_.pendingNibble * 16 + digit));
        picture_.pendingNibble = -1;
    }

    // Text of the current destination.
    void text(const QString& chars) {
        switch (state().destination) {
        case Destination::Text:
            break;
        case Destination::FontTable:
            return fontName(chars);
        case Destination::ColorTable:
            // The names and numbers of a colour come as control words, so the semicolon that
            // closes the entry is the one character that matters.
            if (chars.contains(';'))
                endColor();
            return;
        default:
            return;
        }
        // The cell now has content, so the tab that parts it from the cell before goes in first.
        if (cellPending_) {
            cellPending_ = false;
            append(QStringLiteral("\t"));
        }
        append(chars);
    }

    void fontName(const QString& chars) {
        // Text ahead of the first \fN makes an entry for font 0. An alternative name in a \falt
        // group does not get here, because that group is skipped.
        FontEntry& font = fonts_[currentFont_];
        for (const QChar c : chars) {
            if (c == ';')
                font.complete = true;
            else if (!font.complete)
                font.name += c;
        }
    }

    void endColor() {
        // An entry's position is its index for \cf and \cb. "{\colortbl;\red255\green0\blue0;}"
        // stores an invalid colour at 0 and red at 1, so \cf1 is red.
        colors_.push_back(colorAuto_ ? QColor()
                                     : QColor(colorParts_[0], colorParts_[1], colorParts_[2]));
        // Parts that the next entry leaves out count as 0, not as the previous entry's value.
        colorParts_ = {0, 0, 0};
        colorAuto_ = true;
    }

    void append(const QString& chars) {
        // Waiting text has a single format, so it is inserted before characters of another format
        // join it.
        if (!(pendingChars_ == state().chars))
            flush();
        pendingChars_ = state().chars;
        for (const QChar c : chars) {
            // Control characters (\u0 ...) have no place in the text; U+FFFC marks pictures.
            if ((c.unicode() < 0x20 && c != '\t') || c == QChar::ObjectReplacementCharacter)
                continue;
            pending_ += c;
            paragraphHasContent_ = true;
        }
    }

    void flush() {
        if (pending_.isEmpty())
            return;
        // The font and colour numbers are resolved here, with the tables as read so far.
        cursor_.insertText(pending_, charFormat(pendingChars_));
        pending_.clear();
    }

    QTextCharFormat charFormat(const CharState& ch) const {
        QTextCharFormat format;
        // Text without an \f of its own takes the \deff font. A number missing from the table, or
        // a blank name, leaves the family unset, so the document's own font applies.
        const auto font = fonts_.find(ch.font < 0 ? defaultFont_ : ch.font);
        if (font != fonts_.end() && !font->second.name.trimmed().isEmpty())
            format.setFontFamilies({font->second.name.trimmed()});
        format.setFontPointSize(ch.halfPoints / 2.0);
        format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.italic);
        format.setFontUnderline(ch.underline);
        format.setFontStrikeOut(ch.strike);
        // An "auto" colour sets nothing, which leaves the document's default colours in place.
        if (const QColor color = colorAt(ch.foreground); color.isValid())
            format.setForeground(color);
        if (const QColor color = colorAt(ch.background); color.isValid())
            format.setBackground(color);
        format.setVerticalAlignment(ch.vertical);
        return format;
    }

    QColor colorAt(int index) const {
        // Index 0 is "auto" even if the table gives it a colour. An index past the end, such as
        // \cf9 with three entries, also falls back to the default.
        if (index <= 0 || index >= static_cast<int>(colors_.size()))
            return {};
        return colors_[index];
    }

    QTextBlockFormat blockFormat(const ParaState& para) const {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        // An indent of 720 twips, half an inch, becomes 48 pixels.
        format.setLeftMargin(para.leftIndent / kTwipsPerPixel);
        format.setRightMargin(para.rightIndent / kTwipsPerPixel);
        // A list draws its own marker in the hanging indent.
        format.setTextIndent(para.list == ListKind::None ? para.firstIndent / kTwipsPerPixel : 0);
        format.setTopMargin(para.spaceBefore / kTwipsPerPixel);
        format.setBottomMargin(para.spaceAfter / kTwipsPerPixel);
        QList<QTextOption::Tab> tabs;
        for (const int position : para.tabs)
            tabs.append(QTextOption::Tab(position / kTwipsPerPixel, QTextOption::LeftTab));
        format.setTabPositions(tabs);
        return format;
    }

    void paragraph() {
        // The paragraph's end drops a tab still waiting after its last cell, so it cannot open the
        // next paragraph.
        cellPending_ = false;
        endParagraph(true);
    }

    // Gives the current paragraph its formats; with `more` a new one follows.
    void endParagraph(bool more) {
        // The waiting text has to be in the block before the cursor moves on to a new one.
        flush();
        const ParaState& para = state().para;
        // After a final \par the cursor stands in the empty block opened below, and deleting the
        // character before it joins that block to the previous one. With no paragraph ended yet
        // there is nothing to join, so an empty document keeps its single block.
        if (!more && !paragraphHasContent_ && paragraphCount_ > 0) {
            // A closing \par is the document's last paragraph mark, not an empty paragraph.
            cursor_.deletePreviousChar();
            return;
        }
        cursor_.setBlockFormat(blockFormat(para));
        // Gives an empty paragraph its line height, as it has no text to take a font from.
        cursor_.setBlockCharFormat(charFormat(state().chars));
        // Comes after setBlockFormat, because a block's membership of a list is part of its block
        // format and would be replaced with it.
        joinList(para.list);
        if (!more)
            return;
        ++paragraphCount_;
        paragraphHasContent_ = false;
        // The new block starts from a blank format, so it does not inherit the list or margins of
        // the one just ended.
        cursor_.insertBlock(QTextBlockFormat(), charFormat(state().chars));
    }

    void joinList(ListKind kind) {
        if (kind == ListKind::None) {
            // A paragraph outside any list breaks the run, so the next numbered one starts a new
            // list from its first number.
            list_ = nullptr;
            return;
        }
        // Neighbouring paragraphs of the same kind share one list, which makes their numbers go
        // on. A change of kind starts another list.
        if (list_ && listKind_ == kind) {
            list_->add(cursor_.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(listStyle(kind));
        format.setIndent(0); // the paragraph's own indent places it
        list_ = cursor_.createList(format);
        listKind_ = kind;
    }

    void insertPicture() {
        const char* format = picture_.format == Picture::Format::Png    ? "PNG"
                             : picture_.format == Picture::Format::Jpeg ? "JPG"
                                                                        : nullptr;
        // The picture's group is already closed, so this is the destination around it: a picture
        // inside a table or a skipped group is not shown.
        if (!format || state().destination != Destination::Text)
            return;
        QImage image;
        // Data that does not decode leaves no trace in the text.
        if (!image.loadFromData(picture_.data, format) || image.isNull())
            return;
        // Named after its content, so a picture that occurs twice shares one resource and
        // different pictures do not replace each other.
        const QString name =
            QStringLiteral("rtfimage:") +
            QString::fromLatin1(
                QCryptographicHash::hash(picture_.data, QCryptographicHash::Sha1).toHex());
        // The text holds only the name; the document finds the image through this resource when it
        // is drawn.
        document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat imageFormat;
        imageFormat.setName(name);
        // \picwgoal1440 is one inch, or 96 pixels, and with \picscalex50 the picture is 48 pixels
        // wide.
        const double width =
            picture_.goalWidth > 0 ? picture_.goalWidth / kTwipsPerPixel : image.width();
        const double height =
            picture_.goalHeight > 0 ? picture_.goalHeight / kTwipsPerPixel : image.height();
        imageFormat.setWidth(width * picture_.scaleX / 100.0);
        imageFormat.setHeight(height * picture_.scaleY / 100.0);
        if (cellPending_) {
            cellPending_ = false;
            append(QStringLiteral("\t"));
        }
        // The image goes straight to the cursor, so text still waiting must be inserted first to
        // stay in front of it.
        flush();
        cursor_.insertImage(imageFormat);
        // Lets a last paragraph that holds nothing but a picture count as filled, so endParagraph
        // keeps it.
        paragraphHasContent_ = true;
    }

    const QString& in_;
    const bool literalIsCp1252_;
    QTextDocument& document_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    bool finished_ = false;

    std::vector<GroupState> stack_;
    // Open groups beyond the depth limit, which have no state on the stack.
    int overflowDepth_ = 0;
    bool ignorableNext_ = false;
    int skipRemaining_ = 0;

    std::map<int, FontEntry> fonts_;
    // The font table entry whose name is being read, unrelated to the font of the text.
    int currentFont_ = 0;
    int defaultFont_ = 0;
    std::vector<QColor> colors_;
    std::array<int, 3> colorParts_{};
    bool colorAuto_ = true;
    Picture picture_;

    // Text not yet in the document, all of it in the format of pendingChars_.
    QString pending_;
    CharState pendingChars_;
    bool paragraphHasContent_ = false;
    // Paragraphs ended by a mark so far; the one being read is not counted.
    int paragraphCount_ = 0;
    bool cellPending_ = false;
    // The document owns the list; this only remembers which one the next paragraph may join.
    QTextList* list_ = nullptr;
    ListKind listKind_ = ListKind::None;
};

} // namespace

void read(const QByteArray& rtf, QTextDocument& document) {
    // Latin-1 maps each byte to the character of the same number, so the Reader can get the bytes
    // back for Windows-1252 text and binary picture data.
    const QString text = QString::fromLatin1(rtf);
    Reader(text, true, document).run();
}

void read(const QString& rtf, QTextDocument& document) {
    // The characters are already Unicode, so literals are not converted; \'xx escapes are still
    // read as Windows-1252.
    Reader(rtf, false, document).run();
}

} // namespace rtf
