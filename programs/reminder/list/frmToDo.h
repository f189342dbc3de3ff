#pragma once

// The to-do window: one row of the main database's TODO table at a time,
// its text, priority and done flag bound to the data control, with buttons
// to add, save and delete rows. Callers open an existing row by finding
// "ID = n" with dtaData->FindFirst before showing the window modally, or
// call AddNewRecord first for a new one; they refill their list afterwards.

#include <QDialog>

#include <cstdint>
#include <optional>

class DataControl;
class DataNavigator;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class frmToDo : public QDialog {
    Q_OBJECT
public:
    // The window's Load: the data control opens the to-do list query on
    // the main database and shows its first row.
    explicit frmToDo(QWidget* parent = nullptr);

    // Adds a blank row carrying the logged-in user's name and shows it.
    void AddNewRecord();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();

    QLabel* lblTitle[2];
    QPlainTextEdit* txtToDo;
    QComboBox* cmdPriority;
    QCheckBox* chkAction;
    DataControl* dtaData;
    DataNavigator* dtaDataNavigator;
    QToolButton* cmdDelete;
    QToolButton* cmdUpdate;
    QToolButton* cmdNew;

    // Closing writes the row's edits; a refused write may keep the window.
    void done(int result) override;
};

// What the record toolbar's New, the opening of the selected row and the
// grid's double-click do: the window on a new row (no id) or on the row with
// that ID, shown modally; the caller refills its list afterwards.
void OpenToDoWindow(QWidget* parent, std::optional<std::int64_t> id);

// The to-do list query in force: the one the category switch set, or the
// list's own query before the category was first shown.
QString ToDoSQL();
