#pragma once
// Parts of a test run in a child process: as an unprivileged user, so that
// permission bits apply (root, as CI runs the tests, ignores them), with
// mounts of the child's own, or two programs side by side taking turns.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/temporary_folder_for_nobody.h"
#include "support/user_folders.h"

namespace testing_support {

// Ends a child process with the status `run` gives: an exception, printed,
// ends it with 1. The child's output is flushed first, and no handler of
// the parent's (atexit, static destructors) runs in it.
[[noreturn]] inline void endChild(const std::function<int()>& run) {
    int status = 1;
    try {
        status = run();
    } catch (const std::exception& e) {
        std::printf("exception in the child process: %s\n", e.what());
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

// Runs `prepare` then `body` in a child process. The child's failed
// expectations are printed as they happen, and any of them, or an
// exception, fails the test in the parent. When `prepare` gives a reason,
// the body does not run and the reason comes back: the caller skips the
// test with it (GTEST_SKIP() << *reason).
inline std::optional<std::string> inChildProcess(const std::function<std::string()>& prepare,
                                                 const std::function<void()>& body) {
    int reason[2];
    if (::pipe(reason) != 0) return "no pipe for the child process";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(reason[0]);
        endChild([&] {
            if (const std::string why = prepare(); !why.empty()) {
                (void)::write(reason[1], why.data(), why.size());
                return 77;
            }
            body();
            return ::testing::Test::HasFailure() ? 1 : 0;
        });
    }
    ::close(reason[1]);
    std::string why;
    char buffer[256];
    for (ssize_t n; (n = ::read(reason[0], buffer, sizeof buffer)) > 0;)
        why.append(buffer, static_cast<std::size_t>(n));
    ::close(reason[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return why;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed (status " << status << ")";
    return std::nullopt;
}

// Runs `body` in a child process that the system ends after `seconds`: a
// fault that waits for ever, or reads without end, fails the test instead
// of holding it.
inline void inChildProcessWithin(unsigned seconds, const std::function<void()>& body) {
    (void)inChildProcess(
        [seconds] {
            ::alarm(seconds);
            return std::string();
        },
        body);
}

// Runs `body` in a child process as an unprivileged user: nobody when the
// test runs as root, else the user running it. The child works in the
// system's temporary folder, or in one made for nobody when that one is
// closed to it, with its home, data, config, cache and runtime folders made
// there and removed before it ends: the folders the tests run in may be
// ones that only root can enter (a checkout under root's home, or root's
// home itself), and the program asks for its current folder and looks at
// the user's data folder.
inline std::optional<std::string> asUnprivilegedUser(const std::function<void()>& body) {
    const TemporaryFolderForNobody temporary;
    return inChildProcess(
        [&] {
            if (!temporary.reason().empty()) return temporary.reason();
            if (temporary.made()) ::setenv("TMPDIR", temporary.made()->c_str(), 1);
            std::error_code error;
            std::filesystem::current_path(std::filesystem::temp_directory_path(error), error);
            if (error) return "no temporary folder to work in: " + error.message();
            if (::geteuid() != 0) return std::string();
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
                return std::string("the tests run as root and cannot become the user nobody");
            return std::string();
        },
        [&] {
            const UserFoldersOfItsOwn folders;
            body();
        });
}

// The turn of one of two parts that run side by side (inTurns).
class Turn {
public:
    Turn(int give, int take) : give_(give), take_(take) {}
    // Hands the turn to the other part and waits until it comes back, or
    // until the other part has ended: from then on it runs alone.
    void pass() {
        if (!otherEnded_ && ::write(give_, "t", 1) != 1) otherEnded_ = true;
        wait();
    }
    // Waits for the turn.
    void wait() {
        char token = 0;
        if (!otherEnded_ && ::read(take_, &token, 1) != 1) otherEnded_ = true;
    }

private:
    int give_;
    int take_;
    bool otherEnded_ = false;
};

// Runs `first` and `second` in two child processes that take turns: the
// first runs until it passes the turn, then the second until it passes it
// back, and so on; a part that ends leaves the rest to the other. Each
// child's failed expectations are printed as they happen, and any of them,
// or an exception, fails the test in the parent.
inline void inTurns(const std::function<void(Turn&)>& first, const std::function<void(Turn&)>& second) {
    int toSecond[2], toFirst[2];
    ASSERT_EQ(::pipe(toSecond), 0);
    ASSERT_EQ(::pipe(toFirst), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const auto start = [&](bool isFirst) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        // A part that ended closed its ends: writing to it is no signal.
        std::signal(SIGPIPE, SIG_IGN);
        const int give = isFirst ? toSecond[1] : toFirst[1], take = isFirst ? toFirst[0] : toSecond[0];
        for (int fd : {toSecond[0], toSecond[1], toFirst[0], toFirst[1]})
            if (fd != give && fd != take) ::close(fd);
        endChild([&] {
            Turn turn(give, take);
            if (!isFirst) turn.wait();
            (isFirst ? first : second)(turn);
            return ::testing::Test::HasFailure() ? 1 : 0;
        });
    };
    const pid_t children[] = {start(true), start(false)};
    for (int fd : {toSecond[0], toSecond[1], toFirst[0], toFirst[1]}) ::close(fd);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_GT(child, 0) << "no child process";
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a child process failed (status " << status << ")";
    }
}

}  // namespace testing_support
