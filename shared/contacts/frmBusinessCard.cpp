/*
 * Shows one contact's card as editable rich text beside a picture and lets the user save, load and
 * print it. The constructor builds the controls, then GetDetails fills them from the contacts
 * database. The text document and the CardPicture are the shared state: saving, loading, checking
 * and printing all work on these two. Text changes and mouse releases lead back to
 * UpdateLineCount, so the counter follows the text.
 */
#include "shared/contacts/frmBusinessCard.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/contacts/BusinessCard.h"
#include "shared/contacts/frmPrintBusinessCard.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/frmPicture.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

frmBusinessCard::frmBusinessCard(double contactId, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picture_(this), contactId_(contactId) {
    setWindowTitle(QStringLiteral("Business Card"));
    setFixedSize(twipsToPixels(4635), twipsToPixels(2775));
    setStyleSheet(QStringLiteral("frmBusinessCard { background: white; }"));
    rtbDetails = new RichTextBox(this);
    rtbDetails->setToolTip(QStringLiteral(" 8 Lines Maximum for Card Printing "));
    placeInTwips(rtbDetails, 30, 0, 4605, 2325);
    // A scrolling text widget receives its mouse events on the viewport, so the filter has to sit
    // there to see the right clicks.
    rtbDetails->viewport()->installEventFilter(this);
    rtbDetails->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    connect(rtbDetails, &QTextEdit::textChanged, this, &frmBusinessCard::UpdateLineCount);
    picImage = picture_.picImage;
    picImage->installEventFilter(this);
    const auto button = [this](const char* caption, const char* tip, double left) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setToolTip(QLatin1String(tip));
        placeInTwips(b, left, 2370, 375, 375);
        return b;
    };
    cmdSave = button("S", " Save this Contact Card Layout ", 3420);
    cmdLoad = button("L", " Load a Saved Contact Card Layout ", 3810);
    cmdPrint = button("P", " Print direct to Printer ", 4200);
    // Stays off until GetDetails has read a contact; an unknown id or a failed read leaves it off.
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
    // Counts once by hand, because no textChanged signal comes when GetDetails found no row and
    // left the text empty.
    UpdateLineCount();
    CentreOnScreen(*this, parent);
}

void frmBusinessCard::GetDetails() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath, false, true);
        // The id is held as a double and cut to a whole number for the query, so 12.0 looks up ID
        // 12.
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ID]=?"), dao::dbOpenSnapshot,
            {dao::Value(static_cast<std::int64_t>(contactId_))});
        if (rs.isEOF()) {
            db.Close();
            return;
        }
        // A path whose file does not exist is treated like no path: the picture is cleared and the
        // text is still written.
        const QString file = rs["FILENAME"].toString();
        if (!file.isEmpty() && QFileInfo::exists(file))
            picture_.ShowCardPicture(file);
        else
            removePicture();
        WriteBusinessCard(rs, *rtbDetails->document());
        cmdPrint->setEnabled(true);
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contact could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
}

QStringList frmBusinessCard::cardLines() const {
    return CardLines(*rtbDetails->document());
}

void frmBusinessCard::UpdateLineCount() {
    const qsizetype lines = cardLines().size();
    lblLines->setText(QString::number(lines));
    QPalette palette = lblLines->palette();
    // A count equal to CardMostLines is still blue; the first line beyond it turns the number red.
    // This only warns, typing goes on.
    palette.setColor(QPalette::WindowText, lines > CardMostLines ? Qt::red : Qt::blue);
    lblLines->setPalette(palette);
}

void frmBusinessCard::resizeEvent(QResizeEvent*) {
    picture_.place();
}

void frmBusinessCard::removePicture() {
    picture_.clear();
}

bool frmBusinessCard::printCheck() {
    return CardPrintable(cardLines(), !picture_.image().isNull());
}

void frmBusinessCard::cmdSave_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Save this Business Card?"), vbQuestion | vbYesNo,
               windowTitle()) == vbYes)
        SaveBusinessCard(*rtbDetails->document(), picture_.path(), windowTitle());
}

void frmBusinessCard::cmdLoad_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Load a saved Business Card?"), vbQuestion | vbYesNo,
               windowTitle()) != vbYes)
        return;
    bool loaded = false;
    // The picture is touched only when loaded comes back true, so a load that did not succeed
    // keeps the present picture.
    const QString path = LoadBusinessCard(*rtbDetails->document(), windowTitle(), loaded);
    if (!loaded)
        return;
    if (!path.isEmpty() && QFileInfo::exists(path))
        picture_.ShowCardPicture(path);
    else
        removePicture();
}

void frmBusinessCard::cmdPrint_Click() {
    if (!printCheck())
        return;
    frmPrintBusinessCard print({cardLines(), picture_.image(), picture_.twips()}, SettingsFilePath,
                               this);
    print.Form_Load();
    // Centres the dialog across the card, level with its top: a card at x 100 and 300 wide with a
    // dialog 200 wide gives 100 + 150 - 100 = 150.
    print.move(x() + width() / 2 - print.width() / 2, y());
    print.exec();
}

bool frmBusinessCard::eventFilter(QObject* watched, QEvent* event) {
    // Letting only button releases through is also what makes the cast to QMouseEvent below valid.
    if (event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == picImage) {
        if (mouse->button() == Qt::LeftButton) {
            frmPicture viewer(this);
            viewer.ShowPicture(picture_.path());
            viewer.exec();
        } else {
            // Every button but the left one removes the picture, without asking.
            removePicture();
        }
        return true;
    }
    if (watched == rtbDetails->viewport() && mouse->button() == Qt::RightButton)
        ShowFormatMenu(mouse->globalPosition().toPoint());
    UpdateLineCount();
    return QDialog::eventFilter(watched, event);
}
