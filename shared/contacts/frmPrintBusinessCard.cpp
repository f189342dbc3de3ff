/*
 * Prints up to ten copies of one business card on a page, in two columns of five, with the margins
 * and the number of copies kept in a settings file. Form_Load brings the stored values into the
 * boxes; cmdPrint_Click reads them from there, draws the cards and, once the print job has ended
 * without an error, stores the values and closes the window. Text and picture come from the card
 * handed to the constructor.
 */
#include "shared/contacts/frmPrintBusinessCard.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SystemUtilities.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <cmath>
#include <utility>

namespace {

// Two full columns of kCardsPerColumn; with a higher limit the eleventh card would land on top of
// the sixth.
constexpr int kMostCardCopies = 10;
constexpr int kCardsPerColumn = 5;

QComboBox* cardNumberBox(QWidget* parent, int first, int last, int step) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    for (int n = first; n <= last; n += step)
        box->addItem(QString::number(n));
    return box;
}

QLabel* cardCaption(QWidget* parent, const char* text, double left, double top) {
    auto* label = new QLabel(QLatin1String(text), parent);
    placeInTwips(label, left, top, 900, 255);
    return label;
}

// Halves go to the even number, as in VB's CInt: 2.5 gives 2 and 3.5 gives 4. Text that is not a
// number gives 0.
int roundedValue(const QString& text) {
    return static_cast<int>(std::nearbyint(vb::Val(text)));
}

} // namespace

frmPrintBusinessCard::frmPrintBusinessCard(PrintedCard card, QString settingsFile, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      card_(std::move(card)), settingsFile_(std::move(settingsFile)) {
    setWindowTitle(QStringLiteral("Print"));
    setFixedSize(twipsToPixels(2085), twipsToPixels(1260));
    cardCaption(this, "Margins (pixels)", 60, 30)->resize(twipsToPixels(1200), twipsToPixels(255));
    cardCaption(this, "Left", 30, 300);
    cboLeftMargin = cardNumberBox(this, 500, 2000, 5);
    placeInTwips(cboLeftMargin, 420, 240, 765, 315);
    cardCaption(this, "Top", 30, 630);
    cboTopMargin = cardNumberBox(this, 500, 2000, 5);
    placeInTwips(cboTopMargin, 420, 570, 765, 315);
    cardCaption(this, "Copies", 0, 960);
    cboCopies = cardNumberBox(this, 1, kMostCardCopies, 1);
    placeInTwips(cboCopies, 510, 900, 675, 315);
    connect(cboCopies, &QComboBox::currentTextChanged, this,
            &frmPrintBusinessCard::cboCopies_Change);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setToolTip(QStringLiteral(" Print Direct to Printer "));
    placeInTwips(cmdPrint, 1260, 630, 795, 615);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintBusinessCard::cmdPrint_Click);
    Image1 = new QPushButton(QStringLiteral("Velmo"), this);
    Image1->setFlat(true);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QString::fromLatin1(MakerWebAddress));
    placeInTwips(Image1, 1260, 0, 795, 600);
    connect(Image1, &QPushButton::clicked, this, &frmPrintBusinessCard::Image1_Click);
}

// The constructor leaves the boxes at their first entries, so this has to run before the window is
// used to bring in the stored values.
void frmPrintBusinessCard::Form_Load() {
    const QString section = QStringLiteral("Settings");
    cboTopMargin->setEditText(
        ReadIniValue(settingsFile_, section, QStringLiteral("Top"), QStringLiteral("700")));
    cboLeftMargin->setEditText(
        ReadIniValue(settingsFile_, section, QStringLiteral("Left"), QStringLiteral("1000")));
    cboCopies->setEditText(
        ReadIniValue(settingsFile_, section, QStringLiteral("Copies"), QStringLiteral("10")));
    cboCopies_Change();
}

// Setting the text sends currentTextChanged and enters this again: 12 becomes 10, and 10 is not
// above the limit, so it stops there.
void frmPrintBusinessCard::cboCopies_Change() {
    if (vb::Val(cboCopies->currentText()) > kMostCardCopies)
        cboCopies->setEditText(QString::number(kMostCardCopies));
}

void frmPrintBusinessCard::cmdPrint_Click() {
    Printer& printer = ThePrinter();
    const int copies = std::min(roundedValue(cboCopies->currentText()), kMostCardCopies);
    const int top = roundedValue(cboTopMargin->currentText());
    const int left = roundedValue(cboLeftMargin->currentText());
    try {
        // Scale mode 1 is twips, so the margins, the 3000 between cards and the picture size all
        // count in twips.
        printer.setScaleMode(1);
        const double secondColumn = std::nearbyint(printer.scaleWidth() / 2 + 300);
        for (int copy = 0; copy < copies; ++copy) {
            // Copies 0 to 4 stand at the left margin and 5 to 9 in the second column, which the
            // margin does not move. With a top of 700, copy 7 is third in its column, at 700 + 2 *
            // 3000 = 6700.
            const double x0 = copy < kCardsPerColumn ? left : secondColumn;
            const double y0 = top + (copy % kCardsPerColumn) * 3000;
            printer.setCurrentY(static_cast<float>(y0));
            for (const QString& line : card_.lines) {
                printer.setCurrentX(static_cast<float>(x0));
                // The line's top is kept because printing may move the current position; the next
                // line is set from it by the height of Ag plus 30, which keeps the spacing even
                // for an empty line.
                const float lineTop = printer.currentY();
                printer.printText(line);
                printer.setCurrentY(lineTop + printer.textHeight(QStringLiteral("Ag")) + 30);
            }
            if (!card_.picture.isNull())
                printer.paintPicture(card_.picture, x0 + 3000, y0, card_.pictureTwips.width() * 1.5,
                                     card_.pictureTwips.height() * 1.5);
        }
        // Ends the job that holds all the copies. An error up to here skips the saving below and
        // leaves the window open for another try.
        printer.endDoc();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The Business Card could not be printed:\r\n") + error.description(),
               vbExclamation, windowTitle());
        return;
    }
    const QString section = QStringLiteral("Settings");
    // The card is printed; a failed save of its margins keeps the window open.
    if (SettingsSaved(
            WriteIniValues(settingsFile_,
                           {{section, QStringLiteral("Top"), cboTopMargin->currentText()},
                            {section, QStringLiteral("Left"), cboLeftMargin->currentText()},
                            {section, QStringLiteral("Copies"), cboCopies->currentText()}}),
            windowTitle()))
        close();
}

void frmPrintBusinessCard::Image1_Click() {
    OpenWebAddress(QUrl(QString::fromLatin1(MakerWebAddress)));
}
