#include "shared/template/frmProgramSetup.h"

#include "platform/forms/EditBoxes.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

// How one program's setup window differs from the others'.
struct SetupRow {
    const char* code;
    // The database box's label; nullptr: the program has no box.
    const char* databaseLabel;
    // The box shows the path stored in the settings file, not the running one.
    bool boxShowsSetting;
    // "Clear Grid Settings" and its layout file, in the program folder.
    const char* gridLayoutFile;
};

namespace {

constexpr SetupRow kSetupRows[] = {
    {"MV", nullptr, false, nullptr},
    {"O", "Health Database:", false, nullptr},
    {"Q", "Golf Database:", true, "GolfScore.grd"},
    {"L", "Profile Database:", false, nullptr},
    {"I", "Assets Database:", false, nullptr},
    {"Z", "Garden Database:", false, nullptr},
    {"K", "Books Database:", false, nullptr},
    {"M", "Gifts Database:", false, nullptr},
    {"V", "Movies Database:", false, nullptr},
    {"U", "Music Database:", false, nullptr},
};

const SetupRow& setupRowOf(const QString& code) {
    for (const SetupRow& row : kSetupRows)
        if (code == QLatin1String(row.code))
            return row;
    throw std::invalid_argument("no setup window for the program " + code.toStdString());
}

const RecordProgram& programOf(const QString& code) {
    if (const RecordProgram* program = FindRecordProgram(code))
        return *program;
    throw std::invalid_argument("no record program has the code " + code.toStdString());
}

} // namespace

namespace {

QString fileIdentity(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

bool SameDatabaseFile(const QString& a, const QString& b) {
    return fileIdentity(a) == fileIdentity(b);
}

frmProgramSetup::frmProgramSetup(const QString& code, QWidget* parent)
    : QDialog(parent), program_(programOf(code)), row_(setupRowOf(code)) {
    setObjectName(QStringLiteral("frm") + program_.title.section(QLatin1Char(' '), 1) +
                  QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
}

void frmProgramSetup::buildWindow() {
    const bool database = row_.databaseLabel != nullptr;
    const double frameHeight = 2300 + (database ? 450 : 0) + (row_.gridLayoutFile ? 450 : 0);
    setFixedSize(twipsToPixels(5700), twipsToPixels(frameHeight + 240));
    auto* options = new QGroupBox(QStringLiteral(" Options "), this);
    placeInTwips(options, 120, 60, 5460, frameHeight);
    const auto caption = [options](const char* text, double top, const char* tip = nullptr) {
        auto* label = new QLabel(QLatin1String(text), options);
        if (tip)
            label->setToolTip(QLatin1String(tip));
        placeInTwips(label, 120, top + 30, 2200, 285);
        return label;
    };
    const auto checkBox = [options](const char* text, double top) {
        auto* box = new QCheckBox(QLatin1String(text), options);
        box->setLayoutDirection(Qt::RightToLeft);
        placeInTwips(box, 120, top, 2700, 285);
        return box;
    };
    chkSound = checkBox("Sound On", 300);
    chkSplash = checkBox("Startup Screen", 630);
    chkSplash->setToolTip(QStringLiteral(" Whether the startup screen is displayed or not "));
    caption("Number Format", 990);
    cboNumberFormat = new QComboBox(options);
    cboNumberFormat->setEditable(true);
    placeInTwips(cboNumberFormat, 2400, 990, 2880, 315);
    caption("Date Display Format", 1380,
            "Select your option to display the dates throughout this software ");
    cboDateDisplay = new QComboBox(options);
    cboDateDisplay->setToolTip(
        QStringLiteral("Select your option to display the dates throughout this software "));
    placeInTwips(cboDateDisplay, 2400, 1380, 2880, 315);
    caption("Email Client Used", 1770);
    cboEmail = new QComboBox(options);
    cboEmail->setEditable(true);
    cboEmail->addItems({QStringLiteral("Outlook"), QStringLiteral("Outlook Express")});
    placeInTwips(cboEmail, 2400, 1770, 2880, 315);
    double top = 2220;
    if (database) {
        caption(row_.databaseLabel, top, "Double Click to Locate");
        txtContactsDB = new QLineEdit(options);
        txtContactsDB->setToolTip(QStringLiteral("Double Click to Locate"));
        placeInTwips(txtContactsDB, 1800, top, 3060, 315);
        cmdContactsDB = new QPushButton(QStringLiteral("..."), options);
        placeInTwips(cmdContactsDB, 4920, top, 360, 315);
        connect(cmdContactsDB, &QPushButton::clicked, this, &frmProgramSetup::cmdContactsDB_Click);
        top += 450;
    }
    if (row_.gridLayoutFile) {
        cmdDefaultGrid = new QPushButton(QStringLiteral("Clear Grid Settings"), options);
        placeInTwips(cmdDefaultGrid, 2400, top, 2880, 375);
        connect(cmdDefaultGrid, &QPushButton::clicked, this,
                &frmProgramSetup::cmdDefaultGrid_Click);
    }
    cboDateDisplay->installEventFilter(this);
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    rules->focusColours(cboDateDisplay).focusColours(cboEmail);
    if (txtContactsDB)
        rules->focusColours(txtContactsDB).onDoubleClick(txtContactsDB, [this] {
            cmdContactsDB_Click();
        });
}

void frmProgramSetup::Form_Load() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    LoadSetupInfo();
    QApplication::restoreOverrideCursor();
}

void frmProgramSetup::LoadSetupInfo() {
    const VbDate sample = VbDate::fromDate(QDate(2003, 12, 25));
    cboDateDisplay->clear();
    cboDateDisplay->addItems(
        {vb::Format(sample, ShortDateFormat), vb::Format(sample, LongDateFormat)});
    cboNumberFormat->clear();
    cboNumberFormat->addItems({QStringLiteral("######0.00"), QStringLiteral("######0.000"),
                               QStringLiteral("######0.0000")});
    for (QWidget* box : {static_cast<QWidget*>(cboDateDisplay), static_cast<QWidget*>(cboEmail),
                         static_cast<QWidget*>(txtContactsDB)})
        if (box)
            SetBackColour(box, ColourSettingValue(DefaultColour, DefaultBackColour));
    cboDateDisplay->setCurrentIndex(DateDisplay == ShortDateFormat ? 0 : 1);
    cboNumberFormat->setEditText(NumberFormat);
    const QString client = ReadSetting(QStringLiteral("EmailClient"), QString());
    cboEmail->setEditText(client.isEmpty() ? QStringLiteral("Outlook Express") : client);
    if (txtContactsDB) {
        const QString path = row_.boxShowsSetting ? ReadSetting(program_.databaseKey, QString())
                                                  : *program_.databasePath;
        txtContactsDB->setText(path.isEmpty() ? programFile(program_.databaseFile) : path);
    }
    SoundsEnabled = ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True"));
    chkSound->setChecked(SoundsEnabled);
    chkSplash->setChecked(
        vb::Val(ReadSetting(program_.startForm.splashSetting, QStringLiteral("1"))) != 0);
}

QString frmProgramSetup::checkedDatabasePath() {
    const QString running = *program_.databasePath;
    QString typed = vb::Trim(txtContactsDB->text());
    if (typed.isEmpty())
        typed = programFile(program_.databaseFile);
    if (QFileInfo(typed).isFile())
        return typed;
    MsgBox(QStringLiteral("No database was found at\r\n%1\r\nThe database in use stays:\r\n%2")
               .arg(typed, running),
           vbExclamation, program_.title);
    txtContactsDB->setText(running);
    return running;
}

bool frmProgramSetup::SaveSetupInfo() {
    const QString numberFormat = cboNumberFormat->currentText();
    // By the entry chosen: a long date of any length is the long format.
    const QString dateDisplay =
        cboDateDisplay->currentIndex() == 1 ? LongDateFormat : ShortDateFormat;
    const bool sounds = chkSound->isChecked();
    const QString section = QStringLiteral("Settings");
    std::vector<IniEntry> entries = {
        {section, QStringLiteral("EmailClient"), cboEmail->currentText()},
        {section, QStringLiteral("DefaultColour"), DefaultColour},
        {section, QStringLiteral("EditColour"), EditColour},
        {section, QStringLiteral("NumberFormat"), numberFormat},
        {section, QStringLiteral("DateDisplay"), dateDisplay},
        {section, QStringLiteral("PlaySound"),
         sounds ? QStringLiteral("TRUE") : QStringLiteral("FALSE")},
        {section, program_.startForm.splashSetting,
         chkSplash->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
    };
    bool changed = false;
    if (txtContactsDB) {
        const QString path = checkedDatabasePath();
        entries.push_back({section, program_.databaseKey, path});
        changed = !SameDatabaseFile(path, *program_.databasePath);
    }
    const std::optional<FileWriteFailure> failure =
        WriteIniValues(SettingsFilePath, std::move(entries));
    if (!MayCloseAfterSettingsWrite(failure, program_.title))
        return false;
    if (failure)
        return true;
    NumberFormat = numberFormat;
    DateDisplay = dateDisplay;
    SoundsEnabled = sounds;
    if (changed) {
        MsgBox(QStringLiteral("One or more Database paths have been changed, therefore please "
                              "re-run this software"),
               vbOKOnly, program_.title);
        Q_EMIT restartRequested();
    }
    return true;
}

void frmProgramSetup::cmdContactsDB_Click() {
    const QString current = vb::Trim(txtContactsDB->text());
    const QString file = program_.databaseFile.toLower();
    const std::optional<QString> chosen =
        FileDialogSeam::get().openFile({QString(), QFileInfo(current).absolutePath(), current,
                                        QStringLiteral("Database(%1)|%1").arg(file)});
    if (chosen)
        txtContactsDB->setText(*chosen);
}

void frmProgramSetup::cmdDefaultGrid_Click() {
    if (MsgBox(QStringLiteral("Do you want to remove all the formatting in the Score Grid?"),
               vbYesNo | vbQuestion, program_.title) != vbYes)
        return;
    QFile::remove(programFile(QLatin1String(row_.gridLayoutFile)));
    if (reloadGridLayout)
        reloadGridLayout();
}

void frmProgramSetup::done(int result) {
    // Once, however the window closes; a failed save keeps it open.
    if (!saved_ && !SaveSetupInfo())
        return;
    saved_ = true;
    QDialog::done(result);
}

bool frmProgramSetup::eventFilter(QObject* watched, QEvent* event) {
    // Typed characters would pick an entry by its first letter; the arrow
    // keys, like the mouse, still choose from the list.
    if (watched == cboDateDisplay && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty())
        return true;
    return QDialog::eventFilter(watched, event);
}
