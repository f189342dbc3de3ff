#pragma once

class QWidget;

// Gives the window the main window's place and size.
void PlaceFormOnRoruz(QWidget& form, const QWidget& mainWindow);

// Places the window at the centre of the owner's screen.
void CentreOnScreen(QWidget& window, const QWidget& owner);
// The same for a window whose owner may be missing: its own screen then.
void CentreOnScreen(QWidget& window, const QWidget* owner);
