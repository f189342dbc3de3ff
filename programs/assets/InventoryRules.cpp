#include "programs/assets/InventoryRules.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/Money.h"

QString FormatAmount(const QString& text, const QString& numberFormat) {
    Currency amount;
    try {
        amount = ParseMoney(text);
    } catch (const VbError&) {
        // more than an amount field holds: no amount
    }
    return vb::Format(amount, numberFormat);
}

std::optional<VbDate> WarrantyExpiry(const QString& purchased, const QString& period) {
    const double months = vb::Val(period);
    const std::optional<VbDate> bought = vb::ParseDate(purchased.trimmed());
    if (months <= 0 || !bought)
        return std::nullopt;
    try {
        return vb::DateAdd(QStringLiteral("m"), vb::CInt(months), *bought);
    } catch (const VbError&) {
        return std::nullopt; // a period no date can be reached by
    }
}

QString WarrantyEventText(const QString& item, const QString& make, const QString& model) {
    QString text = item + QLatin1Char(' ') + make + QLatin1Char(' ') + model;
    text.replace(QLatin1Char('\''), QLatin1Char('`'));
    return text.left(250);
}

QStringList InventoryPageLines(const InventoryPage& page) {
    QStringList lines;
    const QString reference = isDefaultRecordPicture(page.pictureFile)
                                  ? QString()
                                  : htmlPictureReference(page.pictureFile);
    if (!reference.isEmpty())
        lines << QStringLiteral(
                     "<p><img border='0' src=%1 width=%2 height=%3 align='right'></i></p>")
                     .arg(reference)
                     .arg(vb::CInt(page.fittedWidth * 0.1))
                     .arg(vb::CInt(page.fittedHeight * 0.1));
    appendHtmlPageTitle(lines, QStringLiteral("INVENTORY"));
    lines << QStringLiteral("<address><b>");
    appendHtmlHeadedValue(lines, QStringLiteral("ITEM"), QStringLiteral("ITEM"), page.item);
    lines << QStringLiteral("<b></address>") << QStringLiteral("<address>")
          << QStringLiteral("&nbsp;</address>") << QStringLiteral("<address>")
          << QStringLiteral("<font face=Arial size='2' >");
    appendHtmlCategory(lines, page.category);
    const std::pair<const char*, const QString*> blocks[] = {
        {"MAKE", &page.make}, {"MODEL", &page.model}, {"SERIAL NUMBER", &page.serialNumber}};
    for (const auto& [heading, value] : blocks) {
        appendHtmlSection(lines, QLatin1String(heading));
        lines << QStringLiteral("<address>") << htmlValueLine(*value);
    }
    appendHtmlSection(lines, QStringLiteral("NOTES"));
    appendHtmlTextLines(lines, page.notes);
    lines << QStringLiteral("</address>") << QStringLiteral("</address>") << QStringLiteral("<p>");
    return lines;
}
