#include "CTenroEndSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read by the main thread.
void on_EndSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &c, 1);
}
} // namespace

TTenroEndSignal::TTenroEndSignal(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    auto *sn = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(sn, &QSocketNotifier::activated, this, [this] {
        char buf[16];
        [[maybe_unused]] const ssize_t n = ::read(g_fds[1], buf, sizeof buf);
        Q_EMIT sig_EndSession();
    });
    struct sigaction sa = {};
    sa.sa_handler = on_EndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    // Ctrl+C in a terminal ends the program the same way. A program started in the background
    // by a shell has SIGINT ignored; it stays so.
    struct sigaction old = {};
    if (::sigaction(SIGINT, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
        ::sigaction(SIGINT, &sa, nullptr);
}

TTenroEndSignal *TTenroEndSignal::instance()
{
    static TTenroEndSignal *one = new TTenroEndSignal(QCoreApplication::instance());
    return one;
}
