#pragma once

#include "platform/dao/Recordset.h"

#include <QVariant>

class QWidget;

// How each kind of bound widget shows a field's value, tells an edit and
// gives the value back. The kind follows the widget's class; the data
// control is their one caller.
namespace boundfields {

// Limits the widget by its field: a text box takes no more characters
// than a Text field holds.
void prepare(QWidget* widget, const dao::FieldRef& field);
void show(QWidget* widget, const dao::Value& value);
// The widget's state as last shown; compared at a save point.
QVariant state(QWidget* widget);
bool changed(QWidget* widget, const QVariant& shown);
// The value to store; raises VbError 13 for a typed text of the wrong kind.
dao::Value read(QWidget* widget);
// Labels show their field and are never written, but for a BoundLabel.
bool isDisplayOnly(QWidget* widget);

} // namespace boundfields
