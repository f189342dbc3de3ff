/*
 * Paints one strip of texts lined up with the columns of a table view. It keeps no texts or widths
 * of its own: paintEvent reads the text, alignment and weight from the grid's columns and the
 * positions from the view's horizontal header at each paint. What it draws is therefore only as
 * fresh as its last repaint.
 */
#include "platform/forms/DataGridFooter.h"

#include "platform/forms/DataGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

DataGridFooter::DataGridFooter(DataGrid* grid, QTableView* view)
    : QWidget(grid), grid_(grid), view_(view) {
    setAutoFillBackground(true);
    // Scrolling or dragging a column changes nothing in this widget, so without these repaints the
    // texts would stay under the old positions.
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    connect(view->horizontalHeader(), &QHeaderView::sectionMoved, this,
            qOverload<>(&QWidget::update));
}

QString DataGridFooter::text(int column) const {
    return grid_->columns()[std::size_t(column)].footerText;
}

Qt::Alignment DataGridFooter::alignment(int column) const {
    const DataGridColumn& c = grid_->columns()[std::size_t(column)];
    return c.footerAlignment.value_or(c.alignment);
}

QFont DataGridFooter::textFont(int column) const {
    QFont f = font();
    f.setBold(grid_->columns()[std::size_t(column)].footerBold);
    return f;
}

QString DataGridFooter::shownText(int column) const {
    // Cut with an ellipsis, as a cell is, so a cut total never reads as
    // another number.
    const int room = view_->horizontalHeader()->sectionSize(column) - 6;
    // The 6 pixels match the 3 that paintEvent insets on each side: a column 100 wide leaves 94
    // for text.
    return QFontMetrics(textFont(column)).elidedText(text(column), Qt::ElideRight, room);
}

QSize DataGridFooter::sizeHint() const {
    return {100, fontMetrics().height() + 8};
}

void DataGridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QHeaderView* header = view_->horizontalHeader();
    const int left = view_->verticalHeader()->isVisible() ? view_->verticalHeader()->width() : 0;
    // Section positions count from the header's viewport, which starts after the row selectors and
    // the frame: with selectors 20 wide and a frame of 1, a section at 50 is drawn at 71.
    const int offset = left + view_->frameWidth();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QRect cell(offset + header->sectionViewportPosition(column), 1,
                         header->sectionSize(column), height() - 1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(textFont(column));
        painter.drawText(cell.adjusted(3, 0, -3, 0), int(alignment(column)), shownText(column));
    }
}
