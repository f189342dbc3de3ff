// The export and import window's previews: what fills the list for each
// category and direction.

#include "shared/transfer/frmImportEvents.h"
#include "shared/transfer/frmImportEventsShared.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ErrorLog.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/BusyPointer.h"
#include "shared/transfer/OutlookTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace importevents;

void frmImportEvents::GetSubjects(bool importSide) {
    const Category* category = currentCategory();
    if (cboCategory->currentText().isEmpty())
        return;
    if (category && category->bySubject) {
        cboSubjects->clear();
        try {
            dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
            for (dao::Recordset rs = db.OpenRecordset(QStringLiteral("select * from [Subjects];"),
                                                      dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext()) {
                const QString subject = rs["SUBJECT"].toString();
                if (importSide &&
                    !(IsFileSubject(subject) && TransferFileExists(EventFilePath(subject))))
                    continue;
                cboSubjects->addItem(subject);
            }
        } catch (const VbError& error) {
            MsgBox(error.description(), vbCritical);
        }
        cboSubjects->setCurrentIndex(-1);
    }
    cmdImport->setEnabled(category && !category->fileName.isEmpty() &&
                          TransferFileExists(programFile(category->fileName)));
}

void frmImportEvents::cboSubjects_Click() {
    lblInfo->clear();
    FillDataList();
}

QString frmImportEvents::eventSubject() const {
    return cboSubjects->currentText();
}

void frmImportEvents::FillDataList() {
    const BusyGuard busy(*this);
    previewRows_.clear();
    previewNotice_.clear();
    cmdImport->setEnabled(false);
    lvExport->hide();
    lvExport->clearList();
    ShowProgress(true);
    try {
        if (const Category* category = currentCategory())
            runRoutine(direction_ == Direction::Export ? category->exportPreview
                                                       : category->importPreview);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbCritical);
    }
    RestoreNormalPointer();
    ShowProgress(false);
}

// An import-only category has no routines on the export side.
void frmImportEvents::runRoutine(void (frmImportEvents::*routine)()) {
    if (routine)
        (this->*routine)();
}

// Puts the preview into the list; a damaged file shows why, keeps the rows
// read before the damage and leaves the action disabled. Records the
// preview did not read are told of.
void frmImportEvents::showPreview(const TransferPreview& preview) {
    const int listWidth = pixelsInTwips(lvExport->width());
    for (const PreviewColumn& column : preview.columns)
        lvExport->addColumn(column.header,
                            column.widthInTwips ? column.widthInTwips : listWidth - 350);
    lvExport->setUpdatesEnabled(false);
    lvExport->setRowCount(0);
    for (const PreviewRow& row : preview.rows)
        lvExport->addRow(row.cells, row.ticked, row.id);
    lvExport->setUpdatesEnabled(true);
    previewRows_ = preview.rows;
    ImportFileCorrupt = preview.damage.isDamaged();
    if (ImportFileCorrupt)
        lblInfo->setText(corruptionText + QStringLiteral(" (") + preview.damage.describe() +
                         QStringLiteral(")"));
    else if (!preview.rows.empty())
        cmdImport->setEnabled(true);
    showPreviewNotice(preview);
    if (preview.counted)
        lblRecords->setText(QString::number(preview.rows.size()));
    lvExport->show();
}

void frmImportEvents::showPreviewNotice(const TransferPreview& preview) {
    previewNotice_ = preview.notice;
    if (!ImportFileCorrupt && !previewNotice_.isEmpty())
        lblInfo->setText(previewNotice_);
}

// A table with nothing to export leaves the list hidden; what was left out
// is still told.
void frmImportEvents::showTablePreview(const TransferPreview& preview) {
    if (!preview.rows.empty())
        showPreview(preview);
    else
        showPreviewNotice(preview);
}

// The preview's rows with the ticks the user has set since.
std::vector<PreviewRow> frmImportEvents::listedRows() const {
    std::vector<PreviewRow> rows = previewRows_;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].ticked = lvExport->isTicked(static_cast<int>(i));
    return rows;
}

void frmImportEvents::previewAppointmentsExport() {
    showTablePreview(AppointmentsFromDatabase(DataPath));
}

void frmImportEvents::previewEventsExport() {
    showTablePreview(EventsFromDatabase(DataPath, eventSubject()));
}

void frmImportEvents::previewContactsExport() {
    ShowBusyPointer();
    showPreview(ContactsFromDatabase(ContactsDBPath, setFloodPercent));
}

void frmImportEvents::previewAppointmentsImport() {
    const auto bytes = readTransferFileOrTell(programFile(QStringLiteral("APPOINTS.TXT")));
    if (!bytes)
        return;
    showPreview(AppointmentsFromFile(*bytes));
}

bool frmImportEvents::subjectNamesFile(const QString& subject) {
    if (IsFileSubject(subject))
        return true;
    MsgBox(QStringLiteral("The subject \"%1\" cannot name a transfer file: a subject must not be "
                          "empty, \".\" or \"..\", nor hold \"/\" or \"\\\".")
               .arg(subject),
           vbExclamation);
    return false;
}

void frmImportEvents::previewEventsImport() {
    const QString subject = eventSubject();
    if (vb::Trim(subject).isEmpty()) {
        lblInfo->setText(QStringLiteral("No Subject Data File available for Import"));
        return;
    }
    if (!IsFileSubject(subject) || !TransferFileExists(EventFilePath(subject))) {
        lblInfo->setText(QStringLiteral("No Data File available for Import"));
        return;
    }
    const auto bytes = readTransferFileOrTell(EventFilePath(subject));
    if (!bytes)
        return;
    showPreview(EventsFromFile(*bytes));
}

void frmImportEvents::previewContactsImport() {
    const auto bytes = readTransferFileOrTell(programFile(QStringLiteral("CONTACTS.TXT")));
    if (!bytes)
        return;
    showPreview(ContactsFromFile(*bytes, setFloodPercent));
}

// Outlook's tasks: a folder that cannot be read ends the listing quietly
// with the rows read so far; a store file that cannot be read says why.
void frmImportEvents::previewOutlookTasks() {
    const OutlookListing listing = OutlookTasksListing(pixelsInTwips(lvExport->width()));
    showTablePreview(listing.preview);
    if (listing.failure && IsUnreadableStoreFile(*listing.failure))
        MsgBox(listing.failure->description(), vbCritical);
}

// Outlook's calendar: a failure is logged and shown once; the rows read
// before it stay.
void frmImportEvents::previewOutlookCalendar() {
    const OutlookListing listing = OutlookCalendarListing(ShortDateFormat, setFloodPercent);
    showPreview(listing.preview);
    if (listing.failure)
        LogError(*listing.failure, QStringLiteral("GetOutlookCalendar"));
}

void frmImportEvents::previewRecipesExport() {
    showTablePreview(RecipesFromDatabase(RecipeDBPath));
}

void frmImportEvents::previewRecipesImport() {
    const auto bytes = readTransferFileOrTell(programFile(QStringLiteral("RECIPESA.TXT")));
    if (!bytes)
        return;
    showPreview(RecipesFromFile(*bytes));
}

// A catalogue's titled records; a database without any leaves the list hidden.
void frmImportEvents::previewCatalogueExport() {
    const Category* category = currentCategory();
    showTablePreview(CataloguesFromDatabase(*category->catalogue, *category->databasePath));
}

// A missing file leaves the list empty and is not made: the mail button
// would send it.
void frmImportEvents::previewCatalogueImport() {
    const Category* category = currentCategory();
    const QString path = programFile(category->fileName);
    if (!TransferFileExists(path))
        return;
    const auto bytes = readTransferFileOrTell(path);
    if (!bytes)
        return;
    showPreview(CataloguesFromFile(*category->catalogue, *bytes));
}

// Outlook's contacts: the list shows its headings also when empty, and the
// Outlook button opens the contacts of the desktop's address book.
// A store file that cannot be read is named once; the rows of the others stay.
void frmImportEvents::previewOutlookContacts() {
    ShowBusyPointer();
    const OutlookListing listing = OutlookContactsListing(ContactsDBPath, setFloodPercent);
    showPreview(listing.preview);
    chkRecords->show();
    cmdOutlook->show();
    if (listing.failure)
        MsgBox(listing.failure->description(), vbCritical);
}

void frmImportEvents::previewContactsForOutlook() {
    ShowBusyPointer();
    try {
        showPreview(OutlookExportListing(ContactsDBPath, setFloodPercent));
    } catch (const VbError&) {
        // Without a readable contacts database there is nothing to list.
        return;
    }
    chkRecords->show();
    cmdOutlook->show();
}

// The file's whole content; a file that cannot be read is told of, and
// nothing comes back.
std::optional<QByteArray> frmImportEvents::readTransferFileOrTell(const QString& path) {
    QString failure;
    std::optional<QByteArray> bytes = ReadTransferFile(path, failure);
    if (!bytes)
        refuseAction(failure);
    return bytes;
}
