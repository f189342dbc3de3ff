#pragma once

#include "programs/stickynote/MailPopup.h"

// The small mail pop-up: an animation alone at the lower right of the screen.
class frmEmailSmall final : public MailPopup {
    Q_OBJECT
public:
    frmEmailSmall();

    // 20 twips from the right and the bottom edge of the screen's free area.
    void placeInCorner();
};
