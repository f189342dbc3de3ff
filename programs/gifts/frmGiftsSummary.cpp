// The Summary tab: each name's gift and stocking amounts and the occasion's
// totals against its budget; and the printed summary.

#include "programs/gifts/frmGifts.h"

#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/gifts/GiftsAmounts.h"
#include "programs/gifts/basGiftsReports.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace {

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

double twipsLeft(const QWidget* widget) {
    return pixelsToTwips(widget->x());
}

double twipsWidth(const QWidget* widget) {
    return pixelsToTwips(widget->width());
}

// A heading centred over the list under it.
void centreOver(QLabel* heading, const QWidget* list, double top) {
    // Half the heading's width is taken from the list's middle. For a list at 100 that is 3950
    // wide and a heading of 600, the left edge is 100 + 1975 - 300 = 1775. The heading needs its
    // final size and the list its final place beforehand.
    heading->move(twipsToPixels(twipsLeft(list) + twipsWidth(list) / 2 - twipsWidth(heading) / 2),
                  twipsToPixels(top));
}

void setColumns(QTreeWidget* list, int nameWidth, int amountWidth = 1200) {
    // The summary is drawn many times into the same lists, and without this each drawing would add
    // its rows to the last.
    list->clear();
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("AMOUNT")});
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    list->header()->resizeSection(0, twipsToPixels(nameWidth));
    list->header()->resizeSection(1, twipsToPixels(amountWidth));
}

// The list's background picture from the program folder, faded so the
// rows stay readable on a dark one; none when missing.
void setBackground(QTreeWidget* list, const QString& file) {
    QPixmap picture(resolveFileIgnoringCase(programFile(file)));
    if (picture.isNull())
        return;
    QPainter fade(&picture);
    // White with an alpha of 170 out of 255 covers about two thirds of the picture's own colour.
    fade.fillRect(picture.rect(), QColor(255, 255, 255, 170));
    fade.end();
    QPalette palette = list->viewport()->palette();
    palette.setBrush(QPalette::Base, QBrush(picture));
    list->viewport()->setPalette(palette);
}

QTreeWidgetItem* addRow(QTreeWidget* list, const QString& label, Currency amount) {
    // Creating the row with the list as its parent adds it at the end and makes the list its
    // owner, so nothing here deletes it.
    auto* row = new QTreeWidgetItem(list, {label, SummaryAmount(amount)});
    row->setTextAlignment(1, Qt::AlignRight);
    return row;
}

void styleLabel(QTreeWidgetItem* row, const QColor& colour) {
    QFont font = row->font(0);
    font.setBold(true);
    row->setFont(0, font);
    row->setForeground(0, colour);
}

} // namespace

// Works in twips from top to bottom, each height following from the one above, and replaces
// whatever was drawn before. A birthday has no stocking part: its list, its row in the totals and
// its heading are left out, and the rest is centred.
void frmGifts::DrawBudgetSummary() {
    const QString text = occasion();
    const bool birthday = IsBirthday(text);
    OccasionAmounts amounts;
    try {
        amounts = SumOccasion(GiftsDb, text, budget());
    } catch (const VbError&) {
        // If the sums can't be read, the page is still drawn, with no names but with the budget.
        amounts = OccasionAmounts{{}, {}, {}, Currency::fromDouble(budget())};
    }
    const double pageWidth = pixelsToTwips(picSummary->width());
    // Title and lists.
    if (!birthday)
        setBackground(lvStockings, QStringLiteral("defaultscreen7.jpg"));
    setBackground(lvGifts, QStringLiteral("defaultscreen3.jpg"));
    lblOccasion0->setText(text + QStringLiteral(" Summary"));
    // The label takes the size of its new text first, since its width centres it and its height
    // places everything below.
    lblOccasion0->adjustSize();
    lblOccasion0->move(twipsToPixels(pageWidth / 2 - twipsWidth(lblOccasion0) / 2),
                       twipsToPixels(30));
    const double headingTop = 30 + pixelsToTwips(lblOccasion0->height());
    // Leaves 240 for the headings and a gap of 20. With a title 300 high, the headings start at
    // 330 and the lists at 590.
    const double listTop = headingTop + 240 + 20;
    placeTwips(lvGifts, 100, listTop, 3950, 3950);
    placeTwips(lvStockings, 4100, listTop, 3950, 3950);
    centreOver(lblGifts, lvGifts, headingTop);
    centreOver(lblStockings, lvStockings, headingTop);
    setColumns(lvGifts, 2750);
    setColumns(lvStockings, 2750);
    for (const NameAmounts& row : amounts.names) {
        addRow(lvGifts, row.name, row.gifts);
        if (!birthday)
            addRow(lvStockings, row.name, row.stockings);
    }
    // The totals, centred on the stocking list's left edge.
    const double totalsTop = listTop + 3950 + 20;
    // Left is 4100 - 1900 = 2200, so the box reaches to 6000 with its middle at 4100. It is 250
    // lower in height for a birthday, which has one row less.
    placeTwips(lvSummary, 4100 - 3800 / 2, totalsTop + 240 + 20, 3800, birthday ? 1300 : 1550);
    // The verdict needs more room than the amount.
    setColumns(lvSummary, 2775, 1000);
    addRow(lvSummary, QStringLiteral("GIFTS"), amounts.gifts);
    if (!birthday)
        addRow(lvSummary, QStringLiteral("STOCKINGS"), amounts.stockings);
    styleLabel(addRow(lvSummary, QStringLiteral("GRAND TOTAL"), amounts.total()), Qt::blue);
    styleLabel(addRow(lvSummary, QStringLiteral("BUDGET"), amounts.budget), Qt::black);
    const BudgetVerdict verdict = amounts.verdict();
    styleLabel(addRow(lvSummary, QStringLiteral("VARIATION  ") + VerdictText(verdict),
                      amounts.variation()),
               verdict == BudgetVerdict::Over ? Qt::red : Qt::blue);
    lblStockings->setVisible(!birthday);
    lvStockings->setVisible(!birthday);
    if (birthday) {
        // On a page 8200 wide the gift list moves to 4100 - 1975 = 2125. The totals then go under
        // its middle, at 2125 + 1975 - 1900 = 2200.
        lvGifts->move(twipsToPixels(pageWidth / 2 - 3950 / 2.0), lvGifts->y());
        // Placed a second time, because the heading was centred before the list moved.
        centreOver(lblGifts, lvGifts, headingTop);
        lvSummary->move(twipsToPixels(twipsLeft(lvGifts) + 3950 / 2.0 - 3800 / 2.0),
                        lvSummary->y());
    }
    // Comes last, as the totals box may have moved for a birthday.
    centreOver(lblTotals, lvSummary, totalsTop);
}

void frmGifts::cmdPrint_Click() {
    // Rows still being typed count in the printed summary.
    if (!UpdateGrids({grdOccasion, grdNames, grdGifts, grdStockings}))
        return;
    PrintGiftsSummary(occasion(), budget());
}
