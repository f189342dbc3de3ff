// The private and business arrangement of the card and the small rules that
// tie one box to another.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

double bottomOf(const QWidget* frame) {
    return pixelsToTwips(frame->y() + frame->height());
}
void placeTop(QWidget* frame, double topTwips) {
    frame->move(frame->x(), twipsToPixels(topTwips));
}

} // namespace

void frmContacts::ArrangeForContactKind() {
    if (!chkPrivate->isChecked()) {
        placeTop(fraBusiness, 20);
        fraPrivate->setVisible(false);
        fraHomeAddress->setVisible(false);
        placeTop(fraBusinessAddress, 20);
        // The slot under the first frame, measured on the hidden home frame.
        placeTop(fraOtherAddress, bottomOf(fraHomeAddress) + 20);
        placeTop(fraPostalAddress, 2850);
        return;
    }
    placeTop(fraHomeAddress, 20);
    placeTop(fraBusiness, bottomOf(fraPrivate) + 10);
    fraPrivate->setVisible(true);
    fraHomeAddress->setVisible(true);
    placeTop(fraBusinessAddress, bottomOf(fraHomeAddress) + 10);
    placeTop(fraOtherAddress, bottomOf(fraBusinessAddress) + 10);
    placeTop(fraPostalAddress, bottomOf(fraOtherAddress) + 10);
}

void frmContacts::chkPrivate_MouseDown() {
    // The names are composed under the kind the contact had until now.
    UpdateRecord();
}

void frmContacts::chkPrivate_Click() {
    ArrangeForContactKind();
    if (chkPrivate->isChecked())
        return;
    // Made a business by the user: the person's name becomes the company's
    // when it has none, and the private details go.
    if (vb::Trim(txtCompanyName->text()).isEmpty())
        txtCompanyName->setText(vb::Trim(txtFirstName->text() + u' ' + txtSurname->text()));
    txtFirstName->clear();
    txtMiddleName->clear();
    addressStreet[0]->clear();
    addressPostalCode[0]->clear();
    addressPOBox[0]->clear();
    addressCity[0]->setEditText(QString());
    addressCountry[0]->setEditText(QString());
    addressState[0]->setEditText(QString());
}

void frmContacts::cboSalutation_Click() {
    const QString salutation = cboSalutation->currentText();
    if (salutation.contains(u'&') || salutation.contains(QLatin1String("and"))) {
        cboGender->setEditText(QStringLiteral("N/A"));
        txtSpouse->setText(QStringLiteral("N/A"));
    }
    if (salutation == QLatin1String("Mr.") || salutation == QLatin1String("Sir."))
        cboGender->setEditText(QStringLiteral("Male"));
    else if (salutation == QLatin1String("Mrs.") || salutation == QLatin1String("Miss.") ||
             salutation == QLatin1String("Ms."))
        cboGender->setEditText(QStringLiteral("Female"));
}

void frmContacts::chkAutoCard_Click(int index) {
    if (vb::Trim(txtBirthdaySurName[index]->text()).isEmpty() && chkAutoCard[index]->isChecked())
        chkAutoCard[index]->setChecked(false);
}

void frmContacts::chkChristmasCard_MouseDown() {
    if (chkPrivate->isChecked() && vb::Trim(addressStreet[3]->text()).isEmpty() &&
        vb::Trim(addressPOBox[3]->text()).isEmpty())
        cmdPostal_Click();
}
