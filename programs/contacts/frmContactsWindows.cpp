// The main window's ways into the contacts program's smaller windows.

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactDetailsText.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmCategories.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

void frmContacts::ShowCategoriesWindow() {
    frmCategories categories(ContactsDb, this);
    categories.Form_Load();
    categories.exec();
}

void frmContacts::ShowHoverCard(double contactId) {
    if (!HoverCardActive)
        return;
    // Resting on the contact the card shows reads nothing again.
    if (hoverCard_ && hoverCard_->isVisible() && contactId == HoverCardContactID)
        return;
    if (!hoverCard_) {
        hoverCard_ = std::make_unique<frmPictureBack>();
        connect(hoverCard_.get(), &frmPictureBack::goToContact, this, [this] {
            dtaContactsData->FindFirst(QStringLiteral("ID=?"),
                                       {dao::Value(static_cast<std::int64_t>(HoverCardContactID))});
        });
    }
    hoverCard_->show();
    placeHoverCard();
    fillHoverCard(contactId);
}

void frmContacts::placeHoverCard() {
    // Left of the tree on the screen, halfway down the main window.
    const int treeLeft = TreeView->mapToGlobal(QPoint(0, 0)).x();
    const QRect window = frameGeometry();
    hoverCard_->move(treeLeft - hoverCard_->width() - twipsToPixels(100),
                     window.top() + window.height() / 2 - hoverCard_->height() / 2);
}

void frmContacts::fillHoverCard(double contactId) {
    QString fullName;
    QString picture;
    TextRuns details;
    try {
        dao::Recordset rs = ContactsDb.OpenRecordset(
            QStringLiteral("SELECT * FROM [Contacts] WHERE [ID]=?"), dao::dbOpenSnapshot,
            {dao::Value(static_cast<std::int64_t>(contactId))});
        // A contact that is gone leaves the card empty.
        if (!rs.isEOF()) {
            fullName = rs["Fullname"].toString();
            picture = rs["FILENAME"].toString();
            // A contact of no kind (an import's Null) reads as a business.
            const bool isPrivate = !rs["Private"].isNull() && rs["Private"].toBool();
            details = HoverCardRuns(CollectContactDetails(
                isPrivate, [&rs](const QString& field) { return rs[field].toString(); }));
        }
    } catch (const VbError&) {
        return; // the card keeps what it showed
    }
    hoverCard_->showPicture(picture);
    hoverCard_->lblContact->setText(fullName);
    WriteTextRuns(hoverCard_->rtbInfo, details);
    HoverCardContactID = contactId;
    hoverCard_->rtbInfo->moveCursor(QTextCursor::Start);
    hoverCard_->update();
}

void frmContacts::CloseHoverCard() {
    if (hoverCard_ && hoverCard_->isVisible())
        hoverCard_->close();
}
