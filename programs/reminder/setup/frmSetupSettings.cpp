// The setup window's settings: every key of the sections Settings and
// Features, the main database's Setup row and the two database paths, read
// when the window opens and written when it closes.

#include "programs/reminder/setup/frmSetup.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/PictureFolders.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/setup/PasswordMove.h"
#include "shared/dialogs/BusinessDetailsPane.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/Shortcuts.h"
#include "shared/library/TaxKeys.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// The position in this list is the position in PicturePaths: 0 is January, 11 is December, 12 is
// the calculator. Load and save both walk it, so a name moved here would attach a stored picture
// to another month.
const char* const kPictureKeys[SetupPictureCount] = {
    "JanPicFile", "FebPicFile", "MarPicFile", "AprPicFile", "MayPicFile",
    "JunPicFile", "JulPicFile", "AugPicFile", "SepPicFile", "OctPicFile",
    "NovPicFile", "DecPicFile", "CalPicFile"};

// The start-up category's list entries and the codes stored for them.
const std::pair<const char*, const char*> kCategoryCodes[] = {{"All", "All"},
                                                              {"Appointments", "A"},
                                                              {"Appointments and Bills", "AB"},
                                                              {"Appointments and Events", "AE"},
                                                              {"Bills", "B"},
                                                              {"Bills and Events", "BE"},
                                                              {"Events", "E"}};

// Callers that pass an empty default test the result with isEmpty and put in their own fallback,
// such as "This Week" for DisplayPeriod.
QString setupKey(const char* key, const char* defaultValue) {
    return ReadSetting(QLatin1String(key), QLatin1String(defaultValue));
}

bool setupYesNo(const char* key, const char* defaultValue) {
    return ReadBoolSetting(QLatin1String(key), QLatin1String(defaultValue));
}

// Val takes the number at the front of the text and gives 0 when there is none, so a damaged entry
// counts as 0 rather than as an error.
double setupNumber(const char* key, const char* defaultValue) {
    return vb::Val(setupKey(key, defaultValue));
}

// Fifteen significant digits without trailing zeros: 3.0 becomes "3" and 1.5 stays "1.5", so a
// whole number read from a setting shows without decimals.
QString setupNumberText(double value) {
    return QString::number(value, 'g', 15);
}

// Saving collects the keys and writes them in one go.
void writeSetupKey(std::vector<IniEntry>& keys, const QString& key, const QString& value) {
    // Entries for the section Settings go through here; the module switches belong to the section
    // Features and are added to the list directly by settingsToSave.
    keys.push_back({QStringLiteral("Settings"), key, value});
}
void writeSetupKey(std::vector<IniEntry>& keys, const char* key, const QString& value) {
    writeSetupKey(keys, QLatin1String(key), value);
}
void writeSetupYesNo(std::vector<IniEntry>& keys, const char* key, bool value) {
    writeSetupKey(keys, key, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}
// For the switches stored as 1 or 0 (splash screen and the asset, book and vehicle pictures),
// whose defaults at load are spelt "1" as well.
void writeSetupFlag(std::vector<IniEntry>& keys, const char* key, bool value) {
    writeSetupKey(keys, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// A list box's entry by its index; an index outside the list keeps the box.
void selectSetupIndex(QComboBox* box, double index) {
    // The index comes from a stored number and may be anything. The range is tested before the
    // cast, which drops a fraction: 2.7 selects entry 2, while -1, or 16 in a list of 16, changes
    // nothing.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(static_cast<int>(index));
}

// The box shows the text: its entry when it has one, else the text itself.
void showSetupText(QComboBox* box, const QString& text) {
    // findText compares whole text and case, so "this week" does not find "This Week". An editable
    // box then shows the text as given; a fixed list ends with no entry selected.
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
    else
        box->setCurrentIndex(-1);
}

// Turns a stored code into its list entry: "AB" gives "Appointments and Bills" and an empty code
// gives "All". An unknown code comes back unchanged instead of being replaced by a default.
QString startCategoryEntry(const QString& code) {
    if (code.isEmpty())
        return QStringLiteral("All");
    for (const auto& [entry, stored] : kCategoryCodes)
        if (code == QLatin1String(stored))
            return QLatin1String(entry);
    return code;
}

// The reverse of startCategoryEntry, over the same table: "Bills and Events" gives "BE". Text that
// is not in the table is returned as it stands.
QString startCategoryCode(const QString& entry) {
    for (const auto& [text, code] : kCategoryCodes)
        if (entry == QLatin1String(text))
            return QLatin1String(code);
    return entry;
}

// Warning minutes as the main window holds them: within a day.
short warningMinutes(double minutes) {
    // The limit must come before the cast, because converting a double outside the range of short
    // is undefined. 2000 becomes 1440, -5 becomes 0 and 2.5 becomes 2.
    return static_cast<short>(std::clamp(minutes, 0.0, 24.0 * 60));
}

QString setupDayCount(const QString& text) {
    // Zero stands for "not given": empty text, "0" and text without a leading number all give
    // "14", while "30 days" gives "30".
    const double days = vb::Val(text);
    return days == 0 ? QStringLiteral("14") : setupNumberText(days);
}

// A file path compares as the file it names, whatever its spelling.
QString canonicalSetupFile(const QString& path) {
    // canonicalFilePath resolves links and ".." but returns an empty text for a file that does not
    // exist. The absolute path then stands in, so two different missing files do not compare as
    // equal.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

// Fills the window in ordered steps. loadSettingsKeys must run before the last step, since it
// fills PicturePaths, from which the month's picture is shown, and the accounts row must already
// be in the tax boxes when loadTaxKeys lays the file's keys over it.
void frmSetup::LoadSetupInfo() {
    runSteps({
        [&] {
            // Without a banner picture picLogo keeps what it already shows.
            if (banner_.isNull())
                return;
            // The card's picture, whole (its own caption stays readable),
            // behind the banner's own words.
            const QSize size(twipsToPixels(11775 - 1500), picLogo->minimumHeight());
            // The width is 10275 twips, which is 685 pixels at 15 twips a pixel; the height
            // follows the label's minimum height.
            QPixmap shown(size);
            // A new pixmap has undefined contents, and scaling with the aspect ratio kept can
            // leave bands beside or above the picture, so the ground is painted first.
            shown.fill(QColor(32, 52, 80));
            QPainter painter(&shown);
            const QPixmap whole =
                banner_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Half of the spare room goes to each side: a picture 285 pixels wide on a ground of
            // 685 starts at (685 - 285) / 2 = 200.
            painter.drawPixmap((size.width() - whole.width()) / 2,
                               (size.height() - whole.height()) / 2, whole);
            // A dark veil of 150/255, about 59 percent, dims the picture so that the white words
            // stand out. It has to be painted before the words, or it would dim them too.
            painter.fillRect(shown.rect(), QColor(14, 38, 64, 150));
            painter.setPen(Qt::white);
            painter.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
            // Moving the top edge down by 12 pixels sets the title's height; the lines below it
            // start at 50 in the same way.
            painter.drawText(shown.rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("Velmo Reminder Pro"));
            painter.setFont(QFont(QStringLiteral("Arial"), 10));
            painter.drawText(shown.rect().adjusted(0, 50, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("Your reminders, contacts and records in one place.\n"
                                            "Appointments, bills, events, notes and more, each a "
                                            "click away."));
            picLogo->setPixmap(shown);
        },
        [] { CreatePictureFolders(); },
        [] {
            // Without a passwords file there is nothing to update, so the step is skipped.
            if (QFileInfo(SuitePaths[SuiteFile::Passwords]).isFile())
                UpdatePasswordData();
        },
        [&] { loadShortcutBoxes(); },
        [&] {
            for (QWidget* widget : std::initializer_list<QWidget*>{
                     txtSoundFile, txtDataPath, txtContactsDB, txtCalPicturePath, cboBackDays,
                     cboCategory, cboDateDisplay, cboDeleteAfterDays, cboDisplayPeriod, cboEmail,
                     cboMonth, cboNumberFormat, cboWeekDay, chkCalendarStart, chkDesktop})
                setBackColour(widget, values_.DefaultColour.toLong());
            // These two labels hold the chosen colours while the window is open: settingsToSave
            // reads the colours back from their palettes, so they must be set before any save.
            setBackColour(lblDefaultColour, values_.DefaultColour.toLong());
            setBackColour(lblEditColour, values_.EditColour.toLong());
        },
        [&] { loadSettingsKeys(); },
        [&] { loadMainSetupRow(); },
        [&] {
            // Selecting entry 0 gives no change signal when it is already selected, so the handler
            // is called directly to make sure that January is shown.
            cboMonth->setCurrentIndex(0);
            cboMonth_Click();
        },
    });
}

// These five boxes show whether the shortcuts exist now. Their state has no key in the settings
// file, and settingsToSave does not write one.
void frmSetup::loadShortcutBoxes() {
    chkDesktop->setChecked(
        bIsLink(HubDesktopShortcut.destination, QLatin1String(HubDesktopShortcut.name)));
    chkStartup->setChecked(
        bIsLink(HubStartUpShortcut.destination, QLatin1String(HubStartUpShortcut.name)));
    chkDesktopSticky->setChecked(
        bIsLink(StickyDesktopShortcut.destination, QLatin1String(StickyDesktopShortcut.name)));
    chkStickyStartup->setChecked(
        bIsLink(StickyStartUpShortcut.destination, QLatin1String(StickyStartUpShortcut.name)));
    chkVelmoWallpaperChanger->setChecked(bIsLink(WallpaperDesktopShortcut.destination,
                                                 QLatin1String(WallpaperDesktopShortcut.name)));
}

// Fills the boxes from two sources: values_ where the main window already holds the setting, and
// the settings file for the rest. Several keys are also copied into values_ or the program's
// globals on the way, so opening the window can already change the running values.
void frmSetup::loadSettingsKeys() {
    showSetupText(cboNumberFormat, values_.NumberFormat);
    txtEmailName->setText(values_.EmailName);
    // Entry 0 is the short format; whatever else the program holds shows as entry 1, the long one.
    cboDateDisplay->setCurrentIndex(DateDisplayFormat == ShortDateFormat ? 0 : 1);
    QString client = setupKey("EmailClient", "");
    showSetupText(cboEmail, client.isEmpty() ? QStringLiteral("Outlook Express") : client);
    // Read from the box after it was filled, so it reflects the fallback too. The match is exact:
    // "Outlook Express" does not count, and the prompt box is then cleared and hidden.
    const bool outlook = cboEmail->currentText() == QLatin1String("Outlook");
    chkOutlookPrompt->setChecked(outlook && setupYesNo("OutlookPrompt", "True"));
    chkOutlookPrompt->setVisible(outlook);

    // The setting stores the entry's index, not its name: 0 is Black and 15 is Bright White. The
    // order is therefore part of the file's format, and a new colour belongs at the end. Clearing
    // first keeps a second load from doubling the list.
    cboScreenFontColor->clear();
    for (const char* colour : {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Yellow",
                               "White", "Grey", "Light Blue", "Light Green", "Light Cyan",
                               "Light Red", "Light Magenta", "Light Yellow", "Bright White"})
        cboScreenFontColor->addItem(QLatin1String(colour));
    selectSetupIndex(cboScreenFontColor, setupNumber("ScreenFontColour", "0"));
    QString picture = setupKey("SetupPicture", "");
    lblPictureFile->setText(picture.isEmpty() ? programFile(QStringLiteral("defaultscreen8.jpg"))
                                              : picture);
    ShowPic();
    cmdRemovePic->setVisible(!lblPictureFile->text().isEmpty());
    // The list must hold exactly one path per key. Appending to an old list would leave the old
    // paths in front, where save looks for them by index.
    PicturePaths.clear();
    for (const char* key : kPictureKeys)
        PicturePaths << setupKey(key, "");

    chkWallpaper->setChecked(setupYesNo("Wallpaper", "False"));
    showSetupText(cboWallpaper, setupKey("WallpaperPeriod", ""));
    chkSplash->setChecked(setupYesNo("ShowSplashScreen", "1"));
    chkAssetPic->setChecked(setupYesNo("ShowAssetPic", "1"));
    chkBookPic->setChecked(setupYesNo("ShowBookPic", "1"));
    chkVehiclePic->setChecked(setupYesNo("ShowVehiclePic", "1"));
    chkPicBack->setChecked(values_.ShowPicBackground);
    loadTaxKeys();
    chkAutoEmails->setChecked(values_.AutoEmail);
    chkCalendarStart->setChecked(setupYesNo("CalendarStart", "False"));
    chkAppointWarning->setChecked(setupYesNo("AppointmentWarning", "True"));
    // setChecked emits no clicked signal, and no toggled signal when the state stays the same, so
    // the handler is called here to bring the dependent controls in line.
    chkAppointWarning_Click();
    const double before = setupNumber("AWarningBefore", "3");
    const double after = setupNumber("AWarningAfter", "1");
    // The running values are limited to a day, while the boxes show the number as it was read.
    values_.AWarningBefore = warningMinutes(before);
    values_.AWarningAfter = warningMinutes(after);
    cboBefore->setEditText(setupNumberText(before));
    cboAfter->setEditText(setupNumberText(after));
    chkClosePopup->setChecked(values_.ClosePopUp);
    // Save writes 2 for a ticked box and 0 for a clear one; a stored value other than 2 shows as
    // clear.
    chkScreen->setChecked(setupNumber("Screen", "2") == 2);
    values_.DisplayAds = setupYesNo("DisplayAds", "True");
    chkDisplayAds->setChecked(values_.DisplayAds);
    SoundsEnabled = setupYesNo("PlaySound", "True");
    chkSound->setChecked(SoundsEnabled);
    values_.Tips = setupYesNo("Tips", "True");
    chkTips->setChecked(values_.Tips);
    QString period = setupKey("DisplayPeriod", "");
    showSetupText(cboDisplayPeriod, period.isEmpty() ? QStringLiteral("This Week") : period);
    const double weekDay = setupNumber("WeekStartDay", "0");
    // A day outside 0 to 6 is ignored and WeekStartDay keeps its current value, which the box then
    // shows. Without the test the cast could put a day into the program that the week does not
    // have.
    if (weekDay >= 0 && weekDay <= 6)
        WeekStartDay = static_cast<short>(weekDay);
    selectSetupIndex(cboWeekDay, WeekStartDay);
    showSetupText(cboCategory, startCategoryEntry(setupKey("Category", "")));
    // Box i is not feature number i: the boxes run down the columns, so box 7 is column 1, row 2.
    // Load and save both go through SetupFeatureOfBox and must keep doing so.
    for (int i = 0; i < FeatureCount; ++i)
        chkFeature[i]->setChecked(IsFeatureOn(SetupFeatureOfBox(i)));
    txtSoundFile->setText(setupKey("SoundFile", ""));
    // The box shows the path in the settings file, or the default file beside the program when the
    // key is empty. This need not be the path the program is running on; saveDatabasePath compares
    // the two.
    QString dataPath = setupKey("DataPath", "");
    txtDataPath->setText(dataPath.isEmpty() ? programFile(QStringLiteral("VELMO.MDB")) : dataPath);
    QString contactsPath = setupKey("ContactsDBPath", "");
    txtContactsDB->setText(contactsPath.isEmpty() ? programFile(QStringLiteral("CONTACTS.MDB"))
                                                  : contactsPath);
}

// The tax switches and rates the accounts program shares: a key the file
// holds decides over the accounts row; a missing key leaves the row's value.
void frmSetup::loadTaxKeys() {
    // The list of keys found is kept for settingsToSave, which needs it when the accounts data is
    // not open. The two handlers run afterwards so that they see the final state of the switches.
    taxKeysInFile_ = LoadTaxKeys(pane->taxKeyBoxes());
    pane->chkGST_Click();
    pane->chkPST_Click();
}

void frmSetup::loadMainSetupRow() {
    // Emptied first so that a failed open or a table without a row leaves empty text, which
    // setupDayCount turns into 14, and not the days of an earlier load.
    cboDeleteAfterDays->setEditText(QString());
    cboBackDays->setEditText(QString());
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset row =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [Setup];"), dao::dbOpenSnapshot);
        if (!row.isEOF()) {
            txtMailServer->setText(row[u"MailServer"].toString());
            cboDeleteAfterDays->setEditText(row[u"DeleteAfterDays"].toString());
            cboBackDays->setEditText(row[u"BackupAfterDays"].toString());
        }
    } catch (const VbError&) {
        // The day boxes show their default below.
    }
    // Placed after the try block so that it runs on success and on failure alike; a stored 0 also
    // becomes 14 here.
    cboDeleteAfterDays->setEditText(setupDayCount(cboDeleteAfterDays->currentText()));
    cboBackDays->setEditText(setupDayCount(cboBackDays->currentText()));
}

// Carries out each part of the save even when an earlier one failed, and gathers the failures for
// a single question at the end. A true result lets the window close; false means the user chose to
// stay.
bool frmSetup::SaveSetupInfo() {
    QStringList failures;
    if (dtaSetup.isOpen()) {
        QString refusal;
        // For the length of this update the control's error text is caught in refusal and its own
        // display is switched off, so that the reason appears in the joint message.
        const QMetaObject::Connection capture =
            connect(&dtaSetup, &DataControl::Error, this, [&refusal](DataErrorEvent& event) {
                refusal = event.description;
                event.display = false;
            });
        try {
            // A failure can arrive in two ways: a false result, with the reason caught by the
            // handler, or a thrown VbError. Both end in the same list.
            if (!dtaSetup.UpdateRecord())
                failures << QStringLiteral("The business details (accounts database): ") + refusal;
        } catch (const VbError& error) {
            failures << QStringLiteral("The business details (accounts database): ") +
                            error.description();
        }
        // The handler refers to the local variable refusal, so it must be cut off before this
        // block ends; a later error would otherwise write to a variable that is gone.
        disconnect(capture);
    }
    // Collected before the database paths are checked, because saveDatabasePath adds its two
    // entries to the same list and the file is then written once.
    std::vector<IniEntry> keys = settingsToSave();
    if (const QString failure = saveMainSetupRow(); !failure.isEmpty())
        failures << failure;
    // The window may stay open after a failed save and be saved again. Without the reset a path
    // that was changed and then put back would still ask for a restart.
    pathsChanged_ = false;
    QStringList missing;
    for (const auto& [box, key, running] :
         {std::tuple{txtDataPath, "DataPath", DataPath},
          std::tuple{txtContactsDB, "ContactsDBPath", ContactsDBPath}}) {
        if (const QString note = saveDatabasePath(box, QLatin1String(key), running, keys);
            !note.isEmpty())
            missing << note;
    }
    // The list is moved into the call, so no entry may be added or read after this point.
    if (const auto failure = WriteIniValues(SettingsFilePath, std::move(keys)))
        failures << QStringLiteral("The settings file: ") + failure->message();
    try {
        RebuildSubjects();
    } catch (const VbError& error) {
        failures << QStringLiteral("The list of event subjects: ") + error.description();
    }
    // A missing database file is reported but does not hold the window open: its box has already
    // been set back to the running path.
    if (!missing.isEmpty())
        MsgBox(missing.join(QStringLiteral("\n\n")), vbExclamation, QStringLiteral("Setup"));
    // "No" is the default button, so pressing Enter keeps the window open and the unsaved details
    // in view.
    if (!failures.isEmpty()) {
        const int answer =
            MsgBox(QStringLiteral("These settings could not be saved:\n\n") +
                       failures.join(QLatin1Char('\n')) +
                       QStringLiteral("\n\nEvery other setting is saved. Close the window without "
                                      "saving these?"),
                   vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Setup"));
        if (answer != vbYes)
            return false;
    }
    // Reached only when the window may close, so a user who stays is not yet told to restart.
    if (pathsChanged_)
        MsgBox(QStringLiteral("One or more Database paths have been changed, therefore please "
                              "re-run this software"),
               vbOKOnly);
    return true;
}

// Does more than build the list: it also sets values_ and the program's globals, so the running
// program follows the new settings at once, before anything is written. PicturePaths must have
// been filled by a load, since it is read by index.
std::vector<IniEntry> frmSetup::settingsToSave() {
    std::vector<IniEntry> keys;
    writeSetupKey(keys, "EmailClient", cboEmail->currentText());
    writeSetupYesNo(keys, "OutlookPrompt", chkOutlookPrompt->isChecked());
    // The colour is stored as the decimal text of a number, the form that LoadSetupInfo turns back
    // with toLong.
    values_.DefaultColour =
        QString::number(vbFromColor(lblDefaultColour->palette().color(QPalette::Window)));
    values_.EditColour =
        QString::number(vbFromColor(lblEditColour->palette().color(QPalette::Window)));
    writeSetupKey(keys, "DefaultColour", values_.DefaultColour);
    writeSetupKey(keys, "EditColour", values_.EditColour);
    values_.EmailName = txtEmailName->text().trimmed();
    writeSetupKey(keys, "EmailName", values_.EmailName);

    // A month whose picture is empty or no longer exists gets the default picture. The loop stops
    // at 12, so the calculator's path at index 12 is saved as it is, even when empty.
    for (int month = 0; month < 12; ++month)
        if (!QFileInfo(PicturePaths[month]).isFile())
            PicturePaths[month] = programFile(QStringLiteral("DefaultL.jpg"));
    for (int i = 0; i < SetupPictureCount; ++i)
        writeSetupKey(keys, kPictureKeys[i], PicturePaths[i]);

    values_.AutoEmail = chkAutoEmails->isChecked();
    writeSetupYesNo(keys, "AutoEmail", values_.AutoEmail);
    // Text that matches no entry gives -1, which is stored as day 0.
    const int weekDay = cboWeekDay->findText(cboWeekDay->currentText());
    WeekStartDay = static_cast<short>(std::max(weekDay, 0));
    writeSetupKey(keys, "WeekStartDay", QString::number(WeekStartDay));
    writeSetupKey(keys, "DisplayPeriod", cboDisplayPeriod->currentText());
    writeSetupKey(keys, "Screen",
                  chkScreen->isChecked() ? QStringLiteral("2") : QStringLiteral("0"));
    writeSetupYesNo(keys, "Network", chkNetwork->isChecked());
    values_.DisplayAds = chkDisplayAds->isChecked();
    writeSetupYesNo(keys, "DisplayAds", values_.DisplayAds);
    SoundsEnabled = chkSound->isChecked();
    writeSetupYesNo(keys, "PlaySound", SoundsEnabled);
    writeSetupYesNo(keys, "CalendarStart", chkCalendarStart->isChecked());
    values_.AppointmentWarning = chkAppointWarning->isChecked();
    writeSetupYesNo(keys, "AppointmentWarning", values_.AppointmentWarning);
    // The running values take the number at the front of the text, limited to a day, while the
    // file receives the text itself: "90 min" runs as 90 and reads back as 90 at the next load.
    values_.AWarningBefore = warningMinutes(vb::Val(cboBefore->currentText()));
    values_.AWarningAfter = warningMinutes(vb::Val(cboAfter->currentText()));
    writeSetupKey(keys, "AWarningBefore", cboBefore->currentText());
    writeSetupKey(keys, "AWarningAfter", cboAfter->currentText());
    values_.ClosePopUp = chkClosePopup->isChecked();
    writeSetupYesNo(keys, "ClosePopUp", values_.ClosePopUp);
    values_.Tips = chkTips->isChecked();
    writeSetupYesNo(keys, "Tips", values_.Tips);
    values_.NumberFormat = cboNumberFormat->currentText();
    ::NumberFormat =
        values_.NumberFormat.isEmpty() ? QStringLiteral("######0.00") : values_.NumberFormat;
    writeSetupKey(keys, "NumberFormat", values_.NumberFormat);
    writeSetupKey(keys, "SetupPicture", lblPictureFile->text());
    // With no colour selected the index is -1; 0, which is Black, is stored instead.
    writeSetupKey(keys, "ScreenFontColour",
                  QString::number(std::max(cboScreenFontColor->currentIndex(), 0)));
    writeSetupFlag(keys, "ShowSplashScreen", chkSplash->isChecked());
    values_.ShowPicBackground = chkPicBack->isChecked();
    writeSetupYesNo(keys, "ShowPicBackground", values_.ShowPicBackground);
    writeSetupFlag(keys, "ShowAssetPic", chkAssetPic->isChecked());
    writeSetupFlag(keys, "ShowBookPic", chkBookPic->isChecked());
    writeSetupFlag(keys, "ShowVehiclePic", chkVehiclePic->isChecked());
    for (int i = 0; i < FeatureCount; ++i) {
        keys.push_back({QStringLiteral("Features"), FeatureKey(SetupFeatureOfBox(i)),
                        chkFeature[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    }
    writeSetupYesNo(keys, "Wallpaper", chkWallpaper->isChecked());
    writeSetupKey(keys, "WallpaperPeriod", cboWallpaper->currentText());
    // Without the accounts row a key the file lacks was never shown: it
    // stays absent rather than taking an empty box's value.
    for (IniEntry& tax : TaxKeyEntries(pane->taxKeyBoxes()))
        if (dtaSetup.isOpen() || taxKeysInFile_.contains(tax.key))
            keys.push_back(std::move(tax));
    // An index of -1, with nothing selected, counts as the short format.
    DateDisplayFormat = cboDateDisplay->currentIndex() == 1 ? LongDateFormat : ShortDateFormat;
    writeSetupKey(keys, "DateDisplay", DateDisplayFormat);
    CurrentCategory = startCategoryCode(cboCategory->currentText());
    writeSetupKey(keys, "Category", CurrentCategory);
    writeSetupKey(keys, "SoundFile", txtSoundFile->text());
    // The file keeps the path as typed, but the running program gets an empty path when no such
    // file exists.
    values_.SoundFile = QFileInfo(txtSoundFile->text()).isFile() ? txtSoundFile->text() : QString();
    return keys;
}

// The main database's Setup row, on a handle of the window's own. Returns
// what went wrong, empty when the row was written.
QString frmSetup::saveMainSetupRow() {
    // Set outside the try block, so the new server applies in this session even when the database
    // cannot be written.
    MailServerName = txtMailServer->text(); // the e-mail window's server from now on
    try {
        // Both numbers are converted before the database is opened. CInt rejects what does not fit
        // in 16 bits, so 40000 ends in the returned message with the row untouched.
        const short deleteDays = vb::CInt(vb::Val(cboDeleteAfterDays->currentText()));
        const short backupDays = vb::CInt(vb::Val(cboBackDays->currentText()));
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset row =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [Setup];"), dao::dbOpenDynaset);
        // The table is used for a single row: the first save into an empty table creates it, later
        // ones change it. DAO needs AddNew or Edit before a field may be set.
        if (row.isEOF())
            row.AddNew();
        else
            row.Edit();
        row.setValue(u"MailServer", txtMailServer->text());
        row.setValue(u"DeleteAfterDays", int{deleteDays});
        row.setValue(u"BackupAfterDays", int{backupDays});
        // The values reach the table here, and the globals change only after that has succeeded,
        // so a failure leaves the running day counts as they were. A backup count of 0 is stored
        // as 0 but runs as 14.
        row.Update();
        ::DeleteAfterDays = deleteDays;
        ::BackupAfterDays = backupDays == 0 ? short{14} : backupDays;
        return {};
    } catch (const VbError& error) {
        // Returned as text rather than passed on as an exception, so that SaveSetupInfo can go on
        // with the paths and the settings file.
        return QStringLiteral("The record-keeping days (main database): ") + error.description();
    }
}

// Writes the box's database path. A box that is empty or names no file keeps
// the running path (the returned note says which file is missing); a box
// naming another existing file marks the paths as changed.
QString frmSetup::saveDatabasePath(QLineEdit* box, const QString& key, const QString& runningPath,
                                   std::vector<IniEntry>& keys) {
    const QString typed = box->text().trimmed();
    QString note;
    // isFile is also false for a folder, so a path that names a folder is treated like a missing
    // file.
    if (typed.isEmpty() || !QFileInfo(typed).isFile()) {
        const QString what = key == QLatin1String("DataPath") ? QStringLiteral("General Database")
                                                              : QStringLiteral("Contacts Database");
        note = (typed.isEmpty()
                    ? QStringLiteral("No file is given for the %1").arg(what)
                    : QStringLiteral("The %1 file \"%2\" does not exist").arg(what, typed)) +
               QStringLiteral(", so the database path stays \"%1\".").arg(runningPath);
        // Putting the running path into the box makes the entry written below a usable one, and a
        // second save does not report the same missing file again.
        box->setText(runningPath);
    } else if (canonicalSetupFile(typed) != canonicalSetupFile(runningPath)) {
        // Set but not cleared here: the function runs once for each of the two paths, and clearing
        // it would lose a change found in the first.
        pathsChanged_ = true;
    }
    writeSetupKey(keys, key, box->text());
    return note;
}
