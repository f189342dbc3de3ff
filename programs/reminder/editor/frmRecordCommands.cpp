// The record editor's commands on the shown row: the contact hand-off,
// e-mail, web site, full details with their print and format menu, help,
// refresh, the event's picture and the search.

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PrintRichText.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/WebLink.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/setup/UserQueries.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/SystemUtilities.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr const char* kContactsProgram = "VelmoContacts";

// Jet's pattern characters in a search text stand for themselves.
QString literalPattern(const QString& text) {
    QString pattern;
    for (const QChar c : text) {
        if (c == u'[' || c == u'#' || c == u'?' || c == u'*')
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern;
}

} // namespace

void frmRecord::cmdContact_Click() {
    const double contactId = vb::Val(lblContactID->text());
    if (contactId == 0) {
        MsgBox(QStringLiteral("No contact recorded for this Event"));
        return;
    }
    CurrentRecordID = static_cast<int>(contactId);
    if (!ContactExists())
        return;
    const QRect frame = frameGeometry();
    HandOff record;
    record.RecordID = contactId;
    record.Top = pixelsToTwips(frame.top());
    record.Left = pixelsToTwips(frame.left());
    record.Height = pixelsToTwips(frame.height());
    record.Width = pixelsToTwips(frame.width());
    const auto contacts = ModuleListSQL.find(QStringLiteral("P"));
    record.ListSql = contacts != ModuleListSQL.end() ? contacts->second.sql : QString();
    record.StartNew = 0;
    record.PlaySound =
        ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True")) ? -1 : 0;
    WriteHandOffRecord(record);
    const QString program = findProgram(QLatin1String(kContactsProgram));
    if (program.isEmpty() || !LauncherSeam::get().startProgram(program, {}))
        MsgBox(QStringLiteral("The contacts program %1 could not be started.")
                   .arg(QLatin1String(kContactsProgram)),
               vbExclamation);
    QCoreApplication::processEvents();
}

void frmRecord::cmdEmail_Click() {
    OpenMailTo(txtEmail);
}

void frmRecord::RefreshContactEmail() {
    try {
        const dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset row = contacts.OpenRecordset(
            QStringLiteral("SELECT [EMAIL1ADDRESS] FROM [CONTACTS] WHERE [ID]=?;"),
            dao::dbOpenSnapshot, dao::dbReadOnly, {dao::Value(vb::Val(lblEmailID->text()))});
        txtEmail->setText(row.isEOF() ? QString() : row[0].toString());
    } catch (const VbError& e) {
        MsgBox(e.description(), vbExclamation);
    }
}

void frmRecord::cmdWebsite_Click() {
    if (txtWebsite->text().trimmed().isEmpty())
        return;
    const QUrl site = WebLinkUrl(txtWebsite->text());
    if (site.isEmpty())
        MsgBox(QStringLiteral("Only web sites beginning with http://, https:// or www. can be "
                              "opened."),
               vbExclamation);
    else
        OpenWebAddress(site);
}

void frmRecord::cmdFullDetails_Click() {
    const bool show = panFullDetails->isHidden();
    panFullDetails->setVisible(show);
    if (show)
        panFullDetails->raise();
}

void frmRecord::rtbFullDetails_MouseUp(const QPoint& position) {
    rtbFullDetails->setFocus();
    PopUpFormatMenu(rtbFullDetails->mapToGlobal(position));
}

void frmRecord::cmdPrint_Click() {
    if (MsgBox(QStringLiteral("Do you wish to Print this Entry direct to the Printer?"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    PrintRichText(ThePrinter(), *rtbFullDetails);
}

void frmRecord::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmRecord::cmdRefresh_Click() {
    const QString kept = lblID2->text();
    dtaData->setRecordSource(QStringLiteral("SELECT * FROM [%1] ORDER BY [DATE]").arg(TableName()));
    dtaData->Refresh();
    if (!kept.isEmpty())
        dtaData->FindFirst(QStringLiteral("[ID] = ?"), {dao::Value(vb::Val(kept))});
}

void frmRecord::GetFilePath() {
    const QString current = lblFilename->text();
    frmDataPath dialog(current, this);
    dialog.setWindowTitle(QStringLiteral("Event Picture"));
    const bool hasPicture = !current.trimmed().isEmpty();
    dialog.setCurrentFile(current.trimmed());
    dialog.cmdAutoSearch->setEnabled(hasPicture);
    dialog.exec();
    lblFilename->setText(dialog.chosenFile());
    ShowPic();
}

void frmRecord::txtSearch_Change() {
    const QString field = QLatin1String(Traits.searchField);
    if (field.isEmpty())
        return;
    QString text = txtSearch->text().toUpper();
    text.replace(u'\'', u'`');
    dtaData->FindFirst(
        QStringLiteral("UCASE([%1]) LIKE ?").arg(field),
        {dao::Value(QStringLiteral("*") + literalPattern(text) + QStringLiteral("*"))});
}
