/*
 * Turns a contact row into coloured card text, fits a picture into a window's top right corner,
 * checks lines against the printing limits and keeps the card in two files. The text lives in the
 * caller's QTextDocument: WriteBusinessCard fills it, CardLines splits it for CardPrintable, and
 * SaveBusinessCard and LoadBusinessCard move it to and from disk. The picture travels apart from
 * the text: loading returns only its path, which must go to ShowCardPicture before anything is
 * shown.
 */
#include "shared/contacts/BusinessCard.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/richtext/Rtf.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Strings.h"
#include "shared/contacts/AddressLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// In twips, 1440 to the inch, so 900 is five eighths of an inch.
constexpr int kCardLongestSide = 900;
constexpr int kCardLineBesidePicture = 37;

QTextCharFormat cardFormat(double points, bool bold, const QColor& colour) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colour);
    return format;
}

QString cardText(const dao::Recordset& rs, const char* field) {
    return rs[field].toString();
}

// street city / state, code, country, as the card shows an address, each
// line with the parts that are set.
QStringList addressLines(const dao::Recordset& rs, const QString& kind) {
    const auto part = [&](const char* name) { return rs[kind + QLatin1String(name)].toString(); };
    // The trim drops the blank that AddressLine leaves in front when there is a city but no
    // street.
    const QString first =
        vb::Trim(AddressLine(part("ADDRESSSTREET"), {part("ADDRESSCITY")}, QStringLiteral(" ")));
    const QString second =
        AddressLine(part("ADDRESSSTATE"), {part("ADDRESSPOSTALCODE"), part("ADDRESSCOUNTRY")},
                    QStringLiteral(", "));
    QStringList lines;
    for (const QString& line : {first, second})
        if (!vb::Trim(line).isEmpty())
            lines << line;
    return lines;
}

// The size of an image in twips, from its own resolution.
QSize imageTwips(const QImage& image) {
    // An image that states no resolution counts as 96 dpi, 15 twips a pixel: 40 pixels give 40 *
    // 1440 / 96 = 600 twips.
    const auto twips = [](int pixels, int dotsPerMeter) {
        const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
        return static_cast<int>(std::nearbyint(pixels * 1440.0 / dpi));
    };
    return {twips(image.width(), image.dotsPerMeterX()),
            twips(image.height(), image.dotsPerMeterY())};
}

} // namespace

void WriteBusinessCard(const dao::Recordset& rs, QTextDocument& card) {
    card.clear();
    QTextCursor cursor(&card);
    QString name = vb::Trim(cardText(rs, "FIRSTNAME") + u' ' + cardText(rs, "LASTNAME"));
    // FULLNAME stands in only when first and last name are both blank.
    if (name.isEmpty())
        name = vb::Trim(cardText(rs, "FULLNAME"));
    cursor.insertText(name, cardFormat(9, true, Qt::black));
    // A null PRIVATE counts as a business contact; the flag picks both the address and the fax
    // number.
    const bool isPrivate = !rs["PRIVATE"].isNull() && rs["PRIVATE"].toBool();
    const QTextCharFormat address = cardFormat(8.25, false, Qt::blue);
    // The line break goes before each line, so the card never ends in an empty line that would
    // count towards CardMostLines.
    for (const QString& line :
         addressLines(rs, isPrivate ? QStringLiteral("HOME") : QStringLiteral("BUSINESS")))
        cursor.insertText(QStringLiteral("\n") + line, address);
    const QTextCharFormat label = cardFormat(8.25, false, Qt::red);
    const QTextCharFormat value = cardFormat(8.25, false, Qt::black);
    // Returns whether a line was written, so that a second number can depend on the first.
    const auto labelled = [&](const char* caption, const char* field) {
        const QString text = cardText(rs, field);
        if (vb::Trim(text).isEmpty())
            return false;
        cursor.insertText(QStringLiteral("\n") + QLatin1String(caption), label);
        cursor.insertText(text, value);
        return true;
    };
    labelled("HOME: ", "HOMETELEPHONENUMBER");
    labelled("MOBILE: ", "MOBILETELEPHONENUMBER");
    // The second work number gets a line of its own, and only below a first one.
    if (labelled("WORK: ", "BUSINESSTELEPHONENUMBER"))
        labelled(" OR ", "BUSINESS2TELEPHONENUMBER");
    labelled("FAX: ", isPrivate ? "HOMEFAXNUMBER" : "BUSINESSFAXNUMBER");
    labelled("EMAIL: ", "EMAIL1ADDRESS");
    labelled("EMAIL: ", "EMAIL2ADDRESS");
    labelled("EMAIL: ", "EMAIL3ADDRESS");
    labelled("WEB: ", "WEBPAGE");
}

QSize CardPictureSize(const QSize& pictureTwips) {
    const int w = pictureTwips.width();
    const int h = pictureTwips.height();
    // An empty size also keeps a zero width out of the division below.
    if (w <= 0 || h <= 0)
        return {};
    // Height over width: 1800 by 1200 gives 0.667 and becomes 900 by 600; 1200 by 1800 gives 1.5
    // and becomes 600 by 900. A square takes the second branch.
    const double ratio = static_cast<double>(h) / w;
    if (w > h)
        return w >= kCardLongestSide
                   ? QSize(kCardLongestSide,
                           static_cast<int>(std::nearbyint(ratio * kCardLongestSide)))
                   : QSize(w, h);
    return h >= kCardLongestSide
               ? QSize(static_cast<int>(std::nearbyint(kCardLongestSide / ratio)), kCardLongestSide)
               : QSize(w, h);
}

// The label is a child of the window, which deletes it; the window must outlive this object's use
// of either.
CardPicture::CardPicture(QWidget* window) : picImage(new QLabel(window)), window_(window) {
    picImage->setScaledContents(true);
    picImage->hide();
}

void CardPicture::ShowCardPicture(const QString& path) {
    path_ = path;
    // Only the read uses the trimmed path; path() returns it as given.
    image_ = ReadPicture(vb::Trim(path));
    picImage->hide();
    if (image_.isNull())
        return;
    const QSize size = twips();
    picImage->resize(twipsToPixels(size.width()), twipsToPixels(size.height()));
    picImage->setPixmap(QPixmap::fromImage(image_));
    // Needs the label's new width, so it follows the resize.
    place();
    // Over the card's text, which is made after it and would cover it.
    picImage->raise();
    picImage->show();
}

void CardPicture::clear() {
    path_.clear();
    image_ = QImage();
    picImage->clear();
    picImage->hide();
}

void CardPicture::place() {
    picImage->move(window_->width() - picImage->width(), 0);
}

QSize CardPicture::twips() const {
    return image_.isNull() ? QSize() : CardPictureSize(imageTwips(image_));
}

QStringList CardLines(const QTextDocument& card) {
    const QString text = card.toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

bool CardPrintable(const QStringList& lines, bool limitFirstLines) {
    if (limitFirstLines) {
        // Stops at the first line that is too long, so the user sees one message at a time. Fewer
        // than four lines are fine for mid.
        for (const QString& line : lines.mid(0, 4)) {
            // Blanks at either end do not count: 37 characters pass, 38 do not.
            if (vb::Trim(line).size() > kCardLineBesidePicture) {
                MsgBox(line + QStringLiteral("\r\nThe above line has exceed 37 characters and may "
                                             "run into your picture"));
                return false;
            }
        }
    }
    // Blank lines count too; eight lines pass, nine do not.
    if (lines.size() > CardMostLines) {
        MsgBox(QStringLiteral("You have exceeded the maximum (8) lines.\r\n"
                              "Ensure you have no blank lines .. Click at the end of the last line "
                              "and press the delete key to remove\r\n"
                              "Please remove before printing"));
        return false;
    }
    return true;
}

QString BusinessCardFile() {
    return programFile(QStringLiteral("StickyCard.txt"));
}

QString BusinessCardPictureFile() {
    return programFile(QStringLiteral("StickyCardPic.txt"));
}

bool SaveBusinessCard(const QTextDocument& card, const QString& picturePath, const QString& title) {
    std::optional<FileWriteFailure> failure = rtf::saveFile(BusinessCardFile(), card);
    // Tried only after the card text is saved, so failure holds the first error and one message
    // covers both files. An empty path is still written, as a pair of quotes.
    if (!failure)
        failure = WriteWholeFile(BusinessCardPictureFile(),
                                 (u'"' + picturePath + QStringLiteral("\"\r\n")).toUtf8());
    if (!failure)
        return true;
    MsgBox(failure->message(QStringLiteral("The Business Card could not be saved to\r\n%1\r\n%2")),
           vbExclamation, title);
    return false;
}

QString LoadBusinessCard(QTextDocument& card, const QString& title, bool& loaded) {
    loaded = true;
    // Opening for writing empties a file, so the check must come first or a saved card would be
    // lost.
    if (!QFileInfo::exists(BusinessCardFile()))
        QFile(BusinessCardFile()).open(QIODevice::WriteOnly); // no saved card: an empty one
    if (!rtf::loadFile(BusinessCardFile(), card)) {
        MsgBox(QStringLiteral("The Business Card could not be read from\r\n") + BusinessCardFile(),
               vbExclamation, title);
        loaded = false;
        return {};
    }
    // Without a picture file the card still counts as loaded, with an empty path.
    QFile picture(BusinessCardPictureFile());
    if (!picture.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromUtf8(picture.readLine()).trimmed();
    // Takes what lies between the outer quotes: for "a.png" the last quote is at 6, so 5
    // characters from position 1.
    return line.mid(1, line.lastIndexOf(u'"') - 1);
}
