#pragma once

#include <QStringList>
#include <QTableWidget>

// A list in report view with a tick box on every row: the first column holds
// the row's own text and its tick, the further columns its sub-items. Rows
// and columns count from 0; each row may carry a hidden number (a record's
// ID) that is never shown.
class CheckedListView : public QTableWidget {
    Q_OBJECT
public:
    explicit CheckedListView(QWidget* parent = nullptr);

    // Removes every row and every column.
    void clearList();
    void addColumn(const QString& header, int widthInTwips);
    // Appends a row: texts[0] is the row's text, the rest its sub-items.
    void addRow(const QStringList& texts, bool ticked = true, qint64 hiddenId = 0);

    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    int tickedCount() const;
    // The text of a column of the row; empty outside the list.
    QString cell(int row, int column) const;
    QStringList rowTexts(int row) const;
    qint64 hiddenId(int row) const;

    void setGridLines(bool on) { setShowGrid(on); }
};
