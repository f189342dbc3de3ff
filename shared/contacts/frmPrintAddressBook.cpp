/*
 * Lets the user set the look of the printed address book, mark contacts for it and start one of
 * three printouts. Form_Load fills the widgets from the Settings section of the settings file, and
 * from then on the widgets hold the current choices. SaveAddressBookSettings writes them back,
 * both before a printout, because the report reads the file, and on closing. The heading colours
 * travel as list positions, which link the file, the palette table and QBColor. Marking contacts
 * is separate: it works straight on the contacts database and touches no settings.
 */
#include "shared/contacts/frmPrintAddressBook.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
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
#include "shared/library/basVelmo.h"
#include "shared/reports/AddressBook.h"
#include "shared/reports/PlayScript.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace {

// The position in the table is the number that goes into the settings file and into QBColor, so
// entries may not be moved: 14 is Light Yellow, read with Black text. Each textColour has to match
// an entry of the font colour list, or picking it selects nothing new.
struct HeadingColour {
    const char* name;
    const char* textColour; // the heading text that reads on it
};

// The palette in its order: the stored value is the position.
constexpr std::array<HeadingColour, 16> kHeadingColours{{
    {"Black", "White"},
    {"Blue", "White"},
    {"Green", "White"},
    {"Cyan", "White"},
    {"Red", "White"},
    {"Magenta", "White"},
    {"Yellow", "White"},
    {"White", "Black"},
    {"Grey", "White"},
    {"Light Blue", "Black"},
    {"Light Green", "Black"},
    {"Light Cyan", "Black"},
    {"Light Red", "Black"},
    {"Light Magenta", "Black"},
    {"Light Yellow", "Black"},
    {"Bright White", "Black"},
}};

QString bookSettingValue(const char* key, const char* defaultValue) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), QLatin1String(key),
                        QLatin1String(defaultValue));
}

// Val turns unreadable or empty text into 0, which picks the first entry. A position outside the
// list keeps the current choice: with 16 colours, 14 is taken, while 16 and -1 change nothing.
void selectStoredPosition(QComboBox* box, const QString& stored) {
    const int position = static_cast<int>(vb::Val(stored));
    if (position >= 0 && position < box->count())
        box->setCurrentIndex(position);
}

// A stored number above the most, or 0, becomes the most.
QString boundedNumberText(const QString& text, int most) {
    // With a most of 50, 60 gives 50, and so do 0, an empty text and a word, which Val reads as 0;
    // 30 comes back as it was typed.
    const double value = vb::Val(text);
    return value > most || value == 0 ? QString::number(most) : text;
}

QComboBox* numberList(QWidget* parent, int first, int last) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    for (int n = first; n <= last; ++n)
        box->addItem(QString::number(n));
    return box;
}

QLabel* captionAt(QWidget* parent, const QString& text, double left, double top, double width) {
    auto* label = new QLabel(text, parent);
    placeInTwips(label, left, top, width, 255);
    return label;
}

} // namespace

frmPrintAddressBook::frmPrintAddressBook(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      printReport(PrintAddressBook) {
    setWindowTitle(QStringLiteral("Contacts Address Book - Printout"));
    setFixedSize(twipsToPixels(7380), twipsToPixels(3645));
    background_ =
        ReadPicture(resolveFileIgnoringCase(programFile(QStringLiteral("defaultscreen9.jpg"))));
    buildWindow();
    CentreOnScreen(*this, parent);
}

void frmPrintAddressBook::buildWindow() {
    captionAt(this, QStringLiteral("Font Name"), 120, 60, 2400);
    lblContactsFont = new QLabel(QStringLiteral("FONT NAME"), this);
    placeInTwips(lblContactsFont, 120, 300, 2400, 315);
    captionAt(this, QStringLiteral("Font Size"), 2640, 60, 900);
    lblContactsSize = new QLabel(QStringLiteral("SIZE"), this);
    placeInTwips(lblContactsSize, 2640, 300, 900, 315);
    cmdContactsFont = new QPushButton(QStringLiteral("Font"), this);
    placeInTwips(cmdContactsFont, 3600, 270, 900, 345);
    connect(cmdContactsFont, &QPushButton::clicked, this,
            &frmPrintAddressBook::cmdContactsFont_Click);

    captionAt(this, QStringLiteral("Margins (cms)"), 4680, 60, 1500);
    captionAt(this, QStringLiteral("Left"), 4680, 330, 500);
    cboLeftMargin = numberList(this, 1, 30);
    placeInTwips(cboLeftMargin, 5160, 300, 700, 315);
    captionAt(this, QStringLiteral("Top"), 5940, 330, 500);
    cboTopMargin = numberList(this, 1, 30);
    placeInTwips(cboTopMargin, 6420, 300, 700, 315);

    captionAt(this, QStringLiteral("Lines Per Page"), 120, 720, 1500);
    cboLinesPerPage = numberList(this, 25, 50);
    cboLinesPerPage->setToolTip(
        QStringLiteral(" This determines the maximum number of lines to be printed per page "));
    placeInTwips(cboLinesPerPage, 1620, 690, 800, 315);

    captionAt(this, QStringLiteral(" Heading Background Color"), 2520, 720, 2200);
    cboAddressHeadingColor = new QComboBox(this);
    placeInTwips(cboAddressHeadingColor, 4680, 690, 1500, 315);
    connect(cboAddressHeadingColor, &QComboBox::activated, this,
            &frmPrintAddressBook::cboAddressHeadingColor_Click);
    captionAt(this, QStringLiteral(" Heading Font Color"), 2520, 1080, 2200);
    cboAddressHeadingFontColor = new QComboBox(this);
    placeInTwips(cboAddressHeadingFontColor, 4680, 1050, 1500, 315);
    connect(cboAddressHeadingFontColor, &QComboBox::activated, this,
            &frmPrintAddressBook::ShowHeadingExample);
    lblExample = new QLabel(QStringLiteral("Example"), this);
    // Without this the label would not paint the Window colour that ShowHeadingExample puts into
    // its palette.
    lblExample->setAutoFillBackground(true);
    lblExample->setAlignment(Qt::AlignCenter);
    QFont exampleFont(QStringLiteral("Verdana"));
    exampleFont.setPointSizeF(9.75);
    lblExample->setFont(exampleFont);
    placeInTwips(lblExample, 6240, 690, 1020, 675);

    captionAt(this, QStringLiteral("Select your option"), 120, 1560, 1500);
    cboPrint = new QComboBox(this);
    cboPrint->addItems({QStringLiteral("SELECT"), QStringLiteral("DESELECT")});
    // Starts with no choice made, which goes with the disabled button below: cboPrint_Click
    // enables it once SELECT or DESELECT is picked.
    cboPrint->setCurrentIndex(-1);
    placeInTwips(cboPrint, 1620, 1530, 1200, 315);
    connect(cboPrint, &QComboBox::activated, this, &frmPrintAddressBook::cboPrint_Click);
    cmdPrintContacts = new QPushButton(
        QStringLiteral("Select/ Deselect all the Contacts for Address Book Printing "), this);
    cmdPrintContacts->setToolTip(
        QStringLiteral(" This button will identify every contact for Printing "));
    cmdPrintContacts->setEnabled(false);
    placeInTwips(cmdPrintContacts, 2880, 1500, 4440, 375);
    connect(cmdPrintContacts, &QPushButton::clicked, this,
            &frmPrintAddressBook::cmdPrintContacts_Click);

    const auto printButton = [this](const char* caption, const char* tip, double top) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setToolTip(QLatin1String(tip));
        placeInTwips(button, 120, top, 4000, 375);
        return button;
    };
    cmdStandardBook = printButton("Print Separate Page Address Book",
                                  " This option prints the address list on separate pages ", 2040);
    cmdFormatBook = printButton("Print Booklet Address Book with Settings",
                                " This option prints a booklet with settings ", 2460);
    cmdPrintWithoutSettings =
        printButton("Print Booklet Address Book without Settings",
                    " This option prints a Booklet Form Address list without settings ", 2880);
    connect(cmdStandardBook, &QPushButton::clicked, this,
            &frmPrintAddressBook::cmdStandardBook_Click);
    connect(cmdFormatBook, &QPushButton::clicked, this, &frmPrintAddressBook::cmdFormatBook_Click);
    connect(cmdPrintWithoutSettings, &QPushButton::clicked, this,
            &frmPrintAddressBook::cmdPrintWithoutSettings_Click);
    Label24 = new QLabel(QStringLiteral("Only those Contacts identified will be printed"), this);
    Label24->setStyleSheet(QStringLiteral("color: red"));
    Label24->setWordWrap(true);
    Label24->setToolTip(QStringLiteral(" Ensure you have Print option checked in your Contacts "));
    placeInTwips(Label24, 4320, 2460, 2940, 600);
}

// The constructor does not call this, and it has to run before the window is used or closed:
// saving takes whatever the widgets show, and until now that is the placeholder FONT NAME and an
// empty colour list, which would be stored as -1.
void frmPrintAddressBook::Form_Load() {
    cboAddressHeadingColor->clear();
    for (const HeadingColour& colour : kHeadingColours)
        cboAddressHeadingColor->addItem(QLatin1String(colour.name));
    cboAddressHeadingFontColor->clear();
    cboAddressHeadingFontColor->addItems({QStringLiteral("Black"), QStringLiteral("White")});

    const QString fontName = bookSettingValue("AddressBookFont", "Arial");
    const QString size = bookSettingValue("AddressBookSize", "10");
    lblContactsFont->setText(fontName);
    QFont font(fontName);
    // QFont accepts only point sizes above 0, so an unreadable size leaves the font at its default
    // size.
    if (vb::Val(size) > 0)
        font.setPointSizeF(vb::Val(size));
    lblContactsFont->setFont(font);
    lblContactsSize->setText(size);
    cboLinesPerPage->setEditText(bookSettingValue("AddressLinesPerPage", "50"));
    cboTopMargin->setEditText(bookSettingValue("AddressTopMargin", "5"));
    cboLeftMargin->setEditText(bookSettingValue("AddressLeftMargin", "5"));
    // The background comes first because its handler also picks a text colour. With 1 stored for
    // the background, the handler chooses White text on Blue; a stored 0 for the text then turns
    // it to Black.
    selectStoredPosition(cboAddressHeadingColor, bookSettingValue("AddressHeadingColor", "14"));
    cboAddressHeadingColor_Click();
    // A stored text colour wins over the one that reads best.
    selectStoredPosition(cboAddressHeadingFontColor,
                         bookSettingValue("AddressHeadingFontColor", "0"));
    // The stored text colour was set by code, which sends no activated signal, so the example has
    // to be coloured again by hand.
    ShowHeadingExample();
}

// Picks the text colour paired with the background, replacing one the user chose before; the user
// can still change it afterwards. Position -1, an empty list, has no table entry and is skipped.
void frmPrintAddressBook::cboAddressHeadingColor_Click() {
    const int position = cboAddressHeadingColor->currentIndex();
    if (position >= 0)
        cboAddressHeadingFontColor->setCurrentText(
            QLatin1String(kHeadingColours[position].textColour));
    ShowHeadingExample();
}

// Recolours the example from the two lists. Positions 0 to 15 are also the range QBColor takes, so
// the index needs no conversion. Any text other than Black, no choice included, gives white.
void frmPrintAddressBook::ShowHeadingExample() {
    QPalette palette = lblExample->palette();
    const int position = cboAddressHeadingColor->currentIndex();
    if (position >= 0)
        palette.setColor(QPalette::Window, colorFromVb(QBColor(position)));
    const bool black = cboAddressHeadingFontColor->currentText() == QLatin1String("Black");
    palette.setColor(QPalette::WindowText, black ? Qt::black : Qt::white);
    lblExample->setPalette(palette);
}

// Cancelling leaves everything as it was. A choice changes only the labels here; it reaches the
// settings file with the next SaveAddressBookSettings, which reads the name and size from their
// text.
void frmPrintAddressBook::cmdContactsFont_Click() {
    FontChoice initial;
    initial.name = lblContactsFont->text();
    initial.size = static_cast<int>(lblContactsFont->font().pointSizeF());
    const std::optional<FontChoice> chosen = CommonDialogSeam::get().chooseFont(
        initial, cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects, QString());
    if (!chosen)
        return;
    // The name label takes the chosen face and keeps the size it shows the
    // book's type in.
    lblContactsFont->setText(chosen->name);
    QFont nameFont = lblContactsFont->font();
    nameFont.setFamily(chosen->name);
    lblContactsFont->setFont(nameFont);
    const QString size = QString::number(chosen->size);
    lblContactsSize->setText(size);
    QFont sizeFont = lblContactsSize->font();
    // The small label draws sizes up to 12 as they are and larger ones at 9 points: a choice of 14
    // reads 14 but is drawn at 9.
    sizeFont.setPointSizeF(chosen->size <= 12 ? chosen->size : 9);
    lblContactsSize->setFont(sizeFont);
    QFont example = lblExample->font();
    example.setFamily(chosen->name);
    lblExample->setFont(example);
    lblExample->setText(size);
}

void frmPrintAddressBook::cboPrint_Click() {
    cmdPrintContacts->setEnabled(!vb::Trim(cboPrint->currentText()).isEmpty());
}

// Sets PRINTADDRESSBOOK for the contacts that are not INVISIBLE. SELECT marks them all; DESELECT
// copies each contact's PRINT mark, so one with PRINT set stays in the book and the others drop
// out.
void frmPrintAddressBook::cmdPrintContacts_Click() {
    const QString option = cboPrint->currentText();
    QString prompt = QStringLiteral("This option will ") + option +
                     QStringLiteral(" all of the Contacts for Address Book Printing");
    if (option == QLatin1String("DESELECT"))
        prompt += QStringLiteral(", except those identified for Printing in the Contact.");
    prompt += QStringLiteral("\r\nProceed?");
    if (MsgBox(prompt, vbQuestion | vbYesNo, windowTitle()) != vbYes)
        return;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral(
            "SELECT [PRINT], [PRINTADDRESSBOOK] FROM CONTACTS WHERE [INVISIBLE]=False;"));
        RefreshDbCache();
        // MoveNext stands in the loop head so that the continue below still moves on to the next
        // contact.
        for (; !rs.isEOF(); rs.MoveNext()) {
            // The contact's own print mark keeps it in the book.
            const bool mark = rs["PRINT"].toBool() || option == QLatin1String("SELECT");
            // A row that already has the wanted mark is left alone, so a second run with the same
            // option and unchanged contacts writes nothing.
            if (rs["PRINTADDRESSBOOK"].toBool() == mark)
                continue;
            rs.Edit();
            rs.setValue("PRINTADDRESSBOOK", mark);
            rs.Update();
        }
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contacts could not be marked in\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
    }
}

// Corrected numbers go back into the widgets before writing, so window and file agree: a size of
// 12 becomes 10 and 60 lines become 50. Margins are stored as typed, and a blank font name is
// stored as Arial. The key names have to match those Form_Load reads.
std::optional<FileWriteFailure> frmPrintAddressBook::SaveAddressBookSettings() {
    QString fontName = lblContactsFont->text();
    if (vb::Trim(fontName).isEmpty())
        fontName = QStringLiteral("Arial");
    lblContactsSize->setText(boundedNumberText(lblContactsSize->text(), 10));
    cboLinesPerPage->setEditText(boundedNumberText(cboLinesPerPage->currentText(), 50));
    const QString section = QStringLiteral("Settings");
    return WriteIniValues(
        SettingsFilePath,
        {{section, QStringLiteral("AddressBookFont"), fontName},
         {section, QStringLiteral("AddressBookSize"), lblContactsSize->text()},
         {section, QStringLiteral("AddressLinesPerPage"), cboLinesPerPage->currentText()},
         {section, QStringLiteral("AddressTopMargin"), cboTopMargin->currentText()},
         {section, QStringLiteral("AddressLeftMargin"), cboLeftMargin->currentText()},
         {section, QStringLiteral("AddressHeadingColor"),
          QString::number(cboAddressHeadingColor->currentIndex())},
         {section, QStringLiteral("AddressHeadingFontColor"),
          QString::number(cboAddressHeadingFontColor->currentIndex())}});
}

// The save has to come first, and when SettingsSaved returns false nothing is printed, since the
// report would find old settings in the file.
void frmPrintAddressBook::printBook(bool booklet, bool withSettings) {
    // The book is printed with the settings it reads from the file.
    if (SettingsSaved(SaveAddressBookSettings(), windowTitle()))
        printReport(booklet, withSettings);
}

void frmPrintAddressBook::cmdStandardBook_Click() {
    printBook(false, false);
}
void frmPrintAddressBook::cmdFormatBook_Click() {
    printBook(true, true);
}
// The settings are still written to the file, though the report is told to go without them.
void frmPrintAddressBook::cmdPrintWithoutSettings_Click() {
    printBook(true, false);
}

// Stretches the picture over the whole window, whatever its proportions; the child widgets are
// drawn on top.
void frmPrintAddressBook::paintEvent(QPaintEvent*) {
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), background_);
}

// QDialog sends accept, reject, Esc and the title bar's close button through here, so each of them
// saves the settings first. Without the call to QDialog::done the window stays open.
void frmPrintAddressBook::done(int result) {
    // A failed save keeps the window open with what was chosen.
    if (MayCloseAfterSettingsWrite(SaveAddressBookSettings(), windowTitle()))
        QDialog::done(result);
}
