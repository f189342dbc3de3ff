// The export and import window's exports: each category's ticked rows
// written to its transfer file, or to Outlook.

#include "shared/transfer/frmImportEvents.h"
#include "shared/transfer/frmImportEventsShared.h"

#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Sounds.h"
#include "shared/reports/BusyPointer.h"
#include "shared/transfer/OutlookTransfer.h"

#include <QDir>
#include <QLabel>
#include <algorithm>

using namespace importevents;

// Runs the current category's export routine between the busy and the normal pointer. The
// information text is cleared first, because the routine leaves its outcome there. With no
// category, or one without an export routine, nothing is written.
void frmImportEvents::ExportData() {
    const BusyGuard busy(*this);
    ShowBusyPointer();
    lblInfo->clear();
    try {
        if (const Category* category = currentCategory())
            runRoutine(category->exportAction);
    } catch (const VbError& error) {
        refuseAction(error.description(), vbCritical);
    }
    RestoreNormalPointer();
}

namespace {

int tickedRowCount(const std::vector<PreviewRow>& rows) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PreviewRow& row) { return row.ticked; }));
}

// The failure is filled in before succeeded() is asked, and a file that was not written counts no
// records: three ticked rows give 3 on success and 0 on failure.
TransferResult writtenFile(const QString& path, const QByteArray& bytes, int count) {
    TransferResult result;
    result.failure = WriteTransferFile(path, bytes);
    result.count = result.succeeded() ? count : 0;
    return result;
}

} // namespace

void frmImportEvents::showExported(const TransferResult& result, const QString& path) {
    showResult(result);
    // Comes after showResult so that the path is the text that stays; after a failure the label is
    // left as showResult made it.
    if (result.succeeded())
        lblInfo->setText(QStringLiteral("Exported to ") + QDir::toNativeSeparators(path));
}

void frmImportEvents::exportAppointments() {
    const std::vector<PreviewRow> rows = listedRows();
    const QString path = programFile(QStringLiteral("APPOINTS.TXT"));
    showExported(writtenFile(path, AppointmentsFileBytes(rows), tickedRowCount(rows)), path);
}

void frmImportEvents::exportEvents() {
    const QString subject = eventSubject();
    // Checked before the path is built, since the path is made from the subject. subjectNamesFile
    // has already told the user, so only the flag is set here.
    if (!subjectNamesFile(subject)) {
        actionFailed_ = true;
        return;
    }
    const std::vector<PreviewRow> rows = listedRows();
    const QString path = EventFilePath(subject);
    showExported(writtenFile(path, EventsFileBytes(rows), tickedRowCount(rows)), path);
}

void frmImportEvents::exportContacts() {
    const QString path = programFile(QStringLiteral("CONTACTS.TXT"));
    showExported(ExportContactsFile(ContactsDBPath, path, listedRows(), TransferVersionText()),
                 path);
}

// The recipes left out of the list are told again after the export.
void frmImportEvents::exportRecipes() {
    const TransferResult result =
        ExportRecipeFiles(RecipeDBPath, programFile(QStringLiteral("RECIPESA.TXT")),
                          programFile(QStringLiteral("RECIPESB.TXT")), listedRows());
    showResult(result);
    // ExportData cleared the label, so the text kept from the preview is set again; it is empty
    // when the preview had nothing to tell.
    if (result.succeeded())
        lblInfo->setText(previewNotice_);
}

void frmImportEvents::exportCatalogue() {
    const Category* category = currentCategory();
    const QString path = programFile(category->fileName);
    showExported(ExportCatalogueFile(*category->catalogue, path, listedRows()), path);
}

void frmImportEvents::exportContactsToOutlook() {
    std::vector<PreviewRow> rows = listedRows();
    // showImportedRows takes the rows by reference, so it sees the ticks as the export left them,
    // whichever argument is evaluated first.
    showImportedRows(ExportContactsToOutlook(ContactsDBPath, rows, setFloodPercent), rows);
    if (SoundsEnabled)
        PlayAlertSound(5);
}
