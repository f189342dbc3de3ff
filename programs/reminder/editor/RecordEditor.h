#pragma once

// How the hub opens its reminder and file-backup editors.

#include "platform/dao/Database.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

#include <QStyle>

class QToolButton;
class QWidget;
class frmMain;

// Set when an editor wrote, added or deleted a row; the list that opened it
// refills itself after the editor closes when set, and clears it.
extern bool ListNeedsRefresh;

// The main database as the editors use it: the hub's shared handle when it
// holds the main database (one connection, so a transaction covers every
// write), otherwise a connection of their own.
dao::Database EditorDatabase();

// The hub's main window: the window's own parent chain first, else the
// application's; nullptr when none is open (tests, a lone window).
frmMain* HubMainWindow(const QWidget* from);

// The record editor of kind "A", "B" or "E" (RecordKind is set to it), its
// rows taken from the record source, opened modally on the row with the ID,
// or on a new reminder without one, at place (pixels) when given. Returns
// after the editor has closed.
void OpenRecordEditor(QWidget* parent, const QString& kind, const QString& recordSource,
                      std::optional<std::int64_t> id, std::optional<QRect> place = {});

// The new-entry path: the editor on a new reminder of RecordKind.
void OpenNewRecordEditorWindow(const QString& recordSource);

// The file-backup window, on the row with the ID or on a new row; the main
// window's overdue marker is checked again when it closes.
void OpenBackupWindow(QWidget* parent, std::optional<std::int64_t> id);

// A command button of the editors' toolbars: the picture above the caption,
// all of one size.
QToolButton* EditorCommandButton(QWidget* parent, const char* name, const QString& caption,
                                 const QString& tip, QStyle::StandardPixmap picture);
