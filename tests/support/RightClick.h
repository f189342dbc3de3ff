#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Right-clicks the widget through its window, as the window system does
// (so the context-menu event comes too), and returns the first pop-up that
// showed, closed again; nullptr when none did.
inline QWidget* PopUpOfRightClick(QWidget* target) {
    QWidget* window = target->window();
    window->show();
    QWidget* seen = nullptr;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && !seen) {
            seen = popup;
            popup->close();
        }
    });
    watcher.start();
    const QPoint at = target->mapTo(window, target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    for (int i = 0; i < 5 && !seen; ++i)
        QCoreApplication::processEvents();
    return seen;
}
