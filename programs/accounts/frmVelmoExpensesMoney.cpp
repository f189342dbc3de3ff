// The expenses window's taxes and totals: worked out from the amount as it
// is typed, or taken of a typed total; every part rounded to the cent and
// the total the sum of the parts.

#include "programs/accounts/frmVelmoExpenses.h"

#include "shared/library/Money.h"

#include <QCheckBox>
#include <QLineEdit>

Currency frmVelmoExpenses::amount() const {
    return ParseMoney(txtAmount->text());
}

void frmVelmoExpenses::setMoney(QLineEdit* box, Currency value) {
    box->setText(MoneyText(value));
}

void frmVelmoExpenses::txtAmount_KeyUp() {
    const Currency base = amount();
    if (chkGST->isChecked())
        txtGST->setText(CurrencyText(TaxOf(base, firstRate_)));
    if (chkPST->isChecked())
        txtOtherTax->setText(CurrencyText(TaxOf(base, secondRate_)));
    setMoney(txtAmountDue, RoundToCents(ParseMoney(txtGST->text())) +
                               RoundToCents(ParseMoney(txtOtherTax->text())) + RoundToCents(base));
}

void frmVelmoExpenses::SplitTotalAmount() {
    const Currency total = ParseMoney(txtAmountDue->text());
    if (chkGST->isChecked())
        setMoney(txtGST, TaxOf(total, firstRate_));
    if (chkPST->isChecked())
        setMoney(txtOtherTax, TaxOf(total, secondRate_));
    setMoney(txtAmount,
             RoundToCents(total) - ParseMoney(txtOtherTax->text()) - ParseMoney(txtGST->text()));
}

void frmVelmoExpenses::chkGST_MouseUp() {
    if (chkGST->isChecked())
        setMoney(txtGST, TaxOf(ParseMoney(txtAmountDue->text()), firstRate_));
    else
        txtGST->clear();
    TotalBill();
}

void frmVelmoExpenses::chkPST_MouseUp() {
    if (chkPST->isChecked())
        setMoney(txtOtherTax, TaxOf(ParseMoney(txtAmountDue->text()), secondRate_));
    else
        txtOtherTax->clear();
    TotalBill();
}

void frmVelmoExpenses::TotalBill() {
    setMoney(txtAmountDue, RoundToCents(ParseMoney(txtGST->text())) +
                               RoundToCents(ParseMoney(txtOtherTax->text())) +
                               RoundToCents(amount()));
}

void frmVelmoExpenses::FormatCurrencyValues() {
    for (QLineEdit* box : {txtAmount, txtGST, txtOtherTax, txtAmountDue, txtOwing})
        setMoney(box, RoundToCents(ParseMoney(box->text())));
}
