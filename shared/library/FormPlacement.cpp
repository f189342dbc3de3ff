/*
 * Copies one window's geometry to another or centres a window on a screen, where a missing owner
 * falls back to the window's own screen.
 */
#include "shared/library/FormPlacement.h"

#include <QScreen>
#include <QWidget>

void PlaceFormOnRoruz(QWidget& form, const QWidget& mainWindow) {
    form.setGeometry(mainWindow.geometry());
}

void CentreOnScreen(QWidget& window, const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Adding the area's corner keeps the result on the right screen when several are joined.
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

void CentreOnScreen(QWidget& window, const QWidget* owner) {
    CentreOnScreen(window, owner ? *owner : window);
}
