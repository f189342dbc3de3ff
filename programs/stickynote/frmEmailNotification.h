#pragma once

#include "programs/stickynote/MailPopup.h"

// The large mail pop-up: an animation beside the words "You have Mail", in
// the middle of the screen.
class frmEmailNotification final : public MailPopup {
    Q_OBJECT
public:
    frmEmailNotification();

    QLabel* Label1;
    QLabel* Label2;
};
