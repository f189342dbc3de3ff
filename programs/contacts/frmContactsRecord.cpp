// New contact, save with the composed names, the duplicate warning, delete
// and the Case button.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/CapitalisationRepair.h"
#include "shared/library/ContactNames.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/RecordDetails.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/AlbumPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString contactsTitle() {
    return QLatin1String(ContactsTitle);
}

} // namespace

void frmContacts::cmdNew_Click() {
    CloseHoverCard();
    if (currentId() != 0 && cmdNew->text() == QLatin1String("Pics")) {
        // On the Pictures page: a further album row for the contact shown.
        try {
            AppendAlbumRow(*dtaGeneral, {{QStringLiteral("USERNAME"), lblSortname->text()},
                                         {QStringLiteral("ID"), std::int64_t(currentId())}});
        } catch (const VbError&) {
            // the album stays as it was
        }
        CheckForPics();
        return;
    }
    SSTab1->setCurrentIndex(0);
    try {
        AddNewRecord();
    } catch (const VbError&) {
        // the window stays on the contact it showed
    }
    txtSurname->setFocus();
}

void frmContacts::AddNewRecord() {
    dao::Recordset& contacts = dtaContactsData->Recordset();
    if (contacts.RecordCount() > 0)
        dtaContactsData->MoveLast();
    // Stored at once: the new contact has its own ID from this moment.
    contacts.AddNew();
    contacts.setValue("PRINT", false);
    contacts.setValue("Private", true);
    for (const char* field : {"LastName", "FirstName", "MiddleName", "CompanyName", "Category",
                              "SORTNAME", "Fullname", "UsersName"})
        contacts.setValue(field, QString());
    contacts.setValue("Invisible", false);
    contacts.Update();
    dtaContactsData->setBookmark(contacts.LastModified());
    AllowInput();
}

void frmContacts::cmdUpdate_Click() {
    if (PicturesChanged) {
        if (dtaGeneral->hasCurrentRow())
            dtaGeneral->UpdateRecord();
        RepackPictureAlbum(currentId());
        PicturesChanged = false;
        dtaContactsData->FindFirst(QStringLiteral("ID=?"), {dao::Value(std::int64_t(currentId()))});
        QCoreApplication::processEvents();
        return;
    }
    PicturesChanged = false;
    if (!SaveCurrentContact())
        return; // what was typed stays for the user to complete
    if (UsesOutlook)
        UpdateOutlookContact();
    FillContactsTree();
    FillCategories();
    if (TreeView->isVisible())
        TreeView->setFocus();
    dtaContactsData->UpdateControls();
    ShowContactSummary();
}

bool frmContacts::SaveCurrentContact() {
    if (!dtaContactsData->hasCurrentRow())
        return true;
    if (!DatesAreDates())
        return false;
    if (chkPrivate->isChecked() && vb::Trim(txtSurname->text()).isEmpty()) {
        const int answer = MsgBox(QStringLiteral("Incomplete Contact\r\n"
                                                 "You have identified this Contact as Private,\r\n"
                                                 "Yet you have not entered a last name\r\n"
                                                 "Click Yes to edit!"),
                                  vbYesNo | vbCritical, contactsTitle());
        if (answer == vbYes) {
            txtSurname->setFocus();
            return false;
        }
    }
    // Names are composed from what the user typed: a contact only shown is
    // written as it is stored, whatever program wrote it.
    const bool edited = dtaContactsData->DataChanged();
    lblNewImport->setText(QStringLiteral("0"));
    colourFullName(false);
    if (edited)
        UpdateRecord();
    // The album and the contact are written in one transaction of their one
    // connection: stopped half way, neither is half saved.
    ContactsDb.BeginTrans();
    bool albumWritten = false;
    bool written = false;
    try {
        albumWritten = dtaGeneral->hasCurrentRow() && dtaGeneral->UpdateRecord();
        written = (albumWritten || !dtaGeneral->hasCurrentRow()) && dtaContactsData->UpdateRecord();
    } catch (...) {
        ContactsDb.Rollback();
        throw;
    }
    if (!written) {
        ContactsDb.Rollback();
        if (albumWritten)
            dtaGeneral->Refresh(); // the album as it stays stored
        return false;              // the contact's typing stays for the user to complete
    }
    ContactsDb.CommitTrans();
    return true;
}

void frmContacts::UpdateRecord() {
    const bool namesTyped = nameBoxesEdited();
    ContactNameBoxes boxes{txtSurname->text(),     txtFirstName->text(), txtMiddleName->text(),
                           txtCompanyName->text(), txtFullName->text(),  lblSortname->text(),
                           lblFileAs->text()};
    boxes = ComposeContactNames(boxes,
                                {chkPrivate->isChecked(), chkCase->isChecked(), ContactsUpperCase});
    // Only boxes whose text changes are touched, so an unchanged contact
    // is not taken for an edited one.
    const auto put = [](auto* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    put(txtSurname, boxes.lastName);
    put(txtFirstName, boxes.firstName);
    put(txtMiddleName, boxes.middleName);
    put(txtCompanyName, boxes.companyName);
    put(txtFullName, boxes.fullName);
    // A contact that came without any name (from the hub or an import)
    // keeps the sort name it came with until its names are typed.
    if (vb::Trim(boxes.sortName).isEmpty() && !namesTyped)
        return;
    put(lblSortname, boxes.sortName);
    put(lblFileAs, boxes.fileAs);
}

bool frmContacts::nameBoxesEdited() {
    if (!dtaContactsData->hasCurrentRow())
        return true;
    const dao::Recordset& stored = dtaContactsData->Recordset();
    const std::pair<const QLineEdit*, const char*> names[] = {{txtSurname, "LastName"},
                                                              {txtFirstName, "FirstName"},
                                                              {txtMiddleName, "MiddleName"},
                                                              {txtCompanyName, "CompanyName"},
                                                              {txtFullName, "Fullname"}};
    for (const auto& [box, field] : names)
        if (box->text() != stored[QLatin1String(field)].toString())
            return true;
    return false;
}

void frmContacts::CheckForDuplicates() {
    const QString fullName = txtFullName->text();
    try {
        dao::Recordset rows = ContactsDb.OpenRecordset(
            QStringLiteral("SELECT [FULLNAME] FROM [Contacts] WHERE UCASE([FULLNAME]) = ?;"),
            dao::dbOpenSnapshot, {dao::Value(vb::UCase(fullName))});
        rows.MoveLast();
        const int count = rows.RecordCount();
        rows.Close();
        if (count >= 2) {
            QApplication::beep();
            MsgBox(QStringLiteral("You already have this person Entered"), vbOKOnly,
                   contactsTitle());
        }
    } catch (const VbError&) {
        // no database, no warning
    }
}

void frmContacts::cmdDelete_Click() {
    CloseHoverCard();
    const bool hasRows = dtaContactsData->hasCurrentRow();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical, QStringLiteral("Question?"));
    if (hasRows && answer == vbYes) {
        const QString entryId = lblOutlookIDNum->text();
        if (DeleteRecordWithDetails(*dtaContactsData, currentId())) {
            dtaContactsData->MovePrevious();
            // The first contact gone: the next one shows.
            if (!dtaContactsData->hasCurrentRow() && !dtaContactsData->MoveFirst())
                dtaContactsData->UpdateControls();
            if (UsesOutlook && !entryId.isEmpty())
                ShowOutlookContact(entryId, false);
        }
    }
    AllowInput();
    FillContactsTree();
}

void frmContacts::cmdUCase_Click() {
    // The contact shown is written first, so the rebuild starts from what
    // the user sees, and shown afterwards as the rebuild left it.
    dtaContactsData->UpdateRecord();
    const int id = currentId();
    FixDataCapitalisation();
    FillContactsTree();
    dtaContactsData->Refresh();
    dtaContactsData->FindFirst(QStringLiteral("ID=?"), {dao::Value(std::int64_t(id))});
    TreeView->setFocus();
}
