// SIGTERM, SIGHUP and SIGINT through a pipe to the event loop: the handler itself only writes
// one byte, the only kind of work a signal handler may safely do.
#include "ui/app/EndSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "model/Assert.h"

namespace ui {

namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};

// A signal handler reaches nothing but what is global: the pipe, and what the signals did
// before they were caught.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kEndSignals.size()> actionsBefore{};
std::array<bool, kEndSignals.size()> caught{};
volatile std::sig_atomic_t noted = 0;  // the first signal, once one came

void noteSignal(int signal)
{
    // The same signal again, sent by someone for whom the first did not do: the program may
    // be stuck, so this one ends it as the signal always did. Another signal right after the
    // first (a logout sends SIGTERM and SIGHUP together) is the same request.
    if (noted == signal) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    if (noted != 0) {
        return;
    }
    noted = signal;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

void catchSignals()
{
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        struct sigaction before {};
        ::sigaction(kEndSignals[i], nullptr, &before);
        // Started under nohup, or in the background of a shell: the starter meant it so.
        if (before.sa_handler == SIG_IGN) {
            continue;
        }
        caught[i] = ::sigaction(kEndSignals[i], &action, &actionsBefore[i]) == 0;
    }
}

}  // namespace

EndSignals::EndSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end))
{
    DALVO_ASSERT(pipeEnds[0] < 0);
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        // The signals keep their usual effect: the game still runs, only such an end is not saved.
        std::fprintf(stderr, "dalvo: warning: cannot catch the end signals: %s\n", std::strerror(errno));
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::received);
    catchSignals();
}

EndSignals::~EndSignals()
{
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        if (caught[i]) {
            ::sigaction(kEndSignals[i], &actionsBefore[i], nullptr);
        }
        caught[i] = false;
    }
    delete notifier_;
    noted = 0;
    for (int& end : pipeEnds) {
        if (end >= 0) {
            ::close(end);
        }
        end = -1;
    }
}

void EndSignals::received()
{
    char bytes[64];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    // Whatever comes after the first signal finds the program ending already.
    if (auto end = std::exchange(end_, nullptr)) {
        end();
    }
}

}  // namespace ui
