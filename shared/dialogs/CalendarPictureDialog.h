#pragma once

// How the calendar window lets the user choose a month's picture: the
// suite's picture and sound file dialog in the program, a double in tests.

#include "platform/vb/Seam.h"

#include <QString>

class QWidget;

class CalendarPictureDialog {
public:
    virtual ~CalendarPictureDialog() = default;
    // Shows the dialog in the given mode ("Cal Pic") for the current file and
    // returns the file to keep: the chosen one, or the current one when the
    // dialog closes without a choice.
    virtual QString choosePicture(QWidget* parent, const QString& mode,
                                  const QString& currentFile) = 0;
};

using CalendarPictureDialogSeam = Seam<CalendarPictureDialog>;
