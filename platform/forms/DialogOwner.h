#pragma once

class QWidget;

// The window a dialog opened now belongs to: the modal dialog in front, else
// the active window, else the program's visible main window. A dialog needs
// an owner even while no window of the program holds the focus (just after
// another window closed, or while the desktop's browser has it): without one
// the window manager can raise the blocked main window over the modal
// dialog, and every later click on the program goes nowhere.
QWidget* DialogOwner();
