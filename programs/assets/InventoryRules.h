#pragma once

// The inventory window's rules apart from its widgets: amounts, the
// warranty's end, the warranty's event text and the item's web page.

#include "platform/vb/VbDate.h"

#include <QString>
#include <QStringList>

#include <optional>

// An amount box's text in the amount format: "1,234.50" is 1234.50, a text
// without a number 0 (and so is an amount too large to hold).
QString FormatAmount(const QString& text, const QString& numberFormat);

// The warranty's end: the purchase date plus the period in months (a
// fraction rounds half to even; a shorter month ends on its last day).
// Nothing when the period is not above 0 or the purchase text is no date.
std::optional<VbDate> WarrantyExpiry(const QString& purchased, const QString& period);

// The event's text: item, make and model joined by blanks, apostrophes as
// back-quotes, cut to the 250 characters of EVENT.
QString WarrantyEventText(const QString& item, const QString& make, const QString& model);

// What the item's page shows, as the window holds it.
struct InventoryPage {
    QString item, category, make, model, serialNumber, notes;
    QString pictureFile;    // SelectedFilePath
    double fittedWidth = 0; // twips the picture was last shown at
    double fittedHeight = 0;
};

// The page's lines (the page writer adds its code-page line and the line
// ends). Every value is escaped; the picture is referenced only when its
// file exists and is not the program folder's no-picture file.
QStringList InventoryPageLines(const InventoryPage& page);
