#pragma once

// The printed invoice: one stored invoice, credit or order as a one-page
// form in the preview, laid out by the accounts setup (the trader's name and
// logo, or plain paper under a letterhead; the taxes; the top margin and
// where the other details start). It fills in the e-mail window's addresses
// and subject for the page.

#include <cstdint>

// hideSerialNumbers leaves out the lines' "S/N" rows (credits and orders).
// A number without its document prints nothing and says so.
void PrintInvoicePage(std::int32_t number, bool hideSerialNumbers);
