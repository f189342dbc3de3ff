// The main window's ways into the contacts program's smaller windows.

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmCategories.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

QString cardField(const dao::Recordset& rs, const char* field) {
    return vb::Trim(rs[field].toString());
}

// The contact's details on the card: the address its kind uses, then the
// labelled numbers, birthday, e-mail addresses and web page that are set.
QString hoverCardText(const dao::Recordset& rs) {
    const QString prefix =
        rs["Private"].toBool() ? QStringLiteral("Home") : QStringLiteral("Business");
    QStringList lines;
    for (const char* part :
         {"AddressStreet", "AddressCity", "AddressState", "AddressPostalCode", "AddressCountry"}) {
        const QString text = vb::Trim(rs[prefix + QLatin1String(part)].toString());
        if (!text.isEmpty())
            lines << text;
    }
    const std::pair<const char*, const char*> labelled[] = {
        {"Home Phone", "HomeTelephoneNumber"}, {"Work Phone", "BusinessTelephoneNumber"},
        {"Mobile", "MobileTelephoneNumber"},   {"Home Fax", "HomeFaxNumber"},
        {"Work Fax", "BusinessFaxNumber"},     {"E-Mail", "Email1Address"},
        {"E-Mail 2", "Email2Address"},         {"Web Page", "Webpage"},
    };
    for (const auto& [label, field] : labelled) {
        const QString text = cardField(rs, field);
        if (!text.isEmpty())
            lines << QLatin1String(label) + QStringLiteral(": ") + text;
    }
    try {
        // 01/01/1900 stands for no date.
        const dao::Value birthday = rs["Birthday"];
        if (!birthday.isNull() && birthday.toDate().date() > QDate(1900, 1, 1))
            lines << QStringLiteral("Birthday: ") + vb::Format(birthday.toDate(), DateDisplay);
    } catch (const VbError&) {
        // a birthday that is no date is left off
    }
    return lines.join(u'\n');
}

} // namespace

void frmContacts::ShowCategoriesWindow() {
    frmCategories categories(ContactsDb, this);
    categories.Form_Load();
    categories.exec();
}

void frmContacts::ShowHoverCard(double contactId) {
    if (!HoverCardActive)
        return;
    if (hoverCard_ && hoverCard_->isVisible() && contactId == HoverCardContactID)
        return;
    if (!hoverCard_) {
        hoverCard_ = std::make_unique<frmPictureBack>();
        connect(hoverCard_.get(), &frmPictureBack::goToContact, this, [this] {
            dtaContactsData->FindFirst(QStringLiteral("ID=?"),
                                       {dao::Value(static_cast<std::int64_t>(HoverCardContactID))});
        });
    }
    const QPoint treeLeft = TreeView->mapToGlobal(QPoint(0, 0));
    hoverCard_->move(treeLeft.x() - hoverCard_->width() - twipsToPixels(100),
                     geometry().top() + height() / 2 - hoverCard_->height() / 2);
    hoverCard_->show();
    fillHoverCard(contactId);
}

void frmContacts::fillHoverCard(double contactId) {
    try {
        dao::Recordset rs = ContactsDb.OpenRecordset(
            QStringLiteral("SELECT * FROM [Contacts] WHERE [ID]=?"), dao::dbOpenSnapshot,
            {dao::Value(static_cast<std::int64_t>(contactId))});
        if (rs.isEOF())
            return;
        hoverCard_->lblContact->setText(rs["Fullname"].toString());
        hoverCard_->showPicture(rs["FILENAME"].toString());
        hoverCard_->rtbInfo->setPlainText(hoverCardText(rs));
    } catch (const VbError&) {
        return; // the card keeps what it showed
    }
    hoverCard_->rtbInfo->moveCursor(QTextCursor::Start);
    hoverCard_->update();
    HoverCardContactID = contactId;
}

void frmContacts::CloseHoverCard() {
    if (hoverCard_ && hoverCard_->isVisible())
        hoverCard_->close();
}
