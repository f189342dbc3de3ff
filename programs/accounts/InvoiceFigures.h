#pragma once

// The figures of an order, invoice or credit: each line's taxes per unit,
// rate and amount, and the document's total. All in Currency, each step
// rounded to the cent, so the stored parts add up to the stored total.

#include "platform/vb/Currency.h"

#include <optional>

// The two taxes of the accounts setup, as the invoice window read them.
struct InvoiceTaxes {
    double firstRate = 0; // percent
    double secondRate = 0;
    bool firstInUse = false;
    bool secondInUse = false;
};

// A line as typed: a tax whose tick is off keeps the amount it holds.
struct LineInput {
    double quantity = 0;
    Currency price; // before taxes
    bool firstTicked = false;
    bool secondTicked = false;
    Currency firstTax; // per unit
    Currency secondTax;
};

struct LineFigures {
    Currency firstTax;
    Currency secondTax;
    std::optional<Currency> rate; // none on a line whose quantity is 0
    Currency amount;
};

// A ticked tax in use is worked out from the price; the rate is the price
// and the ticked taxes in use; the amount is quantity times rate.
LineFigures ComputeLine(const LineInput& line, const InvoiceTaxes& taxes);

// quantity times a unit amount, to the cent (halves away from 0).
Currency QuantityTimes(double quantity, Currency unit);

// What the document adds to its lines.
struct InvoiceExtras {
    Currency otherFirstTax;
    bool otherFirstTicked = false;
    Currency otherSecondTax;
    bool otherSecondTicked = false;
    Currency prePaid;
    Currency other; // the other details' amount
};

// The lines' amounts, the other taxes ticked and in use, less what was paid
// before, and the other amount.
Currency InvoiceTotal(Currency lineSum, const InvoiceExtras& extras, const InvoiceTaxes& taxes);
