#pragma once
// Parts of a test run in a child process: as an unprivileged user, so that
// permission bits apply (root, as CI runs the tests, ignores them), or with
// mounts of the child's own.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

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
        int status = 0;
        try {
            if (const std::string why = prepare(); !why.empty()) {
                (void)::write(reason[1], why.data(), why.size());
                status = 77;
            } else {
                body();
                status = ::testing::Test::HasFailure() ? 1 : 0;
            }
        } catch (const std::exception& e) {
            std::printf("exception in the child process: %s\n", e.what());
            status = 1;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(status);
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

// The user the unprivileged parts run as when the tests run as root.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// Runs `body` in a child process as an unprivileged user: nobody when the
// test runs as root, else the user running it. The child works in the
// system's temporary folder: the folder the tests run in may be one that
// only root can enter (a checkout under root's home), and the program asks
// for its current folder.
inline std::optional<std::string> asUnprivilegedUser(const std::function<void()>& body) {
    return inChildProcess(
        [] {
            std::error_code error;
            std::filesystem::current_path(std::filesystem::temp_directory_path(error), error);
            if (error) return "no temporary folder to work in: " + error.message();
            if (::geteuid() != 0) return std::string();
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
                return std::string("the tests run as root and cannot become the user nobody");
            return std::string();
        },
        body);
}

}  // namespace testing_support
