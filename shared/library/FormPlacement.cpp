#include "shared/library/FormPlacement.h"

#include <QWidget>

void PlaceFormOnRoruz(QWidget& form, const QWidget& mainWindow) {
    form.setGeometry(mainWindow.geometry());
}
