// The main window's alarm, pop-up file, launcher, backup marker, jotter,
// new-entry dialog and hints.

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Sounds.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/BackupCheck.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/LaunchProgram.h"
#include "programs/reminder/PopUpFile.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/Tips.h"
#include "programs/reminder/basAlarm.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmInfo.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmJotter.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// Replaces the panel's whole style sheet, so a second call overrides the colours of the first and
// the border has to be repeated here.
void colourPanel(QLabel& panel, const QColor& back, const QColor& text) {
    panel.setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px inset "
                                       "gray; }")
                            .arg(back.name(), text.name()));
}

} // namespace

// Needs panInfo, lblTime, cmdFileBackup and Picture1 to exist already, since they serve here as
// parents or as senders of signals.
void frmMain::buildWorkControls() {
    connect(&Timer2, &QTimer::timeout, this, &frmMain::Timer2_Timer);

    panInfo->setToolTip(QStringLiteral("Click to View Messages"));
    connect(panInfo, &StatusPanel::clicked, this, &frmMain::panInfo_Click);
    connect(lblTime, &StatusPanel::clicked, this, &frmMain::lblTime_Click);
    // As a child of panInfo the alarm panel is positioned in panInfo's own coordinates, which
    // setAlarmLayout relies on.
    panAppoint = new QLabel(panInfo);
    panAppoint->setObjectName(QStringLiteral("panAppoint"));
    panAppoint->setAlignment(Qt::AlignCenter);
    panAppoint->hide();

    // Shares the button's parent, so CheckForBackupFiles can place it straight from the button's
    // geometry.
    panBackup = new StatusPanel(cmdFileBackup->parentWidget());
    panBackup->setObjectName(QStringLiteral("panBackup"));
    panBackup->setToolTip(QStringLiteral("Click to View Files"));
    panBackup->setFixedSize(twipsToPixels(285), twipsToPixels(285));
    panBackup->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panBackup->setStyleSheet(QStringLiteral("#panBackup { background: red; }"));
    panBackup->hide();
    // The marker lies over the button and takes the clicks meant for it, so both lead to the same
    // slot.
    connect(panBackup, &StatusPanel::clicked, this, &frmMain::cmdFileBackup_Click);
    connect(cmdFileBackup, &QPushButton::clicked, this, &frmMain::cmdFileBackup_Click);

    // The jotter opens as soon as the mouse is over its button.
    cmdJotter = new StatusPanel(Picture1);
    cmdJotter->setObjectName(QStringLiteral("cmdJotter"));
    cmdJotter->setToolTip(QStringLiteral(" Display Jotter "));
    cmdJotter->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    cmdJotter->setFixedSize(twipsToPixels(315), twipsToPixels(315));
    cmdJotter->setAlignment(Qt::AlignCenter);
    connect(cmdJotter, &StatusPanel::entered, this, &frmMain::ShowJotter);
}

// --- the appointment alarm ---------------------------------------------------

void frmMain::Timer2_Timer() {
    // A tick renews the clock before the appointment check, which may have to open the database.
    // Events that have queued up meanwhile are handled before the slot returns, so other slots can
    // run from inside it.
    lblTime->setText(vb::Format(vb::Now(), QStringLiteral("hh:mm AM/PM")));
    CheckAppointments();
    QCoreApplication::processEvents();
}

// While an alarm shows, the panel covers the right part of panInfo and the
// caption keeps to the part left of it.
void frmMain::setAlarmLayout(bool alarm) {
    if (!alarm) {
        panInfo->setContentsMargins(0, 0, 0, 0);
        return;
    }
    // Measured from the panel's text, so the text must be set before this call. A text 200 pixels
    // wide asks for 216; in a panInfo of 600 the panel starts at 384, while in one of 400 it is
    // held to half, 200.
    const int width = std::min(panAppoint->fontMetrics().horizontalAdvance(panAppoint->text()) + 16,
                               panInfo->width() / 2);
    panAppoint->setGeometry(panInfo->width() - width, 0, width, panInfo->height());
    panInfo->setContentsMargins(0, 0, width, 0);
}

// Works the alarm out afresh on each tick: the panel is hidden first and comes back if an
// appointment is found or the check fails. When both warning times are 0, nothing is looked up.
void frmMain::CheckAppointments() {
    const short before = settings_.AWarningBefore;
    const short after = settings_.AWarningAfter;
    panAppoint->hide();
    if (before == 0 && after == 0)
        return;
    // Cleared before the search, so an id above 0 further down comes from this pass and not from
    // an earlier tick.
    AlarmRecordID = 0;
    panAppoint->setProperty("tag", QString());
    setAlarmLayout(false);

    if (settings_.AppointmentWarning && before != 0) {
        // Green is the starting colour; an alarm marked red replaces it below.
        colourPanel(*panAppoint, QColor(0, 255, 0), Qt::black);
        try {
            const dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
            const AlarmPanel alarm = FindAppointmentAlarm(db, before, after);
            if (alarm.state != AlarmState::None) {
                if (alarm.red)
                    colourPanel(*panAppoint, QColor(255, 0, 0), Qt::white);
                panAppoint->setText(alarm.caption);
                panAppoint->setToolTip(alarm.toolTip);
                // The full message travels in the "tag" property, from which the reminder window
                // further down takes its text.
                panAppoint->setProperty("tag", alarm.message);
                panInfo->setText(QStringLiteral("    ") + ProgramTitle);
                panAppoint->show();
                setAlarmLayout(true);
            }
        } catch (const std::exception& error) {
            // The check could not read today's appointments: say so on the
            // panel; the next tick tries again.
            colourPanel(*panAppoint, QColor(255, 255, 0), Qt::black);
            panAppoint->setText(QStringLiteral(" Appointment check failed "));
            panAppoint->setToolTip(QString::fromUtf8(error.what()));
            panAppoint->show();
            setAlarmLayout(true);
        }
    }

    // The separate window is for a minimised main window, whose panel can't be seen. On a tick
    // without an alarm, or once the main window is restored, it is closed again.
    if (AlarmRecordID > 0 && isMinimized()) {
        if (!reminderWindow_) {
            // Made without a parent, because a window owned by the main window can be hidden along
            // with it when that is minimised. While it stays open, later ticks refill it and don't
            // open a second one.
            reminderWindow_ = new frmInformation;
            reminderWindow_->setAttribute(Qt::WA_DeleteOnClose);
        }
        frmInformation& window = *reminderWindow_;
        window.setWindowTitle(QStringLiteral("Appointment Reminder"));
        window.resize(twipsToPixels(4000), twipsToPixels(2000));
        QPalette box = window.txtInfo->palette();
        // Visual Basic colours keep red in the lowest byte, so 0xC0FFFF is red 255, green 255 and
        // blue 192, a pale yellow.
        box.setColor(QPalette::Base, colorFromVb(0xC0FFFF));
        window.txtInfo->setPalette(box);
        window.picImage->setStyleSheet(
            QStringLiteral("background: %1;").arg(colorFromVb(0xC0FFFF).name()));
        // Placed from the right edge, so it has to follow the resize above.
        window.picImage->move(window.width() - window.picImage->width() - twipsToPixels(100),
                              twipsToPixels(30));
        window.cmdAlerts->show();
        window.picImage->show();
        window.txtInfo->setPlainText(panAppoint->property("tag").toString());
        // This branch runs on each tick, so the beep repeats for as long as the alarm lasts and
        // the main window stays minimised.
        SoundSeam::get().playFile(QString()); // the system beep
        window.show();
    } else if (reminderWindow_) {
        reminderWindow_->close();
    }
}

// --- the pop-up file, its program and its closer --------------------------------

void frmMain::CreateAppointsFile() {
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        // The file is written before the program is looked for, so it is up to date even when the
        // program is missing. With no rows the program is not started.
        const int rows =
            WriteAppointsFile(db, AppointmentsSQL, programFile(QStringLiteral("POPAPPS.TXT")));
        const QString popUp = findProgram(QLatin1String(PopUpProgram));
        if (popUp.isEmpty() || rows == 0)
            return;
        // The button is looked up by its object name and may be absent; the pop-up program starts
        // either way.
        if (auto* closer = findChild<QPushButton*>(QStringLiteral("cmdClosePopUp")))
            closer->setEnabled(true);
        // Started on every call, so it reads the file just written.
        LauncherSeam::get().startProgram(popUp, {});
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The appointments for the pop-up alarm could not be written:\n") +
                   error.description(),
               vbExclamation);
    }
}

// Closing is left to a second program, which is started and not waited for. If it isn't found,
// nothing happens.
void frmMain::ClosePopUp() {
    const QString closer = findProgram(QLatin1String(PopUpCloserProgram));
    if (!closer.isEmpty())
        LauncherSeam::get().startProgram(closer, {});
}

// --- the suite's programs ------------------------------------------------------

void frmMain::LaunchModuleProgram(const QString& listSql, short startNew) {
    ::LaunchModuleProgram(*this, listSql, startNew);
}

// The leading :: picks the free function of the same name; without it the method would call itself
// without end. The same holds for StartWallpaperChanger.
void frmMain::StartStickyNote() {
    ::StartStickyNote();
}

void frmMain::StartWallpaperChanger() {
    ::StartWallpaperChanger();
}

void frmMain::lblTime_Click() {
    EditDateTime();
}

// --- the file-backup marker -------------------------------------------------------

void frmMain::CheckForBackupFiles() {
    // Stays false when the database can't be read, which leads to the branch that hides the
    // marker.
    bool overdue = false;
    try {
        overdue = HasOverdueBackup(dao::DBEngine::OpenDatabase(DataPath));
    } catch (const std::exception&) {
        // A main database that cannot be read shows no marker.
    }
    if (!overdue || !IsFeatureOn(Feature::Backup)) {
        panBackup->hide();
        return;
    }
    // Centres the marker on the button. A marker 19 pixels wide over a button that starts at 100
    // and is 40 wide goes to 100 + 20 - 9 = 111.
    const QRect button = cmdFileBackup->geometry();
    panBackup->move(button.left() + button.width() / 2 - panBackup->width() / 2,
                    button.top() + button.height() / 2 - panBackup->height() / 2 +
                        twipsToPixels(20));
    // Keeps the marker above its siblings, the button among them.
    panBackup->raise();
    panBackup->show();
}

void frmMain::cmdFileBackup_Click() {
    DisplayCategory(QStringLiteral("File Backup"));
    FillList();
}

// --- the jotter, the new-entry dialog, the hints -----------------------------------

void frmMain::ShowJotter() {
    // One jotter at a time: moving the mouse over the button again brings the open one to the
    // front.
    if (!jotter_) {
        jotter_ = new frmJotter(this);
        jotter_->setAttribute(Qt::WA_DeleteOnClose);
    }
    jotter_->show();
    jotter_->raise();
}

void frmMain::ShowNewEntry() {
    // The dialog deletes itself on closing, so nothing here frees it. Its callback may hold this,
    // because the main window is its parent and outlives it.
    auto* dialog = new frmNewEntry([this] { FillList(); }, this);
    if (const QScreen* s = screen())
        dialog->move(s->availableGeometry().center() - dialog->rect().center());
    dialog->show();
}

void frmMain::panInfo_Click() {
    frmInfo hints(this);
    hints.exec();
}

void frmMain::ScrollMessages() {
    if (!settings_.Tips) {
        panInfo->setScrolling(false);
        return;
    }
    panInfo->setScrolling(true);
    // The tip is added to the present text, so calling this again without a new caption would
    // string tips together.
    const QString tips = RandomTip();
    panInfo->setText(panInfo->text() + QStringLiteral(" ........... ") + tips);
}
