/*
 * Checks the rtf functions by reducing documents to lines of text and comparing those lines, so a
 * mismatch shows which paragraph or run differs. Round-trip cases build a document through a
 * cursor, write it and read it back. Fixture cases read RTF given as bytes and compare with
 * literal expected lines, and damaged input is compared by plain text alone. The remaining tests
 * cover the writer's raw output, the conversions of RTF held in a QString, and saving and loading
 * files. Each test makes its own documents and folders, so the order of tests does not matter.
 */
#include "platform/richtext/Rtf.h"

#include "tests/support/FileSizeLimit.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

// One line per paragraph and per run, with every property the codec carries,
// so two documents that read the same compare equal.
QStringList describe(const QTextDocument& document) {
    // Never ends up empty, since even a new QTextDocument holds one block and each block adds a
    // "P" line.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The mask drops vertical alignment flags. Qt reports an unset alignment as AlignLeft, so
        // a paragraph without one prints align=1, the same as one set to the left.
        const QTextBlockFormat f = block.blockFormat();
        QStringList tabs;
        for (const auto& tab : f.tabPositions())
            tabs << QString::number(tab.position);
        // Named list styles are negative in Qt (disc -1, decimal -4, upper alpha -6), so 0 is free
        // to mean "no list".
        const QTextList* list = block.textList();
        lines << QString("P align=%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6 tabs=%7 list=%8")
                     .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(f.leftMargin())
                     .arg(f.rightMargin())
                     .arg(f.textIndent())
                     .arg(f.topMargin())
                     .arg(f.bottomMargin())
                     .arg(tabs.join(','))
                     .arg(list ? int(list->format().style()) : 0);
        // An empty paragraph has no fragments and is described by its "P" line alone.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            if (c.isImageFormat()) {
                const QTextImageFormat image = c.toImageFormat();
                // The resource name is used for the lookup but not printed, so a reader may store
                // the picture under another name. Displayed size and pixel size are both printed,
                // which tells a scaled picture from a resampled one.
                const QImage picture =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                        .value<QImage>();
                lines << QString("  image %1x%2 of %3x%4")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(picture.width())
                             .arg(picture.height());
                // A picture's fragment text is only a placeholder character, so the text line
                // below would add nothing.
                continue;
            }
            // Properties the run leaves unset are filled from the document's default font, so an
            // unset family and an explicitly set default family print alike.
            const QFont font = c.font().resolve(document.defaultFont());
            lines << QString("  '%1' %2 %3%4%5%6%7 fg=%8 bg=%9 va=%10")
                         .arg(it.fragment().text(), font.family())
                         .arg(font.pointSizeF())
                         .arg(font.bold() ? " bold" : "", font.italic() ? " italic" : "",
                              font.underline() ? " underline" : "",
                              font.strikeOut() ? " strike" : "")
                         .arg(c.foreground().style() == Qt::NoBrush ? "-"
                                                                    : c.foreground().color().name(),
                              c.background().style() == Qt::NoBrush ? "-"
                                                                    : c.background().color().name())
                         .arg(int(c.verticalAlignment()));
        }
    }
    return lines;
}

QStringList roundTrip(const QTextDocument& document) {
    QTextDocument back;
    // Goes through memory only; the file functions are compared with this result in the
    // SaveAndLoad test.
    rtf::read(rtf::write(document), back);
    return describe(back);
}

// Passes bytes, not a QString, to rtf::read, which matters for characters above 0x7F. The document
// is held by pointer because a QObject can be neither copied nor moved.
std::unique_ptr<QTextDocument> readBytes(const QByteArray& rtf) {
    auto document = std::make_unique<QTextDocument>();
    rtf::read(rtf, *document);
    return document;
}

QTextCharFormat charFormat(const QString& family, double size) {
    QTextCharFormat format;
    // Family and size are set explicitly so that runs do not depend on the default font of the
    // machine running the tests.
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    return format;
}

// The sides differ (12 by 8), so swapped width and height would show up in the described size.
QImage testImage() {
    QImage image(12, 8, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so it must be filled before painting
    // over a quarter of it.
    image.fill(Qt::yellow);
    // The temporary painter is destroyed at the end of this statement, which finishes painting
    // before the image is returned.
    QPainter(&image).fillRect(0, 0, 6, 4, Qt::blue);
    return image;
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores. build receives a cursor at the start of an empty document.
struct RoundTripCase {
    const char* name;
    std::function<void(QTextCursor&)> build;
};

class RtfRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTrip, DocumentReadsBackEqual) {
    QTextDocument document;
    QTextCursor cursor(&document);
    GetParam().build(cursor);
    const QStringList original = describe(document);
    ASSERT_FALSE(original.isEmpty());
    // The written RTF is printed on a mismatch, which helps tell a writer's mistake from a
    // reader's.
    EXPECT_EQ(roundTrip(document), original) << rtf::write(document).toStdString();
}

const RoundTripCase kRoundTrips[] = {
    {"FontsAndSizes",
     [](QTextCursor& c) {
         c.insertText("Sans ", charFormat("Liberation Sans", 10));
         // RTF stores sizes in half points, so 14.5 is the finest kind of step it can carry
         // (\fs29).
         c.insertText("Serif ", charFormat("Liberation Serif", 14.5));
         c.insertText("Mono", charFormat("Liberation Mono", 8));
     }},
    {"Styles",
     [](QTextCursor& c) {
         QTextCharFormat f = charFormat("Liberation Sans", 10);
         for (auto apply : std::initializer_list<std::function<void(QTextCharFormat&)>>{
                  [](QTextCharFormat& x) { x.setFontWeight(QFont::Bold); },
                  [](QTextCharFormat& x) { x.setFontItalic(true); },
                  [](QTextCharFormat& x) { x.setFontUnderline(true); },
                  [](QTextCharFormat& x) { x.setFontStrikeOut(true); },
                  [](QTextCharFormat& x) {
                      x.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                  },
                  [](QTextCharFormat& x) {
                      x.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                  }}) {
             // Starting from a fresh copy of the plain format keeps the styles from piling up, so
             // each is tested alone.
             QTextCharFormat styled = f;
             apply(styled);
             c.insertText("styled", styled);
             // Plain text after each styled run checks that the style is switched off again, and
             // keeps neighbouring styled runs apart.
             c.insertText(" plain ", f);
         }
     }},
    {"Colours",
     [](QTextCursor& c) {
         QTextCharFormat red = charFormat("Liberation Sans", 10);
         red.setForeground(QColor(255, 0, 0));
         QTextCharFormat marked = red;
         marked.setForeground(QColor(0, 0, 255));
         marked.setBackground(QColor(255, 255, 0));
         c.insertText("red ", red);
         c.insertText("blue on yellow ", marked);
         // Returning to the first format checks that the yellow background ends and the foreground
         // goes back from blue to red.
         c.insertText("red again", red);
     }},
    {"AlignmentIndentsSpacingTabs",
     [](QTextCursor& c) {
         const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                             Qt::AlignJustify};
         for (int i = 0; i < 4; ++i) {
             QTextBlockFormat b;
             b.setAlignment(alignments[i]);
             // Margins are in pixels, and the fixtures below show 720 twips reading as 48, so 15
             // twips make one pixel. Multiples that convert to whole twips come back exactly: 48 *
             // 3 = 144 is 2160 twips.
             b.setLeftMargin(48 * i);
             b.setRightMargin(24);
             // The last paragraph has a hanging indent, so negative values are covered too: its
             // first line starts at 144 - 24 = 120.
             b.setTextIndent(i == 3 ? -24 : 16);
             b.setTopMargin(4);
             b.setBottomMargin(8);
             b.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab),
                                QTextOption::Tab(192, QTextOption::LeftTab)});
             // A new document already has one paragraph. Formatting it instead of inserting
             // another avoids an empty paragraph at the top.
             if (i == 0)
                 c.setBlockFormat(b);
             else
                 c.insertBlock(b);
             c.insertText(QString("paragraph %1\twith a tab").arg(i),
                          charFormat("Liberation Sans", 10));
         }
     }},
    {"BulletsAndNumbers",
     [](QTextCursor& c) {
         const QTextCharFormat f = charFormat("Liberation Sans", 10);
         c.insertText("before", f);
         for (const auto style : {QTextListFormat::ListDisc, QTextListFormat::ListDecimal,
                                  QTextListFormat::ListUpperAlpha}) {
             QTextBlockFormat item;
             item.setLeftMargin(48);
             c.insertBlock(item);
             QTextListFormat lf;
             lf.setStyle(style);
             // A list format starts with indent 1 in Qt. With 0 the item's position comes from its
             // left margin of 48 alone, the value describe() prints.
             lf.setIndent(0);
             // createList makes the current paragraph the first item, so the block must be
             // inserted before this call.
             QTextList* list = c.createList(lf);
             c.insertText("first", f);
             c.insertBlock();
             list->add(c.block());
             c.insertText("second", f);
             // A fresh block format carries no list membership, so this paragraph leaves the list
             // and separates it from the next one.
             c.insertBlock(QTextBlockFormat());
             c.insertText("between", f);
         }
     }},
    {"LineBreaksAndEmptyParagraphs",
     [](QTextCursor& c) {
         const QTextCharFormat f = charFormat("Liberation Sans", 10);
         // The line separator breaks the line inside one paragraph, so both halves must come back
         // under a single "P" line.
         c.insertText(QString("one line") + QChar::LineSeparator + "next line", f);
         c.insertBlock();
         c.insertBlock();
         // Gives the second empty paragraph a size of its own. describe() does not print it, but
         // the text that follows must still read back at 10 points.
         c.setBlockCharFormat(charFormat("Liberation Sans", 20));
         c.insertBlock();
         c.insertText("after two empty paragraphs", f);
         // Ends the document with an empty paragraph, which must not be lost: five "P" lines are
         // expected in all.
         c.insertBlock();
     }},
    {"CharactersOutsideAscii",
     [](QTextCursor& c) {
         // Mixes characters found in Windows-1252, others beyond it, an emoji that takes two
         // UTF-16 units, and the braces and backslashes that RTF itself uses as syntax.
         c.insertText(QString::fromUtf8("café € “quoted” – ½ Ωmega 中文 😀 {braces} \\back\\ "
                                        "non\u00a0breaking"),
                      charFormat("Liberation Sans", 10));
     }},
    {"Picture",
     [](QTextCursor& c) {
         c.insertText("see ", charFormat("Liberation Sans", 10));
         // The resource must be registered under the same name the image format uses, or
         // describe() would find no picture and print 0x0 as its pixel size.
         c.document()->addResource(QTextDocument::ImageResource, QUrl("pasted:1"), testImage());
         QTextImageFormat image;
         image.setName("pasted:1");
         // Twice the pixel size, so the display size has to be carried separately: the line reads
         // "image 24x16 of 12x8".
         image.setWidth(24);
         image.setHeight(16);
         c.insertImage(image);
         c.insertText(" here", charFormat("Liberation Sans", 10));
     }},
};

INSTANTIATE_TEST_SUITE_P(Features, RtfRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Hexadecimal digits are the usual form of picture data in RTF; the raw form after \bin has a
// fixture of its own.
QByteArray pngHex() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    testImage().save(&buffer, "PNG");
    return png.toHex();
}

// Hand-written files in the shapes word processors and rich-text boxes write.
struct FixtureCase {
    const char* name;
    QByteArray rtf;
    // Exactly the lines describe() returns, in order and including the leading spaces of run
    // lines.
    QStringList expected;
};

class RtfFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RtfFixture, ReadsAsWritten) {
    EXPECT_EQ(describe(*readBytes(GetParam().rtf)), GetParam().expected);
}

// A paragraph with no formatting of its own; align=1 is Qt::AlignLeft.
const char* const kPlain = "P align=1 li=0 ri=0 fi=0 sb=0 sa=0 tabs= list=0";

std::vector<FixtureCase> fixtures() {
    return {
        // A rich-text box's file: font and colour tables, \lang, a closing \par.
        {"RichTextBox",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}"
         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
         "\\viewkind4\\uc1\\pard\\cf1\\lang3081\\b\\f0\\fs17 ADDRESS CARD\\cf0\\b0\\par This "
         "prints. \\cf2 Never forget!\\cf0\\par }",
         {kPlain, "  'ADDRESS CARD' MS Sans Serif 8.5 bold fg=#ff0000 bg=- va=0", kPlain,
          "  'This prints. ' MS Sans Serif 8.5 fg=- bg=- va=0",
          "  'Never forget!' MS Sans Serif 8.5 fg=#0000ff bg=- va=0"}},
        // A word processor's file: style sheet, info, generator, nested groups,
        // \plain, a field, unknown words and destinations, Unicode with fallbacks.
        {"WordProcessor",
         "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\deff1{\\fonttbl{\\f0\\froman\\fcharset0"
         "\\fprq2{\\*\\panose 02020603050405020304}Times New Roman{\\*\\falt Times};}"
         "{\\f1\\fswiss\\fcharset0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128"
         "\\blue0;}{\\stylesheet{\\ql \\f1\\fs20 Normal;}}{\\*\\rsidtbl \\rsid123}"
         "{\\info{\\title Notes}{\\author Someone}}{\\*\\generator Writer 1.0;}\\paperw11906"
         "\\pard\\plain\\f1\\fs20 A {\\b bold {\\i both} bold} \\plain\\f0 roman "
         "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} caf\\'e9 "
         "\\u8364\\'80 \\uc2\\u937 xy \\uc1 {\\*\\unknowndest hidden}\\unknownword42 end\\par}",
         {kPlain, "  'A ' Arial 10 fg=- bg=- va=0", "  'bold ' Arial 10 bold fg=- bg=- va=0",
          "  'both' Arial 10 bold italic fg=- bg=- va=0", "  ' bold' Arial 10 bold fg=- bg=- va=0",
          "  ' ' Arial 10 fg=- bg=- va=0",
          QString::fromUtf8("  'roman link café € Ω end' Times New Roman 12 fg=- bg=- va=0")}},
        // Bullets as rich-text boxes write them, then the newer list form.
        {"Bullets",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\fs20"
         "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
         "\\fi-720\\li720 one\\par {\\pntext\\f1\\'B7\\tab}two\\par\\pard three\\par "
         "{\\listtext\\'b7\\tab}\\ls1\\li720 four\\par}",
         {"P align=1 li=48 ri=0 fi=0 sb=0 sa=0 tabs= list=-1", "  'one' Arial 10 fg=- bg=- va=0",
          "P align=1 li=48 ri=0 fi=0 sb=0 sa=0 tabs= list=-1", "  'two' Arial 10 fg=- bg=- va=0",
          kPlain, "  'three' Arial 10 fg=- bg=- va=0",
          "P align=1 li=48 ri=0 fi=0 sb=0 sa=0 tabs= list=-1", "  'four' Arial 10 fg=- bg=- va=0"}},
        // A word processor's picture: the PNG inside \shppict, a metafile copy beside it.
        {"PictureInShape",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 x{\\*\\shppict{\\pict{\\*\\picprop"
         "{\\sp{\\sn wzName}{\\sv Picture 1}}}\\picscalex50\\picscaley100\\piccropl0"
         "\\picw12\\pich8\\picwgoal360\\pichgoal240\\pngblip\n" +
             pngHex() + "}}{\\nonshppict{\\pict\\wmetafile8\\picw12\\pich8 0100090000}}y\\par}",
         {kPlain, "  'x' Arial 10 fg=- bg=- va=0", "  image 12x16 of 12x8",
          "  'y' Arial 10 fg=- bg=- va=0"}},
        // A table's cells become tab-separated text, one paragraph a row.
        {"TableRows",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\\trowd\\cellx1000\\cellx2000\\intbl a\\cell "
         "b\\cell\\row\\trowd\\cellx1000\\intbl c\\cell\\row\\pard after\\par}",
         {kPlain, "  'a\tb' Arial 10 fg=- bg=- va=0", kPlain, "  'c' Arial 10 fg=- bg=- va=0",
          kPlain, "  'after' Arial 10 fg=- bg=- va=0"}},
        // Binary picture data, and whatever follows the document's closing brace.
        {"BinaryPictureAndTrailingBytes",
         []() -> QByteArray {
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             testImage().save(&buffer, "PNG");
             // \bin gives the exact byte count, then one space, then raw bytes. The count must
             // match, because PNG data can contain braces and backslashes that would otherwise be
             // parsed. No goal size is given, so the picture shows at 12x8, and the brace after
             // "z" ends the document.
             return "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20{\\pict\\pngblip\\bin" +
                    QByteArray::number(png.size()) + ' ' + png + "}z}trailing {\\b junk}";
         }(),
         {kPlain, "  image 12x8 of 12x8", "  'z' Arial 10 fg=- bg=- va=0"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Shapes, RtfFixture, ::testing::ValuesIn(fixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Broken and hostile input yields what could be read, without crashing or hanging.
struct BadInputCase {
    const char* name;
    QByteArray rtf;
    QString plainText;
};

class RtfBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(RtfBadInput, ReadsWhatItCan) {
    // Only the text is compared, yet a picture wrongly inserted for bad data would still show as a
    // placeholder character between "a" and "b".
    EXPECT_EQ(readBytes(GetParam().rtf)->toPlainText(), GetParam().plainText);
}

std::vector<BadInputCase> badInputs() {
    return {
        {"UnclosedGroups", "{\\rtf1 {{{ abc", " abc"},
        {"ExtraClosingBraces", "}}}{\\rtf1 x}", "x"},
        {"ClosingBraceInsideText", "{\\rtf1 a}}b", "a"},
        {"TruncatedControlWord", "{\\rtf1 abc\\b", "abc"},
        {"TruncatedHexByte", "{\\rtf1 abc\\'4", "abc"},
        {"BackslashAtEnd", "{\\rtf1 abc\\", "abc"},
        {"HugeNumbers",
         "{\\rtf1\\fs99999999999999999999\\li-99999999999\\cf2147483647\\f-2147483648 big}", "big"},
        {"HugeUnicodeSkip", "{\\rtf1\\uc999999999\\u65 abcdefghijklmnopqrstuvwxyz}", "Aqrstuvwxyz"},
        {"HugeBinaryLength", "{\\rtf1 a\\bin999999999999 rest}", "a"},
        {"NegativeBinaryLength", "{\\rtf1 a\\bin-5 b}", "ab"},
        {"BadPictureData", "{\\rtf1 a{\\pict\\pngblip zz0102}b}", "ab"},
        {"PictureWithoutData", "{\\rtf1 a{\\pict\\jpegblip}b}", "ab"},
        {"NestedPictures", "{\\rtf1 a{\\pict{\\pict\\pngblip 00}}b}", "ab"},
        {"ColourTableWithoutEntries", "{\\rtf1{\\colortbl}\\cf5 a}", "a"},
        {"TextOutsideTheDocumentGroup", "plain {\\rtf1 words} more", "words"},
        {"DeepNesting", QByteArray(100000, '{') + "\\rtf1 deep" + QByteArray(100000, '}'), "deep"},
        {"ManyTabStops", "{\\rtf1 " + QByteArray("\\tx100").repeated(100000) + " t}", "t"},
        {"LongControlWord", "{\\rtf1\\" + QByteArray(100000, 'a') + " w}", "w"},
    };
}

INSTANTIATE_TEST_SUITE_P(Hostile, RtfBadInput, ::testing::ValuesIn(badInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfWriter, WritesSevenBitRtfWithBalancedGroups) {
    QTextDocument document;
    // Covers the syntax characters, a Windows-1252 letter, a surrogate pair and a control
    // character that must not appear raw in the output.
    QTextCursor(&document).insertText(QString::fromUtf8("{é} \\ 😀 \u0001"));
    const QByteArray out = rtf::write(document);
    EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    int depth = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        // The cast matters where char is signed: a byte such as 0xE9 would compare as negative.
        // Line feed, 0x0A, is the lowest value accepted.
        ASSERT_GE(static_cast<unsigned char>(out[i]), 0x0A);
        ASSERT_LT(static_cast<unsigned char>(out[i]), 0x80);
        // Stepping over the next byte keeps \{ and \} out of the depth count.
        if (out[i] == '\\')
            ++i; // an escaped brace or backslash
        else if (out[i] == '{')
            ++depth;
        else if (out[i] == '}')
            --depth;
        // Checked at each step, since "}{" would also end at depth 0.
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(out.contains("\\{\\'e9\\} \\\\ \\u-10179?\\u-8704?"));
}

// For files that may hold no apostrophe: escapes become \uN, a fallback
// after a \uN stays one unit, and every text reads as before.
TEST(RtfText, WithoutApostrophesReadsTheSame) {
    const struct {
        const char* rtf;
        const char* expected;
    } cases[] = {
        {"{\\rtf1 cr\\'e8me 80\\'b0C}", "{\\rtf1 cr\\u232?me 80\\u176?C}"},
        {"{\\rtf1 cook's}", "{\\rtf1 cook\\u39?s}"},
        {"{\\rtf1 \\u8220\\'93go\\u8221'}", "{\\rtf1 \\u8220?go\\u8221?}"},
        {"{\\rtf1\\uc0 \\'fc{\\uc2 \\'fc}}", "{\\rtf1\\uc0 \\u252 {\\uc2 \\u252??}}"},
        {"{\\rtf1 a\\\\'b \\par}", "{\\rtf1 a\\\\\\u39?b \\par}"},
        {"{\\rtf1 plain}", "{\\rtf1 plain}"},
    };
    for (const auto& c : cases) {
        const QString converted = rtf::withoutApostrophes(c.rtf);
        EXPECT_EQ(converted, c.expected) << c.rtf;
        QTextDocument before;
        QTextDocument after;
        rtf::read(QString(c.rtf), before);
        rtf::read(converted, after);
        // Comparing HTML covers formatting as well as text.
        EXPECT_EQ(after.toHtml(), before.toHtml()) << c.rtf;
    }
    // Only an unescaped backslash, a back quote and two hex digits are restored. An escaped
    // backslash, the non-hex "x1" and a back quote without a backslash stay as they are.
    EXPECT_EQ(rtf::withBackQuotedEscapesRestored("{\\rtf1 cr\\`e8me \\\\`e8 \\`x1 `e8}"),
              "{\\rtf1 cr\\'e8me \\\\`e8 \\`x1 `e8}");
}

TEST(RtfText, NonRtfTextShowsUnchanged) {
    QTextDocument document;
    rtf::setTextRtf(document, "Not {\\b rich} text");
    EXPECT_EQ(document.toPlainText(), "Not {\\b rich} text");
    // Leading blanks do not stop the text from being taken as RTF, and the new text replaces what
    // the first call put in.
    rtf::setTextRtf(document, "  {\\rtf1 {\\b rich}}");
    EXPECT_EQ(document.toPlainText(), "rich");
    EXPECT_TRUE(rtf::textRtf(document).startsWith("{\\rtf1"));
}

TEST(RtfText, LiteralCharactersOfStoredTextAreTakenAsTheyAre) {
    // A field holds text, not bytes: "€" stays itself, as "\'80" reads as "€".
    QTextDocument fromText;
    rtf::read(QString::fromUtf8("{\\rtf1 € \\'80}"), fromText);
    EXPECT_EQ(fromText.toPlainText(), QString::fromUtf8("€ €"));
    // A file's literal bytes are Windows-1252.
    EXPECT_EQ(readBytes("{\\rtf1 \x80\xe9}")->toPlainText(), QString::fromUtf8("€é"));
}

TEST(RtfFile, SaveAndLoad) {
    QTemporaryDir dir;
    QTextDocument document;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor(&document).insertText("Saved", bold);
    // An empty optional means success; a failure would be returned as a value.
    ASSERT_EQ(rtf::saveFile(dir.filePath("Sticky.txt"), document), std::nullopt);
    QTextDocument loaded;
    ASSERT_TRUE(rtf::loadFile(dir.filePath("Sticky.txt"), loaded));
    // Compared with the in-memory round trip, so going through a file must make no difference. The
    // .txt name does not keep the content from being read as RTF.
    EXPECT_EQ(describe(loaded), roundTrip(document));
    // Checked separately, because the comparison above would also pass if both paths lost the
    // bold.
    EXPECT_TRUE(loaded.begin().begin().fragment().charFormat().font().bold());
}

TEST(RtfFile, PlainAndEmptyFilesLoadAsText) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // 0xE9 is "é" in Windows-1252, and the CR LF pair must become one paragraph break, not two.
    plain.write("caf\xe9\r\nline two");
    // Closing flushes the buffered bytes, so the load below sees the whole file.
    plain.close();
    QTextDocument document;
    ASSERT_TRUE(rtf::loadFile(plain.fileName(), document));
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("café\nline two"));

    QFile empty(dir.filePath("empty.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // The document still holds the text loaded before, so an empty file has to clear it and still
    // count as a success.
    ASSERT_TRUE(rtf::loadFile(empty.fileName(), document));
    EXPECT_TRUE(document.isEmpty());
}

TEST(RtfFile, FailuresAreReportedAndKeepTheOldFile) {
    QTemporaryDir dir;
    QTextDocument document;
    EXPECT_FALSE(rtf::loadFile(dir.filePath("missing.rtf"), document));
    // The returned optional holds a failure here, because the folder does not exist.
    EXPECT_TRUE(rtf::saveFile(dir.filePath("no/such/folder/x.rtf"), document));

    // A disk that fills up part-way: the earlier text stays whole.
    const QString sticky = dir.filePath("Sticky.txt");
    // Longer than the 4096 limit below, so an overwrite in place that stopped at the limit could
    // not leave these bytes intact.
    const QByteArray earlier(6000, 'e');
    putWholeFile(sticky, earlier);
    // Makes the new file far larger than the limit, so the write has to fail part-way.
    QTextCursor(&document).insertText(QString(9000, 'n'));
    std::optional<FileWriteFailure> failure;
    {
        // Lives only in this inner scope, so the checks that follow run after the limit object is
        // gone.
        const FileSizeLimit limit(4096);
        failure = rtf::saveFile(sticky, document);
    }
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message(), "The file " + sticky + " cannot be written: File too large");
    EXPECT_EQ(wholeFileBytes(sticky), earlier);
}

} // namespace
