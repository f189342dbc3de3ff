#pragma once

// What the organiser windows share: their field colours, picture buttons,
// banded backgrounds and page colours.

#include <QColor>
#include <QStyle>

#include <functional>

#include <exception>

class CommonDialog;
class QToolButton;
class QWidget;

// The settings DefaultColour (white) and EditColour (yellow) as VB colours.
long OrganiserDefaultColour();
long OrganiserEditColour();

// A picture button with its caption under the picture and its tooltip.
QToolButton* OrganiserButton(QWidget* parent, const QString& caption, const QString& tip,
                             QStyle::StandardPixmap picture);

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
