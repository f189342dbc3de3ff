/*
 * Builds the setup window of the contacts program, fills it from the stored settings and writes
 * them back when it closes. The constructor creates the controls and connects them, but Form_Load
 * must run before the window is used, because it supplies the values. While the window is open the
 * controls themselves hold the choices: lblPictureFile the picture path, lblListFontName the list
 * font, with its size kept beside it in listFontSize_. Closing goes through done to SaveSetupInfo,
 * which writes the settings file first and changes the running program's variables only when that
 * write succeeded.
 */
#include "programs/contacts/frmContactsSetup.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/frmProgramSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Side of the square picture area, in twips. At left 150 inside the 2800 wide group it leaves 150
// on the right as well, and from top 240 it ends at 2740, just above the file label at 2800.
constexpr double kSetupPictureBox = 2500;

QString setupKey(const char* key, const char* defaultValue) {
    return ReadSetting(QLatin1String(key), QLatin1String(defaultValue));
}

QString trueFalse(bool on) {
    return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// The fallback is handed to ColourSettingValue together with the colour text; the callers here
// pass 0xFFFFFF, white. Base is the palette role behind text entry, so the rest of the widget's
// palette stays as it was.
void setBackColour(QWidget* widget, const QString& colour, long fallback) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colorFromVb(ColourSettingValue(colour, fallback)));
    widget->setPalette(palette);
}

// Right-to-left layout puts the tick box at the right end of the 4200 twips and the caption to its
// left, so the boxes line up in a column. A null tip leaves the box without a tooltip.
QCheckBox* setupCheckBox(QWidget* parent, const char* caption, const char* tip, double top) {
    auto* box = new QCheckBox(QLatin1String(caption), parent);
    box->setLayoutDirection(Qt::RightToLeft);
    if (tip)
        box->setToolTip(QLatin1String(tip));
    placeInTwips(box, 120, top, 4200, 285);
    return box;
}

} // namespace

// listGraphics is the caller's present state, not a value read from the settings. LoadSetupInfo
// shows it in its check box, and a successful save replaces it.
frmContactsSetup::frmContactsSetup(bool listGraphics, QWidget* parent)
    : QDialog(parent), listGraphics_(listGraphics) {
    setWindowTitle(QStringLiteral("Setup"));
    setFixedSize(twipsToPixels(8400), twipsToPixels(5200));
    buildWindow();
}

void frmContactsSetup::buildWindow() {
    fraPicture = new QGroupBox(QStringLiteral(" Screen Background Picture"), this);
    placeInTwips(fraPicture, 120, 60, 2800, 4100);
    const RecordPicture pair = AddRecordPicture(fraPicture);
    picImage = pair.picImage;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    resetPictureBox();
    // A click on the picture arrives through eventFilter as a mouse release, which opens the
    // picture dialog.
    picImage->installEventFilter(this);
    lblNoImage = new QLabel(QStringLiteral("NO BACKGROUND PICTURE SELECTED"), picImage);
    lblNoImage->setWordWrap(true);
    lblNoImage->setAlignment(Qt::AlignCenter);
    // The note covers the empty picture box. Letting the mouse through keeps the box clickable,
    // otherwise the label would take the click and no picture could be chosen that way.
    lblNoImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblPictureFile = new QLabel(fraPicture);
    lblPictureFile->setToolTip(QStringLiteral(" The location of the picture file "));
    lblPictureFile->setWordWrap(true);
    placeInTwips(lblPictureFile, 120, 2800, 2560, 600);
    cmdPrevious = new QPushButton(QStringLiteral("<"), fraPicture);
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    placeInTwips(cmdPrevious, 120, 3500, 500, 375);
    cmdNext = new QPushButton(QStringLiteral(">"), fraPicture);
    cmdNext->setToolTip(QStringLiteral(" Find Next "));
    placeInTwips(cmdNext, 660, 3500, 500, 375);
    cmdRemovePic = new QPushButton(QStringLiteral("Remove Picture"), fraPicture);
    placeInTwips(cmdRemovePic, 1260, 3500, 1400, 375);
    connect(cmdNext, &QPushButton::clicked, this, &frmContactsSetup::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmContactsSetup::cmdPrevious_Click);
    connect(cmdRemovePic, &QPushButton::clicked, this, &frmContactsSetup::cmdRemovePic_Click);

    auto* options = new QGroupBox(QStringLiteral(" Options "), this);
    placeInTwips(options, 3040, 60, 5240, 4100);
    // Captions start 30 twips below the row position they are given: the one for the row at 300
    // lies at 330, nearer the middle of the 315 high box beside it.
    const auto caption = [options](const char* text, double top) {
        auto* label = new QLabel(QLatin1String(text), options);
        placeInTwips(label, 120, top + 30, 2200, 285);
    };
    caption("Date Display Format", 300);
    cboDateDisplay = new QComboBox(options);
    cboDateDisplay->setToolTip(
        QStringLiteral("Select your option to display the dates throughout this software "));
    placeInTwips(cboDateDisplay, 2400, 300, 2640, 315);
    caption("Number Format", 690);
    cboNumberFormat = new QComboBox(options);
    cboNumberFormat->setEditable(true);
    placeInTwips(cboNumberFormat, 2400, 690, 2640, 315);
    caption("Email Client Used", 1080);
    cboEmail = new QComboBox(options);
    cboEmail->setEditable(true);
    cboEmail->addItems({QStringLiteral("Outlook"), QStringLiteral("Outlook Express")});
    placeInTwips(cboEmail, 2400, 1080, 2640, 315);
    // Connected after addItems on purpose: adding the first item to an empty box changes its text,
    // and chkOutlookPrompt, which the handler uses, is not created until the next statement.
    connect(cboEmail, &QComboBox::currentTextChanged, this, [this](const QString& client) {
        chkOutlookPrompt->setVisible(client == QLatin1String("Outlook"));
    });
    chkOutlookPrompt = setupCheckBox(
        options, "Prompt to Update Outlook Contact when saving",
        " If you want your Outlook contact to be automatically updated then uncheck ", 1470);
    chkAutoEmails = setupCheckBox(
        options, "Enable Auto Emails",
        " This feature will enable/disable whether auto emails are generated for birthdays etc ",
        1800);
    chkSplash = setupCheckBox(options, "Startup Screen",
                              " Whether the startup screen is displayed or not ", 2130);
    chkListGraphics = setupCheckBox(options, "List Graphics", nullptr, 2460);
    caption("Contact Menu List Font", 2820);
    cmdListFont = new QPushButton(QStringLiteral("Font"), options);
    placeInTwips(cmdListFont, 4200, 2790, 840, 345);
    connect(cmdListFont, &QPushButton::clicked, this, &frmContactsSetup::cmdListFont_Click);
    lblListFontName = new QLabel(QStringLiteral("FONT SIZE"), options);
    placeInTwips(lblListFontName, 120, 3150, 4900, 375);
    caption("Contacts Database:", 3570);
    txtContactsDB = new QLineEdit(options);
    txtContactsDB->setToolTip(QStringLiteral("Double Click to Locate"));
    txtContactsDB->installEventFilter(this);
    placeInTwips(txtContactsDB, 1800, 3570, 2880, 315);
    cmdContactsDB = new QPushButton(QStringLiteral("..."), options);
    cmdContactsDB->setToolTip(QStringLiteral("Find the Contacts Database"));
    placeInTwips(cmdContactsDB, 4720, 3570, 360, 315);
    connect(cmdContactsDB, &QPushButton::clicked, this, &frmContactsSetup::cmdContactsDB_Click);
    // These filters serve the focus colours and, for the date box, the blocking of typed keys.
    // txtContactsDB got its own above.
    for (QWidget* box : {static_cast<QWidget*>(cboDateDisplay), static_cast<QWidget*>(cboEmail)})
        box->installEventFilter(this);
}

void frmContactsSetup::Form_Load() {
    // The list shows one fixed date in both formats, short first and long second. Day and month
    // both have two digits, so the length of the texts does not vary with the current date;
    // SaveSetupInfo depends on that length.
    const VbDate sample = VbDate::fromDate(QDate(2003, 12, 25));
    cboDateDisplay->clear();
    cboDateDisplay->addItems(
        {vb::Format(sample, ShortDateFormat), vb::Format(sample, LongDateFormat)});
    // Zero means that no stock picture has been picked yet: the next button then starts at 1 and
    // the previous button at 10.
    DefaultPictureNumber = 0;
    LoadSetupInfo();
}

void frmContactsSetup::LoadSetupInfo() {
    for (QWidget* box : {static_cast<QWidget*>(txtContactsDB),
                         static_cast<QWidget*>(cboDateDisplay), static_cast<QWidget*>(cboEmail)})
        setBackColour(box, DefaultColour, 0xFFFFFF);
    // The index follows the order in which Form_Load added the items, so that must run first.
    // Whatever is not the short format shows as the long one.
    cboDateDisplay->setCurrentIndex(DateDisplay == ShortDateFormat ? 0 : 1);
    cboNumberFormat->clear();
    cboNumberFormat->addItems({QStringLiteral("######0.00"), QStringLiteral("######0.000"),
                               QStringLiteral("######0.0000")});
    // Set after addItems, which would otherwise leave the first format showing. The box is
    // editable, so a stored format that is not in the list still appears.
    cboNumberFormat->setEditText(NumberFormat);
    const QString client = setupKey("EmailClient", "");
    cboEmail->setEditText(client.isEmpty() ? QStringLiteral("Outlook Express") : client);
    chkOutlookPrompt->setChecked(ReadBoolSetting(QStringLiteral("OutlookPrompt"), "True"));
    // Set directly as well, because the text signal is silent when the text does not change, for
    // instance when Outlook was already showing.
    chkOutlookPrompt->setVisible(cboEmail->currentText() == QLatin1String("Outlook"));
    chkAutoEmails->setChecked(AutoEmail);
    // Stored as a number: 0, or text without a leading number, turns the startup screen off, and a
    // missing entry counts as 1.
    chkSplash->setChecked(vb::Val(setupKey("ContactsSplashScreen", "1")) != 0);
    showListFont(setupKey("ContactsListFontName", "Arial"),
                 vb::Val(setupKey("ContactsListFontSize", "9")),
                 ReadBoolSetting(QStringLiteral("ContactsListFontBold"), "False"));
    chkListGraphics->setChecked(listGraphics_);
    // With no stored path the box proposes CONTACTS.MDB in the program's folder.
    const QString path = setupKey("ContactsDBPath", "");
    txtContactsDB->setText(path.isEmpty() ? programFile(QStringLiteral("CONTACTS.MDB")) : path);
    lblPictureFile->setText(setupKey("ContactsBackPicture", ""));
    ShowPic();
    cmdRemovePic->setVisible(!lblPictureFile->text().isEmpty());
}

// A size of zero or less becomes 9, since QFont accepts only positive point sizes. The size is
// also kept in listFontSize_, which feeds the font dialog and the settings file.
void frmContactsSetup::showListFont(const QString& name, double size, bool bold) {
    listFontSize_ = size > 0 ? size : 9;
    QFont font(name);
    font.setPointSizeF(listFontSize_);
    font.setBold(bold);
    lblListFontName->setFont(font);
    lblListFontName->setText(name + QStringLiteral(" Size ") + QString::number(listFontSize_));
}

// The sample label is the store for the chosen font, so this is meaningful only once showListFont
// has run.
QFont frmContactsSetup::listFont() const {
    return lblListFontName->font();
}

// Works from the path in lblPictureFile, so callers set that label first. An empty path brings up
// the note in place of a picture.
void frmContactsSetup::ShowPic() {
    if (!lblPictureFile->text().isEmpty()) {
        lblNoImage->hide();
        // A copy is passed, so the label keeps its path whatever the call does to its argument.
        QString shown = lblPictureFile->text();
        ShowRecordPicture(fraPicture, shown, 150, 240, kSetupPictureBox, kSetupPictureBox);
        // Centred after the picture is loaded, because only then is its width known: a 100 pixel
        // picture in a 186 pixel group starts at pixel 43.
        picImage->setLeft(pixelsToTwips((fraPicture->width() - picImage->width()) / 2));
        picImage->setTop(240);
        picImage->show();
    } else {
        picImage->clearPicture();
        picImage->cls();
        // The note takes the size the picture box has at this moment.
        lblNoImage->setGeometry(0, 0, picImage->width(), picImage->height());
        lblNoImage->show();
    }
}

// Expects DefaultPictureNumber to be set already; 3 gives defaultscreen3.jpg in the program's
// folder. The path goes into the label like a picture the user picked, so it is saved the same
// way.
void frmContactsSetup::showStockPicture() {
    lblPictureFile->setText(
        programFile(QStringLiteral("defaultscreen%1.jpg").arg(DefaultPictureNumber)));
    ShowPic();
    cmdRemovePic->show();
}

void frmContactsSetup::resetPictureBox() {
    picImage->setLeft(150);
    picImage->setTop(240);
    picImage->setWidth(kSetupPictureBox);
    picImage->setHeight(kSetupPictureBox);
}

void frmContactsSetup::cmdNext_Click() {
    // Runs from 1 to 10 and wraps: 0 and 10 both lead to 1, and 4 leads to 5.
    DefaultPictureNumber = DefaultPictureNumber >= 10 ? 1 : DefaultPictureNumber + 1;
    showStockPicture();
}

void frmContactsSetup::cmdPrevious_Click() {
    // The same ring backwards: 0 and 1 both lead to 10, and 5 leads to 4.
    DefaultPictureNumber = DefaultPictureNumber <= 1 ? 10 : DefaultPictureNumber - 1;
    showStockPicture();
}

void frmContactsSetup::cmdRemovePic_Click() {
    lblPictureFile->clear();
    cmdRemovePic->hide();
    // Must come before ShowPic: the last picture may have left the box in another size, and the
    // note is fitted to the box.
    resetPictureBox();
    ShowPic();
}

void frmContactsSetup::picImage_Click() {
    frmDataPath dialog(lblPictureFile->text(), this);
    dialog.setWindowTitle(QStringLiteral("Contacts Background Picture"));
    dialog.setCurrentFile(vb::Trim(lblPictureFile->text()));
    dialog.lblInfo->setText(QStringLiteral("CONTACTS BACKGROUND PICTURE"));
    dialog.lblInfo->show();
    dialog.exec();
    // The result of exec is not consulted. chosenFile gives the new picture, the old one if
    // nothing was chosen, or an empty path after a removal, which also hides the remove button
    // below.
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
    cmdRemovePic->setVisible(!lblPictureFile->text().isEmpty());
}

void frmContactsSetup::cmdListFont_Click() {
    const QFont current = lblListFontName->font();
    const std::optional<FontChoice> chosen = CommonDialogSeam::get().chooseFont(
        {current.family(), listFontSize_, current.bold()},
        cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects, QString());
    if (!chosen)
        return;
    // A size above 20 falls back to 9 and is not cut to 20: 24 becomes 9, while 20 stays.
    showListFont(chosen->name, chosen->size > 20 ? 9 : chosen->size, chosen->bold);
    QPalette palette = lblListFontName->palette();
    // The colour lives in the label's palette and not in its font, so listFont does not carry it.
    palette.setColor(QPalette::WindowText, colorFromVb(chosen->color));
    lblListFontName->setPalette(palette);
    lblListFontName->setText(chosen->name + QStringLiteral(" Size: ") +
                             QString::number(listFontSize_));
}

void frmContactsSetup::cmdContactsDB_Click() {
    const QString current = vb::Trim(txtContactsDB->text());
    const std::optional<QString> chosen =
        FileDialogSeam::get().openFile({QString(), QFileInfo(current).absolutePath(), current,
                                        QStringLiteral("Database(contacts.mdb)|contacts.mdb")});
    // Cancelling leaves the typed path alone. A chosen path is only put in the box here; it is
    // checked when the window saves.
    if (chosen)
        txtContactsDB->setText(*chosen);
}

// Returns a path that can be stored. Typed text counts only if it names an existing file, so an
// empty box or a folder brings the message, and both the box and the result go back to the
// database in use. The save then carries on with that path.
QString frmContactsSetup::checkedDatabasePath() {
    const QString typed = vb::Trim(txtContactsDB->text());
    if (!typed.isEmpty() && QFileInfo(typed).isFile())
        return typed;
    MsgBox(QStringLiteral(
               "No Contacts database was found at\r\n%1\r\nThe database in use stays:\r\n%2")
               .arg(typed, ContactsDBPath),
           vbExclamation, QLatin1String(ContactsTitle));
    txtContactsDB->setText(ContactsDBPath);
    return ContactsDBPath;
}

// Returns whether the window may close, which is not the same as whether the settings were stored.
bool frmContactsSetup::SaveSetupInfo() {
    const QString numberFormat = cboNumberFormat->currentText();
    const bool autoEmail = chkAutoEmails->isChecked();
    // The format is recognised by the length of the sample: 11 characters, as in 25 Dec 2003,
    // means long, and any other length means short. Anyone changing either format must keep the
    // two lengths apart in this way.
    const QString dateDisplay =
        cboDateDisplay->currentText().size() == 11 ? LongDateFormat : ShortDateFormat;
    const QString path = checkedDatabasePath();
    const bool listGraphics = chkListGraphics->isChecked();
    const QFont font = lblListFontName->font();
    const QString section = QStringLiteral("Settings");
    // All values go out in one call, and the running program is not touched until its outcome is
    // known. DefaultColour and EditColour are written as they stand, because no control here edits
    // them.
    const std::optional<FileWriteFailure> failure = WriteIniValues(
        SettingsFilePath,
        {{section, QStringLiteral("EmailClient"), cboEmail->currentText()},
         {section, QStringLiteral("OutlookPrompt"), trueFalse(chkOutlookPrompt->isChecked())},
         {section, QStringLiteral("DefaultColour"), DefaultColour},
         {section, QStringLiteral("EditColour"), EditColour},
         {section, QStringLiteral("NumberFormat"), numberFormat},
         {section, QStringLiteral("ContactsSplashScreen"),
          chkSplash->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
         {section, QStringLiteral("AutoEmail"), trueFalse(autoEmail)},
         {section, QStringLiteral("DateDisplay"), dateDisplay},
         {section, QStringLiteral("ContactsDBPath"), path},
         {section, QStringLiteral("ContactsBackPicture"), lblPictureFile->text()},
         {section, QStringLiteral("ContactsListFontName"), font.family()},
         {section, QStringLiteral("ContactsListFontSize"), QString::number(listFontSize_)},
         {section, QStringLiteral("ContactsListFontBold"),
          font.bold() ? QStringLiteral("True") : QStringLiteral("False")},
         {section, QStringLiteral("ContactsListGraphics"), trueFalse(listGraphics)}});
    if (!MayCloseAfterSettingsWrite(failure, QLatin1String(ContactsTitle)))
        return false;
    // The write failed but the window may close: the program carries on with its former formats,
    // and pathChanged_ is not updated.
    if (failure)
        return true;
    NumberFormat = numberFormat;
    AutoEmail = autoEmail;
    DateDisplay = dateDisplay;
    listGraphics_ = listGraphics;
    // ContactsDBPath itself is left alone, so the running program stays on its present database
    // and the message asks for a restart.
    pathChanged_ = !SameDatabaseFile(path, ContactsDBPath);
    if (pathChanged_)
        MsgBox(QStringLiteral("One or more Database paths have been changed, therefore please "
                              "re-run this software"),
               vbOKOnly, QLatin1String(ContactsTitle));
    return true;
}

// QDialog brings accept, reject, Escape and the title bar's close button here, so each of them
// saves; there is no way out that discards the changes.
void frmContactsSetup::done(int result) {
    // A failed save keeps the window open with what was typed.
    if (!SaveSetupInfo())
        return;
    QDialog::done(result);
}

bool frmContactsSetup::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning true ends the handling of the event, so the picture box itself does not see the
    // release.
    if (watched == picImage && type == QEvent::MouseButtonRelease) {
        picImage_Click();
        return true;
    }
    if (watched == txtContactsDB && type == QEvent::MouseButtonDblClick) {
        cmdContactsDB_Click();
        return true;
    }
    if (watched == cboDateDisplay && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Tab and Backtab pass so that the keyboard can still leave the box; other keys, arrows
        // included, are swallowed.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return true; // chosen from the list only
    }
    // The focused box takes EditColour and gets DefaultColour back when it loses focus. The event
    // still goes on to the base class, so normal focus handling is kept. The cast holds because
    // buildWindow installs this filter on widgets only.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut)
        setBackColour(static_cast<QWidget*>(watched),
                      type == QEvent::FocusIn ? EditColour : DefaultColour, 0xFFFFFF);
    return QDialog::eventFilter(watched, event);
}
