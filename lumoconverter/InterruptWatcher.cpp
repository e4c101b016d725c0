// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterruptWatcher.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lumoconv {

namespace {

// A signal handler receives no object pointer, so the descriptors are global and serve one watcher
// at a time; -1 means not open.
int g_pipe[2] = {-1, -1};
// Ctrl-C, kill, and a terminal that was closed.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void setHandlers(void (*handler)(int))
{
    for (const int sig : kSignals)
        std::signal(sig, handler);
}

void onSignal(int)
{
    // A handler may only make async-signal-safe calls such as write(), so the Qt signal is left to
    // onActivated() in the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
    // A second signal ends the program at once.
    setHandlers(SIG_DFL);
}

}  // namespace

InterruptWatcher::InterruptWatcher(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    m_pNotifier = std::make_unique<QSocketNotifier>(g_pipe[1], QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &InterruptWatcher::onActivated);
    // Installed last, once the pair and its notifier exist. If socketpair() fails, the signals
    // keep their previous handling.
    setHandlers(onSignal);
}

InterruptWatcher::~InterruptWatcher()
{
    // Handlers go first and the notifier second, so neither is left using a closed descriptor.
    setHandlers(SIG_DFL);
    m_pNotifier.reset();
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void InterruptWatcher::onActivated()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(g_pipe[1], &byte, 1);
    emit interrupted();
}

}  // namespace lumoconv
