#include "ending_signals.h"

#include <pthread.h>

#include <csignal>
#include <thread>
#include <vector>

#include "own_folders.h"

namespace scenario {

namespace {

// The signals the runner catches: set once, before any thread starts.
sigset_t caught;

// Every signal whose default action ends a process, but SIGKILL and those
// of a fault (see the header).
std::vector<int> endingSignals() {
    std::vector<int> ending{SIGHUP,  SIGINT,    SIGQUIT, SIGABRT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                            SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
    return ending;
}

void endBy(int signal) {
    headless::own_folders::removeAllForGood();
    // With its default action, unblocked in this thread alone, the signal
    // (pending already, or raised now) ends the process.
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    std::raise(signal);
}

}  // namespace

void removeOwnFoldersOnEndingSignals() {
    sigemptyset(&caught);
    for (const int signal : endingSignals()) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) sigaddset(&caught, signal);
    }
    if (sigisemptyset(&caught)) return;
    pthread_sigmask(SIG_BLOCK, &caught, nullptr);
    std::thread([] {
        int signal = 0;
        if (sigwait(&caught, &signal) == 0) endBy(signal);
    }).detach();
}

void endBySignalsRaisedHere() {
    sigset_t pending;
    if (sigpending(&pending) != 0) return;
    for (const int signal : {SIGPIPE, SIGXFSZ})
        if (sigismember(&caught, signal) == 1 && sigismember(&pending, signal) == 1) endBy(signal);
}

}  // namespace scenario
