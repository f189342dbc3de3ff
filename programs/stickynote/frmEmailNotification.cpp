/*
 * Lays out the large mail pop-up once, in its constructor: the colours, the two labels and the
 * animation inherited from MailPopup, then the window's own place on the primary screen.
 */
#include "programs/stickynote/frmEmailNotification.h"

#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmEmailNotification::frmEmailNotification()
    : MailPopup(QStringLiteral("frmEmailNotification"), 4740, 1965),
      Label1(new QLabel(QStringLiteral("You have Mail"), this)),
      Label2(new QLabel(QStringLiteral(" To disable this Pop Up go to Velmo Sticky Notes Setup"),
                        this)) {
    setStyleSheet(QStringLiteral("frmEmailNotification { background: %1; }")
                      .arg(colorFromVb(0xC0FFFF).name()));
    setAutoFillBackground(true);
    placeInTwips(Gif89a1, 60, 60, 1905, 915);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(21.75);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Of this rectangle only the size lasts, since the move further down replaces the position.
    placeInTwips(Label1, 1710, 90, 2085, 1035);
    Label1->setMouseTracking(true);
    Label2->setMouseTracking(true);
    QPalette dark = Label2->palette();
    dark.setColor(QPalette::WindowText, colorFromVb(0x000080));
    Label2->setPalette(dark);
    placeInTwips(Label2, 390, 1650, 4290, 195);

    // The words stand in the middle of the room right of the animation.
    const int right = Gif89a1->x() + Gif89a1->width();
    // The centre of the words lies 100 twips left of the middle of that room, and halfway down the
    // height that remains above Label2.
    Label1->move(right + (width() - right) / 2 - twipsToPixels(100) - Label1->width() / 2,
                 (height() - Label2->height()) / 2 - Label1->height() / 2);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
