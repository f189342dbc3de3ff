/*
 * Lets the user choose the print range and writes it straight into the shared FirstPrintPage and
 * LastPrintPage, which the caller reads once exec() returns. Entering a number box switches the
 * choice to the typed range, and leaving it caps the number at TotalPages. OK then stores all
 * pages or the two boxes, while each way of cancelling ends in reject().
 */
#include "shared/dialogs/frmPreviewPages.h"

#include "platform/forms/Twips.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/Preview.h"
#include "shared/reports/ReportScript.h"
#include "shared/reports/RunScript.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A typed page number as a whole 16-bit number, halves to even.
short pageNumber(const QString& text) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(ReadScriptNumber(text));
    // Limited before the cast, since converting a double outside the range of short is undefined:
    // 40000 becomes 32767.
    return static_cast<short>(std::clamp(rounded, double{std::numeric_limits<short>::min()},
                                         double{std::numeric_limits<short>::max()}));
}

void colourBox(QLineEdit* box, int paletteIndex) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colorFromVb(QBColor(paletteIndex)));
    box->setPalette(palette);
}

} // namespace

frmPreviewPages::frmPreviewPages(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Set Pages"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsToPixels(3150), twipsToPixels(1470));
    setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    QFont bold = font();
    bold.setBold(true);

    Frame1 = new QGroupBox(QStringLiteral("Pages"), this);
    Frame1->setGeometry(twipsRect(60, 30, 1860, 1380));
    OPT_Pages[0] = new QRadioButton(QStringLiteral("All"), Frame1);
    OPT_Pages[0]->setGeometry(twipsRect(120, 300, 900, 300));
    OPT_Pages[1] = new QRadioButton(QStringLiteral("From:"), Frame1);
    OPT_Pages[1]->setGeometry(twipsRect(120, 660, 840, 300));
    // All is the choice at opening although both boxes are filled, so OK takes the whole report
    // unless the user picks the range.
    OPT_Pages[0]->setChecked(true);
    TXT_From = new QLineEdit(Frame1);
    TXT_From->setGeometry(twipsRect(960, 640, 780, 330));
    LBL_To = new QLabel(QStringLiteral("To:"), Frame1);
    LBL_To->setGeometry(twipsRect(420, 1020, 480, 300));
    LBL_To->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TXT_To = new QLineEdit(Frame1);
    TXT_To->setGeometry(twipsRect(960, 1000, 780, 330));
    for (QLineEdit* box : {TXT_From, TXT_To}) {
        box->setFont(bold);
        box->installEventFilter(this);
    }

    FRM_Control = new QGroupBox(QStringLiteral("Control"), this);
    FRM_Control->setGeometry(twipsRect(1980, 30, 1110, 1380));
    CMD_OK = new QPushButton(QStringLiteral("&OK"), FRM_Control);
    CMD_OK->setGeometry(twipsRect(120, 300, 870, 405));
    CDM_Cancel = new QPushButton(QStringLiteral("&Cancel"), FRM_Control);
    CDM_Cancel->setGeometry(twipsRect(120, 840, 870, 405));
    CMD_OK->setFont(bold);
    CDM_Cancel->setFont(bold);
    CMD_OK->setDefault(true);
    connect(CMD_OK, &QPushButton::clicked, this, &frmPreviewPages::CMD_OK_Click);
    connect(CDM_Cancel, &QPushButton::clicked, this, &frmPreviewPages::CDM_Cancel_Click);

    // With 5 pages, 1 and 9 or 1 and 0 both become 1 and 5. A cancelled 0 and 0 passes both tests
    // and is shown as it stands.
    if (LastPrintPage > TotalPages || LastPrintPage < FirstPrintPage)
        LastPrintPage = TotalPages;
    TXT_From->setText(QString::number(FirstPrintPage));
    TXT_To->setText(QString::number(LastPrintPage));

    // Uses the fixed size set above, so the size must be known before the window is centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmPreviewPages::CMD_OK_Click() {
    if (OPT_Pages[0]->isChecked()) {
        FirstPrintPage = 1;
        LastPrintPage = TotalPages;
    } else {
        FirstPrintPage = pageNumber(TXT_From->text());
        LastPrintPage = pageNumber(TXT_To->text());
    }
    accept();
}

void frmPreviewPages::CDM_Cancel_Click() {
    reject();
}

// Cancel and Esc both arrive here, so the range is cleared in this one place.
void frmPreviewPages::reject() {
    FirstPrintPage = 0;
    LastPrintPage = 0;
    QDialog::reject();
}

// The box still gets its focus event afterwards; the filter only adds work before it.
bool frmPreviewPages::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn)
        boxEntered(box);
    else if (box && event->type() == QEvent::FocusOut)
        boxLeft(box);
    return QDialog::eventFilter(watched, event);
}

void frmPreviewPages::boxEntered(QLineEdit* box) {
    colourBox(box, 11);
    // The box is the timer's context, so the call is dropped if the box is gone by then.
    QTimer::singleShot(0, box, &QLineEdit::selectAll); // after the click has placed the cursor
    OPT_Pages[1]->setChecked(true);
}

// With 5 pages a typed 12 turns into 5; smaller numbers are left as typed.
void frmPreviewPages::boxLeft(QLineEdit* box) {
    if (ReadScriptNumber(box->text()) > TotalPages)
        box->setText(QString::number(TotalPages));
    colourBox(box, 15);
}
