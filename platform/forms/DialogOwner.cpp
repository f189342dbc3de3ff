/*
 * Picks the parent for a new dialog by falling through three sources: Qt's modal widget, its
 * active window, then a scan of the visible top-level widgets.
 */
#include "platform/forms/DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace {

// Popups, tool tips and splash screens are top-level widgets too; the exact type test leaves them
// out.
bool canOwnDialogs(const QWidget* window) {
    if (!window->isWindow() || !window->isVisible())
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // A window that owns no other comes before a dialog of one.
    QWidget* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!canOwnDialogs(window))
            continue;
        if (!window->parentWidget())
            return window;
        if (!dialog)
            dialog = window;
    }
    // Null when no window or dialog is visible.
    return dialog;
}
