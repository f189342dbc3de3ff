#include "programs/reminder/list/RecordOpeners.h"

std::function<void(QWidget*, const QString&)> NotesWindowOpener;
std::function<void(QWidget*, const QString&)> HowToWindowOpener;
std::function<void(QWidget*, const QRect&, const QString&)> OpenPasswordsWindow;
std::function<void()> PrintAll;
