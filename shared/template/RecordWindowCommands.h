#pragma once

// The windows a record program's main window opens from its File and Tools
// menus and its button row.

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The About box, modal.
void ShowAboutBox(QWidget& owner);
// The calendar, centred on the window, modal.
void ShowCalendar(QWidget& owner);
// The calculator, centred on the window, modal.
void ShowCalculator(QWidget& owner);

// The setup window of the program with that letter, modeless; the open one
// is raised instead. After its restart message the owner closes, which ends
// the program. reloadGridLayout, if any, gives the owner's grid its design
// layout again once the setup window cleared the layout file.
void OpenProgramSetup(QPointer<QWidget>& open, const QString& letter, QWidget& owner,
                      const std::function<void()>& reloadGridLayout = {});
