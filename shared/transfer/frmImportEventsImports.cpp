// The export and import window's imports: each category's import of the
// ticked rows, and the contact lists that no control reaches.

#include "shared/transfer/frmImportEvents.h"
#include "shared/transfer/frmImportEventsShared.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/reports/BusyPointer.h"
#include "shared/transfer/ContactListImport.h"
#include "shared/transfer/OutlookTransfer.h"

#include <QDate>
#include <QLabel>
#include <QTableWidgetItem>

using namespace importevents;

namespace {

// Event subjects whose events stay when their date has passed, so the
// import asks nothing for them.
const QStringList keptEventSubjects = {QStringLiteral("ANNIVERSARY"), QStringLiteral("ENGAGEMENT"),
                                       QStringLiteral("BIRTHDAY"), QStringLiteral("WEDDING"),
                                       QStringLiteral("Outlook - Contacts")};

} // namespace

// A damaged file is taken whole or not at all: never the rows before the damage.
void frmImportEvents::ImportData() {
    const BusyGuard busy(*this);
    // showPreview sets the flag when the file it lists is damaged. The refusal comes before the
    // busy pointer is shown, so this return has no pointer to restore, and no signal is sent.
    if (ImportFileCorrupt) {
        refuseAction(corruptionText);
        return;
    }
    ShowBusyPointer();
    // Fetched outside the try block because the signal below needs its name. The signal follows an
    // import that did not fail, even one that stored nothing, and a failed one only when
    // rowsStored_ is set.
    const Category* category = currentCategory();
    try {
        if (category)
            runRoutine(category->importAction);
    } catch (const VbError& error) {
        refuseAction(error.description(), vbCritical);
    }
    RestoreNormalPointer();
    // Rows an import kept before it failed are shown too.
    if (category && (!actionFailed_ || rowsStored_))
        Q_EMIT recordsImported(category->name);
}

void frmImportEvents::importCatalogue() {
    const Category* category = currentCategory();
    if (!TransferFileExists(programFile(category->fileName))) {
        refuseAction(missingFileText);
        return;
    }
    // The import works from the rows the preview read, with the user's present ticks; here the
    // file is only looked for, not read again.
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ImportCatalogueRows(*category->catalogue, *category->databasePath, rows),
                     rows);
}

// The ingredient file is read once, before anything is stored; the overwrite
// question's Escape and close answer Cancel, which overwrites all.
void frmImportEvents::importRecipes() {
    QString failure;
    const auto ingredients = ReadTransferFile(programFile(QStringLiteral("RECIPESB.TXT")), failure);
    std::vector<PreviewRow> rows = listedRows();
    ShowProgress(true);
    const RecipeImportResult result = ImportRecipeFiles(
        RecipeDBPath, ingredients, rows,
        [](const QString& question) {
            return MsgBox(question, vbYesNoCancel + vbQuestion, QStringLiteral("Recipe Import"));
        },
        setFloodPercent);
    showImportedRows(result, rows);
    // Set after showImportedRows so that this text is the one that stays: with valuesCut at 3 it
    // begins "3 values were longer", and at 0 the label is left alone.
    if (result.succeeded() && result.valuesCut > 0)
        lblInfo->setText(QStringLiteral("%1 values were longer than their fields and were cut "
                                        "to fit.")
                             .arg(result.valuesCut));
}

void frmImportEvents::importAppointments() {
    if (!TransferFileExists(programFile(QStringLiteral("APPOINTS.TXT")))) {
        refuseAction(missingFileText);
        return;
    }
    showResult(ImportAppointments(DataPath, listedRows()));
}

void frmImportEvents::importEvents() {
    const QString subject = eventSubject();
    // The checks run in a fixed order: the subject first, because the path is made from it, then
    // the file, and the deletion question last, so that nobody is asked about an import that
    // cannot start.
    if (!subjectNamesFile(subject)) {
        actionFailed_ = true;
        return;
    }
    if (!TransferFileExists(EventFilePath(subject))) {
        refuseAction(missingFileText);
        return;
    }
    bool markForDeletion = false;
    // The subject must match a kept one exactly, case included: "BIRTHDAY" skips the question and
    // leaves the mark off, while "Birthday" is asked about. Any answer but Yes leaves it off too.
    if (!keptEventSubjects.contains(subject))
        markForDeletion =
            MsgBox(QStringLiteral("Do you want these records to be marked for automatic deletion "
                                  "after their display date? \r\nIf unsure select NO"),
                   vbYesNo + vbQuestion) == vbYes;
    showResult(ImportEvents(DataPath, listedRows(), markForDeletion));
}

void frmImportEvents::importContacts() {
    // Read again rather than taken from the preview, because ImportContactsFile needs the file's
    // bytes beside the listed rows. When nothing comes back the user has already been told.
    const auto bytes = readTransferFileOrTell(programFile(QStringLiteral("CONTACTS.TXT")));
    if (!bytes)
        return;
    showResult(ImportContactsFile(ContactsDBPath, *bytes, listedRows(), setFloodPercent));
}

void frmImportEvents::ImportPhoneBook() {
    // The same ContactList value picks both the path and the layout, so the two must be changed
    // together.
    ImportContactList(ContactsDBPath, ContactListPath(ContactList::PhoneBook),
                      ContactList::PhoneBook);
}

void frmImportEvents::ImportContacts() {
    ImportContactList(ContactsDBPath, ContactListPath(ContactList::Contacts),
                      ContactList::Contacts);
}

// Builds its rows from the list as it stands, texts and ticks alike, and not from previewRows_.
// The headers are gathered in column order, so that each one lines up with the cell at the same
// position in a row.
void frmImportEvents::MarkNewImports() {
    QStringList headers;
    for (int column = 0; column < lvExport->columnCount(); ++column)
        headers << lvExport->horizontalHeaderItem(column)->text();
    std::vector<PreviewRow> rows;
    for (int row = 0; row < lvExport->rowCount(); ++row)
        rows.push_back({lvExport->rowTexts(row), lvExport->isTicked(row), 0, {}});
    const TransferResult result = AddContactsFromListColumns(ContactsDBPath, headers, rows);
    if (!result.succeeded())
        MsgBox(result.failure, vbCritical);
}

void frmImportEvents::importOutlookContacts() {
    std::vector<PreviewRow> rows = listedRows();
    ShowProgress(true);
    const TransferResult result = ImportOutlookContacts(ContactsDBPath, rows, setFloodPercent);
    showImportedRows(result, rows);
    // The date is stored only after a successful import, so a failed one leaves the earlier date
    // in place.
    if (result.succeeded())
        SettingsSaved(
            WriteSetting(QStringLiteral("LastOutlookImportDate"),
                         vb::Format(VbDate::fromDate(QDate::currentDate()), ShortDateFormat)),
            windowTitle());
}

void frmImportEvents::importOutlookCalendar() {
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ImportCalendarEvents(DataPath, rows), rows);
}

void frmImportEvents::importOutlookTasks() {
    std::vector<PreviewRow> rows = listedRows();
    showImportedRows(ImportOutlookTasks(DataPath, rows), rows);
}

// The result, and the rows the import added unticked in the list.
void frmImportEvents::showImportedRows(const TransferResult& result,
                                       const std::vector<PreviewRow>& rows) {
    showResult(result);
    // The index ties the two together: rows[0] is the list's first row, so an import may change
    // ticks but must not add, drop or reorder rows. If rows 1 and 2 were ticked and only row 1
    // comes back unticked, row 2 keeps its tick. This runs after a failure as well.
    for (std::size_t i = 0; i < rows.size(); ++i)
        lvExport->setTicked(static_cast<int>(i), rows[i].ticked);
}
