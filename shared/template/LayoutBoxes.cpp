/*
 * Turns boxes measured in twips into widget geometry; widget and box pointers must not be null, as
 * both are dereferenced.
 */
#include "shared/template/LayoutBoxes.h"

#include "platform/forms/Twips.h"

#include <QWidget>

void PlaceAtBox(QWidget* widget, const ScreenBox& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

void PlaceAtBoxes(std::initializer_list<std::pair<QWidget*, const ScreenBox*>> boxes) {
    for (const auto& [widget, box] : boxes)
        PlaceAtBox(widget, *box);
}
