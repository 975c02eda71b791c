// The runner ended by a signal that ends a process and may be caught, sent
// to it in the middle of a step or raised by a write of its own, leaves
// nothing in the temporary folder, and ends as that signal ends a process,
// so whoever started it learns which signal ended it. A signal it was
// started ignoring (nohup) stays ignored.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "support/child_environment.h"
#include "support/runner_start.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Every signal the runner catches, to be set to their default action in a
// new runner as a shell starts a program in the foreground.
const int kEnding[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGABRT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                       SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR};

// How the runner is started on a script: the signal it is started ignoring
// (0 for none), its standard output (/dev/null when -1), a file size limit
// (none when 0), the step of the start it stops at, told on the descriptor
// `pause` (tools/headless/pause_point.h), the user's data folder (the
// test's when null), and whether it leads a process group of its own, as
// a shell starts a command in the foreground.
struct Start {
    int ignored = 0;
    int output = -1;
    rlim_t fileSizeLimit = 0;
    const char* pauseAt = nullptr;
    int pause = -1;
    const char* dataHome = nullptr;
    bool ownGroup = false;
};

pid_t startRunner(const fs::path& script, const fs::path& temporary, const Start& start) {
    // All made before the fork: the child only makes system calls.
    testing_support::ChildEnvironment environment;
    environment.set("TMPDIR", temporary.string()).set("KORVANE_TEMPLATE_DB", testing_support::templateDatabaseFile());
    if (start.pauseAt)
        environment.set("KORVANE_PAUSE_AT", start.pauseAt).set("KORVANE_PAUSE_FD", std::to_string(start.pause));
    if (start.dataHome) environment.set("XDG_DATA_HOME", start.dataHome);
    char* const* envp = environment.envp();
    const std::string scriptFile = script.string();
    const int output = start.output >= 0 ? start.output : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child != 0) {
        if (start.output < 0) ::close(output);
        return child;
    }
    for (const int signal : kEnding) std::signal(signal, signal == start.ignored ? SIG_IGN : SIG_DFL);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A signal that dumps core leaves no file in the test's folders.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (start.fileSizeLimit != 0) {
        const rlimit limit{start.fileSizeLimit, start.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (output < 0 || ::dup2(output, STDOUT_FILENO) < 0) ::_exit(126);
    if (start.pauseAt && ::fcntl(start.pause, F_SETFD, 0) != 0) ::_exit(126);
    if (start.ownGroup && ::setpgid(0, 0) != 0) ::_exit(126);
    char* const argv[] = {const_cast<char*>(KORVANE_SCRIPT_RUNNER), const_cast<char*>(scriptFile.c_str()), nullptr};
    ::execve(KORVANE_SCRIPT_RUNNER, argv, envp);
    ::_exit(127);
}

bool endedBy(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

// A folder of the test's own, with a temporary folder for the runner.
struct Here {
    testing_support::ScratchFolder folder;
    fs::path temporary = folder.path() / "tmp";
    Here() { fs::create_directory(temporary); }
};

struct Case {
    const char* name;
    int signal;
    int ignoredAtStart;  // sent first; 0 for none
};

class EndingSignal : public ::testing::TestWithParam<Case> {};

TEST_P(EndingSignal, LeavesNothingAndEndsTheRunnerAsItEndsAProcess) {
    const Here here;
    const fs::path database = here.folder.path() / "bralo.sqlite";
    fs::copy_file(testing_support::templateDatabaseFile(), database);
    const fs::path script = here.folder.path() / "attesa.ks";
    std::ofstream(script) << "database " << database.string() << "\nexpect open frmQuery1 = True\n";
    // Locked by another program: the program's start waits for the file
    // (5 s), and the signal comes meanwhile.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closed(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const Case& c = GetParam();
    const pid_t runner = startRunner(script, here.temporary, {.ignored = c.ignoredAtStart});
    ASSERT_GT(runner, 0);
    int status = 0;
    while (!testing_support::runnerStartingProgram(here.temporary)) {
        ASSERT_EQ(::waitpid(runner, &status, WNOHANG), 0) << "the runner ended before it started the program";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (c.ignoredAtStart != 0) {
        ASSERT_EQ(::kill(runner, c.ignoredAtStart), 0);
    }
    ASSERT_EQ(::kill(runner, c.signal), 0);
    ASSERT_EQ(::waitpid(runner, &status, 0), runner);

    EXPECT_TRUE(endedBy(status, c.signal)) << "status " << status;
    EXPECT_TRUE(fs::is_empty(here.temporary));
}

INSTANTIATE_TEST_SUITE_P(ScriptRunner, EndingSignal,
                         ::testing::Values(Case{"TERM", SIGTERM, 0}, Case{"HUP", SIGHUP, 0}, Case{"INT", SIGINT, 0},
                                           Case{"QUIT", SIGQUIT, 0}, Case{"ABRT", SIGABRT, 0}, Case{"USR1", SIGUSR1, 0},
                                           Case{"USR2", SIGUSR2, 0}, Case{"PIPE", SIGPIPE, 0}, Case{"ALRM", SIGALRM, 0},
                                           Case{"STKFLT", SIGSTKFLT, 0}, Case{"XCPU", SIGXCPU, 0},
                                           Case{"XFSZ", SIGXFSZ, 0}, Case{"VTALRM", SIGVTALRM, 0},
                                           Case{"PROF", SIGPROF, 0}, Case{"POLL", SIGPOLL, 0}, Case{"PWR", SIGPWR, 0},
                                           Case{"RTMIN", SIGRTMIN, 0}, Case{"RTMAX", SIGRTMAX, 0},
                                           // HUP has the lower number: caught, it would end the runner first.
                                           Case{"TERM_after_an_ignored_HUP", SIGTERM, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// A runner on a script that starts the program, held at a step of its
// start (tools/headless/pause_point.h), with a data folder of the test's
// own. Its processes hold the other end of `end` until they are gone.
struct HeldRunner {
    Here here;
    fs::path dataHome = here.folder.path() / "dati";
    pid_t runner = -1;
    int end = -1;
    std::string reached;

    HeldRunner(const char* step, bool ownGroup) {
        fs::create_directory(dataHome);
        const fs::path script = here.folder.path() / "avvio.ks";
        std::ofstream(script) << "expect open frmQuery1 = True\n";
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            ADD_FAILURE() << "no socket pair to hold the runner with";
            return;
        }
        runner = startRunner(script, here.temporary,
                             {.pauseAt = step, .pause = ends[1], .dataHome = dataHome.c_str(), .ownGroup = ownGroup});
        ::close(ends[1]);
        end = ends[0];
        char told[32] = {};
        if (::read(end, told, sizeof told - 1) > 0) reached = told;
    }
    // A test stopped early ends the runner it holds, which its script's
    // process does not outlive.
    ~HeldRunner() {
        if (runner > 0 && ::waitpid(runner, nullptr, WNOHANG) == 0) {
            ::kill(runner, SIGKILL);
            ::waitpid(runner, nullptr, 0);
        }
        ::close(end);
    }
    HeldRunner(const HeldRunner&) = delete;
    HeldRunner& operator=(const HeldRunner&) = delete;
};

// A signal at a step of the start, the runner stopped there. Let go right
// after the signal, the runner does nothing more: its folder is gone, and
// no start that found it gone made the user's database. Never let go (a
// script's process that waits for ever, as at a lock or in a long
// statement), the runner ends at once all the same, and takes that process
// with it rather than wait for it.
struct Step {
    const char* name;
    const char* step;  // where the runner stops
    int signal;
    bool toGroup;  // sent to the runner's process group, as a terminal sends it
    bool letGo = true;
};

class SignalAtAStep : public ::testing::TestWithParam<Step> {};

TEST_P(SignalAtAStep, LeavesNothingAndNeverReachesTheUsersDataFolder) {
    const Step& c = GetParam();
    const HeldRunner held(c.step, c.toGroup);
    ASSERT_EQ(held.reached, c.step) << "the runner ended before " << c.step;
    ASSERT_EQ(::kill(c.toGroup ? -held.runner : held.runner, c.signal), 0);
    if (c.letGo) ::shutdown(held.end, SHUT_WR);
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 500 && (ended = ::waitpid(held.runner, &status, WNOHANG)) == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(ended, held.runner) << "the runner still waits for its script's process";
    // Once no process of the runner's holds its end, all of them are gone.
    pollfd gone{held.end, POLLIN, 0};
    char rest = 0;
    EXPECT_TRUE(::poll(&gone, 1, 5000) == 1 && ::read(held.end, &rest, 1) == 0)
        << "the script's process outlived the runner";

    EXPECT_TRUE(endedBy(status, c.signal)) << "status " << status;
    EXPECT_TRUE(fs::is_empty(held.here.temporary));
    EXPECT_TRUE(fs::is_empty(held.dataHome));
}

INSTANTIATE_TEST_SUITE_P(ScriptRunner, SignalAtAStep,
                         ::testing::Values(Step{"before_the_first_command", "worker", SIGTERM, false},
                                           Step{"its_folder_made", "folder", SIGTERM, false},
                                           Step{"its_init_ini_written", "init.ini", SIGTERM, false},
                                           Step{"its_database_made", "database", SIGTERM, false},
                                           Step{"the_program_started", "program", SIGTERM, false},
                                           Step{"INT_to_its_group_its_init_ini_written", "init.ini", SIGINT, true},
                                           // As a job's time limit sends it.
                                           Step{"TERM_to_it_alone_its_script_held", "program", SIGTERM, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// SIGKILL, which the runner cannot catch (a job's hard time limit, the
// system out of memory), while its script's process waits at the start:
// that process goes with the runner at once instead of running the script
// on alone (let go, a process still there would run it to the end in the
// test's folders).
TEST(KilledRunner, ItsScriptsProcessGoesWithIt) {
    const HeldRunner held("worker", false);
    ASSERT_EQ(held.reached, "worker") << "the runner ended before its script's process";
    ASSERT_EQ(::kill(held.runner, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(held.runner, &status, 0), held.runner);
    pollfd gone{held.end, POLLIN, 0};
    char rest = 0;
    EXPECT_TRUE(::poll(&gone, 1, 5000) == 1 && ::read(held.end, &rest, 1) == 0)
        << "the script's process outlived the runner";
    EXPECT_TRUE(fs::is_empty(held.dataHome));
}

bool hasTable(const fs::path& database, const std::string& table) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closed(handle, sqlite3_close);
    bool found = false;
    const std::string sql = "SELECT 1 FROM sqlite_master WHERE name = '" + table + "'";
    const auto row = [](void* to, int, char**, char**) { return *static_cast<bool*>(to) = true, 0; };
    EXPECT_TRUE(opened == SQLITE_OK && sqlite3_exec(handle, sql.c_str(), row, &found, nullptr) == SQLITE_OK)
        << sqlite3_errmsg(handle);
    return found;
}

// The reader of its output gone before it starts, the runner ends by SIGPIPE
// at its first write, which comes as the command that wrote ends (its next
// command, a table made, never runs), or at the end with its last line.
TEST(RaisedByItsOwnWrite, AReaderGoneBeforeTheStartEndsTheRunnerAtItsFirstWrite) {
    for (const char* commands : {"expect config DB = bralo\nsql CREATE TABLE dopo (x)\n", "menu Nuovo\n"}) {
        SCOPED_TRACE(commands);
        const Here here;
        const fs::path database = here.folder.path() / "bralo.sqlite";
        fs::copy_file(testing_support::templateDatabaseFile(), database);
        const fs::path script = here.folder.path() / "scrive.ks";
        std::ofstream(script) << "database " << database.string() << "\n" << commands;
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        ::close(pipe[0]);
        const pid_t runner = startRunner(script, here.temporary, {.output = pipe[1]});
        ::close(pipe[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(runner, &status, 0), runner);
        EXPECT_TRUE(endedBy(status, SIGPIPE)) << "status " << status;
        EXPECT_TRUE(fs::is_empty(here.temporary));
        EXPECT_FALSE(hasTable(database, "dopo"));
    }
}

// A script whose output fills several pipes' worth.
fs::path longOutput(const fs::path& folder) {
    const fs::path script = folder / "lungo.ks";
    std::ofstream out(script);
    for (int i = 0; i < 10000; ++i) out << "expect config DB = bralo\n";
    return script;
}

// The reader of its output gone after the first line, the runner's next
// write raises SIGPIPE, which ends it; started ignoring SIGPIPE, it goes on
// to the end of the script.
TEST(RaisedByItsOwnWrite, AClosedPipeEndsTheRunnerUnlessItIsIgnored) {
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "ignored" : "caught");
        const Here here;
        int pipe[2];
        // Only the runner's output, not a copy in the runner, holds the write end.
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        const pid_t runner = startRunner(longOutput(here.folder.path()), here.temporary,
                                         {.ignored = ignored ? SIGPIPE : 0, .output = pipe[1]});
        ::close(pipe[1]);
        char first = 0;
        ASSERT_EQ(::read(pipe[0], &first, 1), 1);
        ::close(pipe[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(runner, &status, 0), runner);
        if (ignored) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        else EXPECT_TRUE(endedBy(status, SIGPIPE)) << "status " << status;
        EXPECT_TRUE(fs::is_empty(here.temporary));
    }
}

// A file size limit below the supplied database: the copy the runner makes
// raises SIGXFSZ, which ends it.
TEST(RaisedByItsOwnWrite, AWritePastTheFileSizeLimitEndsTheRunner) {
    const Here here;
    const fs::path script = here.folder.path() / "avvio.ks";
    std::ofstream(script) << "expect open frmQuery1 = True\n";
    const pid_t runner = startRunner(script, here.temporary, {.fileSizeLimit = 64 * 1024});
    int status = 0;
    ASSERT_EQ(::waitpid(runner, &status, 0), runner);
    EXPECT_TRUE(endedBy(status, SIGXFSZ)) << "status " << status;
    EXPECT_TRUE(fs::is_empty(here.temporary));
}

}  // namespace
