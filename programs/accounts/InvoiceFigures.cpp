/*
 * Works from the unit price outwards: taxes first, then the rate, then the amount. The caller adds
 * up the amounts and passes their sum to the document total.
 */
#include "programs/accounts/InvoiceFigures.h"

#include "shared/library/Money.h"

Currency QuantityTimes(double quantity, Currency unit) {
    // A quantity is a percentage a hundred times over: the same exact product.
    return TaxOf(unit, quantity * 100.0);
}

LineFigures ComputeLine(const LineInput& line, const InvoiceTaxes& taxes) {
    LineFigures figures{line.firstTax, line.secondTax, {}, {}};
    const bool first = taxes.firstInUse && line.firstTicked;
    const bool second = taxes.secondInUse && line.secondTicked;
    if (first)
        figures.firstTax = TaxOf(line.price, taxes.firstRate);
    if (second)
        figures.secondTax = TaxOf(line.price, taxes.secondRate);
    // Price 10.00 with taxes of 10 and 5 percent gives 1.00 and 0.50, so a rate of 11.50; quantity
    // 3 makes the amount 34.50.
    Currency rate = line.price;
    if (first)
        rate += figures.firstTax;
    if (second)
        rate += figures.secondTax;
    // With quantity 0 the rate stays unset and the amount 0, though the taxes above are still
    // worked out.
    if (line.quantity != 0) {
        figures.rate = rate;
        figures.amount = QuantityTimes(line.quantity, rate);
    }
    return figures;
}

Currency InvoiceTotal(Currency lineSum, const InvoiceExtras& extras, const InvoiceTaxes& taxes) {
    Currency total = lineSum;
    if (extras.otherFirstTicked && taxes.firstInUse)
        total += extras.otherFirstTax;
    if (extras.otherSecondTicked && taxes.secondInUse)
        total += extras.otherSecondTax;
    total -= extras.prePaid;
    total += extras.other;
    return RoundToCents(total);
}
