#pragma once

// Putting a window's controls where its layout pass worked them out.

#include <initializer_list>
#include <utility>

class QWidget;
struct ScreenBox;

// Puts the control at the box's place (twips), shown or hidden as it was.
void PlaceAtBox(QWidget* widget, const ScreenBox& box);

// Each control at its box.
void PlaceAtBoxes(std::initializer_list<std::pair<QWidget*, const ScreenBox*>> boxes);
