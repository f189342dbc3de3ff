// The record card: its head (the key in lblVBM, the same-record skip, the
// kind), the branch of the kind, and its tail (name, detail lines with red
// label words, pictures, record toolbar). The reminder branches print on the
// card's canvas; each printed line is recorded in cardLines.

#include "platform/dao/DBEngine.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/richtext/Rtf.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/cards/CardText.h"
#include "programs/reminder/cards/ModuleCards.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include <map>

namespace {

constexpr long kCardRed = 0x0000FF;
constexpr long kCardBlue = 0xFF0000;
constexpr double kLabelX = 50;
constexpr double kValueX = 1150;

bool isCardCodeOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

bool isReminderView(const QString& code) {
    return isCardCodeOf(code, {"All", "AB", "A", "AE", "BE", "B", "E"});
}

bool isMixedView(const QString& code) {
    return isCardCodeOf(code, {"All", "AE", "BE", "AB"});
}

// The record's number in a key: the digits after a kind letter, or the key itself.
double cardKeyNumber(const QString& key) {
    const bool lettered = !key.isEmpty() && key.at(0).isLetter();
    return (lettered ? key.mid(1) : key).trimmed().toDouble();
}

// The main database: the shared handle when it holds it, else opened for the card.
dao::Database cardMainDatabase() {
    if (SharedDatabase.isOpen() && SharedDatabase.Name() == DataPath)
        return SharedDatabase;
    return dao::DBEngine::OpenDatabase(DataPath);
}

dao::Recordset reminderRow(const char* table, double key) {
    return cardMainDatabase().OpenRecordset(
        QStringLiteral("select * from [%1] WHERE [ID]=?").arg(QLatin1String(table)),
        dao::dbOpenSnapshot, dao::Params{dao::Value(key)});
}

QString cardFieldText(const dao::Recordset& rs, const char* name) {
    return rs[name].toString();
}

// The weekday, a blank and the date in the hub's display format.
QString cardDate(const dao::Recordset& rs) {
    const dao::Value date = rs["DATE"];
    return date.isNull() ? QString()
                         : vb::Format(date.toDate(), QStringLiteral("dddd ") + DateDisplayFormat);
}

} // namespace

namespace {

// Prints on the card and records each printed line.
class CardPen {
public:
    CardPen(ImageCanvas& card, std::vector<frmMain::CardLine>& lines) : card(card), lines_(lines) {}

    // The text at the current position; endLine moves to the next line's start.
    void print(const QString& text, bool endLine) {
        lines_.push_back({text, card.currentX(), card.currentY(), card.foreColor(), card.fontBold(),
                          card.fontSize()});
        card.printText(text);
        if (endLine) {
            card.setCurrentX(0);
            card.setCurrentY(card.currentY() + card.textHeight(QStringLiteral("M")));
        }
    }

    // A red label at 50 that leaves the pen on its line; then the value in
    // black at 1150, ending the line.
    void field(const char* label, const QString& value) {
        card.setCurrentX(kLabelX);
        card.setForeColor(kCardRed);
        print(QLatin1String(label), false);
        card.setForeColor(0);
        card.setCurrentX(kValueX);
        print(value, true);
    }

    // A long text in lines of the card's width, each at 50, 10 twips up.
    void wrapped(const QString& text, bool maximised) {
        const WrappedText lines = WrapCardText(text, maximised);
        card.setFontSize(static_cast<float>(lines.fontSize));
        for (const QString& line : lines.lines) {
            card.setCurrentX(kLabelX);
            card.setCurrentY(card.currentY() - 10);
            print(line, true);
        }
    }

    ImageCanvas& card;

private:
    std::vector<frmMain::CardLine>& lines_;
};

QString billAmount(const dao::Recordset& rs) {
    const dao::Value amount = rs["AMOUNT"];
    return amount.isNull() ? QString()
                           : vb::Format(amount.toCurrency(), QStringLiteral("######0.00"));
}

// A subject that reads as a date shows in the display format; a number or
// any other text shows as stored.
QString eventSubject(const QString& subject) {
    bool number = false;
    subject.trimmed().toDouble(&number);
    return !number && vb::IsDate(subject) ? vb::Format(vb::CDate(subject), DateDisplayFormat)
                                          : subject;
}

} // namespace

// The card cleared to its paper, size 10 bold, the pen at (50, 30).
ImageCanvas& frmMain::startRecordCard() {
    cardLines.clear();
    ImageCanvas& card = startPaperCard();
    card.setFontName(QStringLiteral("Arial"));
    card.setFontSize(10);
    card.setFontBold(true);
    card.setCurrentY(30);
    card.setCurrentX(kLabelX);
    return card;
}

void frmMain::showCardPanel(int module) {
    static const char* const kTitles[] = {"APPOINTMENTS or ENGAGEMENTS", "BILLS", "EVENTS"};
    CardPen pen(startRecordCard(), cardLines);
    pen.card.setForeColor(kCardBlue);
    pen.print(QLatin1String(kTitles[module]), true);
    pen.card.setForeColor(0);
    for (const QString& line : ModuleDescription(module).split(QStringLiteral("\r\n")))
        pen.print(line, true);
    showCard();
}

void frmMain::showAppointmentCard(double key) {
    dao::Recordset rs = reminderRow("APPOINTMENTS", key);
    if (rs.isEOF())
        return; // the card keeps its drawing
    CardPen pen(startRecordCard(), cardLines);
    pen.field("DATE:", cardDate(rs));
    pen.card.setForeColor(kCardRed);
    pen.card.setCurrentX(kLabelX);
    pen.print(QStringLiteral("APPOINTMENT:"), true);
    pen.card.setForeColor(0);
    pen.wrapped(cardFieldText(rs, "APPOINTMENT"), isMaximized());
    showCard();
}

void frmMain::showBillCard(double key) {
    dao::Recordset rs = reminderRow("BILLS", key);
    if (rs.isEOF())
        return;
    CardPen pen(startRecordCard(), cardLines);
    pen.field("DATE:", cardDate(rs));
    pen.field("BILL:", cardFieldText(rs, "BILL"));
    pen.field("AMOUNT:", billAmount(rs));
    showCard();
}

void frmMain::showEventCard(double key) {
    // The age of the hovered row's date, with the star sign for a birthday.
    const QString dateText = HoverText.left(11);
    if (vb::IsDate(dateText)) {
        const VbDate date = vb::CDate(dateText);
        CardToolTip = HoverText.toUpper().contains(QLatin1String("BIRTH"))
                          ? GetStarSign(date) + QStringLiteral(" - ") + AgeText(date)
                          : AgeText(date);
    }
    dao::Recordset rs = reminderRow("Events", key);
    if (!rs.isEOF()) {
        const QString picture = cardFieldText(rs, "FILENAME");
        LoadCardPicture(picture);
        SelectedFilePath = picture;
        CardPen pen(startRecordCard(), cardLines);
        pen.field("DATE:", cardDate(rs));
        pen.field("EVENT:", eventSubject(cardFieldText(rs, "SUBJECT")));
        QString text = cardFieldText(rs, "EVENT");
        pen.wrapped(ProperCaseName(text), isMaximized());
    }
    if (!card_)
        return;
    // The hint, whether or not a row was found, where the card has room.
    CardPen pen(*card_, cardLines);
    const double height = pixelsToTwips(picDetails->height());
    if (height - 500 > pen.card.currentY()) {
        pen.card.setForeColor(kCardBlue);
        pen.card.setCurrentY(static_cast<float>(height - 500));
        pen.card.setFontSize(9);
        pen.card.setCurrentX(0);
        pen.print(QStringLiteral(" Click the DATE Heading to display the Events"), true);
        pen.print(QStringLiteral(" in either Day or Date Order."), true);
    }
    showCard();
}

// The recipe's short card with its picture; the whole recipe goes to rtbInfo.
void frmMain::showRecipeCard(double key) {
    dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("select [Title],[SOURCE],[Category],[FULLRECIPE_NOFORMAT],[METHOD],"
                       "[Filename] from [RECIPE] WHERE [ID]=?"),
        dao::dbOpenSnapshot, dao::Params{dao::Value(key)});
    if (rs.isEOF())
        return; // the previous card and text stay
    cardLines.clear();
    CardPen pen(startPaperCard(), cardLines);
    LoadCardPicture(cardFieldText(rs, "FILENAME"));
    pen.card.setFontSize(8);
    pen.card.setFontBold(true);
    pen.card.setCurrentY(30);
    pen.card.setCurrentX(kLabelX);
    const std::pair<const char*, const char*> lines[] = {
        {"RECIPE", "TITLE"}, {" CATEGORY", "CATEGORY"}, {" SOURCE", "SOURCE"}};
    for (const auto& [label, field] : lines) {
        pen.card.setForeColor(kCardRed);
        pen.print(QLatin1String(label), true);
        pen.card.setForeColor(0);
        pen.print(QLatin1Char(' ') + cardFieldText(rs, field), true);
    }
    rtf::setTextRtf(*rtbInfo->document(), cardFieldText(rs, "FULLRECIPE_NOFORMAT"));
    showCard();
}

// A module record's name, lines and pictures, left for the tail.
void frmMain::showModuleCard(double key) {
    const ModuleCard card = ReadModuleCard(CurrentCategory, static_cast<int>(key), [this] {
        // Room below the canvas's print position.
        const double printY = card_ ? card_->currentY() : 0;
        return pixelsToTwips(picDetails->height()) - 100 > printY;
    });
    if (card.picture) {
        CardPictureFile = *card.picture;
        SelectedFilePath = *card.picture;
    }
    if (card.sound)
        CurrentSoundFile = *card.sound;
    CardName = card.name;
    CardText = card.text;
    if (card.viewPicture && settings_.ShowPicBackground)
        ShowRandomViewPicture();
}

void frmMain::SetToolTip() {
    AlbumIndex = 1;
    CardToolTip.clear();
    CardName.clear();
    CardText.clear();
    lv->setToolTip(QString());
    const QString key = lblVBM->text().trimmed();
    // A mixed reminder view takes the kind from the key's letter.
    const QString kind = isMixedView(CurrentCategory) ? key.left(1) : CurrentCategory;
    if (!isCardCodeOf(CurrentCategory, {"G", "N", "J"})) {
        if (key.isEmpty() || key == LastShownRecordID)
            return;
    }
    const double number = cardKeyNumber(key);
    CurrentRecordID = static_cast<int>(number);
    // A reminder's key is named by its number, without its kind letter.
    const bool reminder = key.startsWith(u'A') || key.startsWith(u'B') || key.startsWith(u'E');
    Label7->setToolTip(QLatin1Char(' ') + (reminder ? QString::number(number) : key) +
                       QLatin1Char(' '));
    LastShownRecordID = key;

    // The reminders by kind; the recipe and the other modules below.
    using Branch = void (frmMain::*)(double);
    static const std::map<QString, Branch> branches = {
        {QStringLiteral("A"), &frmMain::showAppointmentCard},
        {QStringLiteral("B"), &frmMain::showBillCard},
        {QStringLiteral("E"), &frmMain::showEventCard},
    };
    static const std::map<QString, int> panels = {{"A", 0}, {"B", 1}, {"E", 2}};
    if (const auto branch = branches.find(kind); branch != branches.end()) {
        if (number == 0)
            showCardPanel(panels.at(kind));
        else
            (this->*branch->second)(number);
    } else if (kind == QLatin1String("R")) {
        showRecipeCard(number);
    } else if (HasModuleCard(kind)) {
        showModuleCard(number);
    }
    finishCard();
}

void frmMain::finishCard() {
    if (!isReminderView(CurrentCategory)) {
        if (CurrentCategory == QLatin1String("R")) {
            SetRecordToolbar(); // the recipe card printed itself
            return;
        }
        lblName->setText(QString(CardName).replace(QLatin1Char('&'), QStringLiteral("and")));
        rtbInfo->clear();
        rtf::setTextRtf(*rtbInfo->document(), CardText);
        colourCardLabels();
    }
    lv->setToolTip(CardToolTip);
    if (isCardCodeOf(CurrentCategory, {"P", "T", "C", "D", "X", "Q", "O", "MV", "L", "Z"})) {
        LoadCardPictureList();
        AlbumIndex = 1;
        ShowPictureStrip();
    } else if (isCardCodeOf(CurrentCategory, {"I", "K", "U", "V"})) {
        ClearDetailCard();
        ShowPictureStrip();
    }
    SetRecordToolbar();
}

void frmMain::colourCardLabels() {
    const QStringList& words = CardLabelWords(CurrentCategory);
    if (words.isEmpty())
        return;
    QTextDocument& document = *rtbInfo->document();
    QTextCharFormat red;
    red.setForeground(colorFromVb(kCardRed));
    // Positions count the document's characters, paragraph breaks included.
    const QString text = document.toPlainText();
    for (const TextSpan& span : LabelSpans(text, words)) {
        QTextCursor cursor(&document);
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
    QTextCursor start(&document);
    rtbInfo->setTextCursor(start);
}
