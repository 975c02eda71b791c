#pragma once
// A process of the test's held where the test asks, as a program a user
// ends midway: it tells when it got there and waits; the test ends it
// there (SIGKILL, which no program can catch) or lets it go on.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/child_process.h"

namespace testing_support {

class HeldProcess {
public:
    // Runs `body` in a child process, its return value the child's exit
    // code. The body is given the descriptor on which to tell that it got
    // where it is held, and the one it then reads until the test lets it
    // go on. Returns once the child has told it, or has ended without.
    explicit HeldProcess(const std::function<int(int toldThere, int goOn)>& body) {
        int there[2], on[2];
        if (::pipe(there) != 0) return;
        if (::pipe(on) != 0) {
            ::close(there[0]);
            ::close(there[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(there[0]);
            ::close(on[1]);
            endChild([&] { return body(there[1], on[0]); });
        }
        ::close(there[1]);
        ::close(on[0]);
        goOn_ = on[1];
        char reached = 0;
        held_ = pid_ > 0 && ::read(there[0], &reached, 1) == 1;
        ::close(there[0]);
    }
    ~HeldProcess() {
        end();
        forget();
    }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    bool held() const { return held_; }
    void end() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        forget();
    }
    // Lets it go on, and waits for its end: its exit code, -1 when a signal
    // ended it.
    int goOn() {
        if (pid_ <= 0) return -1;
        (void)::write(goOn_, "g", 1);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        forget();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void forget() {
        pid_ = -1;
        if (goOn_ >= 0) ::close(goOn_);
        goOn_ = -1;
    }

    pid_t pid_ = -1;
    int goOn_ = -1;
    bool held_ = false;
};

}  // namespace testing_support
