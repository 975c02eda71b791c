#include "supervisor.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "ending_signals.h"
#include "pause_point.h"
#include "system_cause.h"
#include "temporary_folder.h"

namespace scenario {

namespace {

namespace fs = std::filesystem;

// Nothing was started: the signals come back as they were (one sent
// meanwhile ends the runner, which has nothing to remove), then the reason.
int refused(const std::string& reason, const sigset_t& startMask) {
    ::sigprocmask(SIG_SETMASK, &startMask, nullptr);
    std::cerr << reason << "\n";
    return 2;
}

void waitFor(pid_t worker) {
    while (::waitpid(worker, nullptr, 0) < 0 && errno == EINTR) {}
}

void removeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

int runInWorker(const std::function<int()>& work) {
    sigset_t waited = endingSignals();
    sigaddset(&waited, SIGCHLD);
    sigset_t startMask;
    ::sigprocmask(SIG_BLOCK, &waited, &startMask);
    // Ignored, as a parent may leave it, SIGCHLD would not come and the
    // worker's status would be lost.
    std::signal(SIGCHLD, SIG_DFL);
    const headless::NewFolder folder = headless::makeTemporaryFolder("korvane-script-");
    if (folder.path.empty()) return refused(folder.refusal, startMask);

    const pid_t supervisor = ::getpid();
    const pid_t worker = ::fork();
    if (worker < 0) {
        const int error = errno;
        removeFolder(folder.path);
        return refused("processo dello script non avviato (" + headless::systemCause(error) + ")", startMask);
    }
    if (worker == 0) {
        // The worker goes with the supervisor, however that ends (SIGKILL too).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != supervisor) std::raise(SIGKILL);
        ::setenv("TMPDIR", folder.path.c_str(), 1);
        ::sigprocmask(SIG_UNBLOCK, &waited, nullptr);
        headless::pausePoint("worker");
        return work();
    }

    for (;;) {
        int signal = 0;
        if (::sigwait(&waited, &signal) != 0) continue;
        if (signal != SIGCHLD) {
            ::kill(worker, SIGKILL);
            waitFor(worker);
            removeFolder(folder.path);
            endBy(signal);
        }
        int status = 0;
        if (::waitpid(worker, &status, WNOHANG) != worker) continue;
        removeFolder(folder.path);
        // A signal ended the worker: one its own write raised (SIGPIPE,
        // SIGXFSZ), a fault, an abort; the runner ends by it as well.
        if (WIFSIGNALED(status)) endBy(WTERMSIG(status));
        return WEXITSTATUS(status);
    }
}

}  // namespace scenario
