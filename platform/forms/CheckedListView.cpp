/*
 * Shows rows with a tick box in a table that cannot be edited. The item in column 0 holds all that
 * belongs to the row as a whole: its text, its tick and its hidden number. Columns have to be
 * added before rows, because a row gets items only for the columns that exist at that moment. A
 * row or column outside the list reads as unticked, empty text or 0.
 */
#include "platform/forms/CheckedListView.h"

#include "platform/forms/Twips.h"

#include <QHeaderView>
#include <QStyle>

namespace {
// A data role of the list's own, which the table does not draw, so the number stays out of sight.
constexpr int checkedListIdRole = Qt::UserRole + 1;
} // namespace

CheckedListView::CheckedListView(QWidget* parent) : QTableWidget(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the font the view has at construction; the fixed mode above keeps the
    // user from dragging rows taller.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The columns go too, so addColumn has to be called again before the next addRow.
void CheckedListView::clearList() {
    setRowCount(0);
    setColumnCount(0);
}

void CheckedListView::addColumn(const QString& header, int widthInTwips) {
    const int column = columnCount();
    setColumnCount(column + 1);
    setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    // The first column also holds the tick box.
    const int tickBox = column == 0 ? style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8 : 0;
    setColumnWidth(column, twipsToPixels(widthInTwips) + tickBox);
}

void CheckedListView::addRow(const QStringList& texts, bool ticked, qint64 hiddenId) {
    const int row = rowCount();
    setRowCount(row + 1);
    for (int column = 0; column < columnCount(); ++column) {
        // value() gives an empty text past the end of the list, so a short list leaves blank
        // cells; texts beyond the last column are ignored.
        auto* item = new QTableWidgetItem(texts.value(column));
        if (column == 0) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            item->setData(checkedListIdRole, hiddenId);
        }
        // Cells are placed by row number, so sorting must be off while a row is filled, or the row
        // could move halfway through.
        setItem(row, column, item);
    }
}

bool CheckedListView::isTicked(int row) const {
    const QTableWidgetItem* first = item(row, 0);
    return first && first->checkState() == Qt::Checked;
}

void CheckedListView::setTicked(int row, bool ticked) {
    // A row outside the list has no item and is passed over.
    if (QTableWidgetItem* first = item(row, 0))
        first->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void CheckedListView::setAllTicked(bool ticked) {
    for (int row = 0; row < rowCount(); ++row)
        setTicked(row, ticked);
}

// Counted afresh on each call, because a click by the user changes the item directly without
// passing through setTicked.
int CheckedListView::tickedCount() const {
    int count = 0;
    for (int row = 0; row < rowCount(); ++row)
        count += isTicked(row) ? 1 : 0;
    return count;
}

QString CheckedListView::cell(int row, int column) const {
    const QTableWidgetItem* found = item(row, column);
    return found ? found->text() : QString();
}

QStringList CheckedListView::rowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column)
        texts << cell(row, column);
    return texts;
}

qint64 CheckedListView::hiddenId(int row) const {
    const QTableWidgetItem* first = item(row, 0);
    return first ? first->data(checkedListIdRole).toLongLong() : 0;
}
