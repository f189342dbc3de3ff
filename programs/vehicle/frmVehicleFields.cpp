// The boxes' focus colours and typing rules, the leased captions and the
// window's colours.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

void setWindowColour(QWidget* area, const QColor& colour) {
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, colour);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
}

} // namespace

void frmVehicle::wireFields() {
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    for (QWidget* box : std::initializer_list<QWidget*>{cboCategory,
                                                        txtColour,
                                                        txtCost,
                                                        txtDatePurchased,
                                                        txtDateSold,
                                                        txtGST,
                                                        txtInsuranceCompany,
                                                        txtInsuranceExpiryDate,
                                                        txtLeaseExpiryDate,
                                                        txtLicenceNum,
                                                        txtMake,
                                                        txtModel,
                                                        txtNextServiceDate,
                                                        txtNotes,
                                                        txtOtherTax,
                                                        txtPaymentMethod,
                                                        txtPurchasedFrom,
                                                        txtReceiptNumber,
                                                        txtRegoExpiryDate,
                                                        txtSaleAmount,
                                                        txtSaleGST,
                                                        txtSaleOtherTax,
                                                        txtSalePaymentMethod,
                                                        txtSaleReceipt,
                                                        txtSerialNum,
                                                        txtSoldTo,
                                                        txtYear})
        rules->focusColours(box);
    // Typing stops at 51 characters; a longer pasted text reaches the database.
    rules->typingLimit(cboCategory, 51);
    // Leaving a money box shows all six in the amount format.
    for (NumberBox* box : moneyBoxes())
        box->installEventFilter(this);
    for (QObject* box : std::initializer_list<QObject*>{txtMake, txtModel, txtNotes})
        box->installEventFilter(this);
    inner->installEventFilter(this);
    connect(chkLeased, &QCheckBox::toggled, this, &frmVehicle::chkLeased_Click);
    chkLeased_Click();
}

void frmVehicle::chkLeased_Click() {
    const bool leased = chkLeased->isChecked();
    lblDatePurchased->setText(leased ? QStringLiteral("Date Leased")
                                     : QStringLiteral("Date Purchased"));
    lblPurchaseAmt->setText(leased ? QStringLiteral("Leased Amount")
                                   : QStringLiteral("Purchase Amt ($)"));
    lblPurchasedFrom->setText(leased ? QStringLiteral("Leased From")
                                     : QStringLiteral("Purchased From"));
    if (leased)
        lblPaymentMethod->setText(QStringLiteral("Payment Method"));
    else
        lblDisposedTo->setText(QStringLiteral("Disposed/Sold To"));
    lblDateDisposed->setText(QStringLiteral("Date Disposed"));
    lblSaleAmt->setText(QStringLiteral("Sale Amt ($)"));
    for (QWidget* lease : std::initializer_list<QWidget*>{lblLeaseExpiryDate, txtLeaseExpiryDate,
                                                          chkLeaseExpiryDate})
        lease->setVisible(leased);
}

void frmVehicle::GetColours() {
    ApplyFormColours();
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : std::initializer_list<QWidget*>{picImage, picPurchase, picPictures, picLog,
                                                         picExpenses, picNotes, picOther})
        setWindowColour(area, colour);
    for (int i = 0; i < AlbumPage::Slots; ++i) {
        setWindowColour(picPictures->imgOther[i], colour);
        QPalette caption = picPictures->txtCaption[i]->palette();
        caption.setColor(QPalette::Base, colour);
        picPictures->txtCaption[i]->setPalette(caption);
    }
}

void frmVehicle::ApplyFormColours() {
    // Text and combo boxes only: date boxes, grids and pages keep theirs.
    const long colour = ColourSettingValue(DefaultColour, DefaultBackColour);
    const auto boxes = findChildren<QWidget*>();
    for (QWidget* box : boxes) {
        const bool textBox = (qobject_cast<QLineEdit*>(box) && !qobject_cast<DateBox*>(box) &&
                              !qobject_cast<QComboBox*>(box->parentWidget())) ||
                             qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QComboBox*>(box) ||
                             box == txtNotes;
        if (textBox)
            SetBackColour(box, colour);
    }
}
