/*
 * Gives a main window its shared commands and ties menu items and buttons to them. Each item or
 * button is connected to a lambda that calls a command through a member pointer, and the commands
 * pass the window on as owner of what they open. The program's code selects the row for the
 * information window and goes to the setup window, which is followed through setup_ so that a
 * second click or the closing of the main window can reach it.
 */
#include "shared/template/RecordMenuCommands.h"

#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordWindowCommands.h"
#include "shared/template/frmProgramInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <utility>

RecordMenuCommands::RecordMenuCommands(QMainWindow& window, QString letter)
    : window_(window), letter_(std::move(letter)) {}

// The code given to the constructor must have a row in RecordPrograms, as the result of the lookup
// is dereferenced directly.
void RecordMenuCommands::cmdInfo_Click() {
    DisplayInfo(*FindRecordProgram(letter_));
}

void RecordMenuCommands::mnuAbout_Click() {
    ShowAboutBox(window_);
}

// The hook is read at the click and goes only to a newly made setup window, so the deriving window
// has to set reloadGridLayout before setup is opened.
void RecordMenuCommands::mnuSetup_Click() {
    OpenProgramSetup(setup_, letter_, window_, reloadGridLayout);
}

void RecordMenuCommands::mnuCalendar_Click() {
    ShowCalendar(window_);
}

void RecordMenuCommands::mnuCalculator_Click() {
    ShowCalculator(window_);
}

void RecordMenuCommands::addFileAndToolsMenus() {
    QMenu* file = window_.menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuAbout = addMenuItem(*file, QStringLiteral("About"), "mnuAbout",
                           &RecordMenuCommands::mnuAbout_Click);
    mnuSetup = addMenuItem(*file, QStringLiteral("Setup"), "mnuSetup",
                           &RecordMenuCommands::mnuSetup_Click);
    QMenu* tools = window_.menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalculator = addMenuItem(*tools, QStringLiteral("Calculator"), "mnuCalculator",
                                &RecordMenuCommands::mnuCalculator_Click);
    mnuCalendar = addMenuItem(*tools, QStringLiteral("Calendar"), "mnuCalendar",
                              &RecordMenuCommands::mnuCalendar_Click);
}

// Leaves mnuAbout and mnuSetup at nullptr, since only addFileAndToolsMenus makes those items.
void RecordMenuCommands::addToolsMenu() {
    QMenu* tools = window_.menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalendar = addMenuItem(*tools, QStringLiteral("Calendar"), "mnuCalendar",
                              &RecordMenuCommands::mnuCalendar_Click);
    mnuCalculator = addMenuItem(*tools, QStringLiteral("Calculator"), "mnuCalculator",
                                &RecordMenuCommands::mnuCalculator_Click);
}

QAction* RecordMenuCommands::addMenuItem(QWidget& menu, const QString& caption, const char* name,
                                         void (RecordMenuCommands::*command)()) {
    // The menu is the parent and so deletes the item; the pointer returned is only for access.
    auto* item = new QAction(caption, &menu);
    item->setObjectName(QLatin1String(name));
    menu.addAction(item);
    // This class is no QObject, so Qt cannot connect to its members directly and a lambda makes
    // the call. With window_ as the context, the connection ends when the window is destroyed.
    QObject::connect(item, &QAction::triggered, &window_, [this, command] { (this->*command)(); });
    return item;
}

void RecordMenuCommands::connectCommandButtons(QAbstractButton* info, QAbstractButton* calendar,
                                               QAbstractButton* calculator) {
    // Called on this part of the window, as the menu items are: GCC's
    // undefined-behaviour checker wrongly reports a member of a second base
    // called through the window's own type.
    const std::pair<QAbstractButton*, void (RecordMenuCommands::*)()> commands[] = {
        {info, &RecordMenuCommands::cmdInfo_Click},
        {calendar, &RecordMenuCommands::mnuCalendar_Click},
        {calculator, &RecordMenuCommands::mnuCalculator_Click},
    };
    for (const auto& [button, command] : commands)
        QObject::connect(button, &QAbstractButton::clicked, &window_,
                         [this, command] { (this->*command)(); });
}

void RecordMenuCommands::closeSetupWindow() {
    if (!setup_)
        return;
    // Has to come before close(): a restart request sent while the setup window saves would
    // otherwise call close on the main window again. The null signal and slot stand for all
    // connections between the two.
    QObject::disconnect(setup_, nullptr, &window_, nullptr);
    setup_->close();
}
