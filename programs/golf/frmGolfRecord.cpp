// The life of the golfer record: new, save, delete; the album row on demand.

#include "programs/golf/frmGolf.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/AlbumPage.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

constexpr int kPicturesTab = 2;

} // namespace

void frmGolf::cmdNew_Click() {
    if (cmdNew->text() != QLatin1String("Pics")) {
        AddNewRecord();
        return;
    }
    if (MsgBox(QStringLiteral("Add More Pictures?"), vbYesNo | vbQuestion,
               QLatin1String(GolfTitle)) != vbYes)
        return;
    // An album row belongs to a saved golfer; the row shown keeps its edits.
    if (currentId() == 0 || (dtaPersonal->hasCurrentRow() && !dtaPersonal->UpdateRecord()))
        return;
    addAlbumRow();
}

bool frmGolf::addAlbumRow() {
    try {
        return AppendAlbumRow(*dtaPersonal, {{QStringLiteral("USERNAME"), txtName->text()},
                                             {QStringLiteral("IDNUM"), currentId()}});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GolfTitle));
        return false;
    }
}

bool frmGolf::ensureAlbumRow() {
    return dtaPersonal->hasCurrentRow() || (currentId() > 0 && addAlbumRow());
}

void frmGolf::AddNewRecord() {
    // Leaving the golfer shown writes what was typed; a refusal keeps it.
    if (dtaSport->hasCurrentRow() && !dtaSport->MoveLast())
        return;
    try {
        dao::Recordset& golfers = dtaSport->Recordset();
        const QString shownName = txtName->text();
        golfers.AddNew();
        golfers.setValue("NOTES", QString());
        golfers.setValue("PASSWORD", shownName.left(20));
        golfers.setValue("UsersName", QString());
        golfers.Update();
        dtaSport->setBookmark(golfers.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(GolfTitle));
        return;
    }
    if (TabStrip1->currentIndex() == 0)
        txtNotes->setFocus();
    AllowInput();
    FillGolfTree();
}

void frmGolf::cmdUpdate_Click() {
    if (TabStrip1->currentIndex() == kPicturesTab && AlbumChanged) {
        if (dtaPersonal->hasCurrentRow()) {
            lblPicIdNum->setText(QString::number(currentId()));
            if (!dtaPersonal->UpdateRecord())
                return; // the refused row keeps what was chosen and typed
        }
        try {
            RepackPictureAlbum(currentId());
        } catch (const VbError& error) {
            MsgBox(error.description(), vbExclamation, QLatin1String(GolfTitle));
        }
        AlbumChanged = false;
        openAlbum();
        QCoreApplication::processEvents();
        return;
    }
    // A refused write keeps the golfer and what was typed, with the message.
    if (!dtaSport->UpdateRecord())
        return;
    if (!saveRound())
        return;
    if (dtaPersonal->hasCurrentRow())
        dtaPersonal->UpdateRecord();
    RecalculateScores();
    FillGolfTree();
}

void frmGolf::cmdDelete_Click() {
    const bool hasGolfers = dtaSport->hasCurrentRow();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Question?"));
    if (hasGolfers && answer == vbYes && DeleteRecordWithDetails(*dtaSport, currentId())) {
        dtaSport->MoveNext();
        // Past the end: the new last golfer; no one left: the boxes empty.
        if (!dtaSport->hasCurrentRow() && !dtaSport->MoveLast()) {
            dtaSport->UpdateControls();
            dtaSport_Reposition();
        }
        FillGolfTree();
    }
    AllowInput();
}

void frmGolf::AllowInput() {
    const bool rows = dtaSport->hasCurrentRow();
    cmdDelete->setEnabled(rows);
    cmdUpdate->setEnabled(rows);
}
