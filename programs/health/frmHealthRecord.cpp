// The life of the person record: new, save, delete.

#include "programs/health/frmHealth.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordSettings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

// One button does two jobs, chosen by its caption: with "Pics" it adds an album row for the person
// shown, with anything else it starts a new person.
void frmHealth::cmdNew_Click() {
    if (cmdNew->text() != QLatin1String("Pics")) {
        AddNewRecord();
        return;
    }
    if (MsgBox(QStringLiteral("Add More Pictures?"), vbYesNo | vbQuestion,
               QLatin1String(HealthTitle)) != vbYes)
        return;
    // The row shown keeps its edits.
    if (dtaGeneral->hasCurrentRow() && !dtaGeneral->UpdateRecord())
        return;
    addAlbumRow();
}

// Returns true only when a row was appended. A database error is shown here, so callers just stop
// on false.
bool frmHealth::addAlbumRow() {
    if (currentId() <= 0)
        return false; // an album row belongs to a saved person
    try {
        return AppendAlbumRow(*dtaGeneral, {{QStringLiteral("USERNAME"), txtName->text()},
                                            {QStringLiteral("IDNUM"), currentId()}});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(HealthTitle));
        return false;
    }
}

// The order matters: a row is appended only when there is no current one, so repeated calls do not
// pile up empty rows.
bool frmHealth::EnsureAlbumRow() {
    return dtaGeneral->hasCurrentRow() || addAlbumRow();
}

void frmHealth::AddNewRecord() {
    // Leaving the person shown writes what was typed; a refusal keeps it.
    if (dtaHealth->hasCurrentRow() && !dtaHealth->MoveLast())
        return;
    try {
        dao::Recordset& people = dtaHealth->Recordset();
        people.AddNew();
        people.setValue("DATE", vb::Format(vb::Date(), ShortDateFormat));
        people.setValue("NOTES", QString());
        people.Update();
        // In DAO, Update after AddNew does not make the new record current; LastModified marks it,
        // and moving there puts the new person on view.
        dtaHealth->setBookmark(people.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(HealthTitle));
        return;
    }
    if (TabStrip1->currentIndex() == 0)
        txtNotes->setFocus();
    AllowInput();
    FillHealthTree();
}

// Edited sort numbers on the album tab make this a renumbering only, and the person and grids are
// not written in that pass. Clearing SortNumbersEdited lets the next click do the ordinary save.
void frmHealth::cmdUpdate_Click() {
    if (TabStrip1->currentIndex() == 4 && SortNumbersEdited) {
        // The typed numbers must be in the table before RepackPictureAlbum, which is given only
        // the person's ID. The Refresh afterwards replaces the rows held from before the rewrite.
        if (dtaGeneral->hasCurrentRow() && !dtaGeneral->UpdateRecord())
            return;
        RepackPictureAlbum(currentId());
        SortNumbersEdited = false;
        dtaGeneral->Refresh();
        QCoreApplication::processEvents();
        return;
    }
    // A refused write keeps the person and what was typed, with the message.
    if (!dtaHealth->UpdateRecord() || !saveGrids())
        return;
    if (dtaGeneral->hasCurrentRow())
        dtaGeneral->UpdateRecord();
    // Reached only when the person and the grids were both accepted.
    RecalculateWeightVariation();
    FillHealthTree();
}

// The question appears even with no person on view, but nothing is deleted then. The second
// button, No, is the default, so a stray Enter deletes nothing.
void frmHealth::cmdDelete_Click() {
    const bool hasPeople = dtaHealth->hasCurrentRow();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Question?"));
    if (hasPeople && answer == vbYes && DeleteRecordWithDetails(*dtaHealth, currentId())) {
        dtaHealth->MoveNext();
        // Past the end: the new last person; no one left: the boxes empty.
        if (!dtaHealth->hasCurrentRow() && !dtaHealth->MoveLast())
            dtaHealth->UpdateControls();
        FillHealthTree();
    }
    AllowInput();
}

// Delete and Update need a current person; New is left alone, so the first person can still be
// added to an empty table.
void frmHealth::AllowInput() {
    const bool rows = dtaHealth->hasCurrentRow();
    cmdDelete->setEnabled(rows);
    cmdUpdate->setEnabled(rows);
}
