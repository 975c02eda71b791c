#include "ending_signals.h"

#include <pthread.h>

#include <csignal>
#include <thread>

#include "own_folders.h"

namespace scenario {

void removeOwnFoldersOnEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) sigaddset(&ending, signal);
    }
    if (sigisemptyset(&ending)) return;
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    std::thread([ending] {
        int signal = 0;
        if (sigwait(&ending, &signal) != 0) return;
        headless::own_folders::removeAllForGood();
        // Delivered to this thread alone, with the default action: it ends the process.
        std::signal(signal, SIG_DFL);
        sigset_t caught;
        sigemptyset(&caught);
        sigaddset(&caught, signal);
        pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
        std::raise(signal);
    }).detach();
}

}  // namespace scenario
