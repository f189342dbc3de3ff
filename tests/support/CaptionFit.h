#pragma once

#include <QStringList>

class QWidget;

// Every label, button, check box and option button of the window whose
// caption does not fit its control in the control's font, one line each:
// "window.control: 'caption' needs 120 px, has 96". A label whose own
// minimum size is narrower than its text cuts or scrolls it by design and is
// passed over, as are rich-text labels and controls that are hidden.
QStringList CaptionsThatDoNotFit(const QWidget& window);
