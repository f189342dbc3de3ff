#pragma once

#include "platform/forms/DataControl.h"
#include "platform/vb/WholeFile.h"

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

class QLabel;
class QTableView;
class DataGridModel;
class DataGridFooter;

// One entry of a drop-down column: the text offered and the value stored.
struct DropDownItem {
    QString text;
    dao::Value value;
};

// A column of the grid, as designed. field is empty for an unbound column
// (a button column).
struct DataGridColumn {
    QString field;
    QString caption;
    int widthTwips = 1440;
    bool visible = true;
    bool locked = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    QString numberFormat; // a Format pattern for numbers and dates
    // Money: a typed amount is kept to the cent (vb::TypedMoney). A
    // Currency field's column is money without it, unless it holds a unit
    // price that is multiplied before any rounding: that keeps the four
    // decimals a Currency holds.
    bool money = false;
    bool unitPrice = false;
    bool checkBox = false; // Yes/No as a check box
    bool button = false;   // a button in each row: ButtonClick
    QIcon buttonPicture;   // the small picture on each row's button
    std::vector<DropDownItem> dropDown;
    bool dropDownTyping = false;     // the drop-down also takes a typed value
    bool dateBox = false;            // edited in a date box with its calendar
    bool dateBoxStartsToday = false; // an empty cell's date box opens on today
    int dropDownWidthTwips = 0;      // the open list's width; 0: the column's
    // A list read afresh from this control's rows each time the drop-down
    // opens, its listField giving both text and value.
    DataControl* dropDownControl = nullptr;
    QString dropDownField;
    QColor foreColor; // the column's text colour; invalid: the grid's
    QColor backColor; // the column's back colour; invalid: the grid's
    QString footerText;
    // A footer may stand out from its cells, as a total row does; without its
    // own alignment it follows the column's.
    std::optional<Qt::Alignment> footerAlignment;
    bool footerBold = false;

    // The name a layout file knows the column by.
    QString key() const { return field.isEmpty() ? caption : field; }
};

// How FetchRowStyle wants a row drawn; invalid colours keep the grid's own.
struct RowStyle {
    QColor foreColor;
    QColor backColor;
    bool bold = false;
};

// The data grid: the rows of a data control in a table that reads them as it
// scrolls. The grid's current row is the control's: choosing a row moves the
// control (Validate, write-back, Reposition), so a refused write keeps the
// user on the row. Cell edits wait on the row and are written when it is
// left, through the control's save cycle.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataSource(DataControl* control);
    DataControl* dataSource() const { return control_; }

    // The design columns; without them the grid shows every field of the
    // source. After changing columns() call applyColumns().
    void setColumns(std::vector<DataGridColumn> columns);
    std::vector<DataGridColumn>& columns();
    void applyColumns();
    int columnIndex(const QString& key) const; // -1 when absent
    // Shows or hides several columns at once.
    void setColumnsVisible(const QStringList& keys, bool visible);
    void setDropDownList(int column, const QStringList& values);
    bool setDropDownSource(int column, const dao::Database& database, const QString& sql,
                           const QString& listField, const QString& boundColumn);
    // A drop-down that reads its list from the control when it opens, so it
    // offers every value stored by then.
    void setDropDownControl(int column, DataControl* control, const QString& listField);
    void setFooterText(int column, const QString& text);
    void setFooterStyle(int column, Qt::Alignment alignment, bool bold);
    void setColumnFootersVisible(bool visible);

    void setCaption(const QString& caption); // "" hides the caption bar
    void setRowHeightTwips(int twips);
    void setRecordSelectors(bool shown);
    void setAllowAddNew(bool allow);
    void setAllowUpdate(bool allow);
    void setAllowDelete(bool allow);
    bool allowAddNew() const;
    bool allowUpdate() const;
    bool allowDelete() const;
    // A typed apostrophe enters a cell as a back-quote, at the keystroke.
    void setApostrophesTypedAsBackQuotes(bool on) { backQuotesTyped_ = on; }
    bool apostrophesTypedAsBackQuotes() const { return backQuotesTyped_; }

    // The grid's row of the control's current row (the new-row line while
    // adding); -1 when none.
    int currentRow() const;
    int rowCount() const;
    // Reads rows from the source until row is there; false when it has fewer.
    bool fetchTo(int row);
    // The text a cell shows.
    QString cellText(int row, int column) const;
    // Puts the current cell in the column on the current row (the first
    // row when none is current); the row stays as it is.
    void setCurrentColumn(int column);
    // Gives a cell of the current row a value, as typing would; the row is
    // written when it is left. False without a current row or a field.
    bool setCellValue(int column, const dao::Value& value);
    // Writes the current row's edits now, as leaving the row would
    // (BeforeUpdate first), the text of a cell still being typed included;
    // true when there was nothing to write. Every command that stores,
    // prints, exports or closes calls it first.
    bool Update();
    // Drops the current row's edits, as Escape does: the cells show the
    // stored values again and an unwritten new row is left empty.
    void CancelUpdate();
    // Deletes the current row (BeforeDelete first).
    bool deleteCurrentRow();
    // The rows chosen with their record selectors, in order: a click
    // chooses one, Ctrl+click adds or takes away one, Shift+click chooses
    // the range from the last row clicked. Up and Down move the choice with
    // the row marker; with Shift they stretch it.
    QList<int> selectedRows() const;
    // Deletes the rows chosen with their record selectors, as the Delete key
    // does: BeforeDelete once for them all, AfterDelete once they are gone;
    // false when none was deleted.
    bool deleteSelectedRows();

    // The cells' font and the headings' font (which follows the cells' font
    // until it is set); the colours of the cells' text, the headings' text,
    // the cells, and the empty area beside and below them.
    QFont gridFont() const;
    void setGridFont(const QFont& font);
    QFont headFont() const;
    void setHeadFont(const QFont& font);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    QColor headForeColor() const;
    void setHeadForeColor(const QColor& color);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    void setEmptyAreaColor(const QColor& color);

    // The layout in a ".grd" file: column order, widths, visibility and
    // captions, the two fonts and the three colours, under the one layout
    // named "Layout". Saving replaces the file whole. Files of the first
    // version (columns only) still load and leave fonts and colours alone.
    // A missing, damaged or foreign file leaves the layout as it is and
    // returns false; a save that fails keeps the old file and says why in
    // `failure` when given.
    bool SaveLayout(const QString& path, std::optional<FileWriteFailure>* failure = nullptr) const;
    bool LoadLayout(const QString& path);

    QTableView* view() const { return view_; }
    QLabel* captionBar() const { return caption_; }
    DataGridFooter* footer() const { return footer_; }

Q_SIGNALS:
    void BeforeColUpdate(int column, const dao::Value& oldValue, bool& cancel);
    void AfterColUpdate(int column);
    void BeforeUpdate(bool& cancel);
    void AfterUpdate();
    void BeforeDelete(bool& cancel);
    void AfterDelete();
    void RowColChange();
    void DblClick();
    void HeadClick(int column);
    void ButtonClick(int column);
    void FetchRowStyle(int row, RowStyle& style);
    // The focus went from the grid to another control of its window, after
    // the cell being typed and its row were written.
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class DataGridModel;
    friend class DataGridView;
    void followControl();
    void rowChosen(int row);
    void selectorPressed(int row);
    void chooseRows(int from, int to, Qt::KeyboardModifiers keys, bool rowsWereChosen);
    void focusMoved(QWidget* old, QWidget* now);
    bool removeCurrentRow();
    bool commitOpenEditor();
    // The cell Tab and Enter go to from a cell: the next one the user may
    // type in, on the next row past the last; leaving the new-row line
    // writes it and a new empty row follows. An invalid index: stay.
    QModelIndex nextCell(const QModelIndex& from);
    QModelIndex previousCell(const QModelIndex& from) const;
    QModelIndex leaveNewRow(const QModelIndex& from);
    QModelIndex firstCell(int row, int column) const;
    bool typableColumn(int row, int column) const;
    void rememberWidth(int column, int pixels);
    void readDropDown(int column);
    bool applyLayoutStyle(const QStringList& lines);

    DataControl* control_ = nullptr;
    QLabel* caption_;
    QTableView* view_;
    DataGridModel* model_;
    DataGridFooter* footer_;
    bool following_ = false;
    bool rowEdited_ = false;   // cell edits wait on the current row
    bool enteringRow_ = false; // a typed cell moves the control onto its row
    bool backQuotesTyped_ = false;
    Qt::KeyboardModifiers selectorKeys_;
    int selectionAnchor_ = -1; // where a Shift range starts
    QColor backColor_;         // invalid: the style's cell colour
};

// Writes the pending row of each grid, as a command that stores, prints,
// exports or closes does first; stops at the first grid that refuses.
bool UpdateGrids(std::initializer_list<DataGrid*> grids);
