#include "programs/stickynote/frmDetails.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmSticky.h"
#include "programs/stickynote/frmStickyInfo.h"
#include "shared/contacts/frmPrintBusinessCard.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/SettingsFailures.h"
#include "shared/pictures/frmPicture.h"
#include "shared/template/RecordFinder.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral(" Velmo Sticky Note - Search Results");

// The list takes this share of the window's width, the card the rest.
constexpr double kListShare = 0.4;

double cardLeftOf(double windowWidth) {
    return kListShare * windowWidth + 10;
}

void paintBack(QWidget* widget, long colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colorFromVb(colour));
    palette.setColor(QPalette::Window, colorFromVb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

frmDetails::frmDetails(frmSticky& note)
    : QDialog(&note,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lstSearch(new QListWidget(this)), rtbDetails(new RichTextBox(this)),
      txtSearch(new QLineEdit(this)), note_(note), picture_(this) {
    setObjectName(QStringLiteral("frmDetails"));
    setWindowTitle(kTitle);
    resize(twipsToPixels(6795), twipsToPixels(2565));
    rtbDetails->setToolTip(QStringLiteral(" 8 Lines Maximum for Card Printing "));
    rtbDetails->setContextMenuPolicy(Qt::NoContextMenu);
    rtbDetails->viewport()->installEventFilter(this);
    picImage = picture_.picImage;
    picImage->installEventFilter(this);
    picImage->raise();
    txtSearch->setToolTip(QStringLiteral(" Enter Search Name and Press Enter "));
    QFont searchFont(QStringLiteral("Arial"));
    searchFont.setPointSizeF(11.25);
    txtSearch->setFont(searchFont);
    paintBack(txtSearch, 0xC0FFC0);
    const auto button = [this](const char* caption, const char* tip) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    cmdSave = button("S", " Save this Contact Card Layout ");
    cmdLoad = button("L", " Load a Saved Contact Card Layout ");
    cmdPrint = button("P", " Print direct to Printer ");
    cmdPrint->setEnabled(PrinterAvailable());
    connect(cmdSave, &QPushButton::clicked, this, &frmDetails::cmdSave_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmDetails::cmdLoad_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDetails::cmdPrint_Click);
    connect(lstSearch, &QListWidget::itemClicked, this, &frmDetails::GetDetails);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmDetails::CardSearchList);
}

void frmDetails::openUnderNote(const QString& text) {
    const QRect note = note_.frameGeometry();
    const double width = ReadStickyTwips(QStringLiteral("DETAILSWIDTH"),
                                         QString::number(pixelsToTwips(note_.width())));
    const double height = ReadStickyTwips(QStringLiteral("DETAILSHEIGHT"), QStringLiteral("2835"));
    move(note.left(), note.bottom() + 1);
    resize(twipsToPixels(width), twipsToPixels(height));
    paintBack(this, note_.noteColour());
    ContactSearchList(text);
    txtSearch->setText(text);
    show();
    lstSearch->setFocus();
}

void frmDetails::ContactSearchList(const QString& text) {
    searchList(text, false);
}

void frmDetails::CardSearchList() {
    if (!vb::Trim(txtSearch->text()).isEmpty())
        searchList(txtSearch->text(), true);
}

void frmDetails::searchList(const QString& text, bool fromCard) {
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath, false, true);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT [SORTNAME] FROM [CONTACTS] WHERE ") +
                                 ContainsTextCondition(QStringLiteral("SORTNAME")) +
                                 QStringLiteral(" ORDER BY [SORTNAME]"),
                             dao::dbOpenSnapshot, {ContainedText(text)});
        if (fromCard)
            cmdPrint->setEnabled(false);
        paintBack(lstSearch, note_.noteColour());
        lstSearch->clear();
        for (; !rs.isEOF(); rs.MoveNext())
            lstSearch->addItem(rs[QStringLiteral("SORTNAME")].toString());
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contacts cannot be searched in\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, kTitle);
        return;
    }
    if (lstSearch->count() > 0) {
        lstSearch->setCurrentRow(0);
        GetDetails();
    } else if (fromCard) {
        showPicture({});
    }
}

void frmDetails::GetDetails() {
    const QListWidgetItem* chosen = lstSearch->currentItem();
    if (!chosen)
        return;
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath, false, true);
        const dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [CONTACTS] WHERE [SORTNAME]=?"),
                             dao::dbOpenSnapshot, {dao::Value(chosen->text())});
        if (rs.isEOF())
            return; // the card stays as it was
        showPicture(rs[QStringLiteral("FILENAME")].toString());
        WriteBusinessCard(rs, *rtbDetails->document());
        cmdPrint->setEnabled(true);
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contact could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, kTitle);
    }
}

void frmDetails::cmdSave_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Save this Business Card?"), vbQuestion | vbYesNo,
               kTitle) == vbYes)
        SaveBusinessCard(*rtbDetails->document(), picture_.path(), kTitle);
}

void frmDetails::cmdLoad_Click() {
    bool loaded = false;
    const QString path = LoadBusinessCard(*rtbDetails->document(), kTitle, loaded);
    if (!loaded)
        return;
    lstSearch->clear();
    showPicture(path);
}

void frmDetails::showPicture(const QString& path) {
    if (!path.isEmpty() && QFileInfo::exists(path))
        picture_.ShowCardPicture(path);
    else
        picture_.clear();
}

void frmDetails::cmdPrint_Click() {
    // The first four lines are kept short whether or not a picture shows.
    const QStringList lines = CardLines(*rtbDetails->document());
    if (!CardPrintable(lines, true))
        return;
    auto* print = new frmPrintBusinessCard({lines, picture_.image(), picture_.twips()},
                                           StickySettingsFile, this);
    print->setObjectName(QStringLiteral("frmPrintNote"));
    print->setAttribute(Qt::WA_DeleteOnClose);
    print->Form_Load();
    print->move(x() + width() / 2 - print->width() / 2, y());
    print->show();
}

void frmDetails::picImage_Click() {
    auto* viewer = new frmPicture(this, PictureSizeRule::LimitInTwips(4000));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (const QListWidgetItem* chosen = lstSearch->currentItem())
        viewer->setWindowTitle(chosen->text());
    viewer->ShowPicture(picture_.path());
    viewer->show();
}

void frmDetails::resizeEvent(QResizeEvent*) {
    const double width = pixelsToTwips(this->width());
    const double height = pixelsToTwips(this->height());
    const double searchHeight = pixelsToTwips(txtSearch->sizeHint().height());
    placeInTwips(lstSearch, 0, 0, kListShare * width, height - 100);
    const double cardLeft = cardLeftOf(width);
    // The card's text takes the whole width right of the list; the picture
    // stands over its top right corner.
    placeInTwips(rtbDetails, cardLeft, 0, std::max(0.0, width - cardLeft), height);
    picture_.place();
    const double top = height - searchHeight;
    constexpr double kButtonWidth = 375;
    placeInTwips(cmdPrint, cardLeft - kButtonWidth, top, kButtonWidth, searchHeight);
    placeInTwips(cmdLoad, cardLeft - 2 * kButtonWidth, top, kButtonWidth, searchHeight);
    placeInTwips(cmdSave, cardLeft - 3 * kButtonWidth, top, kButtonWidth, searchHeight);
    placeInTwips(txtSearch, 0, top, std::max(0.0, cardLeft - 3 * kButtonWidth), searchHeight);
}

void frmDetails::closeEvent(QCloseEvent* event) {
    if (width() > 0 && height() > 0) {
        TellSettingFailureOnce(
            WriteStickySettings(
                {{QStringLiteral("DETAILSWIDTH"), QString::number(pixelsToTwips(width()))},
                 {QStringLiteral("DETAILSHEIGHT"), QString::number(pixelsToTwips(height()))}}),
            windowTitle());
    }
    note_.txtSearch->clear();
    note_.txtSearch->show();
    note_.txtSearch->setFocus();
    for (QWidget* child : findChildren<QDialog*>())
        child->close(); // the picture window and the print dialog
    QDialog::closeEvent(event);
}

bool frmDetails::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == picImage) {
            picImage_Click();
            return true;
        }
        if (watched == rtbDetails->viewport() && mouse->button() == Qt::RightButton)
            note_.showFormatMenu(rtbDetails, mouse->globalPosition().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}
