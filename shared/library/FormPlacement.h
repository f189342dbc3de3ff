#pragma once

class QWidget;

// Gives the window the main window's place and size.
void PlaceFormOnRoruz(QWidget& form, const QWidget& mainWindow);
