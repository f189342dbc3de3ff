#include "shared/dialogs/frmAbout.h"

#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/SystemUtilities.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QUrl>

const char* const MakerWebAddress = "https://www.velmo.example/";
const char* const MakerCopyrightLine = "Copyright 2004-2026";

namespace {

const QString Disclaimer = QStringLiteral(
    "This program is supplied as it is, without warranty of any kind, expressed or implied. "
    "The makers of Velmo accept no liability for any loss of data, profit or time, or for any "
    "other damage, that may arise from its use or from its being unusable. Keep copies of your "
    "data files; the program's backup makes them for you.\r\n\r\n"
    "Reminders, amounts, conversions and printed figures are for your guidance only: check "
    "anything that matters against its source.");

// The banner: the suite's name on a band of blue.
QPixmap bannerPicture(const QSize& size) {
    QPixmap banner(size);
    QPainter p(&banner);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(10, 40, 110));
    band.setColorAt(1, QColor(60, 140, 210));
    p.fillRect(banner.rect(), band);
    QFont name(resolveFontFamily(QStringLiteral("Arial")));
    name.setPixelSize(size.height() / 2);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(banner.rect().adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velmo"));
    QFont tagline = name;
    tagline.setPixelSize(size.height() / 6);
    tagline.setBold(false);
    p.setFont(tagline);
    p.drawText(banner.rect().adjusted(0, 0, -24, -12), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Your home, your records, your calendar"));
    return banner;
}

// The numbers of "major.minor.revision" as plain whole numbers.
QString versionPart(int index) {
    return QString::number(
        QCoreApplication::applicationVersion().section(QLatin1Char('.'), index, index).toInt());
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The design size; a caller may give it more room, as the hub does.
    setMinimumSize(twipsToPixels(11370), twipsToPixels(6015));
    resize(minimumSize());

    lblTitle = new QLabel(this);
    lblTitle->setGeometry(twipsRect(2400, 30, 5115, 300));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont title(resolveFontFamily(QStringLiteral("Arial")));
    title.setPointSizeF(12);
    title.setBold(true);
    lblTitle->setFont(title);
    lblTitle->setStyleSheet(QStringLiteral("color: black;"));

    lblVersion = new QLabel(this);
    lblVersion->setGeometry(twipsRect(2430, 300, 5115, 225));
    lblVersion->setAlignment(Qt::AlignCenter);
    QFont years = font();
    years.setPointSizeF(8.25);
    years.setBold(true);
    lblVersion->setFont(years);

    Line1[1] =
        QLine(twipsToPixels(-60), twipsToPixels(600), twipsToPixels(7410), twipsToPixels(600));
    Line1[0] =
        QLine(twipsToPixels(60), twipsToPixels(630), twipsToPixels(7530), twipsToPixels(630));

    picIcon = new QLabel(this);
    picIcon->setGeometry(twipsRect(0, 660, 11445, 1185));
    picIcon->setCursor(Qt::PointingHandCursor);
    picIcon->installEventFilter(this);

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setGeometry(twipsRect(30, 1860, 11415, 2295));
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDisclaimer->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));

    rtbProducts = new RichTextBox(this);
    rtbProducts->setGeometry(twipsRect(30, 4950, 2505, 795));
    rtbProducts->setReadOnly(true);

    Form_Load();
    // On the screen's centre, not over the window that opened it.
    CentreOnScreen(*this, parent);
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About - ") + ProductTitle());
    lblTitle->setText(ProductTitle() + QStringLiteral(" Build #") + versionPart(2));
    lblVersion->setText(QLatin1String(MakerCopyrightLine));
    txtDisclaimer->setPlainText(Disclaimer);
    const QString products = programFile(QStringLiteral("VelmoReminderPro.RTF"));
    if (QFile::exists(products) && rtbProducts->LoadFile(products))
        rtbProducts->moveCursor(QTextCursor::Start); // shown from its beginning
}

void frmAbout::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const double w = pixelsToTwips(width());
    const double h = pixelsToTwips(height());
    picIcon->resize(twipsToPixels(w - 100), picIcon->height());
    picIcon->setPixmap(bannerPicture(picIcon->size()));
    for (QLine& line : Line1)
        line.setP2(QPoint(twipsToPixels(w - 100), line.y2()));
    const double top =
        pixelsToTwips(txtDisclaimer->y()) + pixelsToTwips(txtDisclaimer->height()) + 200;
    rtbProducts->setGeometry(twipsRect(30, top, w - 100, h - top - 450));
    txtDisclaimer->resize(width() - 2 * txtDisclaimer->x(), txtDisclaimer->height());
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.drawLine(Line1[1]);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(Line1[0]);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picIcon && event->type() == QEvent::MouseButtonRelease)
        picIcon_Click();
    return QDialog::eventFilter(watched, event);
}

void frmAbout::picIcon_Click() {
    OpenWebAddress(QUrl(QString::fromLatin1(MakerWebAddress)));
}
