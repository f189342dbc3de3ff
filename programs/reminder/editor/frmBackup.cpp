/*
 * Shows and edits the list of files to back up, one FILEBACKUP row at a time, and can copy a file
 * or start a backup program. A data control moves values between the bound widgets and the current
 * row, and its Reposition signal renews the day count and the Run button. Most actions only change
 * the widgets; the row follows when the data control saves it. Update All instead writes the table
 * directly, inside a transaction, and then reloads the control. The overdue colour and Update All
 * use the same overdue test.
 */
#include "programs/reminder/editor/frmBackup.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/FolderList.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"
#include "programs/reminder/BackupCheck.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <optional>

namespace {

// The position is given in twips. The label is sized after the font turns bold, because bold text
// needs more room.
QLabel* backupCaption(QWidget* parent, const QString& text, double left, double top) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->adjustSize();
    label->move(twipsToPixels(left), twipsToPixels(top));
    return label;
}

// Copies a file over another as one whole-file write, so a failed copy
// leaves the old target whole. The message saying why, or nothing.
std::optional<QString> replaceWithCopy(const QString& source, const QString& target) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return QStringLiteral("The file %1 cannot be read: %2").arg(source, from.errorString());
    WholeFileWriter copy(target);
    constexpr qint64 piece = qint64(1) << 20;
    // The work is done in the condition: pieces of 1,048,576 bytes are passed on until the source
    // ends or a write is refused, so a large file is not held in memory whole.
    while (!from.atEnd() && copy.write(from.read(piece))) {
    }
    // Asked before the commit, since a read that broke off midway would otherwise be committed as
    // a shortened copy.
    if (from.error() != QFileDevice::NoError)
        return QStringLiteral("The file %1 cannot be read: %2").arg(source, from.errorString());
    if (!copy.commit())
        return copy.failure()->message();
    return std::nullopt;
}

} // namespace

// The order matters: the widgets are made, then the signals connected, then the columns bound, and
// only then are the rows loaded, because loading fills the widgets and sets off the handlers.
frmBackup::frmBackup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("FILE BACKUP"));
    setFixedSize(twipsToPixels(11775), twipsToPixels(7800));
    // Qt stacks override cursors, so this call needs the matching restore at the end of the
    // constructor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // A flat button serves as a heading that can be clicked to open a file dialog or start the
    // copy target.
    const auto pathPanel = [this](const char* name, const QString& caption, const QString& tip) {
        auto* panel = new QPushButton(caption, this);
        panel->setObjectName(QLatin1String(name));
        panel->setToolTip(tip);
        panel->setFlat(true);
        panel->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold; border: 1px "
                                            "outset gray; padding: 2px;"));
        return panel;
    };
    panPath[0] = pathPanel("panPath0", QStringLiteral("File to Backup"),
                           QStringLiteral(" Search for a File to Backup "));
    panPath[0]->setGeometry(twipsRect(150, 150, 9000, 300));
    txtFilename = new QLineEdit(this);
    txtFilename->setObjectName(QStringLiteral("txtFilename"));
    txtFilename->setStyleSheet(QStringLiteral("background: rgb(192,255,255); font-weight: bold;"));
    txtFilename->setGeometry(twipsRect(150, 450, 9000, 315));
    // Double-clicks in this box are answered in eventFilter, as they are for the backup date and
    // the software box.
    txtFilename->installEventFilter(this);

    backupCaption(this, QStringLiteral("File Date"), 150, 930);
    txtFileDate = new DateBox(this);
    txtFileDate->setObjectName(QStringLiteral("txtFileDate"));
    txtFileDate->setReadOnly(true);
    txtFileDate->setDisplayFormat(ShortDateFormat);
    txtFileDate->setToolTip(QStringLiteral("Applicable Date"));
    txtFileDate->setGeometry(twipsRect(2500, 900, 1500, 300));
    backupCaption(this, QStringLiteral("Last Backup Date"), 150, 1330);
    txtBackupDate = new DateBox(this);
    txtBackupDate->setObjectName(QStringLiteral("txtBackupDate"));
    txtBackupDate->setDisplayFormat(DateDisplayFormat);
    txtBackupDate->setGeometry(twipsRect(2500, 1300, 1500, 300));
    txtBackupDate->installEventFilter(this);
    // From here on a change of the date text runs GetVariation, which uses cboDays and
    // lblVariation. Nothing may change this text until both are made.
    connect(txtBackupDate, &QLineEdit::textChanged, this, &frmBackup::GetVariation);
    cmdUpdateAll = new QPushButton(QStringLiteral("Update All"), this);
    cmdUpdateAll->setObjectName(QStringLiteral("cmdUpdateAll"));
    cmdUpdateAll->setToolTip(QStringLiteral(" Assuming you are backing up the overdue files then "
                                            "Apply todays date to all reminders "));
    backupCaption(this, QStringLiteral("Backup Reminder in Days"), 150, 1730);
    cboDays = new QComboBox(this);
    cboDays->setObjectName(QStringLiteral("cboDays"));
    cboDays->setEditable(true);
    for (int days = 1; days <= 365; ++days)
        cboDays->addItem(QString::number(days));
    cboDays->setGeometry(twipsRect(2500, 1700, 1000, 315));
    // Connected after the list is filled, because the first entry added to an empty editable box
    // sets its text, and GetVariation would run before lblVariation is made.
    connect(cboDays, &QComboBox::editTextChanged, this, &frmBackup::GetVariation);
    backupCaption(this, QStringLiteral("Days since last backup"), 150, 2130);
    lblVariation = new QLabel(QStringLiteral("30"), this);
    lblVariation->setObjectName(QStringLiteral("lblVariation"));
    lblVariation->setAlignment(Qt::AlignCenter);
    lblVariation->setFrameStyle(QFrame::Box);
    lblVariation->setGeometry(twipsRect(2500, 2100, 1000, 300));

    panPath[1] = pathPanel("panPath1", QStringLiteral("Backup Software"),
                           QStringLiteral(" Search for the Backup Software "));
    panPath[1]->setGeometry(twipsRect(150, 2600, 8000, 300));
    cboSoftware = new QComboBox(this);
    cboSoftware->setObjectName(QStringLiteral("cboSoftware"));
    cboSoftware->setEditable(true);
    cboSoftware->setGeometry(twipsRect(150, 2900, 8000, 315));
    // The filter sits on the inner line edit, since that widget and not the combo box receives the
    // mouse clicks in the text.
    cboSoftware->lineEdit()->installEventFilter(this);
    cmdRun = EditorCommandButton(this, "cmdRun", QStringLiteral("Run"),
                                 QStringLiteral(" Run the Backup Software "), QStyle::SP_MediaPlay);

    panCopy = pathPanel("panCopy", QStringLiteral("Copy to"),
                        QStringLiteral(" Clicking will back to a folder of your choice "));
    panCopy->setGeometry(twipsRect(150, 3400, 9000, 300));
    txtFileCopy = new QLineEdit(this);
    txtFileCopy->setObjectName(QStringLiteral("txtFileCopy"));
    txtFileCopy->setStyleSheet(QStringLiteral("background: rgb(192,255,255); font-weight: bold;"));
    txtFileCopy->setGeometry(twipsRect(150, 3700, 9000, 315));
    cmdFileCopy =
        EditorCommandButton(this, "cmdFileCopy", QStringLiteral("Copy"),
                            QStringLiteral("Copy the selected file to another folder for Backup "
                                           "Purposes "),
                            QStyle::SP_DialogSaveButton);
    // There is no target yet; the connection below switches the button with the text, whether
    // typed, loaded from a row or set by SetCopyTarget.
    cmdFileCopy->setEnabled(false);
    connect(txtFileCopy, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdFileCopy->setEnabled(!text.isEmpty()); });
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twipsRect(150, 4100, 9000, 315));
    fillDriveList(Drive1);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1Model = showFoldersOnly(Dir1);
    Dir1->move(twipsToPixels(150), twipsToPixels(4450));
    // The activated signal comes only from a choice by the user, so Drive1_Change can set the
    // index itself without being called again.
    connect(Drive1, &QComboBox::activated, this, &frmBackup::Drive1_Change);
    connect(Dir1, &QTreeView::clicked, this, &frmBackup::SetCopyTarget);

    cmdInfo = EditorCommandButton(this, "cmdInfo", QStringLiteral("Info"),
                                  QStringLiteral(" Displays relevant information on this module "),
                                  QStyle::SP_MessageBoxInformation);
    cmdDelete = EditorCommandButton(this, "cmdDelete", QStringLiteral("Delete"),
                                    QStringLiteral(" Deletes this record "), QStyle::SP_TrashIcon);
    cmdUpdate = EditorCommandButton(this, "cmdUpdate", QStringLiteral("Update"),
                                    QStringLiteral(" Updates and Saves this Record "),
                                    QStyle::SP_DialogSaveButton);
    cmdNew =
        EditorCommandButton(this, "cmdNew", QStringLiteral("New"),
                            QStringLiteral(" Creates a new blank record "), QStyle::SP_FileIcon);

    dtaBackupData = new DataControl(this);
    dtaBackupData->setCaption(QStringLiteral("<---Previous Record -- Next Record--->"));
    dtaBackupNavigator = new DataNavigator(dtaBackupData, this);
    dtaBackupNavigator->setObjectName(QStringLiteral("dtaBackupData"));
    dtaBackupNavigator->resize(twipsToPixels(4500), twipsToPixels(300));
    // Holds the ID of the current row as text; the Reposition handler reads CurrentRecordID from
    // it.
    lblIDNum = new QLabel(QStringLiteral("0"), this);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));

    connect(panPath[0], &QPushButton::clicked, this, &frmBackup::GetFilePath);
    connect(panPath[1], &QPushButton::clicked, this, &frmBackup::GetSoftwarePath);
    connect(cmdUpdateAll, &QPushButton::clicked, this, &frmBackup::cmdUpdateAll_Click);
    connect(cmdRun, &QToolButton::clicked, this, &frmBackup::cmdRun_Click);
    connect(cmdFileCopy, &QToolButton::clicked, this, &frmBackup::cmdFileCopy_Click);
    connect(cmdInfo, &QToolButton::clicked, this, [] { ShowModuleHelp(); });
    connect(cmdDelete, &QToolButton::clicked, this, &frmBackup::cmdDelete_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmBackup::cmdUpdate_Click);
    connect(cmdNew, &QToolButton::clicked, this, &frmBackup::AddNewRecord);
    // Relies on the bound widgets already showing the new row, because the ID, the dates and the
    // program are read from them and not from the recordset.
    connect(dtaBackupData, &DataControl::Reposition, this, [this] {
        CurrentRecordID = static_cast<int>(vb::Val(lblIDNum->text()));
        GetVariation();
        cmdRun->setEnabled(programExists());
    });

    dtaBackupData->bind(lblIDNum, QStringLiteral("ID"));
    dtaBackupData->bind(txtFilename, QStringLiteral("FILENAME"));
    dtaBackupData->bind(txtFileDate, QStringLiteral("FILEDATE"));
    dtaBackupData->bind(txtBackupDate, QStringLiteral("LASTBACKUPDATE"));
    dtaBackupData->bind(cboDays, QStringLiteral("BACKUPAFTERDAYS"));
    // The stored DAYS value is shown only until GetVariation replaces it with the count worked out
    // from the backup date.
    dtaBackupData->bind(lblVariation, QStringLiteral("DAYS"));
    dtaBackupData->bind(cboSoftware, QStringLiteral("SOFTWARE"));
    dtaBackupData->bind(txtFileCopy, QStringLiteral("FILECOPY"));
    // A database that cannot be opened does not stop the window: the reason appears in the
    // navigator's caption, and AllowInput keeps the fields disabled while the control is not open.
    try {
        dtaBackupData->setDatabase(EditorDatabase());
    } catch (const VbError& e) {
        dtaBackupData->setCaption(e.description());
    }
    dtaBackupData->setRecordSource(
        QStringLiteral("SELECT * FROM [FILEBACKUP] ORDER BY [Filename]"));
    dtaBackupData->Refresh();
    // Runs after Refresh, so that the software text of the current row is in the box and can be
    // put back once the list is filled.
    FillSoftwareList();
    AllowInput();
    arrange();
    QGuiApplication::restoreOverrideCursor();
}

void frmBackup::paintEvent(QPaintEvent* event) {
    // From RGB(0, 255, 200) at the top to RGB(255, 255, 200) at the bottom.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0, 255, 200));
    gradient.setColorAt(1, QColor(255, 255, 200));
    painter.fillRect(rect(), gradient);
    QDialog::paintEvent(event);
}

// Qt holds the resize event of a hidden window back until it is shown, so this does not run on
// half-built widgets when the constructor sets the size.
void frmBackup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrange();
}

// Places what depends on the window's size or on another widget's position. Later steps read the
// geometry set by earlier ones, so the order of the blocks has to stay.
void frmBackup::arrange() {
    const int w = width();
    const int h = height();
    const int gap = twipsToPixels(20);
    int left = w - cmdNew->width() - gap;
    const int top = h - cmdNew->height() - gap;
    // Runs from the right edge to the left, so New ends up rightmost and Info leftmost. The step
    // uses the width of the button just placed, which fits as long as the buttons are equally
    // wide.
    for (QToolButton* b : {cmdNew, cmdUpdate, cmdDelete, cmdInfo}) {
        b->move(left, top);
        left -= b->width() + gap;
    }
    const int margin = twipsToPixels(150);
    // The copy panel and the copy path are first stretched to the full width here and shortened
    // further down, once the Copy button has its place.
    for (QWidget* wide : std::initializer_list<QWidget*>{panPath[0], txtFilename, panCopy,
                                                         txtFileCopy, Drive1, Dir1})
        wide->resize(w - wide->x() - margin, wide->height());
    // At a height of 520 pixels the folder list gets 182 pixels less 400 twips.
    Dir1->resize(Dir1->width(), static_cast<int>(0.35 * h) - twipsToPixels(400));
    // The button spans the heading and the box below it. Its left edge then limits the width of
    // the path, and the path that of the heading.
    cmdFileCopy->setGeometry(w - cmdFileCopy->width() - margin, panCopy->y(), cmdFileCopy->width(),
                             panCopy->height() + txtFileCopy->height());
    txtFileCopy->resize(cmdFileCopy->x() - txtFileCopy->x() - gap, txtFileCopy->height());
    panCopy->resize(txtFileCopy->width(), panCopy->height());
    cmdRun->setGeometry(w - cmdRun->width() - margin, panPath[1]->y(), cmdRun->width(),
                        panPath[1]->height() + cboSoftware->height());
    // Two margins are taken off: one right of the Run button and one between it and these widgets.
    for (QWidget* software : std::initializer_list<QWidget*>{panPath[1], cboSoftware})
        software->resize(w - software->x() - cmdRun->width() - 2 * margin, software->height());
    dtaBackupNavigator->move(margin, h - dtaBackupNavigator->height() - twipsToPixels(100));
    // Reads the navigator's geometry, so it has to follow the move above.
    lblIDNum->move(dtaBackupNavigator->geometry().right() + twipsToPixels(100),
                   dtaBackupNavigator->y() + twipsToPixels(30));
    cmdUpdateAll->adjustSize();
    // Placed at three quarters of the software box's width, which is final only after the resizing
    // above.
    cmdUpdateAll->move(static_cast<int>(0.75 * cboSoftware->width()), txtBackupDate->y());
}

// ---- the day count ----

bool frmBackup::isOverdueShown() const {
    // Reads the mark GetVariation leaves on the label, not the colour itself; before the first run
    // the mark is unset and the answer is false.
    return lblVariation->property("overdue").toBool();
}

// Works from the widgets and not from the stored row, so the count and the colour follow edits
// that are not saved yet.
void frmBackup::GetVariation() {
    const auto paint = [this](bool overdue) {
        lblVariation->setProperty("overdue", overdue);
        lblVariation->setStyleSheet(
            QStringLiteral("QLabel { color: white; font: bold 9pt Arial; "
                           "background: %1; }")
                .arg(overdue ? QStringLiteral("red") : QStringLiteral("black")));
    };
    // While a date is half typed the label turns black and keeps its last number.
    if (!txtBackupDate->isValidEntry())
        return paint(false);
    // An empty box is a valid entry and goes on as Null, which the backup functions have to judge.
    const dao::Value lastBackup =
        txtBackupDate->date() ? dao::Value(*txtBackupDate->date()) : dao::Value();
    // A file date that is empty or cannot be read is passed as Null too, so it does not stop the
    // check.
    const dao::Value fileDate = txtFileDate->isValidEntry() && txtFileDate->date()
                                    ? dao::Value(*txtFileDate->date())
                                    : dao::Value();
    const std::optional<long long> days = DaysSinceBackup(lastBackup);
    lblVariation->setText(days ? QString::number(*days) : QString());
    paint(IsBackupOverdue(lastBackup, cboDays->currentText(), fileDate));
}

// ---- rows ----

void frmBackup::AllowInput() {
    // The test for an open control comes first, so the recordset is not asked for without one.
    const bool rows = dtaBackupData->isOpen() && dtaBackupData->Recordset().RecordCount() > 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtFilename, txtBackupDate, txtFileDate, cboDays,
                                         cmdDelete, cmdUpdate, panPath[0], panPath[1], cboSoftware})
        w->setEnabled(rows);
    // Run depends on the program named in the box and not on there being rows, so it is decided
    // separately.
    cmdRun->setEnabled(programExists());
}

// The whole text must be the path of an executable file: an empty box, a folder or a path with
// arguments typed after it gives false.
bool frmBackup::programExists() const {
    const QFileInfo program(cboSoftware->currentText().trimmed());
    return !program.filePath().isEmpty() && program.isFile() && program.isExecutable();
}

void frmBackup::AddNewRecord() {
    if (!dtaBackupData->isOpen())
        return;
    // Leaving the row makes the data control save its edits. If they still count as changed
    // afterwards, the save was refused and no record is added.
    dtaBackupData->MoveLast();
    if (dtaBackupData->DataChanged())
        return; // edits the database refused stay on their row
    try {
        // This recordset serves only to add through; the filter on ID 0 avoids loading the
        // existing rows.
        dao::Recordset added = dtaBackupData->Database().OpenRecordset(
            QStringLiteral("SELECT * FROM [FILEBACKUP] WHERE [ID] = 0"));
        added.AddNew();
        added.setValue("FILENAME", QString());
        added.setValue("UsersName", CurrentUserName);
        added.Update();
        // After Update a DAO recordset does not stand on the new row. The bookmark moves it there,
        // so that the ID the database gave can be read.
        added.setBookmark(added.LastModified());
        const dao::Value id = added["ID"];
        dtaBackupData->Refresh();
        // The list is sorted by file name and the new name is empty, so the row is found by its ID
        // and not by its position.
        dtaBackupData->FindFirst(QStringLiteral("[ID] = ?"), {id});
        // Set only once the new row is current, or the number would land in another record. A
        // BackupAfterDays of 0 gives 14, and 30 gives 30. The value is an edit in the box until
        // the row is saved.
        cboDays->setEditText(QString::number(BackupAfterDays == 0 ? 14 : BackupAfterDays));
    } catch (const VbError& e) {
        MsgBox(e.description(), vbExclamation);
    }
    AllowInput();
}

void frmBackup::cmdDelete_Click() {
    const int rows = dtaBackupData->isOpen() ? dtaBackupData->Recordset().RecordCount() : 0;
    // The conditions run from left to right: nothing is deleted unless the answer is Yes, there is
    // a row and the control carries the deletion out.
    if (MsgBox(QStringLiteral("Do you want to Delete this Record ?"), vbYesNo | vbCritical,
               QStringLiteral("Question?")) == vbYes &&
        rows != 0 && dtaBackupData->Delete()) {
        // The deleted row is no longer usable, so the next one is shown, or the last one if the
        // deleted row was at the end. With no row left, Refresh brings the control back to an
        // empty state.
        dtaBackupData->MoveNext();
        if (!dtaBackupData->hasCurrentRow())
            dtaBackupData->MoveLast();
        if (!dtaBackupData->hasCurrentRow())
            dtaBackupData->Refresh();
    }
    AllowInput();
}

// Completes the dates in the widgets before UpdateRecord, since that call writes what the bound
// widgets hold.
void frmBackup::cmdUpdate_Click() {
    const QFileInfo file(txtFilename->text().trimmed());
    // Takes the day of the last change from the disk, without the time. If the file is not found,
    // the date already shown stays.
    if (!file.filePath().isEmpty() && file.exists())
        txtFileDate->setDate(VbDate::fromDate(file.lastModified().date()));
    // An empty or unreadable backup date starts from the file's date: a file changed on 3 March
    // gets 3 March as its last backup.
    if (txtFileDate->date() && (txtBackupDate->isEmpty() || !txtBackupDate->isValidEntry()))
        txtBackupDate->setDate(txtFileDate->date());
    cmdRun->setEnabled(programExists());
    dtaBackupData->UpdateRecord();
    GetVariation();
}

void frmBackup::cmdUpdateAll_Click() {
    if (MsgBox(QStringLiteral("Assuming you are backing up all of the overdue files today\r\n"
                              "Do you wish apply todays date to these entries?"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    // Copied before anything reloads, because the Reposition handler overwrites CurrentRecordID.
    const dao::Value current(static_cast<std::int64_t>(CurrentRecordID));
    // Edits in the widgets are saved first, since the loop below judges the stored rows and the
    // later Refresh reloads the widgets. If the save is refused, no row is stamped.
    if (!dtaBackupData->isOpen() || !dtaBackupData->UpdateRecord())
        return;
    // Each overdue row by the one rule, all stamped or none.
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    workspace.BeginTrans();
    try {
        dao::Recordset rows =
            dtaBackupData->Database().OpenRecordset(QStringLiteral("SELECT * FROM [FILEBACKUP]"));
        for (; !rows.isEOF(); rows.MoveNext()) {
            // Judges the stored columns with the same function that colours the day count.
            if (!IsBackupOverdue(rows["LASTBACKUPDATE"], rows["BACKUPAFTERDAYS"], rows["FILEDATE"]))
                continue;
            rows.Edit();
            rows.setValue("LASTBACKUPDATE", vb::Date());
            rows.Update();
        }
        workspace.CommitTrans();
    } catch (const VbError& e) {
        // Undoes the rows stamped before the error; the reload below runs after either outcome and
        // shows what the table really holds.
        workspace.Rollback();
        MsgBox(e.description(), vbExclamation);
    }
    dtaBackupData->Refresh();
    dtaBackupData->FindFirst(QStringLiteral("[ID] = ?"), {current});
}

// Fills in the box only; the row gets the date when the record is saved. The count is renewed
// explicitly because setting a date already shown changes no text and would send no signal.
void frmBackup::stampToday() {
    txtBackupDate->setDate(vb::Date());
    GetVariation();
}

void frmBackup::cmdRun_Click() {
    // Asked again because typing in the software box does not update the button, so the text may
    // have changed since Run was enabled.
    if (programExists())
        LauncherSeam::get().startProgram(
            QFileInfo(cboSoftware->currentText().trimmed()).absoluteFilePath(), {});
    // Lets waiting events such as repainting run before the question blocks the window.
    QCoreApplication::processEvents();
    if (MsgBox(QStringLiteral("Apply todays date, because you have backed up?"), vbYesNo) == vbYes)
        stampToday();
}

void frmBackup::cmdFileCopy_Click() {
    const QString source = txtFilename->text();
    const QString target = txtFileCopy->text();
    // The canonical path of a missing file is empty, so the comparison below needs both files to
    // exist; otherwise two missing files would count as the same one.
    const QFileInfo sourceFile(source);
    const QFileInfo targetFile(target);
    // The same file under another path (a link, "..") would be destroyed by the copy.
    if (target == source || (targetFile.exists() && sourceFile.exists() &&
                             targetFile.canonicalFilePath() == sourceFile.canonicalFilePath())) {
        MsgBox(QStringLiteral("A file cannot be copied to itself!"), vbInformation);
        return;
    }
    if (target.isEmpty())
        return;
    if (MsgBox(QStringLiteral("You have selected to Backup \r\n") + source +
                   QStringLiteral("\r\nTo\r\n") + target + QStringLiteral("?"),
               vbYesNo | vbCritical, ProgramTitle + QStringLiteral(" Backup")) != vbYes)
        return;
    // A failed copy ends here with its reason, so the backup date is stamped only after the copy
    // was committed.
    if (const std::optional<QString> error = replaceWithCopy(source, target)) {
        MsgBox(*error);
        return;
    }
    stampToday();
}

// The dialog starts from the name in the box. Cancelling returns nothing and leaves the text as it
// was.
void frmBackup::GetFilePath() {
    OpenFileRequest request;
    request.title = QStringLiteral("File to Backup");
    request.fileName = txtFilename->text();
    if (const std::optional<QString> chosen = FileDialogSeam::get().openFile(request))
        txtFilename->setText(*chosen);
}

void frmBackup::GetSoftwarePath() {
    OpenFileRequest request;
    request.title = QStringLiteral("Backup Software");
    request.fileName = cboSoftware->currentText();
    const std::optional<QString> chosen = FileDialogSeam::get().openFile(request);
    if (!chosen)
        return;
    // Checked before the box is changed, so a refused choice leaves the earlier program in place.
    if (!QFileInfo(*chosen).isExecutable()) {
        MsgBox(QStringLiteral("%1 is not a program that can be run.").arg(*chosen), vbExclamation);
        return;
    }
    cboSoftware->setEditText(*chosen);
    // Setting the text does not switch the button, so it is done here.
    cmdRun->setEnabled(programExists());
}

void frmBackup::FillSoftwareList() {
    try {
        dao::Recordset programs = dtaBackupData->Database().OpenRecordset(
            QStringLiteral("SELECT DISTINCT([SOFTWARE]) FROM [FILEBACKUP] ORDER BY [SOFTWARE];"),
            dao::dbOpenSnapshot);
        // The first entry added to an empty editable box replaces its text. The text of the
        // current row is therefore kept and put back after the loop.
        const QString shown = cboSoftware->currentText();
        for (; !programs.isEOF(); programs.MoveNext())
            cboSoftware->addItem(programs[0].toString());
        cboSoftware->setEditText(shown);
    } catch (const VbError&) {
        // An unreadable table leaves the list empty; the caption says why.
    }
}

QString frmBackup::FileNamePart() const {
    const QString path = txtFilename->text();
    // Accepts both kinds of slash. In "C:\Docs\a.txt" the last one is at 7, so the name starts at
    // 8; without any slash the result is -1 and the whole text is the name.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

void frmBackup::SetCopyTarget() {
    QString folder = Dir1Model->filePath(Dir1->currentIndex());
    // A drive's root already ends in a slash and other folders do not, so "D:/Save" and "a.txt"
    // give "D:/Save/a.txt".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    txtFileCopy->setText(folder + FileNamePart());
}

// The folder list moves to the chosen drive; the copy target waits for a
// folder. A drive that cannot be opened sends the list back to the folder
// list's drive.
void frmBackup::Drive1_Change() {
    const QString drive = Drive1->currentText();
    const QModelIndex root = Dir1Model->index(drive);
    if (!root.isValid() || !QDir(drive).isReadable()) {
        // Looks up the drive of the folder still selected; if it is not in the list, the index is
        // -1 and the box stays as it is.
        const int shown = Drive1->findText(volumeRootOf(Dir1Model->filePath(Dir1->currentIndex())));
        if (shown >= 0)
            Drive1->setCurrentIndex(shown);
        return;
    }
    // Selecting a folder from code sends no clicked signal, so SetCopyTarget does not run and the
    // path in the copy box is kept.
    Dir1->setCurrentIndex(root);
    Dir1->scrollTo(root);
    Dir1->expand(root);
}

// ---- events ----

// The window's own surface only: a double-click on a label that passes the
// click on is no request to stamp every overdue file.
void frmBackup::mouseDoubleClickEvent(QMouseEvent* event) {
    QDialog::mouseDoubleClickEvent(event);
    if (!childAt(event->position().toPoint()))
        cmdUpdateAll_Click();
}

// Returning true ends the event here, so the line edit does not also select the word under the
// pointer. Other events go on to the dialog.
bool frmBackup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == txtFilename) {
            GetFilePath();
            return true;
        }
        if (watched == cboSoftware->lineEdit()) {
            GetSoftwarePath();
            return true;
        }
        if (watched == txtBackupDate) {
            cmdUpdateAll_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing a QDialog all pass through here, so a refusal by the data
// control keeps the window open whichever way it was to be closed.
void frmBackup::done(int result) {
    if (!dtaBackupData->closeRequest())
        return;
    QDialog::done(result);
}
