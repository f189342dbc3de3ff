#pragma once

// The shopping list's printout: the main database's articles marked for
// purchase (or, when the user asks, a blank list of all of them) as a ruled
// six-column report with ten empty lines to write on, in the preview. The hub's
// shopping window and the recipes program print it; what differs between them
// is passed in.

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

struct ShoppingListPrintout {
    // The database holding the SHOPPING table.
    QString databasePath;
    // ITEM, STORE, NO., LAST, AMT and TOTAL, in that order.
    QStringList headings;
    // The font the item and store widths are measured in; unset: the
    // report's own font as printed.
    std::optional<QFont> measureFont;
    // The format of today's date in the title.
    QString dateFormat;
};

// Asks for the order, then records and previews the list. No usable printer
// or a blank list declined: nothing. A database that cannot be read: its
// message, no report.
void PrintShoppingListReport(const ShoppingListPrintout& printout);
