#include "platform/forms/PrintRichText.h"

#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

void PrintRichText(Printer& printer, const QTextEdit& box) {
    // Made children of the box's document, so they find its pasted pictures.
    QTextDocument* text = box.document();
    std::unique_ptr<QTextDocument> page;
    if (box.textCursor().hasSelection()) {
        page = std::make_unique<QTextDocument>(text);
        QTextCursor(page.get()).insertFragment(box.textCursor().selection());
    } else {
        page.reset(text->clone(text));
    }
    constexpr double kMargin = 720;
    const QSizeF area = printer.pageSizeTwips() - QSizeF(2 * kMargin, 2 * kMargin);
    // Laid out in pages of the screen's pixels, so no line is cut between two.
    const QSizeF pagePixels(twipsToPixels(area.width()), twipsToPixels(area.height()));
    page->setPageSize(pagePixels);
    for (int number = 0; number < page->pageCount(); ++number) {
        if (number > 0)
            printer.newPage();
        const QRectF shown(QPointF(0, number * pagePixels.height()), pagePixels);
        printer.drawDocument(*page, shown, kMargin, kMargin, area.width(), area.height());
    }
    printer.endDoc();
}
