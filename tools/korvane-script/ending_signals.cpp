/*
 * Builds the set of catchable ending signals the process does not ignore, and ends the process by
 * one of them with its default action and no core file.
 */
#include "ending_signals.h"

#include <sys/resource.h>

#include <cstdlib>
#include <initializer_list>

namespace scenario {

sigset_t endingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    const auto add = [&](int signal) {
        struct sigaction current {};
        // A null new action only reads the current disposition, so nothing is changed here.
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) sigaddset(&ending, signal);
    };
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT,
                             SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR})
        add(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) add(signal);
    return ending;
}

void endBy(int signal) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::sigprocmask(SIG_UNBLOCK, &one, nullptr);
    std::raise(signal);
    // Not reached: every signal that ends a process ends it at its raise.
    std::_Exit(128 + signal);
}

}  // namespace scenario
