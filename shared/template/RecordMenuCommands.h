#pragma once

// The commands a record program's main window shares with the others: the
// About box, the program's setup window, the calendar, the calculator and
// the program's information, with the File and Tools menu items for them.
// The window derives from it beside QMainWindow.

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QMainWindow;
class QWidget;

class RecordMenuCommands {
public:
    // `letter` names the program in RecordPrograms ("M").
    RecordMenuCommands(QMainWindow& window, QString letter);

    void cmdInfo_Click();
    void mnuAbout_Click();
    void mnuSetup_Click();
    void mnuCalendar_Click();
    void mnuCalculator_Click();

    QAction* mnuAbout = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuCalendar = nullptr;
    QAction* mnuCalculator = nullptr;

    // The setup window while it is open.
    QWidget* setupWindow() const { return setup_; }

protected:
    // File: About, Setup; Tools: Calculator, Calendar.
    void addFileAndToolsMenus();
    // Tools: Calendar, Calculator.
    void addToolsMenu();
    // An item named `name` ("mnuAbout") on the menu or the menu bar that
    // runs the command.
    QAction* addMenuItem(QWidget& menu, const QString& caption, const char* name,
                         void (RecordMenuCommands::*command)());
    // The window's Info, Calendar and Calculator buttons run those commands.
    void connectCommandButtons(QAbstractButton* info, QAbstractButton* calendar,
                               QAbstractButton* calculator);
    // The setup window saves its settings and closes; its restart request is
    // moot once the window itself closes.
    void closeSetupWindow();
    // Given to the setup window (see OpenProgramSetup); none by default.
    std::function<void()> reloadGridLayout;

private:
    QMainWindow& window_;
    QString letter_;
    QPointer<QWidget> setup_;
};
