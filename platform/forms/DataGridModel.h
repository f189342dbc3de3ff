#pragma once

// The rows of a data grid as its table view reads them: the grid's own
// part, not for other windows.

#include "platform/forms/DataGrid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QVariant>

#include <vector>

// The rows of the data control as the grid shows them: the bookmarks of the
// rows read so far, then the new-row line when adding is allowed.
class DataGridModel : public QAbstractTableModel {
public:
    explicit DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    std::vector<DataGridColumn> columns;
    bool allowAddNew = false;
    bool allowUpdate = true;
    bool allowDelete = false;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex&) override;
    void setAllowAddNew(bool allow);

    bool isNewRowLine(int row) const { return row == int(known_.size()); }
    int knownRows() const { return int(known_.size()); }
    dao::Bookmark bookmarkAt(int row) const { return known_[std::size_t(row)]; }

    int rowOf(dao::Bookmark bookmark);

    // Reads bookmarks until count rows are known or the rows end.
    void discover(int count);
    void reset();

    void rowWritten(dao::Bookmark bookmark, bool added);
    void rowDeleted(dao::Bookmark bookmark);

    void rowEdited(int row);

    // The value of a cell: a pending edit of the current row first.
    dao::Value value(int row, int column) const;

    int fieldOf(int column) const { return fields_[std::size_t(column)]; }
    void readDropDown(int column) { grid_->readDropDown(column); }

    QVariant data(const QModelIndex& index, int role) const override;

    // A text that does not fit its column shows in full as a tooltip.
    static QVariant wholeTextTip(const QString& text, const QFont& font, int width);
    static bool fitsWidth(const QString& text, const QFont& font, int width);
    QString text(int row, int column) const;

    QVariant styleRole(int row, int role) const;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool setData(const QModelIndex& index, const QVariant& edit, int role) override;

    // The one path of a typed cell value into the row: the row becomes
    // current, the value is checked against its column, BeforeColUpdate may
    // refuse it, and it waits on the row until the row is left.
    bool store(const QModelIndex& index, const dao::Value& v);

    // Set when the last typed value was refused, so the user stays in the cell.
    bool refused = false;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool sourceOpen() const { return grid_->control_ && grid_->control_->isOpen(); }
    void resolveFields();

    static bool unchanged(const dao::Value& before, const dao::Value& after);

    // A text longer than its field is refused where it is typed, naming the
    // column and what it holds, rather than when the row is written.
    bool fitsField(int column, const dao::Value& v) const;

    // A cell left empty in a number or date column holds Null, never an empty
    // text that the column cannot store; a text column keeps the empty text.
    // An amount typed into a money cell is kept to the cent; a text that is
    // no amount stays for the row's checks to refuse.
    dao::Value typedValue(int column, const QString& text) const;

    DataGrid* grid_;
    std::vector<dao::Bookmark> known_;
    bool complete_ = true;
    std::vector<int> fields_;
    std::vector<bool> textFields_;
    std::vector<bool> moneyFields_;
    mutable int cachedRow_ = -1;
    mutable std::vector<dao::Value> cachedValues_;
};
