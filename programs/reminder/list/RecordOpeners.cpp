#include "programs/reminder/list/RecordOpeners.h"

std::function<void(QWidget*, const QString&)> OpenNotesWindow;
std::function<void(QWidget*, const QString&)> OpenHowToWindow;
std::function<void(QWidget*, const QRect&, const QString&)> OpenPasswordsWindow;
std::function<void()> PrintAll;
