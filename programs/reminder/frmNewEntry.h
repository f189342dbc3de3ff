#pragma once

// The new-entry dialog: while the main window lists all reminders, the user
// chooses whether the new one is an appointment, a bill or an event, and the
// record editor opens on a new record of that kind.

#include "shared/library/ProgramSettings.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

// Opens the record editor modally on a new record of RecordKind, its records
// taken from the given record source; the record editor installs itself here.
extern std::function<void(const QString& recordSource)> OpenNewRecordEditor;

class frmNewEntry : public QDialog {
    Q_OBJECT
public:
    // afterwards: run once the editor has closed (the main window refills its list).
    explicit frmNewEntry(std::function<void()> afterwards, QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> optCategory{};
    QLabel* lblInfo;
    QPushButton* cmdOK;

    void cmdOK_Click();

private:
    std::function<void()> afterwards_;
};
