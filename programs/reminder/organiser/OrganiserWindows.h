#pragma once

// What the organiser windows share: their field colours, picture buttons,
// banded backgrounds and page colours, and the editors' New, Delete and
// opening.

#include "platform/dao/Value.h"

#include <QColor>
#include <QStyle>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CommonDialog;
class DataControl;
class QDialog;
class QEvent;
class QTextEdit;
class QToolButton;
class QWidget;

// The settings DefaultColour (white) and EditColour (yellow) as VB colours.
long OrganiserDefaultColour();
long OrganiserEditColour();

// A picture button with its caption under the picture and its tooltip.
QToolButton* OrganiserButton(QWidget* parent, const QString& caption, const QString& tip,
                             QStyle::StandardPixmap picture);

// The Info, Save, Delete and New buttons every editor carries, with their
// tooltips, and the small page colour button.
struct EditorButtons {
    QToolButton* info;
    QToolButton* update;
    QToolButton* deleteEntry;
    QToolButton* newEntry;
};
EditorButtons MakeEditorButtons(QWidget* window);
QToolButton* MakePageColourButton(QWidget* window);

// Paints the window's background as 256 horizontal bands, band i (0 at the
// top) in the colour band(i).
void PaintColourBands(QWidget& window, const std::function<QColor(int)>& band);

// The window's page colour from its setting; white when the setting is empty
// or no colour.
long ReadPageColour(const QString& key);
void SetPageColour(QWidget& window, long colour);
// The colour dialog preset to the page colour; a chosen colour becomes the
// page colour and is written to the setting. False when cancelled, and then
// nothing changes.
bool ChoosePageColour(QWidget& window, CommonDialog& dialog, const QString& key);

// The engine's message of a database that could not be read or written
// while checking or saving (critical icon); the window stays as it is.
void ShowDatabaseFailure(const std::exception& error);

// New of an editor: leaves the current entry (its edits written), adds a row
// with the values, saved at once, and makes it current. A refused write of
// the entry left adds nothing; a refused addition shows the engine's text.
void AddEditorEntry(DataControl& data,
                    const std::vector<std::pair<const char*, dao::Value>>& values);

// Delete of an editor: always asks; with an entry on view and Yes it is
// deleted and the next entry becomes current, or the last when it was last.
void DeleteEditorEntry(DataControl& data);

// Shows the editor modally on the entry with that ID, or on a new entry
// (addNew) when there is none.
void ShowEditorOn(QDialog& window, DataControl& data, std::optional<std::int64_t> id,
                  const std::function<void()>& addNew);

// The editors' context menu over a rich-text box: a right-button press pops
// up the Format menu over the box; true when the event was that press or the
// box's own context menu, which it replaces.
bool FormatMenuOnRightPress(QTextEdit& box, QEvent* event);
