// The runner ended by SIGTERM, SIGHUP or SIGINT in the middle of a step
// leaves nothing in the temporary folder, and ends as that signal ends a
// process, so whoever started it learns which signal ended it. A signal it
// was started ignoring (nohup) stays ignored.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    int signal;
    int ignoredAtStart;  // sent first; 0 for none
};

// The runner on `script`, with `temporary` as its temporary folder, started
// as a shell starts a program in the foreground: no signal blocked or
// ignored, but `ignored` when it is not 0.
pid_t startRunner(const fs::path& script, const fs::path& temporary, int ignored) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    ::setenv("KORVANE_TEMPLATE_DB", testing_support::templateDatabaseFile().c_str(), 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
    ::execl(KORVANE_SCRIPT_RUNNER, KORVANE_SCRIPT_RUNNER, script.c_str(), nullptr);
    ::_exit(127);
}

// Whether the runner's folder in `temporary` holds its init.ini: the
// program's start comes next.
bool startingProgram(const fs::path& temporary) {
    return std::ranges::any_of(fs::directory_iterator(temporary), [](const fs::directory_entry& folder) {
        return fs::exists(folder.path() / "init.ini");
    });
}

class EndingSignal : public ::testing::TestWithParam<Case> {};

TEST_P(EndingSignal, LeavesNothingAndEndsTheRunnerAsItEndsAProcess) {
    const testing_support::ScratchFolder here;
    const fs::path temporary = here.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path database = here.path() / "bralo.sqlite";
    fs::copy_file(testing_support::templateDatabaseFile(), database);
    const fs::path script = here.path() / "attesa.ks";
    std::ofstream(script) << "database " << database.string() << "\nexpect open frmQuery1 = True\n";
    // Locked by another program: the program's start waits for the file
    // (5 s), and the signal comes meanwhile.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closed(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const Case& c = GetParam();
    const pid_t runner = startRunner(script, temporary, c.ignoredAtStart);
    ASSERT_GT(runner, 0);
    int status = 0;
    while (!startingProgram(temporary)) {
        ASSERT_EQ(::waitpid(runner, &status, WNOHANG), 0) << "the runner ended before it started the program";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (c.ignoredAtStart != 0) {
        ASSERT_EQ(::kill(runner, c.ignoredAtStart), 0);
    }
    ASSERT_EQ(::kill(runner, c.signal), 0);
    ASSERT_EQ(::waitpid(runner, &status, 0), runner);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
    EXPECT_TRUE(fs::is_empty(temporary));
}

INSTANTIATE_TEST_SUITE_P(ScriptRunner, EndingSignal,
                         ::testing::Values(Case{"TERM", SIGTERM, 0}, Case{"HUP", SIGHUP, 0}, Case{"INT", SIGINT, 0},
                                           // HUP has the lower number: caught, it would end the runner first.
                                           Case{"TERM_after_an_ignored_HUP", SIGTERM, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
