// The Cards tab: the card list taken over from the contacts, a new card and
// the places the address boxes offer.

#include "programs/gifts/frmGifts.h"

#include "platform/forms/DataControl.h"
#include "platform/vb/VbError.h"
#include "programs/gifts/GiftsCards.h"
#include "shared/contacts/frmLabels.h"
#include "shared/library/ProgramSettings.h"

#include <QLineEdit>
#include <QTextEdit>

#include <QComboBox>

void frmGifts::FillLists() {
    const std::pair<QComboBox*, const char*> lists[] = {
        {cboMailingAddressCity, "MailingAddressCity"},
        {cboMailingAddressState, "MailingAddressState"},
        {cboMailingAddressCountry, "MailingAddressCountry"},
    };
    for (const auto& [box, field] : lists) {
        const QString shown = box->currentText();
        box->clear();
        box->addItem(QString());
        try {
            box->addItems(CardPlaces(GiftsDb, QLatin1String(field), UseUpperCaseNames));
        } catch (const VbError&) {
            // The list offers the empty item alone.
        }
        box->setEditText(shown);
    }
}

void frmGifts::cmdImport_Click() {
    if (!dtaCards->UpdateRecord())
        return;
    if (ImportCards(ContactsDBPath, GiftsDb)) {
        dtaCards->Refresh();
        FillLists();
    }
}

void frmGifts::cmdNew_Click() {
    if (!dtaCards->UpdateRecord())
        return;
    try {
        // Written at once, empty, for the user to fill in.
        GiftsDb.Execute(QStringLiteral("INSERT INTO [CARD] ([SORTNAME]) VALUES ('')"));
    } catch (const VbError&) {
        return;
    }
    dtaCards->Refresh();
    dtaCards->MoveLast();
}

void frmGifts::cmdLabels_Click() {
    dtaCards->UpdateRecord();
    frmLabels labels(true, frmLabels::Opener::Card, this);
    labels.Form_Load();
    labels.exec();
}

// The envelope's first line is the card's sort name.
void frmGifts::cmdEnvelope_Click() {
    frmLabels envelope(false, frmLabels::Opener::Card, this);
    envelope.Form_Load();
    envelope.txtAddress->setPlainText(
        EnvelopeAddress({txtName->text(), txtMailingAddressStreet->text(), txtMailingPOBox->text(),
                         cboMailingAddressCity->currentText(), txtMailingPostalCode->text(),
                         cboMailingAddressCountry->currentText()}));
    envelope.exec();
}
