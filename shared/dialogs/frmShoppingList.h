#pragma once

// The shopping list: the main database's SHOPPING table in a grid, one row
// per article with its store, number, costs and a BUY tick; the footer sums
// the totals of the ticked rows. The hub and the recipes program open it; the
// caller sizes the window and shows it modally.

#include <QDialog>

#include <array>

class DataControl;
class DataGrid;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmShoppingList : public QDialog {
    Q_OBJECT
public:
    // The window's load: the grid fills from the list query on DataPath and
    // the footer shows the ticked total.
    explicit frmShoppingList(QWidget* parent = nullptr);

    // The grid's column numbers, as the table's fields stand.
    enum Column {
        ColID,
        ColIDNum,
        ColItem,
        ColStore,
        ColNumber,
        ColLast,
        ColAmount,
        ColTotal,
        ColBuy,
        ColUsersName
    };

    // Reads the ticked total and the stores in use from the table.
    void FillShoppingVariables();
    // Writes the ticked total into the footer and returns it.
    double TotalShopping();
    // Unticks every row of the table in one statement and shows the grid again.
    void ClearShoppingChecks();
    // Writes the row being edited, then refreshes the footer.
    void SaveShoppingRow();
    void ArrangeShoppingGrid();
    // The ticked articles (or, when the user asks, a blank list of all of
    // them) as a ruled report in the preview.
    void PrintShoppingList();
    // The date format of the printout's title: the opening program's date display.
    QString DateFormat = QStringLiteral("Short Date");

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdPrint_Click();
    // Enter in the search box: the next row whose item (or store) holds the
    // text, in any case, after the current one and round to the top.
    void SearchNextRow();

    static const QString ListQuery;
    static const QString StoreQuery;

    DataControl* dtaShoppingList;
    DataGrid* grdShoppingList;
    QWidget* panInfo;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdUpdate;
    QLineEdit* txtSearch;
    std::array<QRadioButton*, 2> optSearch{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeButtons();
    double tickedTotal_ = 0;
};
