/*
 * Little may be called inside a signal handler, so onSignal() just writes one byte into a socket
 * pair. A notifier on the other end wakes the event loop, which reads the byte and calls quit as
 * ordinary code. The application object has to exist before the handlers are installed, since it
 * owns the notifier.
 */
#include "platform/services/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

void onSignal(int number) {
    // _Exit runs no destructors or exit handlers. The status follows the shell's custom: 130 for
    // SIGINT, which is 2.
    if (signalled)
        std::_Exit(128 + number);
    signalled = 1;
    const char c = static_cast<char>(number);
    (void)!::write(signalPipe[1], &c, 1);
}

} // namespace

void QuitOnTerminationSignals(std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char c = 0;
        (void)!::read(signalPipe[0], &c, 1);
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
