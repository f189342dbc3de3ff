#pragma once

// Runs a command that may open a modal window: the window is handed to an
// inspector as soon as it shows and is then closed (unless the inspector
// closed it), so the command returns. Reports the window's class, or nothing
// when the command opened none.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

inline QString RunClosingModal(const std::function<void()>& command,
                               const std::function<void(QWidget&)>& inspect = {}) {
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll.stop();
        shown = QString::fromLatin1(modal->metaObject()->className());
        QPointer<QWidget> watch = modal;
        if (inspect)
            inspect(*modal);
        if (watch && watch->isVisible())
            watch->close();
    });
    poll.start(10);
    command();
    return shown;
}
