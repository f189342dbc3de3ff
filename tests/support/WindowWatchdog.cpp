#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

QString kindOf(const QWidget& window) {
    return QString::fromLatin1(window.metaObject()->className()) + QLatin1Char('/') +
           window.objectName();
}

// Qt's own dialogs and our message boxes: closing them is the answer "no".
bool isStandardDialog(const QWidget& window) {
    return qobject_cast<const QMessageBox*>(&window) || qobject_cast<const QFileDialog*>(&window) ||
           qobject_cast<const QColorDialog*>(&window) ||
           qobject_cast<const QFontDialog*>(&window) ||
           qobject_cast<const QInputDialog*>(&window) ||
           qobject_cast<const QProgressDialog*>(&window);
}

// A window gives up after this many polite requests and is hidden instead.
constexpr int kCloseAttempts = 20;

constexpr char kSeenProperty[] = "windowWatchdogSeen";

} // namespace

WindowWatchdog::WindowWatchdog(QWidget* mainWindow, std::function<void(QWidget&)> inspect)
    : main_(mainWindow), inspect_(std::move(inspect)) {
    timer_.setInterval(25);
    connect(&timer_, &QTimer::timeout, this, &WindowWatchdog::tick);
    timer_.start();
}

QWidget* WindowWatchdog::openWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == main_ || leftAlone_.contains(window) || !window->isVisible() ||
            window->windowType() == Qt::ToolTip)
            continue;
        return window;
    }
    return nullptr;
}

bool WindowWatchdog::settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!openWindow())
            return true;
    }
    return false;
}

void WindowWatchdog::startOn(QWidget& window) {
    current_ = &window;
    pending_.clear();
    closeAttempts_ = 0;
    // Marked on the window itself: a later window may reuse a closed one's address.
    if (!window.property(kSeenProperty).toBool()) {
        window.setProperty(kSeenProperty, true);
        windowsSeen << kindOf(window);
        if (inspect_)
            inspect_(window);
    }
    if (isStandardDialog(window) || qobject_cast<QMenu*>(&window) ||
        kindsClicked_.contains(kindOf(window)))
        return;
    kindsClicked_.insert(kindOf(window));
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window)
            pending_.emplace_back(button);
}

// One step per tick, queued, so the tick never waits inside a window that a
// click opens: the next tick deals with that one.
void WindowWatchdog::tick() {
    QWidget* window = openWindow();
    if (!window)
        return;
    if (window != current_)
        startOn(*window);
    while (!pending_.empty()) {
        QPointer<QAbstractButton> button = pending_.front();
        pending_.pop_front();
        if (button && button->isVisible() && button->isEnabled()) {
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
    }
    if (++closeAttempts_ > kCloseAttempts) {
        window->hide();
        return;
    }
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}
