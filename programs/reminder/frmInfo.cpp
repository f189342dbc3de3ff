/*
 * Shows the program's tips as a numbered, read-only list in a modal window. The constructor builds
 * the text box first and then calls Form_Load, which places the window and writes the text into
 * that box. The heading is no widget: paintEvent draws it straight on the dialog, in the strip
 * that the box's top offset leaves free. resizeEvent fits the box to the window again.
 */
#include "programs/reminder/frmInfo.h"

#include "platform/forms/Twips.h"
#include "programs/reminder/LaunchProgram.h"
#include "programs/reminder/Startup.h"
#include "programs/reminder/Tips.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPlainTextEdit>

namespace {
// VB colours keep red in the low byte: 0xC0FFFF is red FF, green FF, blue C0, a pale yellow.
const QColor kHintsBack = colorFromVb(0xC0FFFF);
// Form_Load reads TipTexts from index 0 to 27, so the reloaded list must hold at least this many
// entries.
constexpr int kShownTips = 28;
} // namespace

frmInfo::frmInfo(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("HINTS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, kHintsBack);
    setPalette(back);
    setAutoFillBackground(true);
    resize(twipsToPixels(7530), twipsToPixels(4890));

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setFrameShape(QFrame::NoFrame);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QPalette box = txtInfo->palette();
    box.setColor(QPalette::Base, kHintsBack);
    txtInfo->setPalette(box);
    txtInfo->move(twipsToPixels(60), twipsToPixels(240));
    Form_Load(mainWindow);
}

QString frmInfo::Heading() {
    // A version 4.0.17 gives 4 and Build #17; the middle part is skipped, and a version with fewer
    // than three parts leaves the build number empty.
    const QString version = QCoreApplication::applicationVersion();
    return QLatin1String(ProductName) + QLatin1Char(' ') + version.section(QLatin1Char('.'), 0, 0) +
           QStringLiteral(" Build #") + version.section(QLatin1Char('.'), 2, 2);
}

void frmInfo::Form_Load(QWidget* mainWindow) {
    if (mainWindow)
        PlaceFormOnRoruz(*this, *mainWindow);
    RandomTip(); // reloads the list; its random order is not wanted here
    QString text;
    for (int i = 0; i < kShownTips; ++i)
        text += QString::number(i + 1) + QStringLiteral(" - ") + TipTexts[i] + QLatin1Char('\n');
    text += QStringLiteral(" ..........END");
    txtInfo->setPlainText(text);
}

void frmInfo::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    QFont heading = font();
    heading.setBold(true);
    painter.setFont(heading);
    painter.drawText(QRect(twipsToPixels(60), 0, width(), txtInfo->y()),
                     Qt::AlignLeft | Qt::AlignVCenter, Heading());
}

void frmInfo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The box starts 60 twips in and 240 down, so these figures leave 140 twips free at the right
    // and 560 below.
    txtInfo->resize(width() - twipsToPixels(200), height() - twipsToPixels(800));
}
