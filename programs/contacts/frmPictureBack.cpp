/*
 * Draws and fills the small card that shows one contact beside the tree. The constructor lays out
 * the controls in twips and cuts the window to an outline built from a table of pixel bands. The
 * main window writes the name and details into the controls itself and calls showPicture for the
 * picture. Closing the card clears the shared HoverCardActive, which stops the main window from
 * showing contacts on mouse moves until the mode is switched on again.
 */
#include "programs/contacts/frmPictureBack.h"

#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/RecordPicture.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTextEdit>

namespace {

// A run of pixel rows with the same columns; bottom is exclusive like right. The initializer_list
// does not own its pairs: they last because kCardBands is a static aggregate, whose lists live as
// long as it does. A list assigned to a band later would dangle.
struct CardBand {
    int top;
    int bottom;
    std::initializer_list<std::pair<int, int>> columns; // left, right exclusive
};

// The outline, band by band from the top.
const CardBand kCardBands[] = {
    {0, 1, {{12, 14}, {20, 361}, {362, 390}}},
    {1, 2, {{10, 361}, {362, 393}}},
    {2, 3, {{9, 395}}},
    {3, 4, {{8, 396}}},
    {4, 5, {{8, 397}}},
    {5, 6, {{7, 397}}},
    {6, 8, {{7, 398}}},
    {8, 9, {{6, 398}}},
    {9, 21, {{6, 399}}},
    {21, 22, {{6, 7}, {8, 403}}},
    {22, 23, {{6, 406}}},
    {23, 24, {{4, 408}}},
    {24, 25, {{3, 409}}},
    {25, 27, {{2, 410}}},
    {27, 30, {{1, 411}}},
    {30, 48, {{0, 412}}},
    {48, 49, {{0, 386}, {388, 401}, {403, 412}}},
    {49, 51, {{0, 412}}},
    {51, 52, {{0, 397}, {398, 412}}},
    {52, 145, {{0, 412}}},
    {145, 147, {{0, 3}, {4, 412}}},
    {147, 156, {{0, 412}}},
    {156, 157, {{0, 7}, {8, 412}}},
    {157, 158, {{0, 8}, {9, 412}}},
    {158, 159, {{0, 10}, {11, 412}}},
    {159, 162, {{0, 412}}},
    {162, 165, {{1, 411}}},
    {165, 167, {{2, 410}}},
    {167, 168, {{3, 409}}},
    {168, 169, {{4, 408}}},
    {169, 170, {{6, 406}}},
    {170, 171, {{6, 403}}},
};

// Width and height match the band table, whose columns reach 412 and whose last band ends at 171.
// Change them together, or the mask and the painted rim no longer fit.
constexpr int kCardWidth = 412;
constexpr int kCardHeight = 171;
// Where the contact's picture goes, in twips.
constexpr int kPictureLeft = 4830;
constexpr int kPictureTop = 1230;
constexpr int kPictureWidth = 1185;
constexpr int kPictureHeight = 1125;

QLabel* cardLabel(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// Joins the rectangles of the bands into one region. QRect takes a width and height, so the first
// entry, columns 12 to 14 in rows 0 to 1, becomes a rectangle at 12, 0 of 2 by 1 pixels.
QRegion BuildCardRegion() {
    QRegion region;
    for (const CardBand& band : kCardBands)
        for (const auto& [left, right] : band.columns)
            region += QRect(left, band.top, right - left, band.bottom - band.top);
    return region;
}

frmPictureBack::frmPictureBack(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPictureBack"));
    setFixedSize(kCardWidth, kCardHeight);
    lblContact = cardLabel(QString(), QColor(192, 0, 0), this);
    placeInTwips(lblContact, 300, 60, 5055, 225);
    rtbInfo = new QTextEdit(this);
    rtbInfo->setReadOnly(true);
    rtbInfo->setFrameShape(QFrame::NoFrame);
    placeInTwips(rtbInfo, 210, 360, 4395, 2055);
    cmdContact = new QPushButton(QStringLiteral("Go"), this);
    cmdContact->setToolTip(QStringLiteral(" Go to this Contact "));
    placeInTwips(cmdContact, 4710, 420, 615, 540);
    // The click goes out as a signal; the main window then looks up the record by
    // HoverCardContactID.
    connect(cmdContact, &QPushButton::clicked, this, &frmPictureBack::goToContact);
    const RecordPicture pictures = AddRecordPicture(this);
    picImage = pictures.picImage;
    picHidden = pictures.picHidden;
    placePictureBox(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    lblNoPic = cardLabel(QStringLiteral("No Picture"), QColor(192, 192, 192), this);
    lblNoPic->setAlignment(Qt::AlignCenter);
    placeInTwips(lblNoPic, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    // The mask clips mouse input as well as painting: a click in a cut-off corner goes to whatever
    // lies beneath.
    setMask(BuildCardRegion());
}

void frmPictureBack::placePictureBox(double left, double top, double width, double height) {
    picImage->setLeft(left);
    picImage->setTop(top);
    picImage->setWidth(width);
    picImage->setHeight(height);
}

void frmPictureBack::showPicture(const QString& file) {
    QString path = file.isEmpty() ? QString() : resolveFileIgnoringCase(file);
    const bool usable = PictureReader(path).canRead();
    lblNoPic->setVisible(!usable);
    if (!usable) {
        // The former contact's picture is dropped, not just hidden behind the label.
        picImage->clearPicture();
        picImage->cls();
        picImage->hide();
        return;
    }
    // The box may still sit off its place from centring the previous picture. That does not add
    // up, because the centring below starts from the constants.
    ShowRecordPicture(this, path, static_cast<int>(picImage->Left()),
                      static_cast<int>(picImage->Top()), kPictureWidth, kPictureHeight);
    // Centred in the picture's place, whatever its fitted size.
    picImage->setLeft(kPictureLeft + kPictureWidth / 2.0 - picImage->Width() / 2);
    // A picture fitted to a height of 925 gets 1230 + 562.5 - 462.5 = 1330, which leaves 100 twips
    // above and below. Dividing by 2.0 keeps the half twip of the odd height.
    picImage->setTop(kPictureTop + kPictureHeight / 2.0 - picImage->Height() / 2);
}

void frmPictureBack::paintEvent(QPaintEvent*) {
    // Our own card: a pale card face with a darker rim.
    QPainter painter(this);
    QLinearGradient face(0, 0, 0, kCardHeight);
    face.setColorAt(0, QColor(255, 250, 235));
    face.setColorAt(1, QColor(236, 226, 200));
    painter.fillRect(rect(), face);
    painter.setPen(QPen(QColor(150, 120, 80), 2));
    // The pen is 2 pixels wide and centred on the path, so the inset of 1 keeps the whole rim
    // inside the window.
    painter.drawRoundedRect(QRectF(1, 1, kCardWidth - 2, kCardHeight - 2), 10, 10);
}

// Labels ignore mouse presses, and Qt then offers them to this parent, so arriving here does not
// yet mean that the background was hit.
void frmPictureBack::mousePressEvent(QMouseEvent* event) {
    // Only the card's background closes it; its controls keep it open.
    if (childAt(event->position().toPoint()) == nullptr)
        close();
    else
        QWidget::mousePressEvent(event);
}

void frmPictureBack::closeEvent(QCloseEvent* event) {
    // Both the background click and the main window's CloseHoverCard come through here. The object
    // itself survives and is shown again later.
    HoverCardActive = false;
    event->accept();
}
