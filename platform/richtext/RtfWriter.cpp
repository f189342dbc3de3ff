/*
 * Turns a QTextDocument into 7-bit RTF and gives the callers' entry points for detecting, loading
 * and saving such text. write() walks the blocks in order, and each one yields paragraph
 * properties, an optional list marker, then its text runs and pictures. A single Tables object is
 * passed through that walk and hands out font and colour numbers as they are first needed. The
 * header tables can therefore be produced only after the whole body exists, though they come
 * before it in the output. The loading functions fall back to plain text when the data doesn't
 * start like RTF.
 */
#include "platform/richtext/Rtf.h"

#include "platform/vb/Cp1252.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace rtf {
namespace {

const QString kBulletFont = QStringLiteral("Symbol");

// Rounds to the nearest whole twip, halves away from zero, so negative indents round the same way
// as positive ones.
int twips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

// The fonts and colours the document uses, in order of first use.
class Tables {
public:
    explicit Tables(const QTextDocument& document)
        : defaultFamily_(document.defaultFont().family()) {
        // The default family takes number 0, which the \deff0 in write() refers to.
        fonts_.append(defaultFamily_);
    }

    // Adds the family on first use. Only the first family of a format is written; a format without
    // one gets the default.
    int font(const QTextCharFormat& format) {
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? defaultFamily_ : families.first();
        return indexOf(fonts_, family);
    }
    int bulletFont() { return indexOf(fonts_, kBulletFont); }

    // 0 is "auto", the table's first, empty entry.
    int color(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush)
            return 0;
        // Shifted by one past the empty entry: the first colour stored sits at index 0 and is
        // written as 1. rgb() drops alpha, so colours differing only in transparency share an
        // entry.
        return indexOf(colors_, brush.color().rgb()) + 1;
    }

    QByteArray fontTable() const {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            // Charset 2 marks a symbol font; without it a reader could map the bullet byte \'b7 as
            // an ordinary letter code.
            const QByteArray charset = fonts_[i] == kBulletFont ? "2" : "0";
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + charset + ' ' +
                   escapeName(fonts_[i]) + ";}";
        }
        return out + "}\n";
    }

    QByteArray colorTable() const {
        QByteArray out = "{\\colortbl ;";
        for (const QRgb rgb : colors_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                   QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                   ';';
        return out + "}\n";
    }

    static QByteArray escapeName(const QString& name);

private:
    // Entries are only appended, never moved or removed, so numbers already written into the body
    // stay valid. Duplicates get the existing number.
    template <class T> static int indexOf(QList<T>& list, const T& value) {
        qsizetype index = list.indexOf(value);
        if (index < 0) {
            list.append(value);
            index = list.size() - 1;
        }
        return static_cast<int>(index);
    }

    QString defaultFamily_;
    QStringList fonts_;
    QList<QRgb> colors_;
};

// Text as RTF: 7-bit, with Windows-1252 bytes as \'xx and the rest as \uN.
QByteArray escapeText(const QString& text) {
    QByteArray out;
    // Works on UTF-16 units, so a character beyond U+FFFF passes through as two surrogates.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            // The trailing space ends the control word and is swallowed by the reader; without it,
            // letters that follow would join the word.
            out += "\\tab ";
        } else if (u == 0x2028 || u == '\n' || u == '\r') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            continue;
        } else if (const QByteArray byte = toCp1252(QString(c)); byte != "?") {
            // A real question mark was handled as ASCII above, so "?" here can only mean that no
            // Windows-1252 byte exists. For example, U+00E9 becomes \'e9.
            out += "\\'" + byte.toHex();
        } else {
            out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
    }
    return out;
}

QByteArray Tables::escapeName(const QString& name) {
    QString clean = name;
    // A semicolon ends an entry in the font table, so one inside a name would cut it short.
    clean.remove(';');
    return escapeText(clean);
}

QByteArray number(const char* word, int value) {
    return word + QByteArray::number(value);
}

QByteArray charProperties(const QTextCharFormat& format, const QTextDocument& document,
                          Tables& tables) {
    // Attributes the run leaves unset come from the document's default font. As \plain resets
    // everything, each run has to state its full formatting.
    const QFont font = format.font().resolve(document.defaultFont());
    QByteArray out = "\\plain";
    out += number("\\f", tables.font(format));
    // A font sized in pixels reports -1 points and is written as 12.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    // \fs counts half points, so 10.5 points gives \fs21.
    out += number("\\fs", static_cast<int>(std::lround(points * 2)));
    if (font.bold())
        out += "\\b";
    if (font.italic())
        out += "\\i";
    if (font.underline())
        out += "\\ul";
    if (font.strikeOut())
        out += "\\strike";
    if (const int color = tables.color(format.foreground()); color > 0)
        out += number("\\cf", color);
    if (const int color = tables.color(format.background()); color > 0)
        out += number("\\chcbpat", color) + number("\\cb", color);
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    // The space separates the last control word from the text; otherwise a run "2" after \fs24
    // would read as \fs242.
    return out + ' ';
}

// Writes the marker twice: \pntext holds it as literal text for readers without list support, and
// the \pn group describes the numbering for the others. Returns nothing for a block outside a
// list.
QByteArray listMarker(const QTextBlock& block, Tables& tables) {
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const QByteArray fontOfText = number("\\f", tables.font(block.charFormat()));
    switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        static const QMap<int, QByteArray> words = {{QTextListFormat::ListDecimal, "\\pndec"},
                                                    {QTextListFormat::ListLowerAlpha, "\\pnlcltr"},
                                                    {QTextListFormat::ListUpperAlpha, "\\pnucltr"},
                                                    {QTextListFormat::ListLowerRoman, "\\pnlcrm"},
                                                    {QTextListFormat::ListUpperRoman, "\\pnucrm"}};
        // The literal marker is the item's own text, such as "3." for the third item of a decimal
        // list.
        const QString marker = list->itemText(block);
        return "{\\pntext" + fontOfText + ' ' + escapeText(marker) + "\\tab}{\\*\\pn\\pnlvlbody" +
               words.value(list->format().style()) + fontOfText +
               "\\pnindent0\\pnstart1{\\pntxta .}}\\fi-360";
    }
    // Every other style, be it disc, circle or square, becomes the same Symbol bullet.
    default: {
        const QByteArray symbol = number("\\f", tables.bulletFont());
        return "{\\pntext" + symbol + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" +
               QByteArray::number(tables.bulletFont()) + "\\pnindent0{\\pntxtb\\'b7}}\\fi-360";
    }
    }
}

QByteArray paragraphProperties(const QTextBlock& block, Tables& tables) {
    const QTextBlockFormat format = block.blockFormat();
    // \pard clears what the previous paragraph set, which is why zero margins and spacings below
    // can be left out.
    QByteArray out = "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & Qt::AlignJustify)
        out += "\\qj";
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out += "\\qr";
    else
        out += "\\ql";
    if (const int value = twips(format.leftMargin()))
        out += number("\\li", value);
    if (const int value = twips(format.rightMargin()))
        out += number("\\ri", value);
    // List items skip this because listMarker() sets their first-line indent itself, hanging by
    // 360 twips, a quarter inch.
    if (const int value = twips(format.textIndent()); value && !block.textList())
        out += number("\\fi", value);
    if (const int value = twips(format.topMargin()))
        out += number("\\sb", value);
    if (const int value = twips(format.bottomMargin()))
        out += number("\\sa", value);
    for (const QTextOption::Tab& tab : format.tabPositions())
        out += number("\\tx", twips(tab.position));
    // The marker comes last since its \pntext group already belongs to the paragraph's content,
    // which must follow the properties.
    return out + listMarker(block, tables);
}

// A resource may be held as an image, a pixmap or encoded bytes. Anything else gives a null image,
// for which picture() writes nothing.
QImage imageOf(const QTextDocument& document, const QString& name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return {};
}

QByteArray picture(const QTextImageFormat& format, const QTextDocument& document) {
    const QImage image = imageOf(document, format.name());
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    // \picw and \pich give the stored pixel size, the goal words the displayed size. A 200-pixel
    // image shown at 100 keeps \picw200 but has twips(100) as its goal.
    QByteArray out = "{\\pict\\pngblip" + number("\\picw", image.width()) +
                     number("\\pich", image.height()) + number("\\picwgoal", twips(width)) +
                     number("\\pichgoal", twips(height)) + '\n';
    const QByteArray hex = png.toHex();
    // Breaks the hex into lines of 128 digits, 64 bytes each; readers ignore the line ends.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    return out + '}';
}

QByteArray blockContent(const QTextBlock& block, const QTextDocument& document, Tables& tables) {
    QByteArray out;
    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        out += charProperties(format, document, tables);
        if (format.isImageFormat()) {
            // Qt merges equal neighbouring images into one fragment with one character per image,
            // so the picture is repeated for its length.
            for (int i = 0; i < fragment.length(); ++i)
                out += picture(format.toImageFormat(), document);
        } else {
            out += escapeText(fragment.text());
        }
        empty = false;
    }
    if (empty) // an empty line keeps its size
        out += charProperties(block.charFormat(), document, tables);
    return out;
}

} // namespace

QByteArray write(const QTextDocument& document) {
    Tables tables(document);
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += paragraphProperties(block, tables);
        body += blockContent(block, document, tables);
        body += "\\par\n";
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.fontTable() + tables.colorTable() +
           "\\viewkind4\n" + body + "}\n";
}

// Leading whitespace is tolerated, and only the opening is checked, not whether the rest is well
// formed.
bool isRtf(const QByteArray& data) {
    return data.trimmed().startsWith("{\\rtf");
}

bool isRtf(const QString& text) {
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void setTextRtf(QTextDocument& document, const QString& text) {
    if (isRtf(text))
        read(text, document);
    else
        document.setPlainText(text);
}

QString textRtf(const QTextDocument& document) {
    // Latin-1 loses nothing here, as the output is 7-bit.
    return QString::fromLatin1(write(document));
}

// Text that isn't RTF comes back unchanged; RTF is parsed into a temporary document to strip its
// formatting.
QString plainText(const QString& text) {
    if (!isRtf(text))
        return text;
    QTextDocument document;
    read(text, document);
    return document.toPlainText();
}

// Returns false, leaving the document untouched, when the file can't be opened. An empty file
// counts as plain text and empties the document.
bool loadFile(const QString& path, QTextDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (isRtf(data))
        read(data, document);
    else
        document.setPlainText(fromCp1252(data));
    return true;
}

// The full RTF is built in memory before the write starts, and the writer's result is passed on as
// it is.
std::optional<FileWriteFailure> saveFile(const QString& path, const QTextDocument& document) {
    return WriteWholeFile(path, write(document));
}

} // namespace rtf
