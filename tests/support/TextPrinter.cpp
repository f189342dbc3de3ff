/*
 * Collects painted text page by page through a paint engine that draws nothing. beginPage points
 * the engine at the new page's list before the painter starts, drawTextItem appends to that list,
 * and words() joins the pages of one document.
 */
#include "tests/support/TextPrinter.h"

#include <QTextItem>

#include <climits>

TextPrinter::TextPrinter() {
    setFontName(QStringLiteral("Arial"));
}

QString TextPrinter::words(std::size_t document) const {
    QStringList all;
    for (const QStringList& page : documents.at(document))
        all += page;
    return all.join(u' ').simplified();
}

void TextPrinter::beginPage(std::vector<QStringList>& pages, QPainter& painter) {
    pages.emplace_back();
    engine_.page = &pages.back(); // the list grows only here, between pages
    painter.begin(&device_);
}

// Text that arrives before the first beginPage is dropped, as page is still null.
void TextPrinter::Engine::drawTextItem(const QPointF&, const QTextItem& item) {
    if (page)
        page->append(item.text());
}

int TextPrinter::Device::metric(PaintDeviceMetric metric) const {
    // Twips to pixels: 12240 x 15840 gives 1224 x 1584 at 144 dpi, which is 216 x 279 in whole
    // millimetres.
    const QSizeF page = QSizeF(12240, 15840) * kDpi / 1440.0;
    switch (metric) {
    case PdmWidth:
        return qRound(page.width());
    case PdmHeight:
        return qRound(page.height());
    case PdmWidthMM:
        return qRound(page.width() * 25.4 / kDpi);
    case PdmHeightMM:
        return qRound(page.height() * 25.4 / kDpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    default:
        return 0;
    }
}
