#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class DataGrid;
class QTableView;

// The footer row: each column's footer text under its column.
class DataGridFooter : public QWidget {
    Q_OBJECT
public:
    DataGridFooter(DataGrid* grid, QTableView* view);
    QString text(int column) const;
    Qt::Alignment alignment(int column) const;
    QFont textFont(int column) const;
    // The text as it fits its column.
    QString shownText(int column) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DataGrid* grid_;
    QTableView* view_;
};
