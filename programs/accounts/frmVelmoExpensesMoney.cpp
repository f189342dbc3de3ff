// The expenses window's totals and money format; the taxes follow the typing
// through its tax boxes.

#include "programs/accounts/frmVelmoExpenses.h"

#include "shared/library/Money.h"

#include <QLineEdit>

void frmVelmoExpenses::TotalBill() {
    money_.addUp();
}

void frmVelmoExpenses::FormatCurrencyValues() {
    money_.format();
    txtOwing->setText(CentsText(txtOwing->text()));
}
