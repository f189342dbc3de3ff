#include "shared/contacts/frmBusinessCard.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/richtext/Rtf.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/contacts/frmPrintBusinessCard.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/frmPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCursor>

#include <cmath>

namespace {

constexpr int kCardLongestSide = 900;
constexpr int kCardMostLines = 8;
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

// street [city] / state[, code][, country], as the card shows an address.
QStringList addressLines(const dao::Recordset& rs, const QString& kind) {
    const auto part = [&](const char* name) { return rs[kind + QLatin1String(name)].toString(); };
    QString first = part("ADDRESSSTREET");
    if (!part("ADDRESSCITY").isEmpty())
        first += u' ' + part("ADDRESSCITY");
    QString second = part("ADDRESSSTATE");
    if (!part("ADDRESSPOSTALCODE").isEmpty())
        second += QStringLiteral(", ") + part("ADDRESSPOSTALCODE");
    if (!part("ADDRESSCOUNTRY").isEmpty())
        second += QStringLiteral(", ") + part("ADDRESSCOUNTRY");
    QStringList lines;
    if (!vb::Trim(first).isEmpty())
        lines << vb::Trim(first);
    if (!vb::Trim(second).isEmpty())
        lines << second;
    return lines;
}

// The size of an image in twips, from its own resolution.
QSize imageTwips(const QImage& image) {
    const auto twips = [](int pixels, int dotsPerMeter) {
        const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
        return static_cast<int>(std::nearbyint(pixels * 1440.0 / dpi));
    };
    return {twips(image.width(), image.dotsPerMeterX()),
            twips(image.height(), image.dotsPerMeterY())};
}

} // namespace

QSize CardPictureSize(const QSize& pictureTwips) {
    const int w = pictureTwips.width();
    const int h = pictureTwips.height();
    if (w <= 0 || h <= 0)
        return {};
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

QString BusinessCardFile() {
    return programFile(QStringLiteral("StickyCard.txt"));
}

QString BusinessCardPictureFile() {
    return programFile(QStringLiteral("StickyCardPic.txt"));
}

frmBusinessCard::frmBusinessCard(double contactId, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      contactId_(contactId) {
    setWindowTitle(QStringLiteral("Business Card"));
    setFixedSize(twipsToPixels(4635), twipsToPixels(2775));
    setStyleSheet(QStringLiteral("frmBusinessCard { background: white; }"));
    rtbDetails = new RichTextBox(this);
    rtbDetails->setToolTip(QStringLiteral(" 8 Lines Maximum for Card Printing "));
    placeInTwips(rtbDetails, 30, 0, 4605, 2325);
    rtbDetails->viewport()->installEventFilter(this);
    connect(rtbDetails, &QTextEdit::textChanged, this, &frmBusinessCard::UpdateLineCount);
    picImage = new QLabel(this);
    picImage->setScaledContents(true);
    picImage->installEventFilter(this);
    picImage->hide();
    const auto button = [this](const char* caption, const char* tip, double left) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setToolTip(QLatin1String(tip));
        placeInTwips(b, left, 2370, 375, 375);
        return b;
    };
    cmdSave = button("S", " Save this Contact Card Layout ", 3420);
    cmdLoad = button("L", " Load a Saved Contact Card Layout ", 3810);
    cmdPrint = button("P", " Print direct to Printer ", 4200);
    cmdPrint->setEnabled(false);
    connect(cmdSave, &QPushButton::clicked, this, &frmBusinessCard::cmdSave_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmBusinessCard::cmdLoad_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmBusinessCard::cmdPrint_Click);
    Label1 = new QLabel(QStringLiteral("[Max 8 Lines] Current Number of Lines = "), this);
    placeInTwips(Label1, 60, 2430, 3030, 225);
    lblLines = new QLabel(this);
    QFont bold = lblLines->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    lblLines->setFont(bold);
    placeInTwips(lblLines, 3090, 2400, 285, 225);
    GetDetails();
    UpdateLineCount();
}

void frmBusinessCard::GetDetails() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath, false, true);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ID]=?"), dao::dbOpenSnapshot,
            {dao::Value(static_cast<std::int64_t>(contactId_))});
        if (rs.isEOF()) {
            db.Close();
            return;
        }
        const QString file = cardText(rs, "FILENAME");
        if (!file.isEmpty() && QFileInfo::exists(file))
            ShowCardPicture(file);
        else
            removePicture();
        rtbDetails->clear();
        QTextCursor cursor(rtbDetails->document());
        QString name = vb::Trim(cardText(rs, "FIRSTNAME") + u' ' + cardText(rs, "LASTNAME"));
        if (name.isEmpty())
            name = vb::Trim(cardText(rs, "FULLNAME"));
        cursor.insertText(name, cardFormat(9, true, Qt::black));
        const bool isPrivate = !rs["PRIVATE"].isNull() && rs["PRIVATE"].toBool();
        const QTextCharFormat address = cardFormat(8.25, false, Qt::blue);
        for (const QString& line :
             addressLines(rs, isPrivate ? QStringLiteral("HOME") : QStringLiteral("BUSINESS")))
            cursor.insertText(QStringLiteral("\n") + line, address);
        const QTextCharFormat label = cardFormat(8.25, false, Qt::red);
        const QTextCharFormat value = cardFormat(8.25, false, Qt::black);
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
        if (labelled("WORK: ", "BUSINESSTELEPHONENUMBER"))
            labelled(" OR ", "BUSINESS2TELEPHONENUMBER");
        labelled("FAX: ", isPrivate ? "HOMEFAXNUMBER" : "BUSINESSFAXNUMBER");
        labelled("EMAIL: ", "EMAIL1ADDRESS");
        labelled("EMAIL: ", "EMAIL2ADDRESS");
        labelled("EMAIL: ", "EMAIL3ADDRESS");
        labelled("WEB: ", "WEBPAGE");
        cmdPrint->setEnabled(true);
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contact could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
}

QStringList frmBusinessCard::cardLines() const {
    const QString text = rtbDetails->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void frmBusinessCard::UpdateLineCount() {
    const qsizetype lines = cardLines().size();
    lblLines->setText(QString::number(lines));
    QPalette palette = lblLines->palette();
    palette.setColor(QPalette::WindowText, lines > kCardMostLines ? Qt::red : Qt::blue);
    lblLines->setPalette(palette);
}

void frmBusinessCard::ShowCardPicture(const QString& path) {
    picturePath_ = path;
    picture_ = QImage(vb::Trim(path));
    picImage->hide();
    if (picture_.isNull())
        return;
    const QSize size = CardPictureSize(imageTwips(picture_));
    picImage->resize(twipsToPixels(size.width()), twipsToPixels(size.height()));
    picImage->setPixmap(QPixmap::fromImage(picture_));
    placePicture();
    picImage->show();
}

QSize frmBusinessCard::cardPictureTwips() const {
    return picture_.isNull() ? QSize() : CardPictureSize(imageTwips(picture_));
}

void frmBusinessCard::placePicture() {
    picImage->move(width() - picImage->width(), 0);
}

void frmBusinessCard::resizeEvent(QResizeEvent*) {
    placePicture();
}

void frmBusinessCard::removePicture() {
    picturePath_.clear();
    picture_ = QImage();
    picImage->clear();
    picImage->hide();
}

bool frmBusinessCard::printCheck() {
    const QStringList lines = cardLines();
    if (!picture_.isNull()) {
        for (const QString& line : lines.mid(0, 4)) {
            if (vb::Trim(line).size() > kCardLineBesidePicture) {
                MsgBox(line + QStringLiteral("\r\nThe above line has exceed 37 characters and may "
                                             "run into your picture"));
                return false;
            }
        }
    }
    if (lines.size() > kCardMostLines) {
        MsgBox(QStringLiteral("You have exceeded the maximum (8) lines.\r\n"
                              "Ensure you have no blank lines .. Click at the end of the last line "
                              "and press the delete key to remove\r\n"
                              "Please remove before printing"));
        return false;
    }
    return true;
}

void frmBusinessCard::cmdSave_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Save this Business Card?"), vbQuestion | vbYesNo,
               windowTitle()) != vbYes)
        return;
    if (!rtf::saveFile(BusinessCardFile(), *rtbDetails->document())) {
        MsgBox(QStringLiteral("The Business Card could not be saved to\r\n") + BusinessCardFile(),
               vbExclamation, windowTitle());
        return;
    }
    QSaveFile picture(BusinessCardPictureFile());
    const bool written =
        picture.open(QIODevice::WriteOnly) &&
        picture.write((u'"' + picturePath_ + QStringLiteral("\"\r\n")).toUtf8()) >= 0 &&
        picture.commit();
    if (!written)
        MsgBox(QStringLiteral("The Business Card could not be saved to\r\n") +
                   BusinessCardPictureFile(),
               vbExclamation, windowTitle());
}

void frmBusinessCard::cmdLoad_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Load a saved Business Card?"), vbQuestion | vbYesNo,
               windowTitle()) != vbYes)
        return;
    if (QFileInfo::exists(BusinessCardFile())) {
        if (!rtf::loadFile(BusinessCardFile(), *rtbDetails->document())) {
            MsgBox(QStringLiteral("The Business Card could not be read from\r\n") +
                       BusinessCardFile(),
                   vbExclamation, windowTitle());
            return;
        }
    } else {
        rtbDetails->clear(); // no saved card: an empty one
    }
    QString path;
    QFile picture(BusinessCardPictureFile());
    if (picture.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(picture.readLine()).trimmed();
        path = line.mid(1, line.lastIndexOf(u'"') - 1);
    }
    if (!path.isEmpty() && QFileInfo::exists(path))
        ShowCardPicture(path);
    else
        removePicture();
}

void frmBusinessCard::cmdPrint_Click() {
    if (!printCheck())
        return;
    frmPrintBusinessCard print({cardLines(), picture_, cardPictureTwips()}, SettingsFilePath, this);
    print.Form_Load();
    print.move(x() + width() / 2 - print.width() / 2, y());
    print.exec();
}

bool frmBusinessCard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == picImage) {
        if (mouse->button() == Qt::LeftButton) {
            frmPicture viewer(this);
            viewer.ShowPicture(picturePath_);
            viewer.exec();
        } else {
            removePicture();
        }
        return true;
    }
    if (watched == rtbDetails->viewport() && mouse->button() == Qt::RightButton)
        ShowFormatMenu(mouse->globalPosition().toPoint());
    UpdateLineCount();
    return QDialog::eventFilter(watched, event);
}
