/*
 * Sets up the small mail pop-up, puts it in the corner and starts its animation from the program
 * folder.
 */
#include "programs/stickynote/frmEmailSmall.h"

#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmEmailSmall::frmEmailSmall() : MailPopup(QStringLiteral("frmEmailSmall"), 900, 450) {
    placeInTwips(Gif89a1, 0, 0, 855, 435);
    placeInCorner();
    playAnimation(programFile(QStringLiteral("email_default5.gif")));
}

void frmEmailSmall::placeInCorner() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int gap = twipsToPixels(20);
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the edge.
    move(area.right() + 1 - width() - gap, area.bottom() + 1 - height() - gap);
}
