/*
 * Prints either a sheet of address labels for ticked rows or a single envelope, chosen once by
 * printingLabels_. The constructor only builds the controls; Form_Load then shows those of the
 * chosen mode and, for labels, fills the list from the contacts or the gifts database. Printing
 * labels reads the ticked rows back out of the list, so the list is the only store of the
 * addresses. The opener decides the layout, the notice and the source of the rows. The return
 * address is read from the settings in Form_Load and written back in done.
 */
#include "shared/contacts/frmLabels.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>

namespace {

// Serves both as the first entry of the category box and as the text GetContactList compares with,
// so the two cannot drift apart.
const QString kLabelsAll = QStringLiteral("All");

const QString kLabelsSmallPrint =
    QStringLiteral("Copyright \u00A9 Velmo Software. All rights reserved.");

// The notice at the foot of the window, printed on the paper picture: the
// contact windows' hint on missing addresses with the product name, or for
// the gifts cards the suite's title over a line of small print.
class LabelsNotice final : public QWidget {
public:
    LabelsNotice(frmLabels::Opener opener, QWidget* parent) : QWidget(parent), opener_(opener) {
        // Read once here and not on each paint. When no picture can be read the image stays null
        // and paintEvent fills a plain background instead.
        paper_ = ReadPicture(resolveFileIgnoringCase(programFile(QStringLiteral("Paper.jpg"))));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (paper_.isNull())
            p.fillRect(rect(), QColor(0xF4, 0xEE, 0xDC));
        else
            p.drawImage(rect(), paper_);
        if (opener_ == frmLabels::Opener::Card)
            paintCardTitle(p);
        else
            paintAddressHint(p);
    }

private:
    void paintAddressHint(QPainter& p) {
        const bool hub = opener_ == frmLabels::Opener::Hub;
        QFont font = this->font();
        font.setBold(true);
        p.setFont(font);
        // y is a text baseline, so it starts one line down to keep the heading inside the widget.
        // With a spacing of 15 the heading stands at 15 and the lines under it at 30, 45 and so
        // on.
        const int line = p.fontMetrics().lineSpacing();
        int y = line;
        p.setPen(Qt::red);
        p.drawText(4, y, QStringLiteral("PLEASE NOTE:"));
        p.setPen(Qt::blue);
        const QStringList lines =
            hub ? QStringList{QStringLiteral("If a contact has an address missing or incomplete "
                                             "then you will need to go to that contact"),
                              QStringLiteral("and ensure that the Postal Address is completed.")}
                : QStringList{QStringLiteral(" If a contact has an address missing or incomplete "
                                             "then"),
                              QStringLiteral(" you will need to go to that contact and ensure "
                                             "that"),
                              QStringLiteral(" the Postal Address is completed.")};
        for (const QString& text : lines)
            p.drawText(4, y += line, text);
        const QString title = QGuiApplication::applicationDisplayName();
        if (hub) {
            // 8421504 is 0x808080, a mid grey; its three bytes are equal, so the order of the
            // colour parts makes no difference.
            paintTitleOverSmallPrint(p, title, colorFromVb(8421504), 1100);
            return;
        }
        // The title from 1100 twips down and, beside it, the copyright line.
        font.setPointSize(16);
        p.setFont(font);
        p.setPen(Qt::white);
        const int titleTop = twipsToPixels(1100);
        p.drawText(twipsToPixels(50), titleTop, title);
        // The title's width has to be measured while the 16 point font is still set on the
        // painter; after the change to 8 points the small print would start inside the title.
        const int copyrightLeft = twipsToPixels(50) + p.fontMetrics().horizontalAdvance(title) + 12;
        font.setPointSize(8);
        font.setBold(false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(copyrightLeft, titleTop, kLabelsSmallPrint);
    }

    void paintCardTitle(QPainter& p) {
        paintTitleOverSmallPrint(p, QStringLiteral("Velmo Reminder Pro 2005"), Qt::white, 700);
    }

    // The title in bold 16 point with its top `top` twips down, the small
    // print on the line under it.
    void paintTitleOverSmallPrint(QPainter& p, const QString& title, const QColor& colour,
                                  int top) {
        QFont font = this->font();
        font.setBold(true);
        font.setPointSize(16);
        p.setFont(font);
        p.setPen(colour);
        const int left = twipsToPixels(50);
        // drawText places text by its baseline, so the ascent is added to turn a top edge into
        // one. With a top of 47 pixels, an ascent of 20 and a descent of 5 the title's baseline is
        // 67 and its bottom 72; a small font with an ascent of 10 then goes to 82. The metrics
        // follow the font set last, so each is read before or after the font change on purpose.
        int baseline = twipsToPixels(top) + p.fontMetrics().ascent();
        p.drawText(left, baseline, title);
        baseline += p.fontMetrics().descent();
        font.setPointSize(8);
        font.setBold(false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(left, baseline + p.fontMetrics().ascent(), kLabelsSmallPrint);
    }

    frmLabels::Opener opener_;
    QImage paper_;
};

QString labelsTrimmed(const dao::Recordset& rs, const char* field) {
    return vb::Trim(rs[field].toString());
}

// Folds CR LF to a single LF first, so no line keeps a trailing CR. Empty text gives one empty
// line, not an empty list.
QStringList splitAddressLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return lines.split(u'\n');
}

} // namespace

QString EncodeSettingLines(const QString& text) {
    QString encoded = text;
    // Backslashes are doubled before the line breaks are replaced. The other way round, the
    // backslash of each new "\n" mark would be doubled too and the break would be read back as
    // plain text.
    encoded.replace(u'\\', QLatin1String("\\\\"));
    // The pair goes before the single characters, else one CR LF would become two marks.
    encoded.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    encoded.replace(u'\n', QLatin1String("\\n"));
    encoded.replace(u'\r', QLatin1String("\\n"));
    return encoded;
}

// Walks from left to right and takes a backslash together with the character after it, which a
// plain text replacement could not do: a stored "\\n" is a backslash followed by the letter n, not
// a line break. Line breaks come back as CR LF, whichever kind was encoded.
QString DecodeSettingLines(const QString& stored) {
    QString text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // At the last character next is a null QChar, so a single backslash at the end matches
        // neither pair and is kept as it is.
        const QChar next = i + 1 < stored.size() ? stored[i + 1] : QChar();
        if (stored[i] == u'\\' && next == u'n') {
            text += QLatin1String("\r\n");
            ++i;
        } else if (stored[i] == u'\\' && next == u'\\') {
            text += u'\\';
            ++i;
        } else {
            // A backslash before any other character also lands here and stays in the text.
            text += stored[i];
        }
    }
    return text;
}

// Leaves the window without data; Form_Load has to be called afterwards to choose the mode's
// controls and fill them.
frmLabels::frmLabels(bool printingLabels, Opener opener, QWidget* parent)
    : QDialog(parent), printingLabels_(printingLabels), opener_(opener) {
    resize(twipsToPixels(14200), twipsToPixels(8400));
    buildWindow();
}

void frmLabels::buildWindow() {
    lblCategory = new QLabel(QStringLiteral("Category"), this);
    placeInTwips(lblCategory, 120, 160, 900, 285);
    cboCategory = new QComboBox(this);
    placeInTwips(cboCategory, 1080, 120, 3000, 315);
    // Choosing another category reads the list again. An empty text, as a box without entries
    // reports, is ignored.
    connect(cboCategory, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            GetContactList();
    });
    cmdLayout = new QPushButton(QStringLiteral("Label Layout"), this);
    placeInTwips(cmdLayout, 4300, 90, 1500, 375);
    connect(cmdLayout, &QPushButton::clicked, this, &frmLabels::cmdLayout_Click);
    chkAll = new QCheckBox(QStringLiteral("All"), this);
    chkAll->setVisible(opener_ == Opener::Contacts);
    connect(chkAll, &QCheckBox::clicked, this, &frmLabels::chkAll_Click);

    lvList = new CheckedListView(this);
    // Hidden until Form_Load shows it in label mode; envelope mode never does.
    lvList->hide();
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLabels::cmdPrint_Click);
    picAdvert = new LabelsNotice(opener_, this);
    buildEnvelopePanel();
    buildLayoutPane();
}

void frmLabels::buildLayoutPane() {
    picLabels = new QFrame(this);
    picLabels->setFrameShape(QFrame::Box);
    picLabels->setAutoFillBackground(true);
    placeInTwips(picLabels, 0, 0, 3600, 5400);
    auto* title = new QLabel(QStringLiteral("Click on Label #"), picLabels);
    placeInTwips(title, 120, 60, 3000, 285);
    auto* sheet = new QFrame(picLabels);
    sheet->setStyleSheet(QStringLiteral("background: white; border: 1px solid grey"));
    placeInTwips(sheet, 120, 360, 3360, 3900);
    // Two columns by seven rows, numbered across and then down. For i = 5 the column is 1 and the
    // row 2, so label 6 stands at 120 + 1620 = 1740 and 90 + 1080 = 1170 twips. The index counts
    // from 0, the caption and lblNum_Click from 1.
    for (int i = 0; i < 14; ++i) {
        lblNum[i] = new QPushButton(QString::number(i + 1), sheet);
        lblNum[i]->setFlat(true);
        placeInTwips(lblNum[i], 120 + (i % 2) * 1620, 90 + (i / 2) * 540, 1500, 450);
        connect(lblNum[i], &QPushButton::clicked, this, [this, i] { lblNum_Click(i + 1); });
    }
    auto* startCaption = new QLabel(QStringLiteral("Start on Label #:"), picLabels);
    placeInTwips(startCaption, 120, 4400, 1700, 285);
    txtNumber = new QLineEdit(QStringLiteral("1"), picLabels);
    // Digits only: every other key is dropped.
    txtNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtNumber));
    placeInTwips(txtNumber, 1860, 4360, 600, 315);
    connect(txtNumber, &QLineEdit::textChanged, this, &frmLabels::txtNumber_Change);
    txtNumber->installEventFilter(this); // entering the box selects its number
    if (opener_ == Opener::Card) {
        // The cards' pane closes from its top right corner.
        cmdCloseLayout = new QPushButton(QStringLiteral("X"), picLabels);
        placeInTwips(cmdCloseLayout, 3165, 45, 375, 315);
        picLabels->resize(picLabels->width(), twipsToPixels(4800)); // nothing under the start box
    } else {
        cmdCloseLayout = new QPushButton(QStringLiteral("Close"), picLabels);
        placeInTwips(cmdCloseLayout, 2520, 4830, 960, 375);
    }
    connect(cmdCloseLayout, &QPushButton::clicked, this, &frmLabels::cmdCloseLayout_Click);
    picLabels->hide();
}

void frmLabels::buildEnvelopePanel() {
    picEnvelopes = new QFrame(this);
    if (opener_ == Opener::Card) {
        picEnvelopes->setAutoFillBackground(true);
        QPalette light = picEnvelopes->palette();
        light.setColor(QPalette::Window, colorFromVb(0xE0E0E0));
        picEnvelopes->setPalette(light);
    }
    placeInTwips(picEnvelopes, 50, 50, 9000, 4200);
    auto* to = new QLabel(QStringLiteral("To"), picEnvelopes);
    placeInTwips(to, 0, 0, 4000, 285);
    txtAddress = new QTextEdit(picEnvelopes);
    // Pasted text loses its formatting, which the printout would not carry anyway since it reads
    // the plain text.
    txtAddress->setAcceptRichText(false);
    placeInTwips(txtAddress, 0, 300, 4300, 1800);
    auto* back = new QLabel(QStringLiteral("Return Address"), picEnvelopes);
    placeInTwips(back, 4600, 0, 4000, 285);
    txtReturnAddress = new QTextEdit(picEnvelopes);
    txtReturnAddress->setAcceptRichText(false);
    placeInTwips(txtReturnAddress, 4600, 300, 4300, 1800);
    chkReturnAddress = new QCheckBox(QStringLiteral("Use Return Address"), picEnvelopes);
    // Ticked from the start, so the return address is printed unless the user turns it off.
    chkReturnAddress->setChecked(true);
    placeInTwips(chkReturnAddress, 4600, 2200, 3000, 315);
    picEnvelopes->hide();
}

// Sets up the window for its mode. Label mode ends in GetContactList, directly for the gifts cards
// or through FillCategoryList for the others; envelope mode reads no database and leaves
// txtAddress to the opener.
void frmLabels::Form_Load() {
    if (opener_ == Opener::Hub && parentWidget())
        PlaceFormOnRoruz(*this, *parentWidget()->window());
    picLabels->hide();
    if (printingLabels_) {
        setWindowTitle(QStringLiteral("Label Printing"));
        cmdPrint->setToolTip(QStringLiteral(" Print Labels "));
        for (QWidget* control :
             {static_cast<QWidget*>(cmdLayout), static_cast<QWidget*>(lblCategory),
              static_cast<QWidget*>(cboCategory), static_cast<QWidget*>(lvList)})
            control->show();
        picEnvelopes->hide();
        // The loop above has just shown the category controls for every opener, so they are hidden
        // again here for the cards, which have no categories.
        if (opener_ == Opener::Card) {
            lblCategory->hide();
            cboCategory->hide();
            GetContactList();
        } else {
            FillCategoryList();
        }
    } else {
        setWindowTitle(QStringLiteral("Envelope Printing"));
        cmdPrint->setToolTip(QStringLiteral(" Print Envelope "));
        // The counterpart of the write in done: same section and key, decoded here and encoded
        // there. With nothing stored the box starts empty.
        txtReturnAddress->setPlainText(
            DecodeSettingLines(ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                            QStringLiteral("EnvelopeReturnAddress"), QString())));
        for (QWidget* control :
             {static_cast<QWidget*>(cmdLayout), static_cast<QWidget*>(lblCategory),
              static_cast<QWidget*>(cboCategory)})
            control->hide();
        placeInTwips(picEnvelopes, 50, 50, 9000, 2700);
        picEnvelopes->show();
    }
    // Lays the controls out at once for the present size. The handler does not use its event
    // argument, so a null pointer will do.
    resizeEvent(nullptr);
}

// Works from the bottom edge up and gives the list what is left. For the contacts program at 14200
// by 8400 twips, Print stands at 14200 - 1215 - 20 = 12965 and 8400 - 375 - 50 = 7975, the notice
// starts at 8400 - 50 - 1200 = 7150, and the list runs from 455 with a height of 7150 - 50 - 455 =
// 6645.
void frmLabels::resizeEvent(QResizeEvent*) {
    const double width = pixelsToTwips(this->width());
    const double height = pixelsToTwips(this->height());
    if (opener_ == Opener::Card) {
        layOutCards(width, height);
        return;
    }
    const bool hub = opener_ == Opener::Hub;
    const double printWidth = 1215, printHeight = 375;
    const double printLeft = width - printWidth - (hub ? 50 : 20);
    const double printTop = height - printHeight - 50;
    placeInTwips(cmdPrint, printLeft, printTop, printWidth, printHeight);
    const double noticeHeight = hub ? 1800 : 1200;
    const double noticeTop = height - 50 - noticeHeight;
    placeInTwips(picAdvert, 50, noticeTop, printLeft - (hub ? 500 : 50) - 50, noticeHeight);
    placeInTwips(chkAll, width - 900, 120, 800, 315);
    const double listTop = 120 + 315 + 20;
    placeInTwips(lvList, 0, listTop, width - 50 * (hub ? 1 : 0), noticeTop - 50 - listTop);
}

// The cards' list fills the window from its top left corner; the layout
// button stands over the print button in the bottom right corner.
void frmLabels::layOutCards(double width, double height) {
    // At 14200 by 8400 twips Print stands at 12965, 7975 and the layout button at 7975 - 375 - 20
    // = 7580. The notice starts at 6550, which leaves the list a height of 6500.
    const double buttonWidth = 1215, buttonHeight = 375;
    const double printLeft = width - 20 - buttonWidth;
    const double printTop = height - 50 - buttonHeight;
    placeInTwips(cmdPrint, printLeft, printTop, buttonWidth, buttonHeight);
    placeInTwips(cmdLayout, printLeft, printTop - buttonHeight - 20, buttonWidth, buttonHeight);
    const double noticeHeight = 1800;
    const double noticeTop = height - noticeHeight - 50;
    placeInTwips(picAdvert, 50, noticeTop, printLeft - 50 - 500, noticeHeight);
    placeInTwips(lvList, 0, 0, width - 50, noticeTop - 50);
}

void frmLabels::FillCategoryList() {
    // "All" is there before the database is opened, so after a failed read the box still has an
    // entry to select.
    QStringList categories{kLabelsAll};
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("select Distinct(Category) from [CONTACTS] WHERE [Category]<>'' ORDER "
                           "BY [Category] ;"),
            dao::dbOpenSnapshot);
        RefreshDbCache();
        for (; !rs.isEOF(); rs.MoveNext())
            categories << rs[0].toString();
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contacts could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
    // Filling an empty box selects its first entry and would fire currentTextChanged, reading the
    // contacts once for the signal and again for the call below. With the signals blocked,
    // GetContactList runs once.
    const QSignalBlocker quiet(cboCategory);
    cboCategory->clear();
    cboCategory->addItems(categories);
    cboCategory->setCurrentIndex(0);
    GetContactList();
}

// Rebuilds the whole list, columns included, so ticks set by hand are lost whenever the category
// changes.
void frmLabels::GetContactList() {
    lvList->clearList();
    const std::pair<const char*, int> columns[] = {{"NAME", 3400},   {"STREET", 3000},
                                                   {"SUBURB", 3000}, {"STATE", 1500},
                                                   {"CODE", 1200},   {"COUNTRY", 1500}};
    for (const auto& [header, width] : columns)
        lvList->addColumn(QLatin1String(header), width);
    if (opener_ == Opener::Card) {
        listCards();
        return;
    }
    const QString category = cboCategory->currentText();
    QString sql;
    dao::Params params;
    // An empty box counts as "All". The hub's query takes every contact, the contacts program's
    // leaves out those marked INVISIBLE.
    if (category == kLabelsAll || category.isEmpty()) {
        sql = opener_ == Opener::Hub
                  ? QStringLiteral("SELECT * FROM [CONTACTS] ORDER BY [SORTNAME];")
                  : QStringLiteral("SELECT * FROM [CONTACTS] WHERE [INVISIBLE]=False ORDER BY "
                                   "[SORTNAME];");
    } else {
        sql = QStringLiteral("SELECT * FROM [CONTACTS] WHERE [CATEGORY]=? ORDER BY [SORTNAME];");
        // The category is bound as a parameter and does not become part of the SQL text.
        params.push_back(
            dao::Value(ReplaceChars(category, QStringLiteral("'"), QStringLiteral("`"))));
    }
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        for (; !rs.isEOF(); rs.MoveNext()) {
            // The order of the cells is fixed twice over: by the column headers above and by
            // LoadContactInfo, which picks them by position. A new or moved cell has to change in
            // all three places, and in listCards.
            const QStringList row{
                ReplaceChars(rs["SORTNAME"].toString(), QStringLiteral("'"), QStringLiteral("`")),
                labelsTrimmed(rs, "MAILINGADDRESSSTREET"),
                labelsTrimmed(rs, "MAILINGADDRESSCITY"),
                labelsTrimmed(rs, "MAILINGADDRESSSTATE"),
                labelsTrimmed(rs, "MAILINGADDRESSPOSTALCODE"),
                labelsTrimmed(rs, "MAILINGADDRESSCOUNTRY")};
            // Ticked when any part of the postal address is there.
            const bool hasAddress = !vb::Trim(row.mid(1).join(u' ')).isEmpty();
            // The name in cell 0 is left out of the test. Five empty parts join to four spaces,
            // which Trim cuts to nothing, so the row is unticked; a country alone is enough to
            // tick it.
            lvList->addRow(row, hasAddress);
        }
        db.Close();
    } catch (const VbError& error) {
        // Rows are added as they are read, so after an error part of the way through, the list
        // keeps those that came before it.
        MsgBox(QStringLiteral("The contacts could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
}

// The gifts program's cards by sort name, each under its display name; a
// card without one is left out.
void frmLabels::listCards() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath, false, true);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [CARD] ORDER BY [SORTNAME];"), dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            // The name is trimmed before the test, so one made up of spaces counts as missing too.
            const QString name = vb::Trim(
                ReplaceChars(rs["Name"].toString(), QStringLiteral("'"), QStringLiteral("`")));
            if (name.isEmpty())
                continue;
            const QStringList row{name,
                                  labelsTrimmed(rs, "MailingAddressStreet"),
                                  labelsTrimmed(rs, "MailingAddressCity"),
                                  labelsTrimmed(rs, "MailingAddressState"),
                                  labelsTrimmed(rs, "MailingAddressPostalCode"),
                                  labelsTrimmed(rs, "MailingAddressCountry")};
            // Ticked by the same rule as the contacts: some part of the address besides the name
            // must be filled.
            lvList->addRow(row, !vb::Trim(row.mid(1).join(u' ')).isEmpty());
        }
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The cards could not be read from\r\n%1\r\n%2")
                   .arg(GiftsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
}

// Ann, 1 High St, no box, Leeds, LS1, UK gives the four lines "Ann", "1 High St", "Leeds LS1" and
// "UK". Apart from the box, an empty part still keeps its place: without a street the second line
// is blank.
QString EnvelopeAddress(const EnvelopeLines& lines) {
    const QString crLf = QStringLiteral("\r\n");
    QString address = lines.name + crLf + lines.street + crLf;
    // A box of blanks counts as none; otherwise the text is printed untrimmed, as it was given.
    if (!lines.poBox.trimmed().isEmpty())
        address += QStringLiteral("PO BOX ") + lines.poBox + crLf;
    return address + lines.city + u' ' + lines.postalCode + crLf + lines.country;
}

std::vector<LabelEntry> frmLabels::LoadContactInfo() const {
    std::vector<LabelEntry> entries;
    for (int row = 0; row < lvList->rowCount(); ++row) {
        if (!lvList->isTicked(row))
            continue;
        const QStringList cells = lvList->rowTexts(row);
        // value() yields an empty string for a cell that is not there, so a short row gives blank
        // parts and not an access out of range.
        entries.push_back({cells.value(0), cells.value(1), cells.value(2), cells.value(3),
                           cells.value(4), cells.value(5)});
    }
    return entries;
}

// The box has already changed when clicked arrives, so isChecked gives the new state. It overrides
// the ticks that were preset from the addresses.
void frmLabels::chkAll_Click() {
    lvList->setAllTicked(chkAll->isChecked());
}

void frmLabels::cmdLayout_Click() {
    // The pane is placed on each opening from the window's size at that moment; resizing does not
    // move it.
    const QRect button = cmdLayout->geometry();
    if (opener_ == Opener::Card)
        picLabels->move(width() - twipsToPixels(20) - picLabels->width(), 0);
    else
        picLabels->move(button.left(), button.bottom() + 1 + twipsToPixels(20));
    // Brings the pane in front of the list and the other controls it overlaps.
    picLabels->raise();
    picLabels->show();
}

void frmLabels::cmdCloseLayout_Click() {
    picLabels->hide();
}

void frmLabels::lblNum_Click(int number) {
    // number is 1 to 14. Setting the text also runs txtNumber_Change, which lets these values
    // pass.
    txtNumber->setText(QString::number(number));
}

// Caps the start at the last of the 14 labels: typing 15 turns into 14. The setText calls this
// method once more, and as 14 is not above the limit it ends there. An empty box is left alone so
// that the user can clear it and type anew.
void frmLabels::txtNumber_Change() {
    const QString typed = vb::Trim(txtNumber->text());
    if (!typed.isEmpty() && vb::Val(typed) > 14)
        txtNumber->setText(QStringLiteral("14"));
}

void frmLabels::cmdPrint_Click() {
    if (printingLabels_) {
        // The cap in txtNumber_Change keeps the number well inside a short. An empty box has the
        // value 0, which is passed on as it is.
        short start = static_cast<short>(vb::Val(txtNumber->text()));
        PrintLabels(LoadContactInfo(), start);
    } else {
        printEnvelope();
    }
    // Does nothing when no override cursor is set, so it may run after both kinds of printing.
    QApplication::restoreOverrideCursor();
}

void frmLabels::printEnvelope() {
    Printer& printer = ThePrinter();
    try {
        // Set before the first position, since the coordinates below are meant in this scale.
        printer.setScaleMode(1);
        printer.setCurrentY(0);
        if (chkReturnAddress->isChecked()) {
            printer.setFontSize(8);
            for (const QString& line : splitAddressLines(txtReturnAddress->toPlainText())) {
                printer.setCurrentX(100);
                // The line's top is kept and the next position worked out from it, whatever
                // printText does to the current one. The height comes from a fixed sample, so a
                // blank line takes as much room as a full one: with a height of 180 the lines
                // start at 0, 180 and 360.
                const float top = printer.currentY();
                printer.printText(line);
                printer.setCurrentY(top + printer.textHeight(QStringLiteral("Ag")));
            }
        }
        printer.setFontSize(12);
        // An absolute position, so the addressee starts at the same height with a long return
        // address, a short one or none.
        printer.setCurrentY(1500);
        // Without this test an empty box would still go through the loop once, as splitting empty
        // text yields one empty line.
        if (!txtAddress->toPlainText().isEmpty()) {
            for (const QString& line : splitAddressLines(txtAddress->toPlainText())) {
                printer.setCurrentX(3200);
                const float top = printer.currentY();
                printer.printText(line);
                printer.setCurrentY(top + printer.textHeight(QStringLiteral("Ag")));
            }
        }
        // Reached only when every line was printed; an error thrown before it goes straight to the
        // message.
        printer.endDoc();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The envelope could not be printed:\r\n") + error.description(),
               vbExclamation, windowTitle());
    }
}

bool frmLabels::eventFilter(QObject* watched, QEvent* event) {
    // FocusIn comes before the mouse press that caused it is handled, and that press would clear a
    // selection made now. The zero timer waits for the event loop to come round again; with
    // txtNumber as its context it is dropped if the box is destroyed first.
    if (watched == txtNumber && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtNumber, &QLineEdit::selectAll); // after a click placed the cursor
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing a QDialog all end here, which makes it the one place to save
// the return address. A blank box is not written, so the address stored earlier remains and comes
// back next time.
void frmLabels::done(int result) {
    if (!printingLabels_ && !vb::Trim(txtReturnAddress->toPlainText()).isEmpty()) {
        QString stored = EncodeSettingLines(txtReturnAddress->toPlainText());
        // A failed save keeps the window open with the address typed.
        if (!MayCloseAfterSettingsWrite(WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                                      QStringLiteral("EnvelopeReturnAddress"),
                                                      stored),
                                        windowTitle()))
            return;
    }
    QDialog::done(result);
}
