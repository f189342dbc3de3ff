#pragma once

// The hub's report builders behind its Print menu. Each previews its list
// and returns when the preview closes; the lists shared with other programs
// (telephone numbers, inventory, movies) are in shared/reports.

#include <QString>
#include <QStringList>

#include <functional>

// The title block of the period lists: the preview's caption, the centred
// title and today's date; bold is left on.
void PrintReportHeader(const QString& title);

void PrintToDoList();
void PrintNotesList();
void PrintJournal(); // the logged-in user's; nothing without a log-in
void PrintHowToList();
void PrintBackupFileList();
void PrintChristmasCardList();
void PrintEmergencyNumbers();
void PrintBooksList();
void PrintMusicList();
void PrintPasswordList(); // the logged-in user's; nothing without a log-in

// The captions of the record grid's to-do text and priority columns, which
// head the to-do list; the main window's record list sets it.
extern std::function<QStringList()> ToDoGridCaptions;

// The builder of a Print menu item, by the item's name ("mnuPrintToDo" ...);
// an unknown name prints nothing.
void PrintReport(const QString& itemName);
