#pragma once

// The cash receipt the invoice and income windows print, with its amount in
// words.

#include <QString>

struct Receipt;

// The amount as words for the receipt's "The sum of" line, read as Currency
// and rounded to the cent: " One Hundred Fifteen dollars and 05 cents",
// "Zero dollars and No cents". Groups past a thousand go on with " Million",
// " Billion" and " Trillion"; a negative amount starts " Minus". A text
// without a number reads as 0.
QString AmountInWords(const QString& amountText);

// Draws the receipt through the report engine into its preview.
void PrintReceiptPage(const Receipt& receipt);
