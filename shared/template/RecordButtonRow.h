#pragma once

// The button row along the bottom of the record windows whose tree lists the
// records (gardening, profile), and the plain named controls they build.

#include <array>

class QFrame;
class QPushButton;
class QString;
class QWidget;

// New, Delete, Update, View, Info, Print, Thumbs, Calendar, Calculator and
// Import: the row from the right edge leftwards. The Update button's caption
// is the program's own; Print starts disabled, as no report of the record
// exists to print.
std::array<QPushButton*, 10> AddRecordButtonRow(QWidget* inner, const char* updateCaption);

// A push button with its control name, caption and tip.
QPushButton* AddNamedButton(QWidget* parent, const char* name, const QString& caption,
                            const char* tip);

// A tab page: a named frame in the window colour, hidden until its tab shows.
QFrame* AddTabPage(QWidget* parent, const char* name);
